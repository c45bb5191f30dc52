/*
 * Turns the team's results into text and counts, and stores the roster. teamCSVText walks one
 * athlete's seasons, with csvDate and csvSecondsText formatting the fields; medalCounts counts one
 * category and medalSummaryLines words the result. None of these change the roster, and only
 * saveTeamRoster touches the settings.
 */
#include "team/team_csv.h"

#include <QDateTime>
#include <QSettings>
#include <charconv>

namespace gt {

namespace {
constexpr qint64 referenceDateEpochSeconds = 978307200;

// Moves seconds counted from the start of 2001 UTC to Unix milliseconds, then prints the local
// day: 0 gives 01/01/2001, or 31/12/2000 in a time zone behind UTC.
std::string csvDate(double secondsSince2001) {
    const auto msecs = static_cast<qint64>(secondsSince2001 * 1000.0) + referenceDateEpochSeconds * 1000;
    return QDateTime::fromMSecsSinceEpoch(msecs, Qt::LocalTime)
        .toString(QStringLiteral("dd/MM/yyyy"))
        .toStdString();
}
}  // namespace

std::string csvSecondsText(double seconds) {
    char buffer[64];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, seconds).ptr;
    std::string text(buffer, end);
    // A whole number such as 95 comes out of to_chars without a point and becomes 95.0. The e
    // finds exponents and the n finds inf and nan, which must not get a decimal.
    if (text.find_first_of(".eEn") == std::string::npos) text += ".0";
    return text;
}

std::string teamCSVText(const std::vector<myTeamStruct>& roster, const std::string& athleteName) {
    std::string text = "\n";
    for (const myTeamStruct& athlete : roster) {
        if (athlete.name != athleteName) continue;
        for (const mtCatsStruct& category : athlete.cats)
            for (const mtSeasonStruct& season : category.seasons) {
                text += "Season;" + std::to_string(season.year) + "\n";
                for (const mtRaceStruct& race : season.races) {
                    const std::string head = race.event + ";" + std::to_string(race.finalPos) + ";";
                    text += (race.phases.empty() ? std::string() : csvDate(race.phases.front().date)) + ";" +
                            head;
                    for (const mtPhaseStruct& phase : race.phases) {
                        // The semi-final repeats date, event and position, so H1 and SF of one
                        // race give two lines; a phase after it stays on the semi-final's line.
                        if (phase.phase == "SF") text += "\n" + csvDate(phase.date) + ";" + head;
                        text += phase.phase + ";" +
                                csvSecondsText(phase.time + static_cast<double>(phase.pen)) + ";" +
                                std::to_string(phase.pos) + ";";
                    }
                    text += "\n";
                }
                text += "\n";
            }
    }
    return text;
}

// Each cut-off is reached only through the wider one, so the counts nest: place 2 adds to top15,
// top6 and medals, place 5 to the first two, and 0 to none.
MedalCounts medalCounts(const mtCatsStruct& category) {
    MedalCounts counts;
    for (const mtSeasonStruct& season : category.seasons)
        for (const mtRaceStruct& race : season.races) {
            const std::int64_t p = race.finalPos;
            if (p <= 0 || p > 15) continue;
            ++counts.top15;
            if (p > 6) continue;
            ++counts.top6;
            if (p > 3) continue;
            ++counts.medals;
            if (race.event == "EUROS" || race.event == "WCH") ++counts.championshipMedals;
        }
    return counts;
}

std::vector<std::string> medalSummaryLines(const std::string& athleteName, const MedalCounts& c) {
    return {" ",
            athleteName,
            "Medals in SP or EP: " + std::to_string(c.championshipMedals),
            "Medals: " + std::to_string(c.medals),
            "Top 6s: " + std::to_string(c.top6),
            "Top 15s: " + std::to_string(c.top15),
            " "};
}

TeamSaveOutcome saveTeamRoster(QSettings& settings, const std::vector<myTeamStruct>& roster,
                               bool storedRosterUnreadable, bool teamChanged) {
    if (storedRosterUnreadable && !teamChanged)
        return {
            false,
            "The stored team could not be read when Gate Tracer started, and the team has not been changed "
            "since: it was kept as it was, not replaced by an empty team."};
    auto encoded = encodeTeamRoster(roster);
    // Returns before setValue, so a failed encoding leaves the stored value alone.
    if (!encoded) return {false, "The team could not be saved: " + encoded.error().message()};
    const QString key = QString::fromLatin1(teamRosterKey.data(), static_cast<int>(teamRosterKey.size()));
    settings.setValue(key, QByteArray::fromStdString(*encoded));
    // setValue may only change the value in memory; sync writes it out, and status then tells
    // whether that failed.
    settings.sync();
    if (settings.status() != QSettings::NoError)
        return {false, "The team could not be saved: the settings file could not be written."};
    return {true, {}};
}

}  // namespace gt
