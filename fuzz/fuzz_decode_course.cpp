// Any bytes given to the course-file decoder either decode, and then encode and decode again
// to the same record, or fail cleanly.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "records/course/course_records.h"

namespace {

template <class T>
void roundTrip(std::string_view bytes) {
    const auto decoded = gt::decodeDocument<T>(bytes);
    if (!decoded) return;
    const auto encoded = gt::encodeDocument(*decoded);
    if (!encoded) std::abort();  // JSON holds no NaN or infinity, so a decoded record always encodes
    const auto again = gt::decodeDocument<T>(*encoded);
    if (!again || !gt::sameRecord(*decoded, *again)) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    roundTrip<gt::courseDataStruct>(bytes);
    roundTrip<gt::gateStructToSave>(bytes);
    roundTrip<gt::CGPoint>(bytes);
    return 0;
}
