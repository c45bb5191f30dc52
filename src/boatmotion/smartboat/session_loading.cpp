/*
 * Turns the bytes of a session file into the data the screen shows. loadSmartSession reads the
 * file and hands over to loadSmartSessionBytes, which decodes, refuses sessions that are too
 * short, drops the first record, collects turns, smooths the strokes and measures the track, in
 * that order. Failures come back as text rather than as exceptions of its own.
 */
#include "boatmotion/smartboat/session_loading.h"

#include <cmath>

#include "core/atomic_file.h"
#include "formats/rewrite_in_place.h"
#include "formats/sensors/sensor_files.h"
#include "kit/boatmotion/sample_lookup.h"
#include "platform/map/geo_distance.h"
#include "records/coding/coding.h"
#include "records/sensors/sensor_samples.h"

namespace gt::boatmotion {

bool isTurnRecord(const smartBMdata_v4& r) {
    return r.stroke.strokeRate == 0 && r.stroke.power == 0 && r.rotation.rotationTime > 0;
}

void smoothStrokes(std::vector<smartBMdata_v4>& records) {
    // The mix reads from this copy. Working in place would feed the already smoothed previous
    // record into the next one and spread each value down the whole list.
    const std::vector<smartBMdata_v4> stored = records;
    auto rests = [](const smartStraight_v3& s) { return s.strokeRate == 0 && s.impulse == 0; };
    for (std::size_t i = 1; i < stored.size(); ++i) {
        const smartStraight_v3& own = stored[i].stroke;
        const smartStraight_v3& prev = stored[i - 1].stroke;
        const bool last = i + 1 == stored.size();
        // A record at rest stays at zero, and a stroke beside a resting neighbour keeps its stored
        // values, since mixing in the neighbour's zeros would pull it down.
        if (own.strokeRate == 0 && own.force == 0 && own.impulse == 0) continue;
        if (rests(prev)) continue;
        if (!last && rests(stored[i + 1].stroke)) continue;
        smartStraight_v3& out = records[i].stroke;
        // With previous 28, own 30 and next 34 the result is 7 + 15 + 8.5 = 30.5. As the last
        // record it would be 22.5 + 7 = 29.5.
        auto mix = [&](double smartStraight_v3::*field) {
            out.*field =
                last ? 0.75 * (own.*field) + 0.25 * (prev.*field)
                     : 0.5 * (own.*field) + 0.25 * (prev.*field) + 0.25 * (stored[i + 1].stroke.*field);
        };
        // Power is not in this list and keeps its stored value.
        for (auto field :
             {&smartStraight_v3::strokeRate, &smartStraight_v3::aveAcce, &smartStraight_v3::maxAcce,
              &smartStraight_v3::force, &smartStraight_v3::impulse, &smartStraight_v3::aveDecce,
              &smartStraight_v3::waterPhase, &smartStraight_v3::aerealPhase})
            mix(field);
    }
}

std::optional<std::size_t> nearestGpsSample(const std::vector<gpsrawdata>& gps, double timestamp) {
    std::vector<double> t;
    t.reserve(gps.size());
    // GPS dates count from 2001 while timestamp counts from 1970, so they are shifted before the
    // search.
    for (const gpsrawdata& g : gps) t.push_back(g.date + secondsFrom1970To2001);
    return nearestIndex(t, timestamp, 99999);
}

Expected<LoadedSession, QString> loadSmartSessionBytes(std::string_view bytes) {
    auto decoded = decodeSmartSession(bytes);
    if (!decoded) return Unexpected(QString::fromStdString(decoded.error().message()));
    if (decoded->strokesData.size() < 2)
        return Unexpected(QStringLiteral("it holds %1 stroke record%2")
                              .arg(decoded->strokesData.size())
                              .arg(decoded->strokesData.size() == 1 ? "" : "s"));
    LoadedSession s;
    s.data = std::move(*decoded);
    // The length check above guarantees that at least one record is left. Dropping the first one
    // here keeps it out of both the turns and the smoothing.
    s.data.strokesData.erase(s.data.strokesData.begin());
    for (const smartBMdata_v4& r : s.data.strokesData) {
        if (!isTurnRecord(r)) continue;
        TurnEntry turn;
        turn.rotinfo = r.rotation;
        if (const auto g = nearestGpsSample(s.data.gps, r.timestamp)) {
            turn.latitude = s.data.gps[*g].latitude;
            turn.longitude = s.data.gps[*g].longitude;
        }
        s.turns.push_back(turn);
    }
    // Smoothing must follow the turn search: a record with zero rate but some force can receive
    // part of its neighbours' rate, and isTurnRecord would then no longer match it.
    smoothStrokes(s.data.strokesData);
    std::vector<map::GeoPoint> track;
    track.reserve(s.data.gps.size());
    for (const gpsrawdata& g : s.data.gps) track.push_back({g.latitude, g.longitude});
    s.trackMeters = map::trackLengthMeters(track);
    return s;
}

Expected<LoadedSession, QString> loadSmartSession(const std::filesystem::path& path) {
    const auto bytes = readWholeFile(path, boatMotionFileKind);
    if (!bytes) return Unexpected(QString::fromStdString(describeFileError(bytes.error())));
    return loadSmartSessionBytes(*bytes);
}

}  // namespace gt::boatmotion
