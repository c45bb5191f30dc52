#pragma once
// The property every record fuzzer checks: any bytes either decode, and then encode and decode
// again to the same record, or fail cleanly; the check without records gives the same verdict,
// with the same path and reason.
#include <cstdlib>
#include <string_view>

#include "records/coding/check.h"

namespace gt::fuzz {

template <class T>
void roundTrip(std::string_view bytes) {
    const auto decoded = gt::decodeDocument<T>(bytes);
    const auto checked = gt::checkDocument<T>(bytes);
    if (checked.has_value() != decoded.has_value()) std::abort();
    if (!decoded) {
        if (checked.error().path != decoded.error().path || checked.error().reason != decoded.error().reason)
            std::abort();
        return;
    }
    const auto encoded = gt::encodeDocument(*decoded);
    if (!encoded) std::abort();  // JSON holds no NaN or infinity, so a decoded record always encodes
    const auto again = gt::decodeDocument<T>(*encoded);
    if (!again || !gt::sameRecord(*decoded, *again)) std::abort();
}

}  // namespace gt::fuzz
