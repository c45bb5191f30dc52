/*
 * Turns the definition window's typed values into a session description, a volume in hours and the
 * record to store. Texts become numbers through leadingNumber, and minutes with seconds become a
 * TimePair whose index 0 holds seconds and index 1 minutes. The description picks one of the two
 * units, while the volume and the record use minutes. The functions keep no state, so the caller
 * passes the same inputs to each of them to keep the results in step.
 */
#include "planning/intervals/interval_session.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "core/numbers.h"

namespace gt::planning {

TimePair timePair(float minutes, float seconds) {
    const float sixty = 60.0f;
    return {minutes * sixty + seconds, minutes + seconds / sixty};
}

float leadingNumber(std::string_view text) {
    // strtof reads as far as a number goes, skipping leading blanks; the C locale's dot only.
    std::string copy(text);
    std::size_t i = 0;
    while (i < copy.size() && (copy[i] == ' ' || copy[i] == '\t')) ++i;
    // Stays 0 unless a number is read; a number too large for a float reports an error and also
    // ends as 0.
    float value = 0;
    const char* begin = copy.data() + i;
    const auto [end, error] = std::from_chars(begin, copy.data() + copy.size(), value);
    if (error != std::errc() || end == begin) {
        // from_chars takes no '+': read a signed number by hand.
        if (i < copy.size() && copy[i] == '+') {
            const auto r = std::from_chars(begin + 1, copy.data() + copy.size(), value);
            if (r.ec == std::errc() && r.ptr != begin + 1 && std::isfinite(value)) return value;
        }
        return 0;
    }
    // from_chars also accepts words such as "inf" and "nan"; they count as no number.
    return std::isfinite(value) ? value : 0;
}

long long roundHalfAway(double value) {
    // Converting a NaN or an infinity to an integer is undefined, so both become 0 first.
    if (!std::isfinite(value)) return 0;
    return static_cast<long long>(std::round(value));
}

std::string floatText(float value) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    std::string text(buffer, result.ptr);
    // Text with an exponent, such as "1e+10", already reads as a real and gets no ".0".
    if (std::isfinite(value) && text.find_first_of(".e") == std::string::npos) text += ".0";
    return text;
}

bool workInSeconds(const IntervalInputs& in) {
    // Index 1 is minutes, and exactly 3 still counts as seconds: 180'' rather than 3'.
    return in.work[1] <= 3.0f;
}

std::string intervalDescription(const IntervalInputs& in) {
    const bool seconds = workInSeconds(in);
    // The work's length chooses the unit for the rest too: 4 minutes of work with 90 seconds of
    // rest reads 4' / 2', as 1.5 rounds to 2. The set rest is written in minutes either way.
    const int unit = seconds ? 0 : 1;
    const char* mark = seconds ? "''" : "'";
    auto whole = [](double v) { return std::to_string(static_cast<long long>(std::trunc(v))); };
    auto rounded = [](float v) { return std::to_string(roundHalfAway(v)); };
    std::string text = whole(in.sets) + " x (" + whole(in.reps) + " x (";
    text += rounded(in.work[unit]) + mark + " / " + rounded(in.rest[unit]) + mark;
    text += ")) / " + rounded(in.setrest[1]) + "'";
    text += "\n\n" + in.lactate + "\n\n" + in.vo2;
    return text;
}

// With 3 sets of 8, 40'' work, 20'' rest, 3' set rest and a 15' warm-up: 24 repetitions of 1
// minute are 0.4 h, plus 0.05 and 0.25, about 0.7 h. Regrouping the steps can change the last
// digits of the float.
float intervalVolume(const IntervalInputs& in) {
    const float sixty = 60.0f;
    float a = static_cast<float>(in.sets) * static_cast<float>(in.reps);
    const float b = in.work[1] + in.rest[1];
    a = a * b;
    a = a / sixty;
    a = in.setrest[1] / sixty + a;
    return in.warmup[1] / sixty + a;
}

std::optional<double> storedVolume(std::string_view typed, std::string_view placeholder) {
    if (!typed.empty()) return parseDecimalNumber(typed);
    if (placeholder.empty()) return 1.0;
    const std::optional<double> estimate = parseDecimalNumber(placeholder);
    if (!estimate) return 1.0;
    // Two decimals by way of whole hundredths: 2.288 becomes 228.8, then 229, then 2.29.
    return static_cast<double>(roundHalfAway(*estimate * 100.0)) / 100.0;
}

std::string volumeEstimateText(float estimate) {
    // Rounded as storedVolume rounds the float's own text, so the shown hours are the stored ones.
    const std::optional<double> hours = storedVolume("", floatText(estimate));
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.2f", hours && std::isfinite(*hours) ? *hours : 0.0);
    return buffer;
}

favInvervalSessions_v2 intervalRecord(const IntervalChoices& c, const IntervalInputs& in) {
    favInvervalSessions_v2 r{};
    r.title = c.title;
    r.target = c.target;
    r.rhythm = c.rhythm;
    r.brake = c.brake;
    // Fractions are dropped as in the description, so 3.9 sets are stored as 3. The times below
    // are stored in minutes, and the warm-up has no field of its own here.
    r.sets = static_cast<std::int64_t>(std::trunc(c.sets));
    r.setrest = in.setrest[1];
    r.reps = static_cast<std::int64_t>(std::trunc(c.reps));
    r.worktime = in.work[1];
    r.workrest = in.rest[1];
    r.description = c.description;
    r.volume = c.volume;
    r.intensity = c.intensity;
    return r;
}

}  // namespace gt::planning
