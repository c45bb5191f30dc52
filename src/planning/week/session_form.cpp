/*
 * Turns a stored session's lists into the editor's plain form and back. Reading goes through
 * sessionValue and sessionText, so a session with short lists still opens. Saving parses the three
 * number texts before it touches the record, then writes the start, texts and data slots, and
 * leaves the environment, zone and goal flags to writeSessionFlags. Both the saved type and the
 * title that replaces an empty one come from formTypeText.
 */
#include "planning/week/session_form.h"

#include <algorithm>

#include "core/numbers.h"
#include "core/values.h"
#include "planning/week/week_sessions.h"
#include "records/planning/planned_session.h"

namespace gt::planning {
namespace {
// Scans upward and lets a later hit replace an earlier one, so the highest flag wins. The result
// counts from `first`, not from the start of `data`: flags at offsets 2 and 5 give 5. Only a value
// of exactly 1 is a flag.
int highestFlag(const sessioninmicro_v5& s, std::size_t first, int from, int count, int none) {
    int found = none;
    for (int i = from; i < count; ++i)
        if (sessionValue(s, first + static_cast<std::size_t>(i)) == 1) found = i;
    return found;
}

// The fraction is cut before the clamp: 3.9 gives 3, 7 gives 4, and the 0 saved for sessions
// outside white water opens as 1.
int stepperValue(double v) {
    return std::clamp(static_cast<int>(v), 1, 4);
}
}  // namespace

SessionForm formFromSession(const sessioninmicro_v5& s) {
    SessionForm f;
    f.time = s.trainingtime;
    f.timeZone = s.trainingtimezones;
    f.place = s.trainingplace;
    if (sessionValue(s, sessionWW) == 1) {
        f.environment = 0;
    } else if (sessionValue(s, sessionFW) == 1) {
        f.environment = 1;
    } else {
        f.environment = 2;
        // The scan starts at 1 because 0 is also the fallback: a flagged first goal and no goal at
        // all both read as 0.
        f.dryGoal = highestFlag(s, sessionFirstDryGoal, 1, 11, 0);
        f.gymKind = highestFlag(s, sessionFirstDryKind, 0, 4, 0);
    }
    if (f.environment != 2) f.rhythm = highestFlag(s, sessionFirstZone, 0, 8, noRhythm);
    f.type = sessionText(s, 2);
    f.title = sessionText(s, 0);
    f.description = sessionText(s, 1);
    f.bt = stepperValue(sessionValue(s, sessionBT));
    f.ttf = stepperValue(sessionValue(s, sessionTTF));
    f.rp = stepperValue(sessionValue(s, sessionRP));
    f.volume = shortestDecimalString(sessionValue(s, sessionVolume)).toStdString();
    f.intensity = shortestDecimalString(sessionValue(s, sessionIntensity)).toStdString();
    f.ts = shortestDecimalString(sessionValue(s, sessionTrainingScore)).toStdString();
    return f;
}

std::string formTypeText(const SessionForm& f) {
    if (f.environment == 2)
        return std::string(dryGoals[static_cast<std::size_t>(std::clamp(f.dryGoal, 0, 10))]);
    return f.type;
}

FormField saveFormIntoSession(sessioninmicro_v5& s, const SessionForm& f) {
    // All three texts are parsed before the first write, so a refusal can't leave the record half
    // saved.
    const std::optional<double> intensity = parseDecimalNumber(f.intensity);
    if (!intensity) return FormField::intensity;
    const std::optional<double> volume = parseDecimalNumber(f.volume);
    if (!volume) return FormField::volume;
    const std::optional<double> ts = parseDecimalNumber(f.ts);
    if (!ts) return FormField::ts;

    s.trainingtime = f.time;
    s.trainingtimezones = f.timeZone;
    const QDateTime local = localDateTime(f.time);
    s.trainingtimeInt = {local.time().hour(), local.time().minute()};
    const std::string type = formTypeText(f);
    // Entries 0..2 are assigned by index below, so the list must hold them; a longer list keeps
    // its tail.
    if (s.titleanddes.size() < 3) s.titleanddes.resize(3);
    s.titleanddes[0] = f.title.empty() ? type : f.title;
    s.titleanddes[1] = f.description;
    s.trainingplace = f.place;
    if (s.data.size() < sessionDataCount) s.data.resize(sessionDataCount, 0.0);
    const bool whiteWater = f.environment == 0;
    // The steppers hold 32-bit floats: the stored value is that float widened.
    s.data[sessionBT] = whiteWater ? static_cast<double>(static_cast<float>(f.bt)) : 0;
    s.data[sessionTTF] = whiteWater ? static_cast<double>(static_cast<float>(f.ttf)) : 0;
    s.data[sessionRP] = whiteWater ? static_cast<double>(static_cast<float>(f.rp)) : 0;
    s.data[sessionVolume] = *volume;
    s.data[sessionIntensity] = *intensity;
    s.data[sessionTrainingScore] = *ts;
    // -1 stands for no zone. It remains when the rhythm is noRhythm or out of range.
    SessionFlags flags{SessionEnvironment::whiteWater, -1, 0};
    if (f.environment == 1) flags.environment = SessionEnvironment::flatWater;
    if (f.environment == 2) {
        flags = {SessionEnvironment::dry, std::clamp(f.dryGoal, 0, 10), std::clamp(f.gymKind, 0, 3)};
    } else if (f.rhythm >= 0 && f.rhythm < noRhythm) {
        flags.zoneOrGoal = f.rhythm;
    }
    writeSessionFlags(s.data, flags);
    s.titleanddes[2] = type;
    return FormField::none;
}

}  // namespace gt::planning
