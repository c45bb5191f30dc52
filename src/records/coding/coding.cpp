#include "records/coding/coding.h"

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

std::string_view withoutByteOrderMark(std::string_view json, std::size_t& capacity) {
    if (json.substr(0, kByteOrderMark.size()) != kByteOrderMark) return json;
    if (capacity >= kByteOrderMark.size()) capacity -= kByteOrderMark.size();
    return json.substr(kByteOrderMark.size());
}

bool paddedInPlace(std::string_view json, std::size_t capacity) {
    return capacity >= json.size() + simdjson::SIMDJSON_PADDING;
}

simdjson::dom::parser& threadParser() {
    thread_local simdjson::dom::parser parser;
    return parser;
}

bool memoryFailure(simdjson::error_code e, FailureTrail& trail) {
    if (e != simdjson::MEMALLOC) return false;
    trail.failDocument("not enough memory to decode it");
    return true;
}

}  // namespace

bool parseDocument(std::string_view json, element& root, FailureTrail& trail, std::size_t capacity) {
    json = withoutByteOrderMark(json, capacity);
    auto result = threadParser().parse(json.data(), json.size(), !paddedInPlace(json, capacity));
    if (result.error()) {
        if (!memoryFailure(result.error(), trail))
            trail.failDocument(std::string("not valid JSON: ") + simdjson::error_message(result.error()));
        return false;
    }
    root = result.value_unsafe();
    return true;
}

void releaseLargeParserMemory() {
    simdjson::dom::parser& parser = threadParser();
    if (parser.capacity() > kKeptCapacity) parser = simdjson::dom::parser();
}

}  // namespace coding
}  // namespace gt
