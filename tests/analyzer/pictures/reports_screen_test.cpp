// The session's files from the run analysis: which report and which proposed name for each
// kind of session (the PDF read back with poppler: A4 pages of the builder chosen), the
// training results, the course picture, and the failures a coach meets, each told.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include "../../platform/pdf/pdf_tools.h"
#include "analyzer/input/video_views.h"
#include "analyzer/pictures/session_reports.h"
#include "core/share_folder.h"
#include "pictures_fixture.h"
#include "records/coding/coding.h"
#include "records/course/course_records.h"
#include "reports/analysis_reports.h"
#include "support/waits.h"

namespace gt::test {
namespace {

// Page 1 as a small raster, to tell which builder wrote a file.
QImage firstPage(const QString& pdf) {
    // With -singlefile, pdftoppm adds no page number to its output name, so report1.pdf gives
    // report1.pdf.page.png beside it and the name can be worked out here.
    const QString prefix = pdf + ".page";
    QProcess p;
    // At 12 dots per inch an A4 page comes out at about 99 by 140 pixels, enough to tell two
    // layouts apart and quick to compare.
    p.start("pdftoppm", {"-r", "12", "-f", "1", "-l", "1", "-png", "-singlefile", pdf, prefix});
    // A hang or a failed run gives a null image. sameReport() has to check for that, since two
    // null images compare equal.
    if (!p.waitForFinished(gt::test::hangMs) || p.exitCode() != 0) return {};
    return QImage(prefix + ".png");
}

// Each test queues its dialog answers first, calls the window's handler, then reads the requests
// that the dialogs recorded. Files go to the folder behind out() and file().
class Reports : public PicturesScreenTest {
protected:
    // A written file as the screen's line names it: "…/folder/name".
    static QString shortName(const QString& path) {
        // Only the last folder and the file name are kept: /tmp/abc/report1.pdf becomes
        // "…/abc/report1.pdf".
        const QFileInfo info(path);
        return QStringLiteral("\u2026/") + info.dir().dirName() + "/" + info.fileName();
    }
    // A fatal failure here keeps the test body from running, so missing poppler tools show up once
    // as such and not as wrong pages.
    void SetUp() override {
        PicturesScreenTest::SetUp();
        ASSERT_TRUE(havePopplerTools());
    }
    // This gives the open session itself, not a copy, so an edit made through it is what the next
    // report is built from. A session must be open: the test that resets currentGKXdata must not
    // call it.
    splittakerdata031& record() { return *vc->state().currentGKXdata; }
    // The report the screen wrote against the one the builder writes on its own.
    bool sameReport(const QString& written,
                    Expected<void, pdf::PdfError> (*builder)(const splittakerdata031&,
                                                             const std::filesystem::path&)) {
        // The reference is built from the record as it stands at this call, so compare before
        // changing the session for a next step.
        const QString reference = written + ".reference.pdf";
        if (!builder(record(), reference.toStdString())) return false;
        const QImage a = firstPage(written), b = firstPage(reference);
        // The null check comes first because two failed rasters would otherwise count as the same
        // page. Page 1 alone is compared, so a difference further on goes unnoticed here.
        return !a.isNull() && a == b;
    }
};

// The race report needs two things at once: a session kind spelled exactly "Race" and at least one
// run. The other three rows each break one of them and fall back to the training report.
TEST_F(Reports, EachKindOfSessionGetsItsReportAndName) {
    struct Case {
        const char* label;
        std::string kind;
        bool withRuns;
        QString name;
        Expected<void, pdf::PdfError> (*builder)(const splittakerdata031&, const std::filesystem::path&);
    };
    const Case cases[] = {
        {"race", "Race", true, "MK1_SF_report", makeRaceReportPDF},
        {"race without runs", "Race", false, "Training_report", makeTrainingReportPDF},
        {"lower case race", "race", true, "Training_report", makeTrainingReportPDF},
        {"training", "Training", true, "Training_report", makeTrainingReportPDF},
    };
    // The run is copied out before the loop, because the second case empties the list it comes
    // from.
    const athletedata031 run = record().athletes.front();
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        record().info.session = c.kind;
        record().athletes = c.withRuns ? std::vector<athletedata031>{run} : std::vector<athletedata031>{};
        // A run is selected on purpose, so that the -1 expected after saving proves that the save
        // cleared the selection.
        vc->state().selectedAthlete = 0;
        // A new file name for each case means that finding the file proves this case wrote it. The
        // same counter serves as the number of alerts expected so far, one per save.
        const QString pdf = out("report" + std::to_string(++n) + ".pdf");
        dialogs->answerSavePanel(pdf);
        vc->saveReportTo();
        EXPECT_EQ(vc->state().selectedAthlete, -1);
        ASSERT_FALSE(dialogs->savePanels.empty());
        EXPECT_EQ(dialogs->savePanels.back().suggestedName, c.name);
        EXPECT_EQ(dialogs->savePanels.back().extensions, QStringList{"pdf"});
        ASSERT_TRUE(QFile::exists(pdf));
        // Said, with where it went.
        ASSERT_EQ(dialogs->alerts.size(), std::size_t(n));
        EXPECT_EQ(dialogs->alerts.back().message, "PDF report written to " + shortName(pdf));
        EXPECT_EQ(dialogs->alerts.back().informativeText, pdf);
        EXPECT_TRUE(pdfInfoValue(pdf, "Page size").contains("(A4)"));
        EXPECT_TRUE(sameReport(pdf, c.builder));
    }
    // The two builders do differ on page 1, so the comparison above means something.
    record().info.session = "Race";
    // Both builders get the same race with the same run, so a difference between the pages comes
    // from the builder and not from the data.
    record().athletes = {run};
    ASSERT_TRUE(makeRaceReportPDF(record(), file("race.pdf")));
    ASSERT_TRUE(makeTrainingReportPDF(record(), file("training.pdf")));
    EXPECT_NE(firstPage(out("race.pdf")), firstPage(out("training.pdf")));
}

// The session is still the race that the fixture opened until its kind is changed further down.
// The first file is compared before that change, as the reference is built from the current
// record.
TEST_F(Reports, TrainingResultsKeepTheRaceNameOfARace) {
    dialogs->answerSavePanel(out("results.pdf"));
    vc->saveTrainingResultsReportTo();
    ASSERT_EQ(dialogs->savePanels.size(), 1u);
    EXPECT_EQ(dialogs->savePanels[0].suggestedName, "MK1_SF_report");
    EXPECT_EQ(dialogs->savePanels[0].directory, qdir());
    EXPECT_TRUE(sameReport(out("results.pdf"), makeTrainingResultsPDF));
    record().info.session = "Training";
    // A cancelled panel is still recorded, so the name proposed for a training session can be
    // checked without writing a second file.
    dialogs->cancelSavePanel();
    vc->saveTrainingResultsReportTo();
    EXPECT_EQ(dialogs->savePanels.back().suggestedName, "Training_results");
}

// With no session each of the three save handlers must return before it asks for a file name.
TEST_F(Reports, NothingOpenAsksNothing) {
    vc->state().currentGKXdata.reset();
    vc->state().selectedAthlete = 0;
    vc->saveReportTo();
    vc->saveTrainingResultsReportTo();
    vc->savesplitspictureto();
    EXPECT_TRUE(dialogs->savePanels.empty());
    EXPECT_EQ(vc->state().selectedAthlete, -1);  // the reset comes first
}

// "Share PDF report" writes the report into the window's share folder: the offer says it is a
// temporary copy gone with the window, it is so, and the session library never lists it.
TEST_F(Reports, TheSharedReportIsSaidToBeATemporaryCopyAndGoesWithTheWindow) {
    // Answers are indexes into the button list, counted from 0: Copy Text is 0, Show in folder 1,
    // OK 2. The answer is queued first because the alert comes up during the call.
    dialogs->answerAlert(2);  // "OK"
    vc->videoViews().shareSessionReport(false);
    ASSERT_EQ(dialogs->alerts.size(), 1u);
    const AlertRequest& offer = dialogs->alerts[0];
    EXPECT_EQ(offer.message, "Exported!");
    // The text is the path, a blank line, then the notice. Section 0 is therefore the path, and
    // section 1 to the end is the sentence checked below.
    const QString path = offer.informativeText.section(QStringLiteral("\n\n"), 0, 0);
    EXPECT_TRUE(path.endsWith("/MK1_SF_report.pdf")) << path.toStdString();
    EXPECT_EQ(offer.informativeText.section(QStringLiteral("\n\n"), 1),
              "This is a temporary copy for sharing: it is removed when this window closes. Copy it "
              "elsewhere to keep it.");
    EXPECT_EQ(offer.buttons, (QStringList{"Copy Text", "Show in folder", "OK"}));
    ASSERT_TRUE(QFile::exists(path));
    EXPECT_TRUE(isInShareFolder(path.toStdString()));
    // Destroying the window is what removes the copy. The path was copied into a string of its
    // own, so it can still be looked up afterwards.
    vc.reset();
    EXPECT_FALSE(QFile::exists(path)) << "gone with the window, as the offer said";
}

TEST_F(Reports, AFailedWriteShowsFailed) {
    // A plain file takes the name that the path uses as a folder, so nothing can be created below
    // it. This fails whatever the user's permissions are.
    writeFile(file("gone"), "a file where the folder was");
    dialogs->answerSavePanel(out("gone") + "/report.pdf");
    vc->saveReportTo();
    dialogs->answerSavePanel(out("gone") + "/results.pdf");
    vc->saveTrainingResultsReportTo();
    ASSERT_EQ(dialogs->alerts.size(), 2u);
    for (const AlertRequest& a : dialogs->alerts) {
        EXPECT_EQ(a.message, "Failed!");
        EXPECT_FALSE(a.informativeText.isEmpty());
    }
    // The failed writes must not replace or cut short the file that stood in the way.
    EXPECT_EQ(readFile(file("gone")), "a file where the folder was");
}

TEST_F(Reports, TheCoursePictureComesFromAValidCourseFile) {
    courseDataStruct course{};
    course.course = "Pau";
    for (int k = 0; k < 3; ++k) {
        gateStructToSave g{};
        // The gates run diagonally: (150, 200), (250, 350), (350, 500), each with its number point
        // 40 to the left. The middle one gets the other direction value, so both values are drawn.
        g.gatePoint = {150.0 + 100 * k, 200.0 + 150 * k};
        g.numPoint = {110.0 + 100 * k, 200.0 + 150 * k};
        g.gateDirection = k == 1 ? 0 : 1;
        g.gateScaledWidth = 30;
        course.gates.push_back(g);
    }
    const auto json = encodeDocument(course);
    ASSERT_TRUE(json);
    // The file name differs from the course name "Pau" inside it, which shows where the proposed
    // picture name comes from: "Pau final.cdtf" gives "Pau final.png".
    writeFile(file("Pau final.cdtf"), *json);
    dialogs->answerOpenPanel({out("Pau final.cdtf")});
    dialogs->answerSavePanel(out("course.png"));
    // Show file where no file manager answers: the coach is told where the file is.
    QList<QUrl> revealed;
    // Returning false plays a desktop that cannot show the file, which leads to the second alert.
    // The list records what was asked for.
    state->revealURL = [&](const QUrl& url) {
        revealed << url;
        return false;
    };
    // Index 1 is "Show file" in the list of OK and Show file. Without this answer the file manager
    // would not be asked.
    dialogs->answerAlert(1);
    vc->saveTrackDominance();
    ASSERT_EQ(dialogs->openPanels.size(), 1u);
    EXPECT_EQ(dialogs->openPanels[0].extensions, QStringList{"cdtf"});
    EXPECT_EQ(dialogs->openPanels[0].directory, qdir());
    ASSERT_EQ(dialogs->savePanels.size(), 1u);
    EXPECT_EQ(dialogs->savePanels[0].title, "Save the course picture");
    EXPECT_EQ(dialogs->savePanels[0].suggestedName, "Pau final.png")
        << "named after the course, not the report";
    const QImage picture(out("course.png"));
    EXPECT_EQ(picture.size(), QSize(1200, 1600));  // 600 x 800 points at two pixels a point
    ASSERT_EQ(dialogs->alerts.size(), 2u);
    EXPECT_EQ(dialogs->alerts[0].message, "Course picture written to " + shortName(out("course.png")));
    EXPECT_EQ(dialogs->alerts[0].buttons, (QStringList{"OK", "Show file"}));
    ASSERT_EQ(revealed.size(), 1);
    EXPECT_EQ(revealed[0].toLocalFile(), out("course.png"));
    EXPECT_EQ(dialogs->alerts[1].message, "No file manager could show the file");
    EXPECT_EQ(dialogs->alerts[1].informativeText, "The file is here:\n" + out("course.png"));
}

TEST_F(Reports, AnUnreadableCourseIsToldBeforeAnyPanel) {
    // Two ways to be unreadable: text that is not JSON, and valid JSON with a string where a point
    // belongs. The third name in the loop below is never written, so it stands for a missing file.
    const std::pair<std::string, std::string> files[] = {
        {"broken.cdtf", "{not json"},
        {"wrong.cdtf", R"({"course":"Pau","gates":[{"gatePoint":"x"}]})"},
    };
    for (const auto& [name, bytes] : files) writeFile(file(name), bytes);
    int n = 0;
    for (const std::string name : {"broken.cdtf", "wrong.cdtf", "missing.cdtf"}) {
        SCOPED_TRACE(name);
        dialogs->answerOpenPanel({out(name)});
        vc->saveTrackDominance();
        // Exactly one alert more per file: the count must be 1, 2, then 3.
        ASSERT_EQ(dialogs->alerts.size(), std::size_t(++n));
        EXPECT_EQ(dialogs->alerts.back().message, "Failed!");
        EXPECT_TRUE(dialogs->alerts.back().informativeText.contains(QString::fromStdString(name)));
        // The course is read before a destination is asked for, so a bad file costs the coach no
        // second dialog.
        EXPECT_TRUE(dialogs->savePanels.empty());
    }
    // Cancelling the open panel reads nothing.
    dialogs->cancelOpenPanel();
    vc->saveTrackDominance();
    EXPECT_EQ(dialogs->alerts.size(), 3u);
}

}  // namespace
}  // namespace gt::test
