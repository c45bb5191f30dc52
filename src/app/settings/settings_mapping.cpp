/*
 * Translates between stored preferences and the positions or texts the settings controls show. The
 * two tables pair a control's object name with its preference key, so one loop can serve loading
 * and saving.
 */
#include "app/settings/settings_mapping.h"

#include <algorithm>
#include <cmath>

#include "app/preferences/preferences.h"
#include "core/values.h"

namespace gt {

const std::vector<SegmentPreference>& segmentPreferences() {
    // The last value is the segment meaning true. With 1, true selects segment 1 and false 1 - 1 =
    // 0; with 0 they swap.
    static const std::vector<SegmentPreference> table = {
        {"autoplaySC", pref::autoplaynext, 1},
        {"playOnClickSC", pref::playonclick, 1},
        {"startinCMTimeSC", pref::startinCMTime, 1},
        {"penaltiesSC", pref::penaltiesIncluded, 0},
        {"penaltiesVisibleSC", pref::penaltiesVisible, 0},
        {"coachswordSC", pref::coachswordvisible, 0},
        {"onlytaggedSC", pref::tagmodeplaysjustpart, 0},
        {"bmRollSC", pref::fullscreenBMRoll, 0},
        {"bmPitchSC", pref::fullscreenBMPitch, 0},
        {"bmHRSC", pref::fullscreenHR, 0},
        {"bmScatterSC", pref::fullscreenBMScatter, 0},
        {"normilizedBMvaluesSC", pref::normalizedBMvalues, 0},
        {"bmImpulseSC", pref::gaugeImpulse, 0},
        {"bmStrokerateSC", pref::gaugeStrokerate, 0},
    };
    return table;
}

const std::vector<ButtonPreference>& buttonPreferences() {
    static const std::vector<ButtonPreference> table = {{"autosavesCSVB", pref::savetoCSV},
                                                        {"autosavesPDFB", pref::savetoPDF}};
    return table;
}

int colorModeSegment(const QString& stored) {
    return stored == QLatin1String("Training") ? 1 : 0;
}

QString colorModeForSegment(int segment) {
    return segment == 0 ? QStringLiteral("Race") : QStringLiteral("Training");
}

int splitsItemIndex(int storedSplits) {
    // A stored 12 is clamped to 10 and gives item 7; a stored 1 becomes 3 and gives item 0.
    return std::clamp(storedSplits, minimumSplits, maximumSplits) - minimumSplits;
}

QString penaltyExampleSplitText(double split, int penalty, bool included, bool visible) {
    // A split of 95.123 with an included penalty of 2 is 97.123, rounded to 97.12.
    const double value = std::round((split + (included ? penalty : 0)) * 100) / 100;
    QString text = shortestDecimalString(value);
    // Depends on visible alone, so a penalty can be shown without being added, or added without
    // being shown.
    if (visible) text += QStringLiteral("  (") + QString::number(penalty) + QLatin1Char(')');
    return text;
}

}  // namespace gt
