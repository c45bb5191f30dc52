#pragma once
// A record's own check of what its fields may hold, run by the decoder once every field of the
// record has decoded. Counts and indices read from a file are checked here, so no reader or
// screen reserves, loops or indexes by a number that no writer of the file would write.
//
// A record declares its check beside its GT_RECORD, in the record's namespace:
//
//   inline bool gtRecordCheck(const infodata031& r, gt::coding::FailureTrail& trail) {
//       return gt::coding::countWithin(r.totalsplits, 0, 10, "totalsplits", trail);
//   }
#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>

#include "records/coding/coding_path.h"

namespace gt::coding {

template <class R>
concept CheckedRecord = requires(const R& r, FailureTrail& t) {
    { gtRecordCheck(r, t) } -> std::same_as<bool>;
};

// True when `value` lies in [low, high]; otherwise the decode fails at the member `key`.
inline bool countWithin(std::int64_t value, std::int64_t low, std::int64_t high, std::string_view key,
                        FailureTrail& trail) {
    if (value >= low && value <= high) return true;
    trail.fail(std::to_string(value) + " is outside " + std::to_string(low) + " to " + std::to_string(high));
    trail.pushKey(key);
    return false;
}

}  // namespace gt::coding
