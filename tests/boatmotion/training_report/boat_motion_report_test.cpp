// The training report's pages: the header, the comment, the table grid at its frames, set
// bars, later pages with the header row again, and the PDF written as page pictures.
#include "boatmotion/training_report/boat_motion_report.h"

#include <gtest/gtest.h>
#include <QDateTime>
#include <QFile>

#include <cmath>

#include "app/app_state.h"
#include "boat_motion_fixture.h"
#include "boatmotion/training_report/interval_metrics.h"
#include "core/colors.h"
#include "log_capture.h"
#include "page_audit.h"
#include "pdf_tools.h"
#include "scripted_dialogs.h"
#include "temp_dir.h"

namespace gt::test {
namespace {

using namespace gt::boatmotion;
using pdf::PageRect;

// `intervals` work intervals of four strokes each with rests between them; the last interval
// is closed by the session's last stroke, or, with `evenLast`, by a rest after it.
smartAlldata_v4 intervalSession(int intervals, bool evenLast = false) {
    // Interval k takes odd segment 2k - 1, its rest the even segment 2k. For two intervals,
    // strokes fall at 0 to 3 s and 34 to 37 s with a rest at 4 s, and the closing stroke comes at
    // 68 s. Rates in an interval run 50, 49, 48, 47, so rate averages come out at 48.50.
    std::vector<smartBMdata_v4> strokes;
    double t = 0;
    for (int k = 1; k <= intervals; ++k) {
        for (int i = 0; i < 4; ++i, t += 1)
            strokes.push_back(stroke(t, 2 * k - 1, 50 - i, 100 + i, 200, i % 2 ? 1 : -1));
        // The rest stroke does not advance `t` itself; the 30 s added below separate it from the
        // next interval.
        if (k < intervals || evenLast) strokes.push_back(stroke(t, 2 * k, 20));
        t += 30;
    }
    // The session's last stroke closes its interval without being counted in it, so its rate of 20
    // stays out of the averages. With two intervals it carries segment 3, or segment 4 with
    // `evenLast`, which adds a table row that has no interval behind it.
    strokes.push_back(stroke(t, evenLast ? 2 * intervals : 2 * intervals - 1, 20));
    return boatSession(std::move(strokes), {heartAt(0, 120), heartAt(300, 160)});
}

// Finds a text by the corner of its frame, null when nothing starts there. The tolerance absorbs
// rounding in positions built from `leftEdge` and the column pitch.
const pdf::TextItem* textAt(const pdf::Page& page, double x, double y) {
    for (const pdf::TextItem* t : page.texts())
        if (std::abs(t->frame.x - x) < 0.01 && std::abs(t->frame.y - y) < 0.01) return t;
    return nullptr;
}

QString textOf(const pdf::Page& page, double x, double y) {
    const pdf::TextItem* t = textAt(page, x, y);
    return t ? t->text : QStringLiteral("<none>");
}

// The set bars: dark gold, 5 points high, corner radius 1.
std::vector<PageRect> setBars(const pdf::Page& page) {
    // Bars are recognised by their look alone and returned in the page's item order, so the tests
    // that index them also pin the order in which they are drawn.
    std::vector<PageRect> out;
    for (const auto& item : page.items())
        if (const auto* box = std::get_if<pdf::BoxItem>(&item))
            if (box->frame.height == 5 && box->cornerRadius == 1 && box->fill == darkGoldColor())
                out.push_back(box->frame);
    return out;
}

// The table is centred on a page 595 points wide, with two columns, row number and time, before
// the measures. Four measures give 297.5 - 6 * 26.5 = 138.5; eight give 32.5. At 21 the result
// would be -312, off the page, so this formula holds for tables at the full 53-point pitch.
double leftEdge(int measures) {
    return 595.0 / 2 - (measures + 2) * 53.0 / 2;
}

// One rate, one value per kilogram, one drop and one heart rate. With the two leading columns the
// table has six, and "Start HR [BPM]" stands in column 5 counted from 0.
const std::vector<std::string> someColumns = {"Average SR", "Peak Impulse [Ns/kg]", "STRI Drop",
                                              "Start HR [BPM]"};

// Frames are measured from the bottom of the page: the title at 800 stands above the table, and
// each table row lies 25 points below the one before.
TEST(BoatMotionReportPages, TheHeaderAndWhereTheTableStarts) {
    smartAlldata_v4 session = intervalSession(2);
    // 30 December 2024 is the Monday of ISO week 1 of 2025, so a week-based year would print 2025.
    // The time is built as local noon in seconds since 1970, then moved to the files' 2001 clock.
    session.info.date =
        QDateTime(QDate(2024, 12, 30), QTime(12, 0)).toSecsSinceEpoch() - secondsFrom1970To2001;
    const auto pages = boatMotionReportPages(session, {"Report", "Beta version", "", someColumns, 0});
    ASSERT_EQ(pages.size(), 1u);
    const pdf::Page& page = pages[0];
    const pdf::TextItem* title = page.findText("Report");
    ASSERT_TRUE(title);
    EXPECT_EQ(title->frame, (PageRect{60, 800, 200, 30}));
    EXPECT_EQ(title->font.pointSizeF(), 20);
    EXPECT_EQ(page.findText("Beta version")->frame, (PageRect{60, 760, 200, 22}));
    const pdf::TextItem* athlete = page.findText("Athlete: Ana Pérez");
    ASSERT_TRUE(athlete);
    EXPECT_EQ(athlete->frame, (PageRect{395, 800, 180, 20}));
    EXPECT_EQ(athlete->alignment, Qt::AlignRight);
    EXPECT_EQ(page.findText("Seu d'Urgell")->frame, (PageRect{395, 775, 180, 20}));
    const pdf::TextItem* date = page.findText("2024-12-30");
    ASSERT_TRUE(date) << "the calendar year, not the week-numbering year (2025)";
    EXPECT_EQ(date->frame, (PageRect{395, 750, 180, 20}));

    // Cells are 50 wide on a pitch of 53, which leaves gaps of 3 points. Column n starts at x0 +
    // 53n, with the row number in column 0 and the time in column 1.
    const double x0 = leftEdge(4);
    EXPECT_EQ(textOf(page, x0 + 53, 610), "Time [s]");
    EXPECT_EQ(textAt(page, x0 + 53, 610)->frame.height, 50) << "header cells are 50 high";
    EXPECT_EQ(textOf(page, x0, 610), "");
    EXPECT_EQ(textOf(page, x0 + 2 * 53, 610), "Average SR");
    EXPECT_EQ(textOf(page, x0, 585), "1");
    // First interval: strokes from 0 to 3 s give 3.0, rates 50, 49, 48 and 47 average 48.50, and
    // the heart sample at 0 s gives 120.
    EXPECT_EQ(textOf(page, x0 + 53, 585), "3.0");
    EXPECT_EQ(textOf(page, x0 + 2 * 53, 585), "48.50");
    EXPECT_EQ(textOf(page, x0 + 5 * 53, 585), "120");
    EXPECT_EQ(textAt(page, x0 + 2 * 53, 585)->frame, (PageRect{x0 + 106, 585, 50, 20}));
    EXPECT_EQ(textOf(page, x0, 560), "2");
    EXPECT_EQ(textOf(page, x0, 535), "<none>") << "two intervals, two rows";
    EXPECT_TRUE(setBars(page).empty()) << "no sets: no bars";

    // A comment takes a box from 650 to 700 and pushes the table down by 50: the header row moves
    // from 610 to 560, row 1 from 585 to 535.
    const auto commented =
        boatMotionReportPages(session, {"Report", "Beta version", "Felt strong", someColumns, 0});
    const pdf::TextItem* comment = commented[0].findText("Felt strong");
    ASSERT_TRUE(comment);
    EXPECT_EQ(comment->frame, (PageRect{50, 650, 495, 50}));
    EXPECT_EQ(textOf(commented[0], x0 + 53, 560), "Time [s]");
    EXPECT_EQ(textOf(commented[0], x0, 535), "1");
}

// Thirty rows in sets of four need two pages. Row n of page 1 stands at 585 - 25(n - 1), so row 20
// is at 110, and row 21 opens page 2.
TEST(BoatMotionReportPages, SetBarsAndLaterPagesWithTheHeaderRowAgain) {
    const auto pages = boatMotionReportPages(intervalSession(30), {"T", "S", "", someColumns, 4});
    ASSERT_EQ(pages.size(), 2u);
    const double x0 = leftEdge(4);
    // Full width of six columns. A bar is T - 3 = 315 wide because the last column has no gap
    // after it: 5 * 53 + 50 = 315.
    const double T = 6 * 53;
    // Page 1: the header at 610 and rows 1 to 20 from 585 down to 110.
    EXPECT_EQ(textOf(pages[0], x0, 110), "20");
    const auto bars1 = setBars(pages[0]);
    ASSERT_EQ(bars1.size(), 6u);  // under the header and rows 4, 8, 12, 16, 20
    EXPECT_EQ(bars1[0], (PageRect{x0, 605, T - 3, 5}));
    // Row 4 stands at 585 - 75 = 510, and its bar fills the 5 points just below it.
    EXPECT_EQ(bars1[1], (PageRect{x0, 510 - 5, T - 3, 5}));
    // Page 2 starts with the header row at 700, then row 21.
    EXPECT_EQ(textOf(pages[1], x0 + 53, 700), "Time [s]");
    EXPECT_EQ(textOf(pages[1], x0 + 2 * 53, 700), "Average SR");
    EXPECT_EQ(textOf(pages[1], x0, 675), "21");
    EXPECT_EQ(textOf(pages[1], x0, 450), "30");
    const auto bars2 = setBars(pages[1]);
    // The repeated header row gets no bar of its own here. Rows 24 and 28 stand at 675 - 75 = 600
    // and 675 - 175 = 500.
    ASSERT_EQ(bars2.size(), 2u);  // rows 24 and 28 stand on page 2 with their bars
    EXPECT_EQ(bars2[0].y, 600 - 5);
    EXPECT_EQ(bars2[1].y, 500 - 5);
}

// With `evenLast` the largest segment is 4, which makes three rows for two intervals. The third
// row keeps its number, while its time and measures read "-".
TEST(BoatMotionReportPages, UnknownTitlesAndExtraRowsStayDash) {
    const auto pages =
        boatMotionReportPages(intervalSession(2, true), {"T", "S", "", {"Best SR", "Average SR"}, 0});
    const double x0 = leftEdge(2);
    EXPECT_EQ(textOf(pages[0], x0 + 2 * 53, 585), "-") << "a title that is no measure";
    EXPECT_EQ(textOf(pages[0], x0 + 3 * 53, 585), "48.50");
    EXPECT_EQ(textOf(pages[0], x0, 535), "3") << "the even last segment's row";
    EXPECT_EQ(textOf(pages[0], x0 + 53, 535), "-");
    EXPECT_EQ(textOf(pages[0], x0 + 3 * 53, 535), "-");
}

TEST(BoatMotionReportPages, EveryChosenColumnStaysOnThePage) {
    // Eight measures keep the 53-point pitch; all 21 narrow the table as a whole, inside the
    // page's margins of 10 points.
    const std::vector<std::string> eight(intervalColumnTitles().begin(), intervalColumnTitles().begin() + 8);
    // Counting row number and time, the eighth measure is column 9: it starts at 32.5 + 477 =
    // 509.5 and ends at 559.5. A ninth measure at this pitch would start the table at 6, inside
    // the left margin of 10.
    const auto kept = boatMotionReportPages(intervalSession(1), {"T", "S", "", eight, 0});
    const pdf::TextItem* last = textAt(kept[0], leftEdge(8) + 9 * 53, 585);
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->frame.width, 50);
    EXPECT_NE(last->text, "-");
    const auto all = boatMotionReportPages(intervalSession(1), {"T", "S", "", intervalColumnTitles(), 0});
    // Row 1 is picked out by its y of 585, and its cells are counted and measured: 21 measures
    // plus row number and time make 23. The right limit, also 585, is the page width of 595 less
    // the margin.
    double right = 0;
    int cells = 0;
    for (const pdf::TextItem* t : all[0].texts()) {
        if (t->frame.y != 585) continue;
        ++cells;
        EXPECT_GE(t->frame.x, 10);
        right = std::max(right, t->frame.x + t->frame.width);
    }
    EXPECT_EQ(cells, 23);
    EXPECT_LE(right, 585);
    EXPECT_NE(all[0].findText("End HR [BPM]"), nullptr);
}

// With every measure chosen and a comment, texts stay whole, on the page and apart.
TEST(BoatMotionReportPages, EveryPageReadsWhole) {
    // Both a short and the full choice of columns are audited, over two pages each, since narrowed
    // columns leave the texts less room.
    for (const auto& columns : {someColumns, intervalColumnTitles()}) {
        const auto pages = boatMotionReportPages(
            intervalSession(30), {"Training report", "Beta version", "Felt strong", columns, 4});
        const auto findings = gt::test::auditPages(pages);
        EXPECT_TRUE(findings.empty()) << gt::test::findingLines(findings).join('\n').toStdString();
    }
}

// Each session removes something a formula divides by or relies on. The third has two strokes at
// the same moment, both left-handed, and weight 0; the fourth has no stroke rate; the last has a
// segment of -1 and segment 3 before segment 1.
TEST(BoatMotionReportPages, DegenerateSessionsPrintNoNanOrInf) {
    std::vector<smartAlldata_v4> sessions = {
        boatSession({}),                  // no strokes
        boatSession({stroke(0, 1, 40)}),  // one stroke
        boatSession({stroke(0, 1, 40, 100, 200, -1), stroke(0, 1, 42, 100, 200, -1), stroke(1, 2, 0)}, {}, 0),
        boatSession({stroke(0, 1, 0), stroke(3, 1, 0), stroke(4, 2, 0)}),  // no rate at all
        boatSession({stroke(0, -1, 40), stroke(1, 3, 40), stroke(2, 1, 40), stroke(3, 2, 40)}),
    };
    LogCapture log;
    for (std::size_t i = 0; i < sessions.size(); ++i) {
        const auto pages = boatMotionReportPages(sessions[i], {"T", "S", "", intervalColumnTitles(), 2});
        for (const auto& page : pages)
            for (const pdf::TextItem* t : page.texts()) {
                // Searches all texts of the page, titles and names included, so the fixture's own
                // words must not contain "nan" or "inf" in any letter case.
                EXPECT_FALSE(t->text.contains("nan", Qt::CaseInsensitive))
                    << i << " " << t->text.toStdString();
                EXPECT_FALSE(t->text.contains("inf", Qt::CaseInsensitive))
                    << i << " " << t->text.toStdString();
            }
    }
    // Without strokes: the page header and the table's header row, nothing more.
    const auto empty = boatMotionReportPages(sessions[0], {"T", "S", "", someColumns, 0});
    ASSERT_EQ(empty.size(), 1u);
    EXPECT_EQ(textOf(empty[0], leftEdge(4) + 53, 610), "Time [s]");
    EXPECT_EQ(textOf(empty[0], leftEdge(4), 585), "<none>");
}

// Slashes become underscores while dots stay: "../a/b" turns into ".._a_b", a single path
// component that cannot lead into another folder. The flag adds "_WN" before the extension.
TEST(TrainingReportFileName, PlainAndPerKilogramNamesSafeAsFileNames) {
    EXPECT_EQ(trainingReportFileName("Ana Pérez", false), "Training report_Ana Pérez.pdf");
    EXPECT_EQ(trainingReportFileName("Ana Pérez", true), "Training report_Ana Pérez_WN.pdf");
    EXPECT_EQ(trainingReportFileName("../a/b", false), "Training report_.._a_b.pdf");
}

// Runs the PDF writer against an installed application state whose dialogs are scripted, so a test
// decides in advance how a save panel is answered and can count the panels afterwards.
class BoatMotionReportFile : public TempDirTest {
protected:
    void SetUp() override {
        auto scripted = std::make_unique<ScriptedDialogs>();
        // The raw pointer has to be taken before the move below, which leaves `scripted` null.
        // From then on the state owns the dialogs.
        dialogs = scripted.get();
        state.setDialogs(std::move(scripted));
        installAppState(&state);
    }
    // `state` is a member and dies after this runs, so the installed pointer is cleared first and
    // does not outlive its object.
    void TearDown() override { installAppState(nullptr); }
    AppState state;
    ScriptedDialogs* dialogs = nullptr;
};

TEST_F(BoatMotionReportFile, WrittenAsOnePicturePerA4Page) {
    if (!havePopplerTools()) GTEST_SKIP() << "pdfinfo and pdfimages are not installed";
    std::filesystem::create_directories(dir() / "Downloads");
    // The session as its file holds it: written and read back, heart samples before, inside and
    // after the intervals.
    smartAlldata_v4 written = intervalSession(30);
    // The early sample goes in front and the late one at the end, which keeps the samples in time
    // order.
    written.heart.insert(written.heart.begin(), heartAt(-600, 70));
    written.heart.push_back(heartAt(9000, 95));
    writeFile(dir() / "Downloads" / "session.bms", *encodeDocument(written));
    const auto decoded = decodeDocument<smartAlldata_v4>(readFile(dir() / "Downloads" / "session.bms"));
    ASSERT_TRUE(decoded) << decoded.error().message();
    const smartAlldata_v4& session = *decoded;
    const auto pages =
        boatMotionReportPages(session, {"Report", "Beta version", "", intervalColumnTitles(), 4});
    EXPECT_EQ(pages.size(), 2u);
    EXPECT_NE(pages[1].findText("Time [s]"), nullptr);
    // A target in "Downloads" is written without asking: no save panel is opened, as checked
    // below.
    const auto url = dir() / "Downloads" / trainingReportFileName(session.info.name, false).toStdString();
    const auto out =
        makeBoatMotionReportPDF(session, url, "Report", "Beta version", "", intervalColumnTitles(), 4);
    ASSERT_EQ(out.kind, reports::SaveOutcome::written) << out.reason.toStdString();
    const QString path = QString::fromStdString(url.string());
    EXPECT_EQ(out.path, path);
    EXPECT_TRUE(dialogs->savePanels.empty());
    EXPECT_EQ(pdfInfoValue(path, "Pages"), "2");
    // `startsWith`, because pdfinfo prints the unit and paper name after the two numbers.
    EXPECT_TRUE(pdfInfoValue(path, "Page size").startsWith("595 x 842"))
        << pdfInfoValue(path, "Page size").toStdString();
    const auto images = pdfImages(path);
    ASSERT_EQ(images.size(), 2u);
    for (const auto& image : images) {
        // Each page is one picture at two pixels per point: 2 * 595 = 1190 and 2 * 842 = 1684.
        EXPECT_EQ(image.width, 1190);
        EXPECT_EQ(image.height, 1684);
    }
}

TEST_F(BoatMotionReportFile, ElsewhereTheCoachConfirmsInASavePanel) {
    const auto url = dir() / "sessions" / "Training report_Ana.pdf";
    std::filesystem::create_directories(url.parent_path());
    // The answer is queued before the call, since the panel opens and is answered inside it.
    // Cancelling must give `cancelled` and leave no file, while the panel still received the
    // folder and the name of the target separately.
    dialogs->cancelSavePanel();
    const auto out =
        makeBoatMotionReportPDF(intervalSession(1), url, "Report", "Beta version", "", someColumns, 0);
    EXPECT_EQ(out.kind, reports::SaveOutcome::cancelled);
    ASSERT_EQ(dialogs->savePanels.size(), 1u);
    EXPECT_EQ(dialogs->savePanels[0].directory, QString::fromStdString(url.parent_path().string()));
    EXPECT_EQ(dialogs->savePanels[0].suggestedName, "Training report_Ana.pdf");
    EXPECT_FALSE(std::filesystem::exists(url));
}

}  // namespace
}  // namespace gt::test
