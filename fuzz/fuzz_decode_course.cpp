// Any bytes given to the course-file decoder keep the round-trip property of round_trip.h.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "records/course/course_records.h"
#include "round_trip.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    gt::fuzz::roundTrip<gt::courseDataStruct>(bytes);
    gt::fuzz::roundTrip<gt::gateStructToSave>(bytes);
    gt::fuzz::roundTrip<gt::CGPoint>(bytes);
    return 0;
}
