/*
 * Builds the one-line texts over the players and the comments title from a run's record.
 * runCaption picks the layout by session kind and takes its race time through totalTimeText, which
 * relies on raceTime to choose between official and split-taker values.
 */
#include "analyzer/playback/captions.h"

#include <cmath>

#include "core/values.h"

namespace gt::analyzer {

namespace {
QString text(const std::string& s) {
    return QString::fromStdString(s);
}
}  // namespace

QString captionTime(double seconds) {
    return twoDecimalString(seconds);
}

// A time counts as taken when it is finite and above zero, and the penalty comes from the same
// source as the time. With realtime 0, totaltime 23.1 and totalpen 4 the result is 23.1 with 4,
// whatever realpen holds.
std::optional<RaceTime> raceTime(const sectionmaindata& info) {
    const auto taken = [](double t) { return std::isfinite(t) && t > 0; };
    if (taken(info.realtime)) return RaceTime{info.realtime, info.realpen};
    if (taken(info.totaltime)) return RaceTime{info.totaltime, info.totalpen};
    return std::nullopt;
}

QString totalTimeText(const sectionmaindata& info, const QString& blanks) {
    const auto race = raceTime(info);
    if (!race) return {};
    return blanks + QStringLiteral("Totaltime:  ") + captionTime(race->time) + QStringLiteral("  (+") +
           QString::number(race->pen) + QStringLiteral(")");
}

QString runCaption(const analyzerdata& run, const QString& sessionKind, int section, bool comparing) {
    const QString head = QStringLiteral("Athlete: ") + text(run.name);
    const QString wide = comparing ? QStringLiteral("          ") : QStringLiteral("         ");
    const sectionmaindata& info = run.sectioninfo;
    if (sessionKind == QLatin1String("Race")) {
        QString caption =
            head + QStringLiteral("         Run: ") + text(run.phase) + totalTimeText(info, wide);
        // A position stored as "0" adds no "Pos:" part.
        if (run.pos != "0") caption += QStringLiteral("          Pos: ") + text(run.pos);
        return caption;
    }
    // Sections count from 1, so section 3 reads times[2]; a section outside the list shows a time
    // of zero instead of reading past it. The lower bound is tested before the cast, which would
    // turn a negative number into a huge one.
    if (sessionKind == QLatin1String("Training")) {
        const double time =
            section >= 1 && std::size_t(section) <= info.times.size() ? info.times[section - 1] : 0.0;
        return head + QStringLiteral("         Run: ") + text(run.phase) + wide +
               QStringLiteral("Section: ") + QString::number(section) +
               QStringLiteral("          Section time: ") + captionTime(time);
    }
    // Other session kinds show the athlete's name alone.
    return head;
}

QString fixCameraCaption(const analyzerdata& run, int cameraNumber) {
    return QStringLiteral("Athlete: ") + text(run.name) + QStringLiteral("    Fix camera ") +
           QString::number(cameraNumber);
}

QString commentsTitle(const analyzerdata& run, int section) {
    return QStringLiteral("Athlete: ") + text(run.name) + QStringLiteral(" \t\t Run: ") + text(run.phase) +
           QStringLiteral(" \t\t Section: ") + QString::number(section);
}

}  // namespace gt::analyzer
