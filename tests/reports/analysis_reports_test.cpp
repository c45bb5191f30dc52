/*
 * Builds the race report, training report and training results from small in-memory analyses and
 * checks the texts, frames, fonts and colours of the page items, for the most part without writing
 * a PDF. Frames are measured from the bottom of the page, so a table runs downwards as y falls, 25
 * points a row. The row helper collects the cells at one y, and texts and xs turn them into lists
 * that are compared whole. Layout tests state exact coordinates, overflow tests follow rows across
 * pages, and audit tests pass long names through auditPages. Two tests call the PDF writers
 * themselves, one for finished files and one for a failed write.
 */
#include "reports/analysis_reports.h"

#include <gtest/gtest.h>
#include <QLocale>
#include <set>

#include "analysis_fixture.h"
#include "core/atomic_file.h"
#include "core/colors.h"
#include "core/raw_file_writes.h"
#include "log_capture.h"
#include "page_audit.h"
#include "pdf_tools.h"
#include "platform/fonts/font_table.h"
#include "platform/pdf/page_renderer.h"
#include "records/coding/coding.h"
#include "reports/report_layout.h"
#include "support/largest_race.h"
#include "temp_dir.h"

namespace {

using gt::pdf::PageRect;
using gt::pdf::TextItem;
using gt::test::makeRun;
using gt::test::tenSlots;

// A training of four sections: Anna's two runs, then Ben's one, then Anna again.
gt::splittakerdata031 training() {
    // The values are picked for edge cases: 10.004 and 30.125 test rounding to two decimals, and
    // 99.99 marks a run that the expected deviations leave out. Anna's third run comes after Ben's
    // so that her runs are not adjacent and she gets a second block. That run skips tenSlots,
    // which would cut its eleven entries to ten; the report must still show four sections, as
    // totalsplits says.
    return gt::test::makeAnalysis(
        "Training", 4,
        {
            makeRun("DUPONT Anna", "1", "K1W", tenSlots({10.004, 20.5, 30.125, 40})),
            makeRun("DUPONT Anna", "2", "K1W", tenSlots({11, 21, 99.99, 41})),
            makeRun("MARTIN Ben", "1", "K1M", tenSlots({9, 19, 29, 39})),
            makeRun("DUPONT Anna", "3", "K1W", {12, 22, 32, 42, 0, 0, 0, 0, 0, 0, 0}),  // eleven entries
        });
}

// The analysis as the program meets it: written to a file and read back.
gt::splittakerdata031 throughAFile(const gt::splittakerdata031& analysis, const std::filesystem::path& path) {
    // Encode, write, read and decode, so a field lost in the file format would show up as a wrong
    // cell in the report. The other tests hand their analyses straight to the report functions.
    auto json = gt::encodeDocument(analysis);
    EXPECT_TRUE(json);
    EXPECT_TRUE(gt::writeFileAtomically(path, *json));
    auto bytes = gt::readWholeFile(path);
    auto decoded = gt::decodeDocument<gt::splittakerdata031>(*bytes);
    EXPECT_TRUE(decoded);
    return *decoded;
}

// The texts of a page row at y, left to right.
std::vector<const TextItem*> row(const gt::pdf::Page& page, double y) {
    // Matching y exactly works because the expected row positions are whole multiples of 5, which
    // a double holds without error. The height test keeps out other texts that share the y. The
    // result holds bare pointers and copies no text, so the page has to outlive it.
    std::vector<const TextItem*> out;
    for (const auto* t : page.texts())
        if (t->frame.y == y && t->frame.height == gt::reports::cellHeight) out.push_back(t);
    // Cells are then indexed by column, whatever order they were drawn in.
    std::sort(out.begin(), out.end(), [](auto* a, auto* b) { return a->frame.x < b->frame.x; });
    return out;
}

QStringList texts(const std::vector<const TextItem*>& items) {
    QStringList out;
    for (const auto* t : items) out << t->text;
    return out;
}

std::vector<double> xs(const std::vector<const TextItem*>& items) {
    std::vector<double> out;
    for (const auto* t : items) out.push_back(t->frame.x);
    return out;
}

// Counts filled boxes by their y and colour alone; their width and x are not looked at. Summary
// rows are expected to have exactly one, and an ordinary run row none.
int goldBarsAt(const gt::pdf::Page& page, double y) {
    int n = 0;
    for (const auto& item : page.items())
        if (const auto* b = std::get_if<gt::pdf::BoxItem>(&item);
            b && b->frame.y == y && b->fill == gt::goldColor())
            ++n;
    return n;
}

class AnalysisReports : public gt::test::TempDirTest {
protected:
    // Expected texts such as "01 January 2025" and "10.00" depend on the locale, so a fixed one
    // keeps the results the same on every machine. TearDown sets the system locale again for tests
    // that run later in the same process.
    void SetUp() override { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom)); }
    void TearDown() override { QLocale::setDefault(QLocale::system()); }
};

TEST_F(AnalysisReports, TrainingReportLaysOutHeaderRunsAndSummaries) {
    const auto pages = gt::trainingReportPages(throughAFile(training(), file("training.gkx")));
    ASSERT_EQ(pages.size(), 1u);
    const auto& page = pages[0];

    // Only the centre can be stated exactly, since the width may grow with the text: 172.5 + 250 /
    // 2 = 297.5, half of the 595-point page width.
    const auto* title = page.findText("Pau World Cup");
    ASSERT_NE(title, nullptr);
    // (172.5, 700) 250 x 60, widened about the centre for a title longer than that.
    EXPECT_DOUBLE_EQ(title->frame.x + title->frame.width / 2, 297.5);
    EXPECT_GE(title->frame.width, 250);
    EXPECT_EQ(title->frame.y, 700);
    EXPECT_EQ(title->frame.height, 60);
    EXPECT_EQ(title->font.family(), gt::fonts::productFont("Rockwell", 45).family());
    EXPECT_EQ(title->font.pointSizeF(), 45);
    const auto* name = page.findText("Training report");
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->frame, (PageRect{45, 780, 250, 30}));
    EXPECT_TRUE(name->font.bold());
    const auto* date = page.findText("Pau, 01 January 2025");
    ASSERT_NE(date, nullptr);
    EXPECT_EQ(date->frame, (PageRect{300, 780, 250, 30}));
    EXPECT_TRUE(date->alignment & Qt::AlignRight);

    // n = 4, training: L = 72.5, pitch 55, header from 197.5.
    const auto header = row(page, 650);
    // The header has no cell above the names, so index 0 is "Run" here but the name in a run row.
    // Six columns of 55 and 120 for the name make 450, so L = (595 - 450) / 2 = 72.5, and the
    // columns start 125 further right.
    EXPECT_EQ(texts(header), (QStringList{"Run", "S1", "S2", "S3", "S4", "Total"}));
    EXPECT_EQ(xs(header), (std::vector<double>{197.5, 252.5, 307.5, 362.5, 417.5, 472.5}));

    // Summaries cover all runs of the athlete, including those in a later block. Potential adds up
    // the best time of each section: 10.004 + 20.5 + 30.125 + 40 = 100.629, shown as 100.63. The
    // deviation divides by n - 1: S2 has 20.5, 21 and 22, which gives 0.76. In S3 the 99.99 is
    // left out, so 30.125 and 32 give 1.33, and the total likewise uses only 100.629 and 108,
    // giving 5.21. A single run, like Ben's, gives 0.00.
    struct Row {
        double y;
        QStringList cells;
    } rows[] = {
        {625, {"DUPONT Anna", "1", "10.00", "20.50", "30.13", "40.00", "100.63"}},
        {600, {"DUPONT Anna", "2", "11.00", "21.00", "99.99", "41.00", "172.99"}},
        {575, {"Potential", "", "10.00", "20.50", "30.13", "40.00", "100.63"}},
        {550, {"Standard deviation", "", "1.00", "0.76", "1.33", "1.00", "5.21"}},
        {525, {"MARTIN Ben", "1", "9.00", "19.00", "29.00", "39.00", "96.00"}},
        {500, {"Potential", "", "9.00", "19.00", "29.00", "39.00", "96.00"}},
        {475, {"Standard deviation", "", "0.00", "0.00", "0.00", "0.00", "0.00"}},
        {450, {"DUPONT Anna", "3", "12.00", "22.00", "32.00", "42.00", "108.00"}},
    };
    for (const auto& r : rows) {
        const auto cells = row(page, r.y);
        EXPECT_EQ(texts(cells), r.cells) << r.y;
        ASSERT_EQ(cells.size(), 7u);
        EXPECT_EQ(xs(cells), (std::vector<double>{72.5, 197.5, 252.5, 307.5, 362.5, 417.5, 472.5}));
    }
    EXPECT_EQ(goldBarsAt(page, 575), 1);
    EXPECT_EQ(goldBarsAt(page, 550), 1);
    EXPECT_EQ(goldBarsAt(page, 625), 0);
    // Anna's last block sums up all three of her runs.
    EXPECT_EQ(texts(row(page, 425)),
              (QStringList{"Potential", "", "10.00", "20.50", "30.13", "40.00", "100.63"}));
    EXPECT_EQ(row(page, 400)[2]->text, "1.00");
    EXPECT_EQ(row(page, 400)[0]->font.pointSizeF(), 11);
    // Ben is alone in K1M: every time of his is the fastest there.
    EXPECT_EQ(row(page, 525)[2]->background, QColor(0, 255, 0));
}

TEST_F(AnalysisReports, TrainingResultsRankByTimePlusPenalties) {
    // The order by raw time differs from the order with penalties, so ranking by the wrong one
    // fails: 96 + 6 = 102 puts the fastest raw time third, behind 98 and 100.
    auto analysis =
        gt::test::makeAnalysis("Training", 2,
                               {
                                   makeRun("SLOW Clean", "1", "K1", tenSlots({50, 50}), 0),    // 100
                                   makeRun("FAST Touches", "1", "K1", tenSlots({48, 48}), 6),  // 96 + 6
                                   makeRun("FAST Clean", "2", "K1", tenSlots({49, 49}), 0),    // 98
                               });
    const auto pages = gt::trainingResultsPages(analysis);
    ASSERT_EQ(pages.size(), 1u);
    const auto& page = pages[0];
    EXPECT_EQ(page.findText("Pau World Cup")->font.family(), gt::fonts::boldSystemFont(45).family());
    // T = 55 x 4 + 155 = 375, L = 110.
    const auto header = row(page, 650);
    EXPECT_EQ(texts(header), (QStringList{"P", "SURNAME Name", "Run", "S1", "S2", "Total"}));
    EXPECT_EQ(xs(header), (std::vector<double>{110, 150, 275, 330, 385, 440}));
    EXPECT_EQ(texts(row(page, 625)), (QStringList{"1", "FAST Clean", "2", "49.00", "49.00", "98.00"}));
    EXPECT_EQ(texts(row(page, 600)), (QStringList{"2", "SLOW Clean", "1", "50.00", "50.00", "100.00"}));
    EXPECT_EQ(texts(row(page, 575)), (QStringList{"3", "FAST Touches", "1", "48.00", "48.00", "96.00"}));
    // Colour follows the raw total and rank the penalised one, so the last-placed run still has
    // the green cell, and it prints 96.00 rather than 102.00.
    EXPECT_EQ(row(page, 575)[5]->background,
              QColor(0, 255, 0));  // the total without penalties is the fastest
    EXPECT_TRUE(row(page, 550).empty());
}

TEST_F(AnalysisReports, RaceReportLeavesOutRunsWithoutAFirstSectionAndEndsWithThePotential) {
    // DNS has no time in its first section, which drops its row, yet its 10s still count in the
    // potential: 20 + 10 + 10 = 40. Its 0 is not taken as the best first section, or that cell
    // would read 0.00.
    auto analysis = gt::test::makeAnalysis("Race", 3,
                                           {
                                               makeRun("ONE", "H1", "K1", tenSlots({20, 30, 40})),
                                               makeRun("TWO", "H1", "K1", tenSlots({21, 29, 41})),
                                               makeRun("DNS", "H1", "K1", tenSlots({0, 10, 10})),
                                           });
    analysis.info.title = "Training";
    analysis.info.event = "By sections";
    // Two titles for three sections: the third column falls back to "S3".
    analysis.info.splitTitles = {"Start", "An uncommonly long title"};
    const auto pages = gt::raceReportPages(analysis);
    ASSERT_EQ(pages.size(), 1u);
    const auto& page = pages[0];
    EXPECT_NE(page.findText("1/3 report"), nullptr);
    EXPECT_EQ(page.findText("MK1 H1 report")->frame, (PageRect{45, 780, 250, 30}));
    EXPECT_EQ(page.findText("By sections: Pau")->frame, (PageRect{45, 750, 250, 30}));
    EXPECT_EQ(page.findText("Pau, 01 January 2025")->frame, (PageRect{250, 780, 300, 30}));

    const auto header = row(page, 650);
    EXPECT_EQ(texts(header), (QStringList{"Run", "Start", "An uncommonly long title", "S3", "Total"}));
    EXPECT_LT(header[2]->font.pointSizeF(), 12);  // shrunk to fit its 42.5-point cell
    EXPECT_EQ(header[1]->font.pointSizeF(), 12);
    EXPECT_EQ(header[3]->font.pointSizeF(), 12);
    // The training report's formula with narrower columns: five of 46.75 and 120 for the name make
    // 353.75, so L = 120.625.
    const double L = (595 - (46.75 * 5 + 120)) / 2;
    EXPECT_DOUBLE_EQ(header[0]->frame.x, L + 125);
    EXPECT_DOUBLE_EQ(header[0]->frame.width, 42.5);

    EXPECT_EQ(texts(row(page, 625)), (QStringList{"ONE", "H1", "20.00", "30.00", "40.00", "90.00"}));
    EXPECT_EQ(texts(row(page, 600)), (QStringList{"TWO", "H1", "21.00", "29.00", "41.00", "91.00"}));
    // DNS takes no row; the potential of the whole field follows, DNS's times included.
    EXPECT_EQ(texts(row(page, 575)), (QStringList{"Potential", "", "20.00", "10.00", "10.00", "40.00"}));
    EXPECT_EQ(goldBarsAt(page, 575), 1);
    EXPECT_TRUE(row(page, 550).empty());
    EXPECT_EQ(page.findText("DNS"), nullptr);
}

// Every run name of every page, in page order.
QStringList runNames(const std::vector<gt::pdf::Page>& pages, const QString& prefix) {
    // Repeated names are kept, so the size of the list counts runs, and comparing the list shows
    // lost, doubled or reordered rows across a page break.
    QStringList names;
    for (const auto& page : pages)
        for (const auto* t : page.texts())
            if (t->text.startsWith(prefix)) names << t->text;
    return names;
}

void expectRowsOnThePage(const std::vector<gt::pdf::Page>& pages) {
    // A frame's y is its lower edge, so the bottom limit applies to y and the top limit, the A4
    // height of 842, to y plus height. The credit line is exempt because it is no table row and
    // need not stay above lowestRowY.
    for (std::size_t p = 0; p < pages.size(); ++p) {
        EXPECT_NE(pages[p].findText("Total"), nullptr) << "page " << p + 1 << " repeats the header row";
        for (const auto* t : pages[p].texts()) {
            if (t->text == "Created with Gate Tracer") continue;
            EXPECT_GE(t->frame.y, gt::reports::lowestRowY) << t->text.toStdString();
            EXPECT_LE(t->frame.y + t->frame.height, 842) << t->text.toStdString();
        }
    }
}

TEST_F(AnalysisReports, RowsThatDoNotFitContinueOnTheNextPage) {
    // The first section grows by 0.1 from run to run, so the order by time equals the order of
    // entry and one expected list serves both the race report and the ranked results.
    std::vector<gt::athletedata031> runs;
    for (int i = 0; i < 40; ++i)
        runs.push_back(makeRun(QString::asprintf("RUNNER %02d", i).toStdString(), "H1", "K1",
                               tenSlots({20.0 + i * 0.1, 30, 40})));
    const auto race = gt::raceReportPages(gt::test::makeAnalysis("Race", 3, runs));
    ASSERT_EQ(race.size(), 2u);
    QStringList expected;
    for (int i = 0; i < 40; ++i) expected << QString::asprintf("RUNNER %02d", i);
    EXPECT_EQ(runNames(race, "RUNNER"), expected);
    EXPECT_NE(race[1].findText("Potential"), nullptr);
    expectRowsOnThePage(race);

    const auto results = gt::trainingResultsPages(gt::test::makeAnalysis("Training", 3, runs));
    ASSERT_EQ(results.size(), 2u);
    EXPECT_EQ(runNames(results, "RUNNER"), expected);
    EXPECT_NE(results[1].findText("SURNAME Name"), nullptr);
    expectRowsOnThePage(results);

    // One athlete's 35 runs are longer than any page: the block is split, nothing is lost, and
    // the summary rows close it.
    for (auto& r : runs) r.names = {"SAME Athlete"};
    // 35 runs and two summary rows need 37 rows, more than the 24 that fit on the first page. The
    // earlier reports are already built, so renaming and cutting `runs` does not touch them.
    runs.resize(35);
    const auto training = gt::trainingReportPages(gt::test::makeAnalysis("Training", 3, runs));
    ASSERT_EQ(training.size(), 2u);
    EXPECT_EQ(runNames(training, "SAME").size(), 35);
    EXPECT_NE(training[1].findText("Standard deviation"), nullptr);
    expectRowsOnThePage(training);
}

TEST_F(AnalysisReports, AthleteBlocksMoveWholeToTheNextPage) {
    // Athletes of 3 runs take 5 rows each: page 1 holds 24 rows, so after four athletes the
    // fifth moves whole to page 2 rather than leaving its last run and summary behind.
    std::vector<gt::athletedata031> runs;
    for (int a = 0; a < 6; ++a)
        for (int r = 0; r < 3; ++r)
            runs.push_back(
                makeRun("ATHLETE " + std::to_string(a), std::to_string(r + 1), "K1", tenSlots({10, 20})));
    const auto pages = gt::trainingReportPages(gt::test::makeAnalysis("Training", 2, runs));
    ASSERT_EQ(pages.size(), 2u);
    // Counting starts at 0, so ATHLETE 4 is the fifth. The four before it use 20 of the 24 rows,
    // and the remaining 4 are one short of a block.
    EXPECT_EQ(runNames({pages[0]}, "ATHLETE 4").size(), 0);
    EXPECT_EQ(runNames({pages[1]}, "ATHLETE 4").size(), 3);
    // A later page has no title above its table, so the header sits at 780 instead of 650 and the
    // first row at 755.
    EXPECT_EQ(texts(row(pages[1], 755))[0], "ATHLETE 4");
    EXPECT_EQ(texts(row(pages[1], 780)), (QStringList{"Run", "S1", "S2", "Total"}));
}

// All three reports of a session with long names: texts whole, on the printable page, over no
// other text and under no rule.
TEST_F(AnalysisReports, EveryPageReadsWhole) {
    // Each report function is run for both session names, so none may rely on being given its own
    // kind of session.
    for (const char* session : {"Race", "Training"}) {
        const auto analysis = gt::test::makeAnalysis(
            session, 4,
            {
                makeRun("Maialen Chourraut Yurramendiño", "1", "K1W", tenSlots({10.004, 20.5, 30.125, 40})),
                makeRun("Maialen Chourraut Yurramendiño", "2", "K1W", tenSlots({11, 21, 31.5, 41})),
                makeRun("Luka Božič-Kauzer Štefančičová", "1", "K1M", tenSlots({9, 19, 29, 39})),
                makeRun("Bo Lind", "1", "K1M", tenSlots({9.5, 19.25, 29.75, 39.5})),
            });
        for (const auto& pages : {gt::raceReportPages(analysis), gt::trainingReportPages(analysis),
                                  gt::trainingResultsPages(analysis)}) {
            const auto findings = gt::test::auditPages(pages);
            EXPECT_TRUE(findings.empty()) << session << ":\n"
                                          << gt::test::findingLines(findings).join('\n').toStdString();
        }
    }
}

// The largest race a file holds (ten runs of seven splits, every phase name, the longest names),
// and its first four runs: every report of it reads whole.
TEST_F(AnalysisReports, EveryPageReadsWholeWithTheLargestRace) {
    for (const char* session : {"Race", "Training"})
        for (const std::size_t runs : {std::size_t(4), std::size_t(10)}) {
            SCOPED_TRACE(std::string(session) + " " + std::to_string(runs) + " runs");
            // Built anew on each pass, because the resize below cuts the list of runs.
            auto race = gt::test::largestRace(session);
            race.athletes.resize(runs);
            for (const auto& pages :
                 {gt::raceReportPages(race), gt::trainingReportPages(race), gt::trainingResultsPages(race)}) {
                const auto findings = gt::test::auditPages(pages);
                EXPECT_TRUE(findings.empty()) << gt::test::findingLines(findings).join('\n').toStdString();
            }
        }
}

// An event and venue that take two lines beside the place and date: the header line wraps in
// its own room and the title and the table move down under it.
TEST_F(AnalysisReports, AWrappedRaceHeaderPushesTheTitleDown) {
    auto race = gt::test::largestRace();
    race.info.event = "ICF Canoe Slalom World Cup";
    const auto pages = gt::raceReportPages(race);
    const auto findings = gt::test::auditPages(pages);
    EXPECT_TRUE(findings.empty()) << gt::test::findingLines(findings).join('\n').toStdString();
    const auto* header = pages[0].findText("ICF Canoe Slalom World Cup: Pau Pyrénées Stade d'Eaux Vives");
    const auto* title = pages[0].findText("ICF Canoe Slalom World Cup 3 Pau report");
    // Both texts are looked up by their full wording, so a changed heading stops the test here,
    // before either pointer is used.
    ASSERT_TRUE(header && title);
    // Its lines, drawn from the top of its field, end above the title's field.
    const double lines = gt::pdf::wrappedFieldHeight(header->text, header->font, header->frame.width);
    // Left side: the top edge of the header field minus the height of its wrapped lines, which is
    // where the text ends. Right side: the top edge of the title field. Equal values mean they
    // touch without overlapping.
    EXPECT_GE(header->frame.y + header->frame.height - lines, title->frame.y + title->frame.height);
}

TEST_F(AnalysisReports, WrittenReportsAreA4PagesOfOnePictureEach) {
    if (!gt::test::havePopplerTools()) GTEST_SKIP() << "poppler tools missing";
    std::vector<gt::athletedata031> runs;
    // Thirty runs exceed the 24 rows of a first page, so each report needs at least two pages. The
    // names differ, which makes every run a block of its own in the training report.
    for (int i = 0; i < 30; ++i)
        runs.push_back(makeRun("R" + std::to_string(i), "1", "K1", tenSlots({10.0 + i, 20})));
    const auto analysis = gt::test::makeAnalysis("Race", 2, runs);
    // Each writer is paired with the page count of its page-building function, so the file must
    // have as many pages as were laid out.
    struct Case {
        const char* name;
        gt::Expected<void, gt::pdf::PdfError> (*make)(const gt::splittakerdata031&,
                                                      const std::filesystem::path&);
        std::size_t pages;
    } cases[] = {
        {"race.pdf", gt::makeRaceReportPDF, gt::raceReportPages(analysis).size()},
        {"training.pdf", gt::makeTrainingReportPDF, gt::trainingReportPages(analysis).size()},
        {"results.pdf", gt::makeTrainingResultsPDF, gt::trainingResultsPages(analysis).size()},
    };
    for (const auto& c : cases) {
        ASSERT_GE(c.pages, 2u) << c.name;
        const auto path = file(c.name);
        ASSERT_TRUE(c.make(analysis, path)) << c.name;
        const QString p = QString::fromStdString(path.string());
        // toUInt gives 0 when the value is absent or not a number, which cannot match a count of
        // at least 2.
        EXPECT_EQ(gt::test::pdfInfoValue(p, "Pages").toUInt(), c.pages) << c.name;
        EXPECT_TRUE(gt::test::pdfInfoValue(p, "Page size").contains("(A4)")) << c.name;
        const auto images = gt::test::pdfImages(p);
        ASSERT_EQ(images.size(), c.pages) << c.name;
        for (std::size_t i = 0; i < images.size(); ++i) {
            // The tools number pages from 1. Each picture has two pixels per point: 2 x 595 = 1190
            // and 2 x 842 = 1684.
            EXPECT_EQ(images[i].page, int(i + 1));
            EXPECT_EQ(images[i].width, 1190);
            EXPECT_EQ(images[i].height, 1684);
        }
    }
}

TEST_F(AnalysisReports, AFailedWriteIsReportedNotSwallowed) {
    // Has to exist before the writer runs to catch its message. The target's parent directory is
    // never created, which makes the write fail.
    gt::test::LogCapture log;
    const auto path = dir() / "missing" / "race.pdf";
    const auto written = gt::makeRaceReportPDF(training(), path);
    EXPECT_FALSE(written);
    EXPECT_FALSE(std::filesystem::exists(path));
    ASSERT_FALSE(log.lines().empty());
    // rfind with position 0 tests for a prefix, so the reason that follows the fixed words is free
    // to vary.
    EXPECT_EQ(log.lines().back().rfind("Could not write the report: ", 0), 0u);
}

TEST_F(AnalysisReports, ShortAndEmptyAnalysesStillMakeAPage) {
    // No sections, a run without names, a run with no section list at all.
    gt::athletedata031 nameless{};
    // With an empty time list makeRun's sum is 0, and the nameless run has default values
    // throughout. Code that takes the first name or the first section unchecked would fail on
    // these.
    auto analysis = gt::test::makeAnalysis("Training", 0, {nameless, makeRun("A", "1", "K1", {})});
    EXPECT_EQ(gt::trainingReportPages(analysis).size(), 1u);
    EXPECT_EQ(gt::trainingResultsPages(analysis).size(), 1u);
    EXPECT_EQ(gt::raceReportPages(analysis).size(), 1u);
    // With no athletes there is nothing to take a best time from, so the page stays but the
    // potential row goes.
    analysis.athletes.clear();
    const auto race = gt::raceReportPages(analysis);
    ASSERT_EQ(race.size(), 1u);
    EXPECT_EQ(race[0].findText("Potential"), nullptr);
}

}  // namespace
