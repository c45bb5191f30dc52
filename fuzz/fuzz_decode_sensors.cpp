// Any bytes given to the decoder of the sensor records either decode, and then encode and
// decode again to the same record, or fail cleanly, and
// the check without records gives the same verdict, with the same path and reason.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "records/coding/check.h"
#include "records/sensors/sensor_samples.h"

namespace {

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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    roundTrip<std::vector<gt::boatmotionrawdata_v5>>(bytes);
    roundTrip<gt::boatmotionrawdata>(bytes);
    roundTrip<std::vector<gt::watchmotiondata_v5>>(bytes);
    roundTrip<gt::heartmotiondata>(bytes);
    roundTrip<std::vector<gt::gpsrawdata>>(bytes);
    roundTrip<gt::locationCodable>(bytes);
    roundTrip<gt::CMTime>(bytes);
    return 0;
}
