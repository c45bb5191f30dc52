/*
 * Builds bmrawdata_v5 and smartAlldata_v4 values, either from fixed defaults or by converting an
 * older recording. Each toCurrentRecording overload works out only the session info, athlete and
 * gps for its layout, then hands them with the old record to upgraded, which converts the sample
 * lists and copies heart. The old record is only read, so the result owns its own copies.
 */
#include "records/sensors/boat_motion_defaults.h"

#include <utility>

namespace gt {

namespace {

// Filled by position, here and in setUpOf; all five fields are doubles, so reordering them would
// still compile and silently swap values.
struct SetUp {
    double weight, paddleLength, bladeArea, bladeHeight, handPosition;
};

constexpr SetUp placeholderSetUp{defaultAthleteWeight, 2.0, 0.5, 0.25, 0.25};
constexpr SetUp upgradeSetUp{defaultAthleteWeight, 2.0, 0.7, 0.5, 0.3};

// Fits infosession_v2 and infosession_v4 alike, because both use these five field names.
template <class Info>
SetUp setUpOf(const Info& i) {
    return {i.weight, i.paddleLength, i.bladeArea, i.bladeHeight, i.handPosition};
}

infoathlete_v5 upgradedAthlete(std::string_view name, const SetUp& s) {
    return {std::string(name),
            std::string(upgradedDiscipline),
            1,
            1,
            s.weight,
            s.paddleLength,
            s.bladeArea,
            s.bladeHeight,
            s.handPosition};
}

// New appears only in the return type, so the caller has to name it. Order and count of the
// samples are kept.
template <class Old, class New>
std::vector<New> currentSamples(const std::vector<Old>& old) {
    std::vector<New> out;
    out.reserve(old.size());
    for (const Old& s : old) out.push_back(toCurrentSample(s));
    return out;
}

// Every layout's samples come across the same way; only info, set-up and gps differ.
template <class Old>
bmrawdata_v5 upgraded(const Old& old, infosession_v5 info, infoathlete_v5 athlete,
                      std::vector<gpsrawdata> gps) {
    return {std::move(info),
            std::move(athlete),
            currentSamples<boatmotionrawdata, boatmotionrawdata_v5>(old.boatmotion),
            currentSamples<watchmotiondata, watchmotiondata_v5>(old.watchmotion),
            std::move(gps),
            old.heart};
}

}  // namespace

// Only an absent weight falls back to the default 73.0; a given 0 is kept as 0.
bmrawdata_v5 placeholderRecording(double date, std::optional<double> weight) {
    const SetUp s = placeholderSetUp;
    return {infosession_v5{date, "", "", ""},
            infoathlete_v5{"", "", 1, 1, weight.value_or(s.weight), s.paddleLength, s.bladeArea,
                           s.bladeHeight, s.handPosition},
            {},
            {},
            {},
            {}};
}

smartAlldata_v4 emptySession(double date, std::optional<double> weight) {
    const SetUp s = placeholderSetUp;
    return {infosessionSmart_v3{date, "", "", "", weight.value_or(s.weight), s.paddleLength, s.bladeArea,
                                s.bladeHeight, s.handPosition},
            {},
            {},
            {}};
}

// Only the clock origin moves: date 10.0 becomes secondsFrom1970To2001 + 10.0. The measured values
// are copied unchanged, so a segment mark is still recognised after the upgrade.
boatmotionrawdata_v5 toCurrentSample(const boatmotionrawdata& old) {
    return {old.date + secondsFrom1970To2001, old.acceleration, old.rotationRate, old.attitude, old.gravity};
}

watchmotiondata_v5 toCurrentSample(const watchmotiondata& old) {
    return {old.date + secondsFrom1970To2001, old.acceleration, old.rotationRate, old.attitude, old.gravity};
}

// info.date passes through unshifted: session dates stay on the 2001 clock while the samples move
// to 1970.
bmrawdata_v5 toCurrentRecording(const bmrawdata_v4& old) {
    const infosession_v4& i = old.info;
    return upgraded(old, {i.date, i.location, i.sessionKind, std::string(unknownText)},
                    upgradedAthlete(i.name, setUpOf(i)), old.gps);
}

bmrawdata_v5 toCurrentRecording(const bmrawdata_v3& old, std::string_view athleteName) {
    const infosession_v2& i = old.info;
    const std::string unknown(unknownText);
    return upgraded(old, {i.date, i.location, unknown, unknown}, upgradedAthlete(athleteName, setUpOf(i)),
                    old.gps);
}

bmrawdata_v5 toCurrentRecording(const bmrawdata_v2& old, std::string_view athleteName) {
    const std::string unknown(unknownText);
    return upgraded(old, {old.info.date, unknown, unknown, unknown},
                    upgradedAthlete(athleteName, upgradeSetUp), old.gps);
}

// Layout 1 has no gps member to copy, hence the empty list.
bmrawdata_v5 toCurrentRecording(const bmrawdata& old, std::string_view athleteName) {
    const std::string unknown(unknownText);
    return upgraded(old, {old.info.date, unknown, unknown, unknown},
                    upgradedAthlete(athleteName, upgradeSetUp), {});
}

}  // namespace gt
