#include "records/coding/coding.h"

#include <sys/mman.h>

#include <cstdint>
#include <limits>

namespace gt {

double CMTime::seconds() const {
    if (flags & PositiveInfinity) return std::numeric_limits<double>::infinity();
    if (flags & NegativeInfinity) return -std::numeric_limits<double>::infinity();
    if (!(flags & Valid) || (flags & Indefinite)) return std::numeric_limits<double>::quiet_NaN();
    return static_cast<double>(value) / static_cast<double>(timescale);
}

namespace coding {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
// Buffers a thread keeps for the next document; beyond this they go back after each document.
constexpr std::size_t kKeptCapacity = 16u << 20;

simdjson::dom::parser& threadParser() {
    thread_local simdjson::dom::parser parser;
    return parser;
}

// A parse writes about ten bytes of buffers per byte of the document, all of it fresh memory
// for a large one (its buffers are given back after it). In small pages that is a page fault
// every 4 KB, each zeroing its page and taking the process's memory locks, which threads
// decoding side by side then wait on: half of a large document's decode went there. The
// buffers of a large document are asked for in huge pages instead.
constexpr std::size_t kHugePagesFrom = std::size_t{8} << 20;

}  // namespace

void adviseHugePages(const void* start, std::size_t bytes) {
#if defined(MADV_HUGEPAGE)
    constexpr std::uintptr_t huge = std::uintptr_t{2} << 20;
    const auto at = reinterpret_cast<std::uintptr_t>(start);
    const std::uintptr_t begin = (at + huge - 1) & ~(huge - 1);
    const std::uintptr_t end = (at + bytes) & ~(huge - 1);
    if (end > begin) ::madvise(reinterpret_cast<void*>(begin), end - begin, MADV_HUGEPAGE);
#else
    (void)start;
    (void)bytes;
#endif
}

namespace {

// The calling thread's parser, its buffers ready for `size` bytes.
simdjson::dom::parser& parserFor(std::size_t size) {
    simdjson::dom::parser& parser = threadParser();
    if (size < kHugePagesFrom || parser.capacity() >= size) return parser;
    if (parser.allocate(size) != simdjson::SUCCESS) return parser;  // the parse reports it
    // Lower bounds of what the parser allocates for `size` bytes: its tape (a word a byte),
    // its strings and its index of structural characters (four bytes a byte each).
    adviseHugePages(parser.doc.tape.get(), size * sizeof(std::uint64_t));
    adviseHugePages(parser.doc.string_buf.get(), size);
    if (parser.implementation) adviseHugePages(parser.implementation->structural_indexes.get(), size * 4);
    return parser;
}

bool memoryFailure(simdjson::error_code e, FailureTrail& trail) {
    if (e != simdjson::MEMALLOC) return false;
    trail.failDocument("not enough memory to decode it");
    return true;
}

}  // namespace

std::string_view skipByteOrderMark(std::string_view json, std::size_t& capacity) {
    if (json.substr(0, kByteOrderMark.size()) != kByteOrderMark) return json;
    if (capacity >= kByteOrderMark.size()) capacity -= kByteOrderMark.size();
    return json.substr(kByteOrderMark.size());
}

bool paddedInPlace(std::string_view json, std::size_t capacity) {
    return capacity >= json.size() + simdjson::SIMDJSON_PADDING;
}

StretchParse parseStretch(std::string_view json, TapeValue& root, std::size_t capacity) {
    simdjson::dom::parser& parser = parserFor(json.size());
    auto result = parser.parse(json.data(), json.size(), !paddedInPlace(json, capacity));
    if (result.error() == simdjson::MEMALLOC) return StretchParse::noMemory;
    if (result.error()) return StretchParse::invalid;
    root = TapeValue(parser.doc);
    return StretchParse::parsed;
}

bool parseDocument(std::string_view json, TapeValue& root, FailureTrail& trail, std::size_t capacity) {
    json = skipByteOrderMark(json, capacity);
    simdjson::dom::parser& parser = parserFor(json.size());
    auto result = parser.parse(json.data(), json.size(), !paddedInPlace(json, capacity));
    if (result.error()) {
        if (!memoryFailure(result.error(), trail))
            trail.failDocument(std::string("not valid JSON: ") + simdjson::error_message(result.error()));
        return false;
    }
    root = TapeValue(parser.doc);
    return true;
}

void releaseLargeParserMemory() {
    simdjson::dom::parser& parser = threadParser();
    if (parser.capacity() > kKeptCapacity) parser = simdjson::dom::parser();
}

}  // namespace coding
}  // namespace gt
