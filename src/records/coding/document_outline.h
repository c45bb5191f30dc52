#pragma once
// Where the lists of a document's top-level object lie in its bytes, element by element, found
// without building the document: a large document's big list can then be parsed and decoded a
// stretch at a time on several threads (decode_side_by_side.h), the mirror of the list splice
// of the writer.
#include <cstddef>
#include <string_view>
#include <vector>

namespace gt::coding {

struct ByteSpan {
    std::size_t begin = 0, end = 0;  // [begin, end) in the document
};

struct TopLevelMember {
    std::string_view key;  // as written; no outline is made of keys holding escapes
    bool isList = false;
    ByteSpan list;                   // from '[' to the byte after ']', when a list
    std::vector<ByteSpan> elements;  // each element's own bytes, without the comma after it
};

struct DocumentOutline {
    std::vector<TopLevelMember> members;  // in document order
};

// The outline of a document whose root is an object, or false when the bytes are not one (an
// unclosed string or list, nested deeper than the parser allows, a top-level key holding an
// escape): the caller then parses the document whole, which tells the reason. Light checks
// only: an outline of invalid bytes may still come back, so every stretch it gives must be
// parsed as a document of its own.
//
// It reads the bytes in segments of about `segmentBytes` (at most 16 of them) side by side, in
// three passes: the quotes, telling where each segment starts in a string or not; the
// brackets, telling the depth it starts at; then the shallow bytes. No memory beyond the
// outline itself.
inline constexpr std::size_t kOutlineSegmentBytes = std::size_t{4} << 20;
bool outlineDocument(std::string_view json, DocumentOutline& outline,
                     std::size_t segmentBytes = kOutlineSegmentBytes);

}  // namespace gt::coding
