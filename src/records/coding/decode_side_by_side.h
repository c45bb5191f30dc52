#pragma once
// Decoding a large document on several threads: the biggest top-level list of records (the runs
// of an analysis file, for instance) is cut at its element boundaries (document_outline.h), each
// element parsed and decoded on its own, side by side, and the rest of the document, with that
// list left empty, decoded as a document of its own. The result, and the failure with its path,
// are those of decoding the document whole: where the stretches cannot tell (bytes that are not
// valid JSON, say), the document is decoded whole to tell the reason.
#include <algorithm>
#include <atomic>
#include <cstddef>
#include <new>
#include <string>
#include <string_view>
#include <vector>

#include "core/expected.h"
#include "core/side_by_side.h"
#include "records/coding/decode.h"
#include "records/coding/document_outline.h"

namespace gt::coding {

// Documents from this size on are decoded side by side by decodeDocument; below it the outline
// costs more than the threads give back.
inline constexpr std::size_t kSideBySideFrom = std::size_t{32} << 20;
// The threads of one document: enough for the runs of a long session.
inline constexpr std::size_t kSideBySideThreads = 16;

enum class StretchParse { parsed, invalid, noMemory };
// Parses one stretch of a document with the calling thread's parser, in place when `capacity`
// (the bytes readable from its start) holds simdjson's padding beyond it.
StretchParse parseStretch(std::string_view json, TapeValue& root, std::size_t capacity);
// The bytes after one leading UTF-8 byte-order mark (capacity reduced to match).
std::string_view skipByteOrderMark(std::string_view json, std::size_t& capacity);
bool paddedInPlace(std::string_view json, std::size_t capacity);
// Asks for huge pages for the whole 2 MB pages of a fresh buffer (before it is written).
void adviseHugePages(const void* start, std::size_t bytes);

template <class T>
struct ListOfRecords : std::false_type {};
template <Record E, class A>
struct ListOfRecords<std::vector<E, A>> : std::true_type {};

namespace side_by_side_detail {

inline constexpr std::size_t none = static_cast<std::size_t>(-1);

// The field of T to cut: a list of records that the document holds once, as a list of at least
// two elements, the biggest in bytes of such fields.
template <Record T>
std::size_t fieldToCut(const DocumentOutline& outline, const TopLevelMember*& chosen) {
    std::size_t index = 0, best = none, bestBytes = 0;
    forEachField<T>([&](const auto& fd) {
        using M = std::remove_cvref_t<decltype(std::declval<T&>().*fd.member)>;
        if constexpr (ListOfRecords<M>::value) {
            const TopLevelMember* found = nullptr;
            std::size_t seen = 0;
            for (const auto& m : outline.members)
                if (m.key == fd.name) {
                    ++seen;
                    found = &m;
                }
            if (seen == 1 && found->isList && found->elements.size() >= 2) {
                const std::size_t bytes = found->list.end - found->list.begin;
                if (bytes > bestBytes) {
                    best = index;
                    bestBytes = bytes;
                    chosen = found;
                }
            }
        }
        ++index;
        return true;
    });
    return best;
}

// Decodes the document with the list `cut` emptied: every field but the cut one, in field order
// as a whole decode would (the member cursor steps over the cut one too). The index of the
// failing field, or none.
template <Record T>
std::size_t decodeShell(TapeValue root, std::size_t cut, T& out, FailureTrail& trail) {
    if (!root.isObject()) return 0;  // cannot be: the outline saw an object
    MemberCursor members(root);
    std::size_t index = 0, failed = none;
    forEachField<T>([&](const auto& fd) {
        TapeValue member;
        if (!members.find(fd.name, member)) {
            trail.fail("missing member");
            trail.pushKey(fd.name);
            failed = index;
            return false;
        }
        if (index != cut && !decodeValue(member, out.*fd.member, trail)) {
            trail.pushKey(fd.name);
            failed = index;
            return false;
        }
        ++index;
        return true;
    });
    return failed;
}

enum class Outcome { decoded, failed, decodeWhole };

template <Record T>
Outcome decode(std::string_view json, std::size_t capacity, T& out, FailureTrail& trail) {
    json = skipByteOrderMark(json, capacity);
    if (!paddedInPlace(json, capacity)) return Outcome::decodeWhole;
    DocumentOutline outline;
    if (!outlineDocument(json, outline)) return Outcome::decodeWhole;
    const TopLevelMember* list = nullptr;
    const std::size_t cut = fieldToCut<T>(outline, list);
    if (cut == none) return Outcome::decodeWhole;

    // The rest of the document first: the calling thread's parser may serve the elements next.
    FailureTrail shellTrail;
    std::size_t shellFailed = none;
    {
        std::string shell;
        shell.reserve(json.size() - (list->list.end - list->list.begin) + 2 + simdjson::SIMDJSON_PADDING);
        shell.append(json.substr(0, list->list.begin + 1));
        shell.append(json.substr(list->list.end - 1));
        TapeValue root;
        switch (parseStretch(shell, root, shell.capacity())) {
            case StretchParse::parsed:
                break;
            case StretchParse::invalid:
                return Outcome::decodeWhole;
            case StretchParse::noMemory:
                throw std::bad_alloc();
        }
        shellFailed = decodeShell(root, cut, out, shellTrail);
    }

    std::size_t index = 0;
    Outcome outcome = Outcome::decoded;
    forEachField<T>([&](const auto& fd) {
        using M = std::remove_cvref_t<decltype(out.*fd.member)>;
        if constexpr (ListOfRecords<M>::value) {
            if (index == cut) {
                M& elements = out.*fd.member;
                const std::size_t n = list->elements.size();
                elements.clear();
                elements.resize(n);
                std::vector<FailureTrail> trails(n);
                std::vector<char> failed(n, 0);
                std::atomic<bool> invalid{false}, noMemory{false};
                forEachSideBySide(
                    n,
                    [&](std::size_t i) {
                        if (invalid || noMemory) return;
                        const ByteSpan span = list->elements[i];
                        try {
                            TapeValue root;
                            switch (parseStretch(json.substr(span.begin, span.end - span.begin), root,
                                                 capacity - span.begin)) {
                                case StretchParse::parsed:
                                    failed[i] = !decodeValue(root, elements[i], trails[i]);
                                    break;
                                case StretchParse::invalid:
                                    invalid = true;
                                    break;
                                case StretchParse::noMemory:
                                    noMemory = true;
                                    break;
                            }
                        } catch (const std::bad_alloc&) {
                            noMemory = true;
                        }
                    },
                    kSideBySideThreads);
                if (noMemory) throw std::bad_alloc();
                if (invalid) {
                    outcome = Outcome::decodeWhole;
                    return false;
                }
                // The failure a whole decode meets first: a field before the list, then the
                // list's first failing element, then a field after it.
                if (shellFailed != none && shellFailed < cut) {
                    trail = shellTrail;
                    outcome = Outcome::failed;
                    return false;
                }
                const auto first = std::find(failed.begin(), failed.end(), 1);
                if (first != failed.end()) {
                    const auto i = static_cast<std::size_t>(first - failed.begin());
                    trail = trails[i];
                    trail.pushIndex(i);
                    trail.pushKey(fd.name);
                    outcome = Outcome::failed;
                    return false;
                }
                if (shellFailed != none) {
                    trail = shellTrail;
                    outcome = Outcome::failed;
                }
                return false;
            }
        }
        ++index;
        return true;
    });
    return outcome;
}

}  // namespace side_by_side_detail

// decodeDocumentSideBySide<T>(json, capacity) (coding.h) decodes any document this way.

}  // namespace gt::coding
