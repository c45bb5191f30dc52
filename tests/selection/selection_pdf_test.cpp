/*
 * Builds the pages of tables, covers and reports and inspects their items in memory: texts,
 * frames, fills and fonts. tablePages and coverPage give bare pages, while groupResultPdfs and
 * summaryPdfs bundle pages with a target path; nothing reaches the disk until writeSelectionPdfs
 * is called, which returns what failed. The table tests set percentages and scores by hand, and
 * the report tests start from times or from none. Written files are checked by counting their
 * pages with the external pdfinfo program.
 */
#include "selection/selection_pdf.h"

#include <gtest/gtest.h>

#include <QProcess>

#include "core/colors.h"
#include "page_audit.h"
#include "series_fixture.h"
#include "support/largest_race.h"
#include "support/waits.h"
#include "temp_dir.h"

namespace gt::selection {
namespace {

using test::addAthlete;
using test::seriesWithRaces;

// Keeps the order in which the page holds its boxes, which the tests rely on: the header band
// comes first, then the rows. The pointers lead into the page and are valid no longer than it is.
std::vector<const pdf::BoxItem*> boxes(const pdf::Page& page) {
    std::vector<const pdf::BoxItem*> out;
    for (const auto& item : page.items())
        if (auto* box = std::get_if<pdf::BoxItem>(&item)) out.push_back(box);
    return out;
}

TEST(SelectionPdf, TwentyFourAthletesFillAPageAndGoOnUnderTheHeader) {
    auto s = seriesWithRaces({"A", "B"});
    for (int i = 0; i < 24; ++i) addAthlete(s, 0, "ATHLETE " + std::to_string(i + 1));
    const auto pages =
        tablePages(TableKind::RaceTimes, QStringLiteral("Race results"), s.categories[0], s.races, 0);
    // The first page has room for 23 rows, so 24 athletes are the smallest number that forces a
    // second page.
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_TRUE(pages[0].findText(QStringLiteral("Race results")));
    EXPECT_FALSE(pages[1].findText(QStringLiteral("Race results")));
    EXPECT_TRUE(pages[0].findText(QStringLiteral("23")));
    EXPECT_FALSE(pages[0].findText(QStringLiteral("24")));
    const pdf::TextItem* row24 = pages[1].findText(QStringLiteral("24"));
    ASSERT_TRUE(row24);
    EXPECT_EQ(row24->frame.y, 630);  // the row at 625: its field ends with its band
    const pdf::TextItem* header = pages[1].findText(QStringLiteral("SURNAME Name"));
    ASSERT_TRUE(header);
    EXPECT_EQ(header->frame.y, 655);  // its field ends with the band
    const auto bands = boxes(pages[1]);
    // One band for the repeated header and one for row 24.
    ASSERT_EQ(bands.size(), 2u);
    EXPECT_EQ(bands[0]->frame.y, 655);
    EXPECT_EQ(bands[0]->fill, darkGoldColor());
    EXPECT_EQ(bands[1]->fill, paleGoldColor());
    // Index 1 skips the header band. Row 1 is gold where row 24 is pale gold.
    EXPECT_EQ(boxes(pages[0])[1]->fill, goldColor());  // row 1
}

TEST(SelectionPdf, CellsOfTheTables) {
    auto s = seriesWithRaces({"A", "B", "C"});
    auto& a = addAthlete(s, 0, "NOVAK Jan", 1990, "KK");
    a.racedata[0].resultTime = 95.5;
    a.racedata[0].pen = 2;
    a.racedata[0].resultPer = 1.5;
    // Percentages belong to recorded times: a missing time reads "-" whatever its percentage.
    a.racedata[1].resultTime = a.racedata[2].resultTime = 99;
    a.racedata[1].xTime = 90;
    a.racedata[1].resultPer = 3.25;
    a.racedata[2].resultPer = 3.25;
    // Two decimals are printed, so this one reads 3.00%.
    a.racedata[1].resultxPer = 2.995;
    a.result = 999.99;
    auto& b = addAthlete(s, 0, "PRE");
    b.preselected = {true, false, false};
    const auto times = tablePages(TableKind::RaceTimes, "t", s.categories[0], s.races, 0);
    // 95.5 plus the penalty of 2: the cell holds the total, not the bare time.
    EXPECT_TRUE(times[0].findText(QStringLiteral("97.50")));
    EXPECT_TRUE(times[0].findText(QStringLiteral("KK")));
    EXPECT_TRUE(times[0].findText(QStringLiteral("-")));  // PRE has no time anywhere
    const auto standings = tablePages(TableKind::Standings, "t", s.categories[0], s.races, 0);
    EXPECT_TRUE(standings[0].findText(QStringLiteral("999.99%")));
    EXPECT_TRUE(standings[0].findText(QStringLiteral("*")));
    const auto struck = std::ranges::count_if(standings[0].texts(),
                                              [](const pdf::TextItem* t) { return t->font.strikeOut(); });
    EXPECT_EQ(struck, 2);       // one per athlete
    std::vector<bool> strikes;  // the two cells of 3.25 %: the first is the worst race
    // Relies on texts() running from left to right within a row, so the first entry is the earlier
    // race.
    for (const pdf::TextItem* t : standings[0].texts())
        if (t->text == QStringLiteral("3.25%")) strikes.push_back(t->font.strikeOut());
    EXPECT_EQ(strikes, (std::vector<bool>{true, false}));
    const auto x = tablePages(TableKind::RaceXPer, "t", s.categories[0], s.races, 0);
    EXPECT_TRUE(x[0].findText(QStringLiteral("3.00%")));
}

TEST(SelectionPdf, WideTablesAreScaledToThePage) {
    for (TableKind kind : {TableKind::RaceTimes, TableKind::Standings}) {
        for (std::size_t races : {1u, 4u, 5u, 6u, 9u}) {
            const auto g = selectionTableGeometry(kind, races);
            // One column for each race and three more beside them.
            ASSERT_EQ(g.x.size(), races + 3);
            // A table that fits keeps its widths and place; four races of times no longer fit.
            const bool fits = races <= 3 || (races == 4 && kind == TableKind::Standings);
            if (fits) {
                EXPECT_EQ(g.fit, 1.0);
                EXPECT_EQ(g.x[0], kind == TableKind::Standings ? 30 : 15);
                EXPECT_EQ(g.widths[1], kind == TableKind::Standings ? 165 : 130);
            } else {
                EXPECT_LT(g.fit, 1.0);
                EXPECT_GE(g.x[0], 10);
            }
            // 585 is the right-hand limit. The 1e-9 allows for rounding when scaled widths are
            // added up.
            EXPECT_LE(g.left + g.width, 585 + 1e-9);
            EXPECT_LE(g.x.back() + g.widths.back(), 585 + 1e-9);
        }
    }
    // Six races do not fit, so the heading of the last column shows whether position and type size
    // are scaled together.
    auto s = seriesWithRaces({"A", "B", "C", "D", "E", "F"});
    addAthlete(s, 0, "X");
    const auto pages = tablePages(TableKind::Standings, "t", s.categories[0], s.races, 0);
    const auto* last = pages[0].findText(QStringLiteral("F"));
    ASSERT_TRUE(last);
    EXPECT_LE(last->frame.x + last->frame.width, 585 + 1e-9);
    EXPECT_LT(last->font.pointSizeF(), 11);
}

// Every table and cover with long names, clubs and places: texts whole, apart, on the page.
TEST(SelectionPdf, EveryPageReadsWhole) {
    auto s = seriesWithRaces({"Augsburg Eiskanal", "La Seu d'Urgell", "Bratislava Čunovo", "Pau"});
    const char* names[] = {"DIMITROVA-EASE Sasha", "LOPEZ GARCIA Ana Maria", "NOVAK Jan",
                           "VAN DER BERG Pieter-Jan"};
    for (int i = 0; i < 4; ++i) {
        auto& a = addAthlete(s, 0, names[i], 1990 + i, "Kanu Club Augsburg Eiskanal");
        for (std::size_t r = 0; r < s.races.size(); ++r) {
            // Times run from 95.25 to 108.75, so cells with two and with three digits before the
            // point occur.
            a.racedata[r].resultTime = 95.25 + 3.5 * double(i) + double(r);
            a.racedata[r].pen = std::int64_t(2 * (i % 2));
            a.racedata[r].resultPer = 1.5 * double(i);
            a.racedata[r].resultxPer = 2.75 * double(i);
        }
        a.result = 4.5 * double(i);
    }
    for (TableKind kind : {TableKind::RaceTimes, TableKind::RaceXPer, TableKind::Standings}) {
        SCOPED_TRACE(int(kind));
        const auto findings =
            test::auditPages(tablePages(kind, QStringLiteral("Race results"), s.categories[0], s.races, 0));
        EXPECT_TRUE(findings.empty()) << test::findingLines(findings).join('\n').toStdString();
    }
    for (bool summary : {false, true}) {
        const auto findings =
            test::auditPages({coverPage(QStringLiteral("MK1 - U23"), summary, QDate(2024, 6, 30))});
        EXPECT_TRUE(findings.empty()) << test::findingLines(findings).join('\n').toStdString();
    }
}

// Ten athletes of the longest names and clubs, which wrap on two lines, over four races: every
// line of a wrapped name or club lies inside its row, clear of the next.
TEST(SelectionPdf, EveryPageReadsWholeWithTwoLineNamesAndClubs) {
    auto s =
        seriesWithRaces({"Augsburg Eiskanal", "La Seu d'Urgell", "Bratislava Čunovo", "Liubliana Tacen"});
    // The list of names must have at least ten entries, while the clubs are reused in turn when
    // there are fewer.
    for (std::size_t i = 0; i < 10; ++i) {
        auto& a = addAthlete(s, 0, test::longestStartListNames()[i], 1990 + int(i),
                             test::longestClubs()[i % test::longestClubs().size()]);
        for (std::size_t r = 0; r < s.races.size(); ++r) {
            a.racedata[r].resultTime = 95.25 + 3.5 * double(i) + double(r);
            // The comparison gives 0 or 1, so athletes 0, 3, 6 and 9 get 52 penalty seconds. The
            // last of them reaches 95.25 + 31.5 + 3 + 52 = 181.75 in the fourth race, a total of
            // six characters.
            a.racedata[r].pen = std::int64_t(52 * (i % 3 == 0));
            a.racedata[r].resultPer = 1.5 * double(i);
            a.racedata[r].resultxPer = 2.75 * double(i);
        }
        a.result = 4.5 * double(i);
    }
    for (TableKind kind : {TableKind::RaceTimes, TableKind::RaceXPer, TableKind::Standings}) {
        SCOPED_TRACE(int(kind));
        const auto findings =
            test::auditPages(tablePages(kind, QStringLiteral("Race results"), s.categories[0], s.races, 0));
        EXPECT_TRUE(findings.empty()) << test::findingLines(findings).join('\n').toStdString();
    }
}

// 30 December 2024 lies in ISO week 1 of 2025, so a year taken from the week would print 2025.
TEST(SelectionPdf, CoverYearIsTheCalendarYear) {
    const auto cover = coverPage(QStringLiteral("MK1 - U23"), false, QDate(2024, 12, 30));
    EXPECT_TRUE(cover.findText(QStringLiteral("2024")));
    EXPECT_TRUE(cover.findText(QStringLiteral("MK1 - U23")));
    EXPECT_FALSE(cover.background().isNull());
    EXPECT_EQ(summaryFileName(QDate(2024, 12, 30)), QStringLiteral("Summary 2024"));
}

class SelectionPdfFiles : public test::TempDirTest {};

// Counts the pages of a written file with pdfinfo, whose output has a line such as "Pages: 7";
// what follows the six characters of "Pages:" is trimmed and converted. -1 stands for a timeout or
// a missing line, and no expected count can equal it.
int pdfPages(const std::filesystem::path& file) {
    QProcess p;
    p.start(QStringLiteral("pdfinfo"), {QString::fromStdString(file.string())});
    if (!p.waitForFinished(gt::test::hangMs)) return -1;
    for (const QString& line : QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n')))
        if (line.startsWith(QStringLiteral("Pages:"))) return line.mid(6).trimmed().toInt();
    return -1;
}

TEST_F(SelectionPdfFiles, GroupReportsAndSummary) {
    auto s = seriesWithRaces({"A", "B"});
    // Two categories times three age groups give the six files expected below.
    s.categories.resize(2);
    // Slashes in a category name must not become folders: the file name has "_" in their place,
    // and the parent folder stays dir().
    s.categories[1].cat = "A/../B";
    // Born in 2003, these athletes count as U23 and still appear in the senior report, which is
    // why files[0] needs two pages per table.
    for (int i = 0; i < 24; ++i)
        test::setTimes(addAthlete(s, 0, "M" + std::to_string(i), 2003), {100.0 + i, 101});
    addAthlete(s, 1, "W", 2008);
    auto files = groupResultPdfs(s, {{}, true, true}, dir(), QDate(2024, 5, 1));
    ASSERT_EQ(files.size(), 6u);
    std::set<std::string> names;
    for (const auto& f : files) {
        names.insert(f.path.filename().string());
        EXPECT_EQ(f.path.parent_path(), dir());
    }
    EXPECT_TRUE(names.contains("selection_results_MK1_Senior.pdf"));
    EXPECT_TRUE(names.contains("selection_results_MK1_U23.pdf"));
    EXPECT_TRUE(names.contains("selection_results_MK1_Junior.pdf"));
    EXPECT_TRUE(names.contains("selection_results_A_.._B_Junior.pdf"));
    // MK1 senior: cover, race table on two pages, standings on two, x-times on two.
    EXPECT_EQ(files[0].pages.size(), 7u);
    // The result lists the files that failed, so empty means success.
    EXPECT_TRUE(writeSelectionPdfs(files).empty());
    EXPECT_EQ(pdfPages(files[0].path), 7);

    auto summary = summaryPdfs(s, {}, dir() / "Summary 2024.pdf", QDate(2024, 5, 1));
    ASSERT_EQ(summary.size(), 2u);
    // A second file goes beside the chosen one under a name of its own.
    EXPECT_EQ(summary[1].path, dir() / "Selection races results.pdf");
    ASSERT_EQ(summary[1].pages.size(), 1u);
    EXPECT_TRUE(summary[1].pages[0].findText(QStringLiteral("Selection races results")));
    const auto& overall = summary[0].pages[1];
    EXPECT_TRUE(overall.findText(QStringLiteral("Summary")));
    EXPECT_TRUE(overall.findText(QStringLiteral("WC1")));  // missing categories leave empty rows
    EXPECT_TRUE(overall.findText(QStringLiteral("M0")));
    EXPECT_TRUE(writeSelectionPdfs(summary).empty());
    EXPECT_GE(pdfPages(summary[0].path), 3);

    // Points the six files into a folder that does not exist. Writing does not create it, and each
    // file is reported rather than the first alone.
    for (auto& f : files) f.path = dir() / "missing" / f.path.filename();
    EXPECT_EQ(writeSelectionPdfs(files).size(), 6u);
}

// A series before any result (every time missing, no best time): the group reports and the
// summary show "-" for the results, and no text reads "nan" or "inf" or the no-result marker.
TEST(SelectionPdf, ASeriesWithoutResultsPrintsDashes) {
    auto s = seriesWithRaces({"Tacen", "Solkan"});
    addAthlete(s, 0, "Smith John");
    addAthlete(s, 1, "Kos Ana", 2008);
    std::vector<pdf::Page> pages;
    // Nothing is written here, so the folder need not exist. The pages are moved out of the
    // temporary result, which lives until its loop ends.
    for (auto& f : groupResultPdfs(s, {{}, true, true}, "/nowhere", QDate(2026, 5, 1)))
        for (auto& p : f.pages) pages.push_back(std::move(p));
    for (auto& f : summaryPdfs(s, {}, "/nowhere/Summary 2026.pdf", QDate(2026, 5, 1)))
        for (auto& p : f.pages) pages.push_back(std::move(p));
    int dashes = 0;
    for (const pdf::Page& page : pages)
        for (const pdf::TextItem* t : page.texts()) {
            dashes += t->text == QStringLiteral("-");
            // The search ignores case and looks inside words, so the names used in this test must
            // not contain these pieces: "Fernando" would match "nan".
            for (const char* bad : {"nan", "inf", "999", "333"})
                EXPECT_FALSE(t->text.contains(QLatin1String(bad), Qt::CaseInsensitive))
                    << t->text.toStdString();
        }
    // Without this, pages with no cells at all would pass.
    EXPECT_GT(dashes, 0);
}

}  // namespace
}  // namespace gt::selection
