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

bool parseDocument(std::string_view json, element& root, FailureTrail& trail) {
    thread_local simdjson::dom::parser parser;
    auto result = parser.parse(json.data(), json.size(), true);
    if (result.error()) {
        trail.fail(std::string("not valid JSON: ") + simdjson::error_message(result.error()));
        return false;
    }
    root = result.value_unsafe();
    return true;
}

}  // namespace coding
}  // namespace gt
