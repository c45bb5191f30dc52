// Any bytes given to the decoder of the sensor records keep the round-trip property of round_trip.h.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "records/sensors/sensor_samples.h"
#include "round_trip.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    gt::fuzz::roundTrip<std::vector<gt::boatmotionrawdata_v5>>(bytes);
    gt::fuzz::roundTrip<gt::boatmotionrawdata>(bytes);
    gt::fuzz::roundTrip<std::vector<gt::watchmotiondata_v5>>(bytes);
    gt::fuzz::roundTrip<gt::heartmotiondata>(bytes);
    gt::fuzz::roundTrip<std::vector<gt::gpsrawdata>>(bytes);
    gt::fuzz::roundTrip<gt::locationCodable>(bytes);
    gt::fuzz::roundTrip<gt::CMTime>(bytes);
    return 0;
}
