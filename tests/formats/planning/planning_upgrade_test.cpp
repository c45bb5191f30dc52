/*
 * Writes plannings of older layouts to a temporary file, runs convertPlanningtoNewVersion on it
 * and checks the returned record, the console lines and the file afterwards. The upgrade tries the
 * layouts from newest to oldest, so the number of printed lines tells at which one decoding
 * succeeded; chainLines builds that expected output and withoutErrorTexts makes the real output
 * comparable with it. On success the file must hold the same record as the one returned, and on
 * failure its old bytes. The later tests build their own weeks and races to pin down how slots,
 * dates and added columns are converted.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "formats/planning/planning.h"
#include "formats/rewrite_in_place.h"
#include "log_capture.h"
#include "records/planning/planning.h"
#include "records/planning/planning_documents.h"
#include "temp_dir.h"

namespace {

using gt::test::LogCapture;
using gt::test::planningDoc;
using gt::test::PlanningShape;
using gt::test::readFile;
using gt::test::writeFile;

// The console lines of a chain that decodes at the given layout: nothing for 5 and 4, then one
// error and one progress line per further layout tried.
std::vector<std::string> chainLines(int layout, const std::vector<std::string>& errors,
                                    const std::string& rewriteLine) {
    // Index k is 4 - v, so layout must be at least 1 or the lookup would run past these three
    // texts. For layout 2 the loop runs with v = 4 and 3 and gives "?", "try old version 3", "?",
    // "try old version 2", then the rewrite line; for layouts 4 and 5 it does not run at all.
    const std::vector<std::string> progress{"try old version 3", "try old version 2", "try version 1"};
    std::vector<std::string> out;
    for (int v = 4, k = 0; v > layout; --v, ++k) {
        // Without a given error text the entry is "?", the same mark withoutErrorTexts puts into
        // the captured lines, so both lists can be compared whole.
        out.push_back(k < static_cast<int>(errors.size()) ? errors[static_cast<std::size_t>(k)] : "?");
        out.push_back(progress[static_cast<std::size_t>(k)]);
    }
    out.push_back(rewriteLine);
    return out;
}

// Replaces the error texts (the decoder's wording) by what they are: non-empty lines.
std::vector<std::string> withoutErrorTexts(std::vector<std::string> lines) {
    // An error is recognised by the "try " line after it. An empty line is left empty and so fails
    // the comparison with "?". Writing k + 1 < size() keeps an empty list out of the loop, where
    // size() - 1 would wrap around to a huge number.
    for (std::size_t k = 0; k + 1 < lines.size(); ++k)
        if (lines[k + 1].rfind("try ", 0) == 0 && !lines[k].empty()) lines[k] = "?";
    return lines;
}

class PlanningUpgradeTest : public gt::test::TempDirTest {};

TEST_F(PlanningUpgradeTest, EveryOlderLayoutBecomesTheCurrentPlanningAndIsWrittenBack) {
    for (int version = 1; version <= 5; ++version) {
        SCOPED_TRACE(version);
        const auto path = file("team.planning");
        writeFile(path, planningDoc({version}));
        LogCapture log;
        const auto upgraded = gt::convertPlanningtoNewVersion(path);
        ASSERT_TRUE(upgraded) << upgraded.error().message;
        EXPECT_EQ(withoutErrorTexts(log.lines()),
                  chainLines(version, {}, "I am wriwriting in " + gt::fileUrlText(path)));

        // Decoding the file afresh as the current layout shows that the rewrite reached the disk
        // and holds what the caller was given.
        const auto written = gt::decodeDocument<gt::planningdatac_v6>(readFile(path));
        ASSERT_TRUE(written) << written.error().message();
        EXPECT_TRUE(gt::sameRecord(*written, *upgraded));

        const gt::planningdatac_v6& p = *upgraded;
        EXPECT_EQ(p.coach, "Coach");
        // Layout 1 has no such list, so its upgrade gives an empty one; from layout 2 on the
        // stored entry is carried over.
        EXPECT_EQ(p.favintses.size(), version >= 2 ? 1u : 0u);
        ASSERT_EQ(p.athletes.size(), 1u);
        const gt::athletesplanning_v6& a = p.athletes[0];
        EXPECT_EQ(a.name, "Ana");
        EXPECT_EQ(a.categories, (std::vector<std::string>{"WK1", "-"}));
        ASSERT_EQ(a.year.size(), 1u);
        const gt::yearsplannings_v6& y = a.year[0];
        EXPECT_EQ(y.year, 2024);
        EXPECT_EQ(y.healthdata.size(), 1u);
        EXPECT_EQ(y.gymdata.size(), 1u);
        EXPECT_EQ(y.icfdata.points, std::vector<double>{310.5});
        // Heart data: resting kept, the old day range becomes one rMSSD value.
        ASSERT_EQ(y.heartdata.resting.size(), 1u);
        EXPECT_EQ(y.heartdata.resting[0].rhr, 48);
        ASSERT_EQ(y.heartdata.variability.size(), 1u);
        EXPECT_EQ(y.heartdata.variability[0].date, 731203200);
        EXPECT_EQ(y.heartdata.variability[0].rMSSD, 60);
        // Goals only from layouts 4 and 5.
        EXPECT_EQ(y.seasongoalgroups.size(), version >= 4 ? 1u : 0u);
        EXPECT_EQ(y.seasonsubgoals.size(), version >= 4 ? 1u : 0u);
        // Race statistics: the added columns of layouts 1 and 2 are filled per race.
        const gt::racedataplanning_v3& race = y.statisticsdata.racedata;
        EXPECT_EQ(race.date.size(), 1u);
        EXPECT_EQ(race.gates, std::vector<std::int64_t>{22});
        ASSERT_EQ(race.pendetails.size(), 1u);
        // Layout 3 and later bring their own single penalty record. Layouts 1 and 2 lack the
        // column, so the one race gets ten empty records, and its position and time below become
        // 0.
        EXPECT_EQ(race.pendetails[0].size(), version >= 3 ? 1u : 10u);
        EXPECT_EQ(race.pos, std::vector<std::int64_t>{version >= 3 ? 4 : 0});
        EXPECT_EQ(race.time, std::vector<double>{version >= 3 ? 92.31 : 0.0});
        EXPECT_EQ(y.statisticsdata.pendata.touches, std::vector<std::int64_t>{2});

        ASSERT_EQ(y.micros.size(), 1u);
        const gt::microsplanning_v5& w = y.micros[0];
        EXPECT_EQ(w.number, 1);
        EXPECT_EQ(w.event, "Training Camp");
        EXPECT_EQ(w.health, 2);
        EXPECT_EQ(w.goals, (std::vector<std::string>{"edges", "", "calm"}));
        // Test documents: one PDF for blood, none for the others.
        EXPECT_EQ(w.testdata.blood.size(), 1u);
        EXPECT_TRUE(w.testdata.endurance.empty());
        EXPECT_TRUE(w.testdata.water.empty());
        // Layout 4 takes the outer index of the text and figure lists as the text or figure, not
        // the slot, so these lists would give it other sessions.
        // WeeksOfLayoutFourAreRenumberedAndReadByField feeds it lists stored its own way.
        if (version != 4) {  // layout 4 reads the same lists by field: see below
            ASSERT_EQ(w.sessions.size(), 1u);
            const gt::sessioninmicro_v5& s = w.sessions[0];
            EXPECT_EQ(s.dateinInts, (std::vector<std::int64_t>{2024, 3, 4}));
            EXPECT_EQ(s.trainingtimeInt, (std::vector<std::int64_t>{7, 0}));
            EXPECT_EQ(s.trainingtimezones, "Europe/Ljubljana");
            // 731224800 is 21600 seconds after midnight UTC on 4 March 2024, so 06:00 UTC, which
            // is the 07:00 of trainingtimeInt in Ljubljana's winter time.
            EXPECT_EQ(s.trainingtime, 731224800);
            EXPECT_EQ(s.trainingplace, "Gym");
            EXPECT_EQ(s.titleanddes, (std::vector<std::string>{"Power", "Heavy day", "Explosive Strength"}));
            EXPECT_EQ(s.dayPosition, 0);
            EXPECT_EQ(s.data.size(), version == 5 ? 42u : 3u);
        }
    }
}

TEST_F(PlanningUpgradeTest, ACurrentFileWithoutVariabilityValuesDecodesAsLayoutFiveAndIsRewritten) {
    const auto path = file("team.planning");
    // With no variability value in it, nothing in the file contradicts layout 5, so the first
    // attempt of the chain accepts a file that is already current. The rewrite must then lose
    // nothing, which the last check shows by decoding the original text as the current layout and
    // comparing.
    const std::string current = planningDoc({.version = 6, .withVariability = false});
    writeFile(path, current);
    LogCapture log;
    const auto upgraded = gt::convertPlanningtoNewVersion(path);
    ASSERT_TRUE(upgraded);
    // Layout 5 is tried without a progress line, so the rewrite line stands alone.
    EXPECT_EQ(log.lines(), std::vector<std::string>{"I am wriwriting in " + gt::fileUrlText(path)});
    EXPECT_TRUE(gt::sameRecord(*upgraded, *gt::decodeDocument<gt::planningdatac_v6>(current)));
}

TEST_F(PlanningUpgradeTest, AFileNoLayoutDecodesIsLeftAloneWithFourErrors) {
    struct Case {
        const char* name;
        bool exists;
        std::string content;
    };
    const std::vector<Case> cases{
        {"missing file", false, ""},
        {"not a planning", true, R"({"coach":7})"},
        // Current layout with a variability value: no older layout holds the six measures.
        {"current with variability", true, planningDoc({6})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto path = file("team.planning");
        // The cases share one path, so whatever the case before left there has to go first.
        // Removing a file that is not there is no error, which lets the first case pass through
        // here too.
        std::filesystem::remove(path);
        if (c.exists) writeFile(path, c.content);
        LogCapture log;
        const auto upgraded = gt::convertPlanningtoNewVersion(path);
        EXPECT_FALSE(upgraded);
        const auto lines = log.lines();
        // Three pairs of error and progress line, then the error of the last layout tried: errors
        // at 0, 2, 4 and 6.
        ASSERT_EQ(lines.size(), 7u);
        // The last error has no "try " line after it and so keeps its text. It is compared with
        // itself here to fill the seventh place, and the next check asks that it is not empty.
        EXPECT_EQ(withoutErrorTexts(lines),
                  (std::vector<std::string>{"?", "try old version 3", "?", "try old version 2", "?",
                                            "try version 1", lines[6]}));
        EXPECT_FALSE(lines[6].empty());
        // For the missing file this also shows that a failed upgrade does not create one.
        EXPECT_EQ(std::filesystem::exists(path), c.exists);
        if (c.exists) {
            EXPECT_EQ(readFile(path), c.content);
        }
    }
}

// ---- Weeks --------------------------------------------------------------------------------

// 4 March 2024, 12:00 UTC as a date: 4 March in every time zone from UTC-11 to UTC+11.
constexpr double kMar4 = 731246400;
// Noon of the next day, 731332800. Staying at noon keeps the calendar date the same whatever time
// zone the test machine uses.
constexpr double kMar5 = kMar4 + 86400;

// Sets the week's own fields and leaves the per-session lists empty. Used as it is, it stands for
// a week without sessions; a test that needs sessions fills the lists afterwards.
gt::microsplanning_v1 oldWeek(std::int64_t number) {
    gt::microsplanning_v1 w{};
    w.number = number;
    w.monday = kMar4;
    w.event = "Home";
    w.total = {0, 0, 0, 0};
    w.totalq = {0, 0, 0, 0, 0, 0};
    w.goals = {"", "", ""};
    return w;
}

// The three type arguments cannot be deduced and must belong to the same layout. Layouts 3 and 4
// both store their weeks as microsplanning_v1, so the layout chosen here, not the week's type,
// decides whether the lists are read by slot or by field.
template <class Planning, class Athlete, class Season>
std::string planningWith(std::vector<gt::microsplanning_v1> weeks) {
    Season season{};
    season.year = 2024;
    season.micros = std::move(weeks);
    Athlete athlete{"Ana", "", "", {}, {}, {season}};
    Planning p{};
    p.coach = "Coach";
    p.athletes = {athlete};
    return *gt::encodeDocument(p);
}

TEST_F(PlanningUpgradeTest, WeeksOfLayoutFourAreRenumberedAndReadByField) {
    // Three slots; the middle one has no title. Texts and figures are stored one list per text
    // and per figure; the stored dateinInts is stale and not used.
    gt::microsplanning_v1 byField = oldWeek(7);
    byField.dateinInts = {{1999, 1, 1}};
    // The times, zones and places are stored one entry per slot in this layout too; just the texts
    // and figures below are turned round.
    byField.trainingtimeInt = {{7, 0}, {10, 0}, {16, 30}};
    byField.trainingtimezones = {"Europe/Ljubljana", "Europe/Ljubljana", "Europe/Paris"};
    byField.trainingtime = {kMar4, kMar4 + 3 * 3600, kMar5};
    byField.trainingplace = {"Tacen", "", "Gym"};
    // Read down the columns: slot 0 is "Gates", "upstreams", "Technique", slot 1 is three empty
    // texts and is dropped, slot 2 is the strength session.
    byField.titleanddes = {
        {"Gates", "", "Maximum Strenght Capacity"}, {"upstreams", "", "heavy"}, {"Technique", "", "Weights"}};
    // Two figures for three slots: slot 0 gets 1 and 0.5, slot 2 gets 3 and 0.25.
    byField.data = {{1, 0, 3}, {0.5, 0, 0.25}};
    const auto path = file("team.planning");
    writeFile(path, planningWith<gt::planningdatac_v4, gt::athletesplanning_v4, gt::yearsplannings_v4>(
                        {oldWeek(7), byField, oldWeek(9)}));

    LogCapture quiet;
    const auto upgraded = gt::convertPlanningtoNewVersion(path);
    ASSERT_TRUE(upgraded);
    const auto& weeks = upgraded->athletes[0].year[0].micros;
    ASSERT_EQ(weeks.size(), 3u);
    // The stored numbers were 7, 7 and 9. Layout 4 weeks are numbered by their place in the
    // season, so the repeated number and the gap both disappear.
    EXPECT_EQ(weeks[0].number, 1);
    EXPECT_EQ(weeks[1].number, 2);
    EXPECT_EQ(weeks[2].number, 3);
    EXPECT_TRUE(weeks[0].sessions.empty());

    const auto& sessions = weeks[1].sessions;
    ASSERT_EQ(sessions.size(), 2u);
    EXPECT_EQ(sessions[0].dayPosition, 0);
    EXPECT_EQ(sessions[0].dateinInts, (std::vector<std::int64_t>{2024, 3, 4}));
    EXPECT_EQ(sessions[0].titleanddes, (std::vector<std::string>{"Gates", "upstreams", "Technique"}));
    EXPECT_EQ(sessions[0].data, (std::vector<double>{1, 0.5}));
    EXPECT_EQ(sessions[0].trainingplace, "Tacen");
    // The position is the slot in the stored week, not the index among the sessions that remain,
    // so dropping slot 1 must not turn this 2 into 1.
    EXPECT_EQ(sessions[1].dayPosition, 2);
    // 5 March can come only from trainingtime: the week's Monday is 4 March and the stored date
    // says 1999.
    EXPECT_EQ(sessions[1].dateinInts, (std::vector<std::int64_t>{2024, 3, 5}));
    EXPECT_EQ(sessions[1].trainingtimeInt, (std::vector<std::int64_t>{16, 30}));
    EXPECT_EQ(sessions[1].trainingtimezones, "Europe/Paris");
    EXPECT_EQ(sessions[1].trainingtime, kMar5);
    // The misspelt goal comes through unchanged, since the upgrade does not correct texts; that is
    // done by importPlanning on a current file.
    EXPECT_EQ(sessions[1].titleanddes,
              (std::vector<std::string>{"Maximum Strenght Capacity", "heavy", "Weights"}));
    EXPECT_EQ(sessions[1].data, (std::vector<double>{3, 0.25}));
}

TEST_F(PlanningUpgradeTest, WeeksOfLayoutsOneToThreeKeepTheirNumbersAndAreReadBySlot) {
    gt::microsplanning_v1 bySlot = oldWeek(8);
    bySlot.dateinInts = {{2024, 3, 4}, {2024, 3, 4}, {2024, 3, 5}};
    bySlot.trainingtimeInt = {{7, 0}, {10, 0}, {16, 30}};
    bySlot.trainingtimezones = {"Europe/Ljubljana", "Europe/Ljubljana", "Europe/Paris"};
    bySlot.trainingtime = {kMar4, kMar4 + 3 * 3600, kMar5};
    bySlot.trainingplace = {"Tacen", "", "Gym"};
    // Here each inner list is one slot with its three texts. The middle slot has only empty ones
    // and is dropped, together with its time and its zone.
    bySlot.titleanddes = {{"Gates", "upstreams", "Technique"}, {"", "", ""}, {"Power", "", "Weights"}};
    bySlot.data = {{1, 2}, {}, {3}};
    // A damaged week: two slots of figures, one of texts. The slot without texts holds nothing.
    gt::microsplanning_v1 damaged = oldWeek(9);
    damaged.titleanddes = {{"Run"}};
    damaged.data = {{1}, {2}};
    const auto path = file("team.planning");
    writeFile(path, planningWith<gt::planningdatac_v3, gt::athletesplanning_v3, gt::yearsplannings_v3>(
                        {oldWeek(7), bySlot, damaged}));

    LogCapture quiet;
    const auto upgraded = gt::convertPlanningtoNewVersion(path);
    ASSERT_TRUE(upgraded);
    const auto& weeks = upgraded->athletes[0].year[0].micros;
    ASSERT_EQ(weeks.size(), 3u);
    // Unlike layout 4, these layouts keep the stored week numbers, so a season may start at 7.
    EXPECT_EQ(weeks[0].number, 7);
    EXPECT_EQ(weeks[1].number, 8);
    EXPECT_EQ(weeks[2].number, 9);
    EXPECT_TRUE(weeks[0].sessions.empty());

    const auto& sessions = weeks[1].sessions;
    ASSERT_EQ(sessions.size(), 2u);
    EXPECT_EQ(sessions[0].dayPosition, 0);
    EXPECT_EQ(sessions[0].titleanddes, (std::vector<std::string>{"Gates", "upstreams", "Technique"}));
    EXPECT_EQ(sessions[0].data, (std::vector<double>{1, 2}));
    EXPECT_EQ(sessions[1].dayPosition, 2);
    EXPECT_EQ(sessions[1].dateinInts, (std::vector<std::int64_t>{2024, 3, 5}));
    EXPECT_EQ(sessions[1].trainingplace, "Gym");
    EXPECT_EQ(sessions[1].data, (std::vector<double>{3}));

    // The damaged week's one titled slot comes across; the missing per-slot entries are empty
    // and its start is the week's Monday.
    ASSERT_EQ(weeks[2].sessions.size(), 1u);
    const auto& s = weeks[2].sessions[0];
    EXPECT_EQ(s.titleanddes, std::vector<std::string>{"Run"});
    EXPECT_EQ(s.trainingtime, kMar4);
    // The damaged week stored no date list, so this date has to be worked out from the start taken
    // over from Monday.
    EXPECT_EQ(s.dateinInts, (std::vector<std::int64_t>{2024, 3, 4}));
    EXPECT_TRUE(s.trainingtimeInt.empty());
}

TEST_F(PlanningUpgradeTest, ThreeRacesOfLayoutTwoGetThreeEntriesInEveryAddedColumn) {
    gt::yearsplannings_v1 season{};
    season.year = 2023;
    // Three dates with two of the lists left empty: the added columns must have one entry per race
    // all the same, which makes 3 times 10 penalty records.
    season.statisticsdata.racedata = {{1, 2, 3}, {"A", "B", "C"}, {"F", "F", "F"}, {"x", "y", "z"}, {},
                                      {},        {20, 22, 24}};
    gt::planningdatac_v2 p{"Coach", {gt::athletesplanning_v1{"Ana", "", "", {}, {}, {season}}}, {}};
    const auto path = file("team.planning");
    writeFile(path, *gt::encodeDocument(p));

    LogCapture quiet;
    const auto upgraded = gt::convertPlanningtoNewVersion(path);
    ASSERT_TRUE(upgraded);
    const auto& race = upgraded->athletes[0].year[0].statisticsdata.racedata;
    ASSERT_EQ(race.pendetails.size(), 3u);
    for (const auto& details : race.pendetails) {
        ASSERT_EQ(details.size(), 10u);
        for (const auto& d : details) EXPECT_TRUE(d.gate.empty() && d.gatekind.empty() && d.penway.empty());
    }
    EXPECT_EQ(race.pos, (std::vector<std::int64_t>{0, 0, 0}));
    EXPECT_EQ(race.time, (std::vector<double>{0, 0, 0}));
    EXPECT_EQ(race.timePen, (std::vector<std::int64_t>{0, 0, 0}));
    EXPECT_EQ(race.bestTime, (std::vector<double>{0, 0, 0}));
    EXPECT_EQ(race.bestTimePen, (std::vector<std::int64_t>{0, 0, 0}));
    // Columns that the old layout did have are passed on as stored and not reset with the added
    // ones.
    EXPECT_EQ(race.gates, (std::vector<std::int64_t>{20, 22, 24}));
}

// An old planning of 200,000 bare race dates (0.4 MB) would become two million empty penalty
// records, over 240 MB: it is refused with the reason before one is made, the file is left as it
// was, and the older layout that would fit it too is not tried.
TEST_F(PlanningUpgradeTest, RaceDatesThatWouldOutgrowTheirFileAreRefused) {
    gt::yearsplannings_v1 season{};
    season.year = 2023;
    // Only the dates are filled, because the number of penalty records depends on them: 200,000
    // dates times ten makes 2,000,000 records.
    season.statisticsdata.racedata.date.assign(200000, 0.0);
    gt::planningdatac_v2 p{"Coach", {gt::athletesplanning_v1{"Ana", "", "", {}, {}, {season}}}, {}};
    const auto path = file("team.planning");
    const std::string stored = *gt::encodeDocument(p);
    // Each zero date takes about two bytes as text, the digit and a comma. The check makes sure
    // that the input really is small, as the refusal rests on the contrast between file size and
    // upgraded size.
    ASSERT_LT(stored.size(), 500000u);
    writeFile(path, stored);

    LogCapture log;
    const auto upgraded = gt::convertPlanningtoNewVersion(path);
    ASSERT_FALSE(upgraded);
    // 241 MB over two million records is about 120 bytes a record. The sizes are part of the
    // expected text, so a change in the record's size or in the estimate changes this message.
    EXPECT_EQ(upgraded.error().message,
              "The planning was not upgraded: the planning's race statistics would take 241 MB once upgraded "
              "(ten penalty records a race date), far more than its file of 0.4 MB can hold.");
    EXPECT_EQ(readFile(path), stored);
    EXPECT_FALSE(log.contains("try version 1"));
}

}  // namespace
