#pragma once
// An athlete's save into the group's planning on the server: the downloaded bytes keep every
// other athlete, the coach and the favourites as they are, and only the member's own entry is
// swapped for its freshly encoded bytes. Decoding and re-encoding the whole 15 MB planning for
// one athlete's change was most of an athlete's online save.
//
// The downloaded file must still be a valid planning: its parts (the document without its
// athletes, each athlete without its seasons, each season) are checked side by side, strictly,
// as the whole file would be decoded, without making their records. Bytes whose parts cannot be
// told apart are decoded whole.
#include <cstddef>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/expected.h"

namespace gt::planning {

// How our encoder lays out a planning's athletes, which the byte-level work looks for: the list
// opening with the first athlete's name, "},{"name":" between two athletes, and the favourites
// right after the list's end.
inline constexpr std::string_view kAthleteList = "\"athletes\":[";
inline constexpr std::string_view kFirstAthlete = "\"athletes\":[{\"name\":";
inline constexpr std::string_view kBetweenAthletes = "},{\"name\":";
inline constexpr std::string_view kAfterLastAthlete = "}],\"favintses\":";

// The first place of `what` in `text` at or after `from`; npos when there is none.
std::size_t findBytes(std::string_view text, std::string_view what, std::size_t from);

struct AthleteSwapError {
    enum class Kind {
        NotAPlanning,   // the bytes do not decode as a planning; `reason` says where
        NoSuchAthlete,  // the planning has no entry `index`; `athletes` says how many it has
    };
    Kind kind = Kind::NotAPlanning;
    std::string reason;
    std::size_t athletes = 0;
};

// The new planning's bytes in pieces, so 15 MB need not be copied into one string to be written:
// the pieces point into the arguments, or into `whole` when the planning had to be re-encoded.
struct SplicedPlanning {
    std::vector<std::string_view> pieces;
    std::string whole;
    std::string joined() const;
};

// The strict check's verdicts on seasons of a planning file, made while its bytes were still
// arriving, by where each season lies: its first byte's offset from the file's first byte and its
// length. The check of the whole file takes the verdict of a season at exactly that place instead
// of checking it again, the bytes there being the same. Used from any thread.
class SeasonsCheckedAhead {
public:
    struct Failure {
        std::string path;  // inside the season
        std::string reason;
    };
    // Checks `season`, the bytes at `offset` of the file, and keeps the verdict.
    void check(std::size_t offset, std::string_view season);
    // None when the season at that place was not checked; else its failure (none: it passed).
    std::optional<std::optional<Failure>> verdict(std::size_t offset, std::size_t size) const;

private:
    mutable std::mutex m_;
    std::map<std::pair<std::size_t, std::size_t>, std::optional<Failure>> verdicts_;
};

// `groupPlanning` (a planning file's bytes) with athlete `index` replaced by `athleteJson` (an
// encoded athletesplanning_v6, from our encoder: not checked). For a file our encoder wrote,
// the result is byte for byte the encoding of the decoded planning with that athlete replaced;
// a leading byte-order mark is dropped.
//
// `besideTheCheck`, when given, gets the result on the calling thread while the check runs, so
// work on it (writing it out) overlaps the check; the result counts only when the call succeeds.
// `ahead`, when given, holds verdicts on seasons of these very bytes.
Expected<SplicedPlanning, AthleteSwapError> replaceEncodedAthlete(
    std::string_view groupPlanning, std::size_t index, std::string_view athleteJson,
    const std::function<void(const SplicedPlanning&)>& besideTheCheck = {},
    const SeasonsCheckedAhead* ahead = nullptr);

}  // namespace gt::planning
