/*
 * Feeds result rows, an analysis document and athlete lists to the importers and compares the
 * series afterwards with what it should hold. The fixture's names differ by letter case or
 * category, so a write to the wrong athlete shows up as a difference. Refused input is checked
 * through the status, the skipped entries with their log lines, and equality with a copy taken
 * before the call. The tables of cases build a fresh series for each case.
 */
#include <gtest/gtest.h>

#include "log_capture.h"
#include "records/analysis/splittakerdata031.h"
#include "selection/athlete_list.h"
#include "selection/results_import.h"
#include "series_fixture.h"
#include "temp_dir.h"

namespace gt::selection {
namespace {

using test::addAthlete;
using test::seriesWithRaces;

// Category 0 gets two names equal but for letter case, and category 1 repeats the second. Index 0
// or 1 of category 0 thus tells a match that ignores case from an exact one.
selectionracesStruct_v3 twoAthletes() {
    auto s = seriesWithRaces({"A", "B"});
    addAthlete(s, 0, "Surname Given");
    addAthlete(s, 0, "SURNAME Given");
    addAthlete(s, 1, "SURNAME Given");
    return s;
}

TEST(SelectionResultsImport, BothLayouts) {
    struct Case {
        const char* name;
        CsvLayout layout;
        std::string text;
        std::size_t athlete;  // in MK1
        saRaceStruct expected;
    };
    const saRaceStruct empty = emptyRaceResult();
    // Starts from the untouched record, so the comparison also covers fields an import must leave
    // alone, xTime among them.
    auto with = [&](std::int64_t pos, double time, std::int64_t pen) {
        saRaceStruct d = empty;
        d.pos = pos;
        d.resultTime = time;
        d.pen = pen;
        return d;
    };
    // In layout 1 the row carries the category and a decimal point, and pos is 0; in layout 2 it
    // starts with the position and uses a decimal comma. "1,2,3" reads as 1.2: what follows the
    // second comma is dropped. "header only" holds a usable row on line one, which is still taken
    // for the header, so nothing is imported.
    const std::vector<Case> cases{
        {"layout 1, any letter case", CsvLayout::Tacen, "h\nMK1;SURNAME Given;club;95.43;2;97.43\n", 0,
         with(0, 95.43, 2)},
        {"layout 1, category exact", CsvLayout::Tacen, "h\nmk1;SURNAME Given;club;95.43;2;97.43\n", 0, empty},
        {"layout 1, CRLF", CsvLayout::Tacen, "h\r\nMK1;SURNAME Given;club;95.43;2\r\n", 0, with(0, 95.43, 2)},
        {"layout 2", CsvLayout::Coma, "h\n3;SURNAME Given;95,43;2\n", 1, with(3, 95.43, 2)},
        {"layout 2, name exact", CsvLayout::Coma, "h\n3;SURNAME Given;95,43;2\n", 0, empty},
        {"layout 2, CRLF penalty", CsvLayout::Coma, "h\r\n3;SURNAME Given;95,43;2\r\n", 1, with(3, 95.43, 2)},
        {"layout 2, 1,2,3", CsvLayout::Coma, "h\n3;SURNAME Given;1,2,3;0\n", 1, with(3, 1.2, 0)},
        {"later row wins", CsvLayout::Coma, "h\n3;SURNAME Given;95,43;2\n4;SURNAME Given;96,00;0\n", 1,
         with(4, 96.0, 0)},
        {"header only", CsvLayout::Coma, "3;SURNAME Given;95,43;2", 1, empty},
        {"empty file", CsvLayout::Tacen, "", 0, empty},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto s = twoAthletes();
        auto outcome = importResultsText(s, c.text, c.layout, 0, 1);
        // Rows that match nobody and files without rows still end as Imported; the status does not
        // tell whether a record changed.
        EXPECT_EQ(outcome.status, ImportStatus::Imported);
        EXPECT_EQ(s.categories[0].athletes[c.athlete].racedata[1], c.expected);
        EXPECT_EQ(s.categories[0].athletes[c.athlete].racedata[0], empty);
        EXPECT_EQ(s.categories[1].athletes[0].racedata[1], empty);  // other categories untouched
    }
}

TEST(SelectionResultsImport, UnreadableNumbersAndWrongTargetsChangeNothing) {
    const auto before = twoAthletes();
    struct Case {
        const char* name;
        CsvLayout layout;
        std::string text;
        int category, race;
        ImportStatus status;
        std::size_t skipped;
    };
    // The first case has one bad row yet expects two skipped entries, where a bad row in layout 2
    // gives one. The series has two races, so -1 and 2 lie on either side of the valid indexes 0
    // and 1.
    const std::vector<Case> cases{
        {"time with blank", CsvLayout::Tacen, "h\nMK1;SURNAME Given;c; 95.43;2\n", 0, 0,
         ImportStatus::Imported, 2},
        {"time without comma", CsvLayout::Coma, "h\n3;SURNAME Given;95.43;2\n", 0, 0, ImportStatus::Imported,
         1},
        {"too few fields", CsvLayout::Coma, "h\n3;SURNAME Given;95,43\n", 0, 0, ImportStatus::Imported, 1},
        {"overview", CsvLayout::Coma, "h\n3;SURNAME Given;95,43;2\n", 0, -1, ImportStatus::NoRaceChosen, 0},
        {"race past the series", CsvLayout::Coma, "h\n3;SURNAME Given;95,43;2\n", 0, 2,
         ImportStatus::NoRaceChosen, 0},
        {"category past the series", CsvLayout::Coma, "h\n3;SURNAME Given;95,43;2\n", 4, 0,
         ImportStatus::NoSuchCategory, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto s = before;
        test::LogCapture log;
        auto outcome = importResultsText(s, c.text, c.layout, c.category, c.race);
        EXPECT_EQ(outcome.status, c.status);
        EXPECT_EQ(outcome.skipped.size(), c.skipped);
        EXPECT_EQ(log.lines().size(), c.skipped);
        EXPECT_EQ(s, before);
    }
}

TEST(SelectionResultsImport, AthleteWithShortResultsIsSkipped) {
    auto s = twoAthletes();
    // Leaves this athlete with an entry for race 0 alone. Importing into race 1 must neither write
    // past the end nor lengthen the list.
    s.categories[0].athletes[1].racedata.resize(1);
    importResultsText(s, "h\n3;SURNAME Given;95,43;2\n", CsvLayout::Coma, 0, 1);
    EXPECT_EQ(s.categories[0].athletes[1].racedata.size(), 1u);
}

class SelectionXTimesImport : public test::TempDirTest {};

// The runs give 80.5, 70.0 and 81.25. The name occurs twice and its last run counts, so 81.25 is
// expected although 80.5 is faster. Names match exactly here: "Surname Given" keeps 999.9.
TEST_F(SelectionXTimesImport, LastRunOfTheNameInTheFilesCategory) {
    splittakerdata031 analysis{};
    analysis.info.category = "MK1";
    for (auto [name, x] : std::vector<std::pair<std::string, double>>{
             {"SURNAME Given", 80.5}, {"Other", 70.0}, {"SURNAME Given", 81.25}}) {
        auto& run = analysis.athletes.emplace_back();
        run.names = {name, "second"};
        run.sectioninfo.xTime = x;
    }
    analysis.athletes.emplace_back().sectioninfo.xTime = 1.0;  // no names: matches nobody
    const auto path = file("run.gkx");
    test::writeFile(path, *encodeDocument(analysis));
    auto s = twoAthletes();
    auto outcome = importAnalysisXTimes(s, path, 1);
    EXPECT_EQ(outcome.status, ImportStatus::Imported);
    EXPECT_EQ(s.categories[0].athletes[1].racedata[1].xTime, 81.25);
    EXPECT_EQ(s.categories[0].athletes[0].racedata[1].xTime, 999.9);
    EXPECT_EQ(s.categories[1].athletes[0].racedata[1].xTime, 999.9);  // WK1 is not the file's
    EXPECT_EQ(importAnalysisXTimes(s, path, -1).status, ImportStatus::NoRaceChosen);
    test::writeFile(path, "not json");
    // Copied after the good import, so the last check also proves that 81.25 outlives an
    // unreadable file.
    const auto before = s;
    EXPECT_EQ(importAnalysisXTimes(s, path, 0).status, ImportStatus::Unreadable);
    EXPECT_EQ(s, before);
}

TEST(SelectionAthleteList, LinesBecomeAthletes) {
    struct Case {
        const char* name;
        std::string text;
        std::vector<std::tuple<std::size_t, std::string, std::int64_t, std::string>> added;
        std::size_t skipped;
    };
    // The stored name puts the surname first: "MK1;G;F;2004;C" gives "F G". A code that matches no
    // category, such as mk1 or XX1, is passed over without a skipped entry; that is why three
    // unusable lines in the last case count as 2.
    const std::vector<Case> cases{
        {"one athlete", "Cat;Name;Surname;year;club\nMK1;G;F;2004;C\n", {{0, "F G", 2004, "C"}}, 0},
        {"code in other case", "t\nmk1;G;F;2004;C", {}, 0},
        {"first line is never read", "MK1;G;F;2004;C", {}, 0},
        {"sixth field ignored, CRLF stripped",
         "t\r\nWC1;G;F;2004;C;x\r\nMC1;A;B;1990;Club\r\n",
         {{3, "F G", 2004, "C"}, {2, "B A", 1990, "Club"}},
         0},
        {"short line or no whole year", "t\nMK1;G;F;2004\nMK1;G;F;20x4;C\nXX1;a\n", {}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto s = seriesWithRaces({"A", "B"});
        test::LogCapture log;
        auto outcome = importAthleteListText(s.categories, s.races.size(), c.text);
        EXPECT_EQ(outcome.added, static_cast<int>(c.added.size()));
        EXPECT_EQ(outcome.skipped.size(), c.skipped);
        EXPECT_EQ(log.lines().size(), c.skipped);
        // Counted over the whole series, so an athlete filed under a second category as well is
        // noticed.
        std::size_t total = 0;
        for (const auto& cat : s.categories) total += cat.athletes.size();
        EXPECT_EQ(total, c.added.size());
        for (const auto& [cat, name, year, club] : c.added) {
            const auto& athletes = s.categories[cat].athletes;
            auto it = std::ranges::find(athletes, name, &srAthleteStruct_v3::name);
            ASSERT_NE(it, athletes.end()) << name;
            EXPECT_EQ(it->year, year);
            EXPECT_EQ(it->club, club);
            // A new athlete has one empty result per race, two here, and three slots each for
            // preselection and bonuses, with -1 as the bonus that does not count.
            EXPECT_EQ(it->racedata, std::vector<saRaceStruct>(2, emptyRaceResult()));
            EXPECT_EQ(it->preselected, (std::vector<bool>{false, false, false}));
            EXPECT_EQ(it->bonuses, (std::vector<double>{-1, -1, -1}));
            EXPECT_EQ(it->result, 999.0);
        }
    }
}

// The import appends without looking for a name already present, so repeating a list repeats its
// athletes.
TEST(SelectionAthleteList, ImportingTwiceDoublesTheAthletes) {
    auto s = seriesWithRaces({"A"});
    const std::string list = "t\nMK1;G;F;2004;C\n";
    importAthleteListText(s.categories, 1, list);
    importAthleteListText(s.categories, 1, list);
    EXPECT_EQ(s.categories[0].athletes.size(), 2u);
}

}  // namespace
}  // namespace gt::selection
