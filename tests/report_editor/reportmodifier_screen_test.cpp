/*
 * Drives the report editor's window as a coach would, with scripted dialogs in place of real ones,
 * and checks widgets, state and files on disk. A test writes a report into a temporary folder,
 * hands its path to a new editor, then types, clicks or calls the editor's actions. Edits move in
 * two stages: Save checks the run's fields and puts them into the record in memory, and Export
 * writes that record with the header to the file. Answers for alerts and panels are queued before
 * the action that raises them, and the dialogs record what was shown. The later tests cover
 * closing, importing, unreadable files and files that cannot be rewritten.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTextEdit>

#include "app/app_state.h"
#include "app/session_index/report_file_target.h"
#include "app/view_controller.h"
#include "core/file_urls.h"
#include "formats/analysis/analysis.h"
#include "log_capture.h"
#include "platform/media/player.h"
#include "records/analysis/layouts_013_017.h"
#include "report_editor/report_checks.h"
#include "report_editor/ui/reportmodifier.h"
#include "report_editor/ui/run_player_window.h"
#include "report_fixtures.h"
#include "scripted_app_state.h"
#include "scripted_dialogs.h"
#include "support/waits.h"
#include "video_fixture.h"

namespace gt {
namespace {

using namespace gt::test;

// Holds one editor at a time along with the scripted application state it runs against. The
// helpers return plain pointers into that editor; the fixture keeps the ownership in screen.
class ReportEditorScreen : public TempDirTest {
protected:
    // The screens must be registered before make(), which looks the editor up by its name.
    void SetUp() override {
        dialogs = installScriptedState(state);
        registerReportEditorScreens();
    }
    // Player windows are top-level windows outside the screen member, so they are deleted on their
    // own, ahead of the editor. Both go while the scripted state still exists.
    void TearDown() override {
        closePlayers();
        screen.reset();
    }

    // The editor as the session browser makes it: from the registry, in a window of its own.
    reportmodifier* make() {
        auto made = instantiateController(QStringLiteral("reportModifier"));
        EXPECT_NE(made, nullptr);
        // This destroys the editor of an earlier make(), so pointers obtained from it are no
        // longer valid. Tests that loop over cases must take the new pointer in each round.
        screen.reset(made.release());
        screen->show();
        return qobject_cast<reportmodifier*>(screen.get());
    }
    reportmodifier* handOver(const std::filesystem::path& path) {
        reportmodifier* vc = make();
        // The cast starts from a plain QObject, so it works only if the editor's meta-object
        // declares the ReportFileTarget interface. That is how code that does not know the class
        // can reach it.
        auto* target = qobject_cast<ReportFileTarget*>(static_cast<QObject*>(vc));
        EXPECT_NE(target, nullptr);
        if (target) target->openReportFromBrowser(fileUrlOf(path));
        return vc;
    }
    // Writes the record first and then opens it in a new editor, so a repeated call with the same
    // name starts from the original contents, whatever an earlier export left there.
    reportmodifier* openRecord(const splittakerdata031& record, const std::string& name = "session.gkx") {
        writeAnalysis(file(name), record);
        return handOver(file(name));
    }
    // The runs are push buttons set as cell widgets in column 0, not table items. A row without
    // such a button gives null.
    QPushButton* runButton(reportmodifier* vc, int row) {
        return qobject_cast<QPushButton*>(vc->athletesTV->cellWidget(row, 0));
    }
    // Finds the player windows through the application's list of top-level widgets, whose order is
    // not fixed; callers that compare them have to sort or identify them first.
    static std::vector<RunPlayerScene*> players() {
        std::vector<RunPlayerScene*> out;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* p = qobject_cast<RunPlayerScene*>(w); p && p->isVisible()) out.push_back(p);
        return out;
    }
    static void closePlayers() {
        // players() returns its own list, so deleting the windows does not disturb the loop.
        for (RunPlayerScene* p : players()) delete p;
    }
    static QStringList items(const QComboBox* box) {
        QStringList out;
        for (int i = 0; i < box->count(); ++i) out << box->itemText(i);
        return out;
    }
    // The check marks appear as the Base colour of a field's palette, so this is what tests
    // compare with markColour.
    static QColor base(const QLineEdit* f) { return f->palette().color(QPalette::Base); }
    // Replaces the whole text by key presses. Unlike setText, this emits textEdited, as a user's
    // typing does. An empty text sends no keys and so would leave the old contents in place.
    static void type(QLineEdit* f, const QString& text) {
        f->setFocus();
        f->selectAll();
        QTest::keyClicks(f, text);
    }

    // Members are destroyed in reverse order, so screen must stay declared after state: the editor
    // then goes before the state it was made against.
    std::unique_ptr<AppState> state;
    ScriptedDialogs* dialogs = nullptr;
    std::unique_ptr<ViewControllerBase> screen;
};

// Row -1 stands for no run chosen, while the comment section starts at 1 even though the pop-up
// has no items yet.
TEST_F(ReportEditorScreen, AFreshEditorIsEmptyWithSaveOff) {
    reportmodifier* vc = make();
    ASSERT_NE(vc, nullptr);
    EXPECT_FALSE(vc->saveB->isEnabled());
    EXPECT_FALSE(vc->exportB->isEnabled());
    EXPECT_FALSE(vc->openvideoB->isChecked());
    EXPECT_EQ(vc->commentperSecPUP->count(), 0);
    EXPECT_TRUE(vc->penTFs.empty());
    EXPECT_EQ(vc->athletesTV->rowCount(), 0);
    EXPECT_EQ(vc->tagsTV->rowCount(), 0);
    EXPECT_EQ(vc->reportState().selectedrow, -1);
    EXPECT_EQ(vc->reportState().curcommentSec, 1);
    EXPECT_FALSE(vc->autoFillBackground());
    // Nothing open: Save and Export do nothing, and closing asks nothing.
    vc->saveA();
    EXPECT_FALSE(vc->exportA());
    EXPECT_TRUE(vc->close());
    EXPECT_TRUE(dialogs->alerts.empty());
}

TEST_F(ReportEditorScreen, InADarkAppearanceTheBackgroundIsDarkGray) {
    // The dark palette is in force only while the editor is made and shown, so the editor has to
    // pick its background then. The old palette returns before the checks, so later tests are not
    // affected.
    const QPalette light = QApplication::palette();
    QPalette dark = light;
    dark.setColor(QPalette::Window, QColor(30, 30, 30));
    dark.setColor(QPalette::WindowText, Qt::white);
    QApplication::setPalette(dark);
    reportmodifier* vc = make();
    QApplication::setPalette(light);
    EXPECT_TRUE(vc->autoFillBackground());
    EXPECT_EQ(vc->palette().color(QPalette::Window), QColor(80, 80, 80));
}

TEST_F(ReportEditorScreen, TheBrowsersHandOverShowsTheHeaderTheRunsAndTheirSplitFields) {
    reportmodifier* vc = openRecord(analysisRecord());
    EXPECT_EQ(vc->locationTF->text(), "Tacen");
    EXPECT_EQ(vc->sessionTF->text(), "Race");
    EXPECT_EQ(vc->eventTF->text(), "World Cup");
    EXPECT_EQ(vc->catTF->text(), "K1M");
    EXPECT_EQ(vc->commentsTV->toPlainText(), "Fast water");
    // The record counts seconds from a point 978307200 s after the Unix epoch, and Qt counts
    // milliseconds from the epoch itself. The sum ends in 456, so the picker must keep the
    // milliseconds as well.
    EXPECT_EQ(vc->dateDP->dateTime().toMSecsSinceEpoch(), 978307200000 + 700000123456);
    ASSERT_EQ(vc->tagsTV->rowCount(), 2);
    EXPECT_EQ(vc->tagsTV->item(1, 0)->text(), "cold");
    ASSERT_EQ(vc->athletesTV->rowCount(), 3);
    EXPECT_EQ(runButton(vc, 0)->text(), "Ana");
    EXPECT_EQ(runButton(vc, 2)->text(), "Cid");
    EXPECT_EQ(items(vc->commentperSecPUP), (QStringList{"S1", "S2", "S3", "Run"}));
    EXPECT_EQ(vc->penTFs.size(), 3u);
    // Opening alone leaves nothing to save, but the report can already be exported.
    EXPECT_FALSE(vc->saveB->isEnabled());
    EXPECT_TRUE(vc->exportB->isEnabled());
    EXPECT_FALSE(vc->hasUnexportedChanges());
}

// A file written before the current layout opens (upgraded on disk) with its split fields laid
// out under the penalty caption.
TEST_F(ReportEditorScreen, AnOlderFileOpensUpgradedWithItsSplitFields) {
    splittakerdata013 old = full<splittakerdata013>();
    old.info.totalsplits = 3;
    old.athletes[0].name = "Boat7";
    old.athletes[0].sectioninfo.pens = {0, 2, 50};
    writeFile(file("old.gkx"), encoded(old));
    reportmodifier* vc = handOver(file("old.gkx"));
    // The file itself must now decode as the current layout, so the upgrade was written back
    // during the open and not just made in memory.
    EXPECT_TRUE(decodeDocument<splittakerdata031>(readFile(file("old.gkx"))));
    EXPECT_EQ(items(vc->commentperSecPUP), (QStringList{"S1", "S2", "S3", "Run"}));
    ASSERT_EQ(vc->penTFs.size(), 3u);
    // The expected places are worked out from the caption's actual position, so the test follows
    // the form if the caption moves. Only the offsets are fixed: 45 down, and 80 from one pair to
    // the next.
    const QPoint pen = vc->penL->geometry().topLeft();
    for (int i = 0; i < 3; ++i) {
        // Labels are found by object name, so the names splitL1 to splitL3 are part of what the
        // editor has to provide.
        auto* label = vc->findChild<QLabel*>(QStringLiteral("splitL%1").arg(i + 1));
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->text(), QStringLiteral("S%1").arg(i + 1));
        EXPECT_EQ(label->geometry(), QRect(pen.x() + 80 * i, pen.y() + 45, 30, 25));
        EXPECT_TRUE(label->font().bold());
        EXPECT_EQ(vc->penTFs[std::size_t(i)]->geometry(), QRect(pen.x() + 30 + 80 * i, pen.y() + 45, 40, 25));
    }
    runButton(vc, 0)->click();
    EXPECT_EQ(vc->selectedAthleteL->text(), "Boat7");
    EXPECT_EQ(vc->penTFs[0]->text(), "0");
    EXPECT_EQ(vc->penTFs[1]->text(), "2");
    EXPECT_EQ(vc->penTFs[2]->text(), "50");
}

TEST_F(ReportEditorScreen, NoSplitsGiveTheRunItemOnlyAndNoFields) {
    splittakerdata031 record = analysisRecord();
    record.info.totalsplits = 0;
    reportmodifier* vc = openRecord(record);
    EXPECT_EQ(items(vc->commentperSecPUP), QStringList{"Run"});
    EXPECT_TRUE(vc->penTFs.empty());
    // With no splits the first item of the pop-up is Run, so the current section becomes 11
    // instead of the usual 1.
    EXPECT_EQ(vc->reportState().curcommentSec, 11);
}

TEST_F(ReportEditorScreen, ChoosingARunFillsItsFieldsAndMovesTheHighlight) {
    splittakerdata031 record = analysisRecord();
    record.athletes[1].sectioninfo.realtime = 100;
    record.athletes[1].sectioninfo.pens = {0, 2};  // no third penalty
    reportmodifier* vc = openRecord(record);
    // Another run is chosen first so that the penalty fields hold values. Without this step the
    // empty third field below would prove nothing.
    runButton(vc, 0)->click();
    EXPECT_EQ(vc->penTFs[0]->text(), "2");
    runButton(vc, 1)->click();
    EXPECT_EQ(vc->reportState().selectedrow, 1);
    EXPECT_EQ(vc->selectedAthleteL->text(), "Ben");
    EXPECT_EQ(vc->phaseTF->text(), "H1");
    EXPECT_EQ(vc->realtimeTF->text(), "100.0");
    EXPECT_EQ(vc->realpenTF->text(), "2");
    EXPECT_EQ(vc->posTF->text(), "2");
    EXPECT_EQ(vc->penTFs[0]->text(), "0");
    EXPECT_EQ(vc->penTFs[1]->text(), "2");
    EXPECT_EQ(vc->penTFs[2]->text(), "");  // never the previous run's value
    EXPECT_EQ(vc->commentperSecTF->text(), "s1 1");
    EXPECT_FALSE(vc->saveB->isEnabled());
    // Lets pending paint and style events run before the buttons are looked at.
    QApplication::processEvents();
    // Reads a pixel of the painted button near its corner, away from the text, so the test checks
    // the colour a user sees and not just a property that was set.
    const auto colourOf = [&](int row) {
        QPushButton* b = runButton(vc, row);
        return b->grab().toImage().pixelColor(3, 3);
    };
    EXPECT_EQ(colourOf(1), QColor(200, 200, 250));
    EXPECT_NE(colourOf(0), QColor(200, 200, 250));
    // Choosing a third run must take the highlight off the second one as well as put it on the new
    // one.
    runButton(vc, 2)->click();
    QApplication::processEvents();
    EXPECT_NE(colourOf(1), QColor(200, 200, 250));
    EXPECT_EQ(colourOf(2), QColor(200, 200, 250));
    EXPECT_EQ(vc->realtimeTF->text(), "97.32");
}

// Tags are kept exactly as typed: the leading space stays and "fast" may appear twice, while an
// empty field adds nothing. The button's action and the field's own action both add.
TEST_F(ReportEditorScreen, TagsAreAddedAsTypedAndRemovedBySelection) {
    reportmodifier* vc = openRecord(analysisRecord());
    vc->tagsTF->setText(QStringLiteral(" gate 5"));
    vc->addA();
    vc->tagsTF->setText(QString());
    vc->addA();
    vc->tagsTF->setText(QStringLiteral("fast"));
    vc->tagTFA();
    vc->tagsTF->setText(QStringLiteral("fast"));
    vc->tagTFA();
    EXPECT_EQ(vc->reportState().tags, (std::vector<std::string>{"wet", "cold", " gate 5", "fast", "fast"}));
    EXPECT_EQ(vc->tagsTV->rowCount(), 5);
    EXPECT_TRUE(vc->tagsTF->text().isEmpty());
    EXPECT_EQ(vc->addB->text(), "Add");
    // Selecting a tag turns the same button from Add to Remove. Removal goes by row, and
    // afterwards the selection is cleared and the button adds again.
    vc->tagsTV->selectRow(1);
    EXPECT_EQ(vc->addB->text(), "Remove");
    EXPECT_EQ(vc->reportState().selectedtag, 1);
    vc->addB->click();
    EXPECT_EQ(vc->reportState().tags, (std::vector<std::string>{"wet", " gate 5", "fast", "fast"}));
    EXPECT_EQ(vc->addB->text(), "Add");
    EXPECT_EQ(vc->reportState().selectedtag, -1);
    EXPECT_TRUE(vc->hasUnexportedChanges());
}

TEST_F(ReportEditorScreen, TheSectionPopUpPicksTheCommentShown) {
    reportmodifier* vc = openRecord(analysisRecord());
    // Before any run is chosen only the section changes.
    vc->commentperSecTF->setText(QStringLiteral("typed"));
    // Both the pop-up's index and its handler are set here; index 3 is Run, which is section 11.
    // With no run chosen there is nothing to show or store, so the typed text stays.
    vc->commentperSecPUP->setCurrentIndex(3);
    vc->commentperSecPUBA(3);
    EXPECT_EQ(vc->reportState().curcommentSec, 11);
    EXPECT_EQ(vc->commentperSecTF->text(), "typed");
    vc->commentperSecPUBA(2);
    EXPECT_EQ(vc->reportState().curcommentSec, 3);
    // The section picked before a run was chosen still counts, so the run opens with its third
    // comment and not its first.
    runButton(vc, 1)->click();
    EXPECT_EQ(vc->commentperSecTF->text(), "s3 1");
    // An edited comment stays with its run and section when the section changes.
    vc->commentperSecTF->setText(QStringLiteral("late on gate 7"));
    // The handler has to store the text under the old section before it shows the new one. Here it
    // goes to index 2 of run 1 without Save being used; in the other order the edit would be lost.
    vc->commentperSecPUBA(3);
    EXPECT_EQ(vc->commentperSecTF->text(), "run 1");
    EXPECT_EQ(vc->reportState().toexport->athletes[1].sectioninfo.comments[2], "late on gate 7");
    vc->commentperSecPUBA(2);
    EXPECT_EQ(vc->commentperSecTF->text(), "late on gate 7");
    EXPECT_TRUE(vc->hasUnexportedChanges());
}

TEST_F(ReportEditorScreen, TheVideoBoxOpensAPlayerWindowPerChoice) {
    splittakerdata031 record = analysisRecord();
    // In a Training session the video names come from athlete and phase, which gives
    // Boat7_RH2_S1.MOV and Ben_RH1_S1.MOV beside the report. Only Ben's file is made, so one
    // window succeeds and the other fails.
    record.info.session = "Training";
    record.athletes[0].names = {"Boat7"};
    record.athletes[0].phase = "H2";
    gt::test::VideoSpec bens;
    bens.name = "Ben_RH1_S1.MOV";
    bens.seconds = 1;
    ASSERT_FALSE(gt::test::makeVideo(dir(), bens).empty());
    reportmodifier* vc = openRecord(record);
    runButton(vc, 0)->click();
    EXPECT_TRUE(players().empty());
    // The box is read when a run is chosen: the click before this one opened no window, and each
    // of the two after it opens its own.
    vc->openvideoB->setChecked(true);
    runButton(vc, 0)->click();
    runButton(vc, 1)->click();
    auto shown = players();
    ASSERT_EQ(shown.size(), 2u);
#pragma GCC diagnostic push
    // GCC 12 takes the inlined release of this initializer-list vector for a free of a pointer
    // into another object (a false positive of its -Wfree-nonheap-object; GCC 13 is silent).
#pragma GCC diagnostic ignored "-Wfree-nonheap-object"
    std::vector<QString> paths{shown[0]->videoPath(), shown[1]->videoPath()};
#pragma GCC diagnostic pop
    // Sorting gives a fixed order, with "Ben" before "Boat7", whichever window is listed first.
    std::sort(paths.begin(), paths.end());
    EXPECT_EQ(paths[0], QString::fromStdString((dir() / "Ben_RH1_S1.MOV").string()));
    EXPECT_EQ(paths[1], QString::fromStdString((dir() / "Boat7_RH2_S1.MOV").string()));
    EXPECT_FALSE(shown[0]->player()->isPlaying());

    // Each window reads its file off the screen's thread and then shows its first frame, or says
    // why it has none (Ben's video is there, Boat7's is not).
    for (RunPlayerScene* scene : shown)
        EXPECT_TRUE(scene->player()->isOpening()) << "the open held the screen's thread";
    // The wait keeps the event loop running so that each open can finish, and hangMs bounds it.
    // Failing here ends the test, since the checks below need finished players.
    for (RunPlayerScene* scene : shown)
        ASSERT_TRUE(QTest::qWaitFor([&] { return !scene->player()->isBusy(); }, gt::test::hangMs));
    for (RunPlayerScene* scene : shown) {
        const bool ben = scene->videoPath().endsWith(QStringLiteral("Ben_RH1_S1.MOV"));
        EXPECT_EQ(scene->player()->hasItem(), ben) << scene->videoPath().toStdString();
        EXPECT_EQ(scene->player()->currentFrame().image.isNull(), !ben);
        const QString told = QStringLiteral("The video could not be opened: ");
        if (ben) {
            EXPECT_TRUE(scene->message().isEmpty()) << scene->message().toStdString();
        } else {
            EXPECT_TRUE(scene->message().startsWith(told)) << scene->message().toStdString();
            // The message must be longer than its fixed beginning, which means that a reason was
            // added.
            EXPECT_GT(scene->message().size(), told.size()) << "the reason follows";
        }
    }
}

TEST_F(ReportEditorScreen, SaveMarksEveryWrongPenaltyBeforeTheOneAlert) {
    reportmodifier* vc = openRecord(analysisRecord());
    runButton(vc, 0)->click();
    // The three fields give one odd value, one that is not a number and one good value, so the
    // test shows that marking goes on past the first fault while the alert comes once.
    type(vc->penTFs[0], "3");
    EXPECT_TRUE(vc->saveB->isEnabled());
    type(vc->penTFs[1], "x");
    type(vc->penTFs[2], "2");
    vc->saveA();
    ASSERT_EQ(dialogs->alerts.size(), 1u);
    EXPECT_EQ(dialogs->alerts[0].message, "Careful!");
    EXPECT_EQ(dialogs->alerts[0].informativeText, "Introduce a proper penalty value");
    EXPECT_EQ(base(vc->penTFs[0]), report::markColour(report::FieldMark::Odd));
    EXPECT_EQ(base(vc->penTFs[1]), report::markColour(report::FieldMark::NotWhole));
    EXPECT_EQ(base(vc->penTFs[2]), QColor(255, 255, 255));
    EXPECT_TRUE(vc->saveB->isEnabled());
    // A failed check leaves the record alone, and Save stays enabled so that the coach can correct
    // the fields and try again.
    EXPECT_EQ(vc->reportState().toexport->athletes[0].sectioninfo.pens[0], 2);  // nothing stored

    type(vc->penTFs[0], "2");
    type(vc->penTFs[1], "50");
    // The penalties are right now, so the check gets as far as the phase. The marks are drawn
    // afresh on each Save, which is why the second penalty field is white again.
    type(vc->phaseTF, "h1");
    vc->saveA();
    ASSERT_EQ(dialogs->alerts.size(), 2u);
    EXPECT_EQ(dialogs->alerts[1].informativeText, "Phase must be written as H1, H2, SF or FL");
    EXPECT_EQ(base(vc->phaseTF), report::markColour(report::FieldMark::Wrong));
    EXPECT_EQ(base(vc->penTFs[1]), QColor(255, 255, 255));

    type(vc->phaseTF, "SF");
    type(vc->realtimeTF, "1e2");
    type(vc->realpenTF, "51");
    vc->saveA();
    EXPECT_EQ(dialogs->alerts.back().informativeText, "Real penalty must be an even number");
    EXPECT_EQ(base(vc->realpenTF), report::markColour(report::FieldMark::Odd));
    EXPECT_EQ(base(vc->phaseTF), QColor(255, 255, 255));

    type(vc->realpenTF, "54");
    type(vc->posTF, "+3");
    // The alerts so far are counted so that the next line can show that a successful Save adds
    // none.
    const std::size_t alerts = dialogs->alerts.size();
    vc->saveA();
    EXPECT_EQ(dialogs->alerts.size(), alerts);
    EXPECT_FALSE(vc->saveB->isEnabled());
    // The totals follow from the stored penalties: 2 + 50 + 2 = 54, with one fifty and two
    // touches. The places after the third split stay 0.
    const athletedata031& run = vc->reportState().toexport->athletes[0];
    EXPECT_EQ(run.sectioninfo.pens, (std::vector<std::int64_t>{2, 50, 2, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(run.phase, "SF");
    EXPECT_EQ(run.sectioninfo.realtime, 100.0);
    EXPECT_EQ(run.sectioninfo.realpen, 54);
    EXPECT_EQ(run.pos, 3);
    EXPECT_EQ(run.sectioninfo.totalpen, 54);
    EXPECT_EQ(run.totalfifties, 1);
    EXPECT_EQ(run.totaltouches, 2);
    EXPECT_TRUE(vc->hasUnexportedChanges());
}

// The round trip: every checked edit reaches the file, and nothing else in it changes.
TEST_F(ReportEditorScreen, ExportWritesTheEditsAndKeepsEverythingElse) {
    const splittakerdata031 original = analysisRecord();
    reportmodifier* vc = openRecord(original);
    runButton(vc, 2)->click();
    type(vc->penTFs[1], "50");
    type(vc->realtimeTF, "96.5");
    type(vc->posTF, "1");
    // A comment set in its field is part of what Save stores; it ends up at index 0 because
    // section 1 is the one shown.
    vc->commentperSecTF->setText(QStringLiteral("clean"));
    vc->saveA();
    ASSERT_TRUE(dialogs->alerts.empty());
    // The header fields and tags need no Save of their own; Export reads them directly.
    vc->locationTF->setText(QStringLiteral("Pau"));
    vc->commentsTV->setPlainText(QStringLiteral("Fast water\nrain later"));
    vc->tagsTF->setText(QStringLiteral("final"));
    vc->addA();
    ASSERT_TRUE(vc->exportA());
    EXPECT_FALSE(vc->hasUnexportedChanges());

    auto back = readAnalysisFile(file("session.gkx"));
    ASSERT_TRUE(back);
    EXPECT_TRUE(decodeDocument<splittakerdata031>(readFile(file("session.gkx"))));
    splittakerdata031 expected = original;
    expected.info.place = "Pau";
    expected.info.comments = "Fast water\nrain later";
    expected.info.tags = {"wet", "cold", "final"};
    // The derived values must follow the edit: the new 50 and the run's other penalties of 2 make
    // 52, one fifty and one touch, and 96.5 - 89.75 gives a sprint time of 6.75.
    athletedata031& run = expected.athletes[2];
    run.sectioninfo.pens[1] = 50;
    run.sectioninfo.realtime = 96.5;
    run.pos = 1;
    run.sectioninfo.comments[0] = "clean";
    run.sectioninfo.totalpen = 52;
    run.totalfifties = 1;
    run.totaltouches = 1;
    run.sectioninfo.sprinttime = 6.75;
    EXPECT_GT(back->info.lastSavedDate, original.info.lastSavedDate);
    // The time of saving depends on the clock, so it is only checked to be later and then copied,
    // which lets the rest be compared exactly.
    expected.info.lastSavedDate = back->info.lastSavedDate;
    EXPECT_EQ(back->info.date, original.info.date);  // the picker was not touched
    EXPECT_TRUE(sameRecord(*back, expected));

    // The date goes in only when the coach changed it.
    vc->dateDP->setDateTime(vc->dateDP->dateTime().addDays(1));
    EXPECT_TRUE(vc->hasUnexportedChanges());
    ASSERT_TRUE(vc->exportA());
    auto moved = readAnalysisFile(file("session.gkx"));
    ASSERT_TRUE(moved);
    EXPECT_NEAR(moved->info.date, original.info.date + 86400, 0.001);
}

TEST_F(ReportEditorScreen, AnExportThatCannotWriteSaysSoAndLeavesTheBytes) {
    // The name is 249 bytes long, so the report can be opened, but a longer temporary name beside
    // it no longer fits the usual 255.
    const std::string name = std::string(245, 's') + ".gkx";
    reportmodifier* vc = openRecord(analysisRecord(), name);
    const std::string bytes = readFile(file(name));
    vc->locationTF->setText(QStringLiteral("Pau"));
    EXPECT_FALSE(vc->exportA());
    ASSERT_EQ(dialogs->alerts.size(), 1u);
    EXPECT_EQ(dialogs->alerts[0].message, "The report could not be saved.");
    EXPECT_FALSE(dialogs->alerts[0].informativeText.isEmpty());
    EXPECT_EQ(readFile(file(name)), bytes);
    // The edited header reaches the record in memory only after a successful write. The field
    // still shows the edit, so the report counts as changed and the export can be repeated.
    EXPECT_EQ(vc->reportState().toexport->info.place, "Tacen");
    EXPECT_TRUE(vc->hasUnexportedChanges());
}

// An answer is the index of a button in the alert: 0 for Export, 1 for Don't Export and 2 for
// Cancel. Cancel makes close() return false, and only Export changes the file.
TEST_F(ReportEditorScreen, ClosingWithChangesAsksWhetherToExport) {
    struct Case {
        int answer;
        bool closed;
        bool written;
    } cases[] = {{0, true, true}, {1, true, false}, {2, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        dialogs->alerts.clear();
        // Writes the report anew in each round, so the "Europeans" exported in the first one
        // cannot make a later one pass.
        reportmodifier* vc = openRecord(analysisRecord());
        vc->eventTF->setText(QStringLiteral("Europeans"));
        dialogs->answerAlert(c.answer);
        EXPECT_EQ(vc->close(), c.closed);
        ASSERT_EQ(dialogs->alerts.size(), 1u);
        EXPECT_EQ(dialogs->alerts[0].message, "Export the changes before closing?");
        EXPECT_EQ(dialogs->alerts[0].buttons, (QStringList{"Export", "Don't Export", "Cancel"}));
        auto back = readAnalysisFile(file("session.gkx"));
        ASSERT_TRUE(back);
        EXPECT_EQ(back->info.event, c.written ? "Europeans" : "World Cup");
    }
}

// Import of another report over edits not exported asks the close question first: Cancel keeps
// the report and its edits (no panel), Don't Export opens the other, Export writes the edits and
// then opens the other; an export that cannot write keeps the old report open.
TEST_F(ReportEditorScreen, ImportOverUnexportedEditsAsksFirst) {
    // The values are button positions in the alert, so they must keep the order of its buttons.
    enum { Export = 0, DontExport = 1, Cancel = 2 };
    struct Case {
        const char* name;
        int answer;
        bool unwritable;
        bool opensOther;
        bool written;
    } cases[] = {
        {"cancel", Cancel, false, false, false},
        {"don't export", DontExport, false, true, false},
        {"export", Export, false, true, true},
        {"export that fails", Export, true, false, false},
    };
    splittakerdata031 other = analysisRecord();
    other.info.event = "Europa Cup";
    writeAnalysis(file("other.gkx"), other);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        dialogs->alerts.clear();
        // The long name makes the export fail, which must have the same effect as Cancel: no panel
        // opens and the edits stay.
        const std::string name = c.unwritable ? std::string(245, 's') + ".gkx" : "session.gkx";
        reportmodifier* vc = openRecord(analysisRecord(), name);
        // The list of panels is not cleared between rounds, so each case compares with the count
        // taken before its import.
        const std::size_t panels = dialogs->openPanels.size();
        vc->eventTF->setText(QStringLiteral("Europeans"));
        dialogs->answerAlert(c.answer);
        // A file is queued only for the cases that get as far as the panel.
        if (c.opensOther) dialogs->answerOpenPanel({QString::fromStdString(file("other.gkx").string())});
        vc->importA();
        // The number of alerts is left open because a failed export raises one of its own after
        // the question. The question has to come first.
        ASSERT_FALSE(dialogs->alerts.empty());
        EXPECT_EQ(dialogs->alerts[0].message, "Export the changes before closing?");
        EXPECT_EQ(dialogs->openPanels.size(), panels + (c.opensOther ? 1 : 0))
            << "the panel comes after the answer";
        EXPECT_EQ(vc->reportState().choosenFile.filename(), c.opensOther ? "other.gkx" : name);
        if (!c.opensOther) {
            EXPECT_EQ(vc->eventTF->text(), "Europeans") << "the edit stays";
            EXPECT_TRUE(vc->hasUnsavedChanges());
        } else {
            EXPECT_EQ(vc->eventTF->text(), "Europa Cup");
            EXPECT_FALSE(vc->hasUnsavedChanges());
        }
        if (!c.unwritable) {
            auto back = readAnalysisFile(file(name));
            ASSERT_TRUE(back);
            EXPECT_EQ(back->info.event, c.written ? "Europeans" : "World Cup");
        }
        // Removes the report so that each case begins without files left by the one before;
        // other.gkx stays, as the cases share it.
        std::filesystem::remove(file(name));
    }
}

TEST_F(ReportEditorScreen, ExportingFromTheCloseQuestionSavesTheTypedRunFirst) {
    reportmodifier* vc = openRecord(analysisRecord());
    runButton(vc, 0)->click();
    // The position is typed but Save is not used. The export has to take in the pending run fields
    // first, or the file would get the old position.
    type(vc->posTF, "9");
    EXPECT_TRUE(vc->hasUnexportedChanges());
    dialogs->answerAlert(0);
    EXPECT_TRUE(vc->close());
    auto back = readAnalysisFile(file("session.gkx"));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->athletes[0].pos, 9);
}

// Each open reads into a fresh state: a second report replaces the first, a failed or cancelled
// open changes nothing.
TEST_F(ReportEditorScreen, AnotherOpenReplacesTheReportOnlyWhenItSucceeds) {
    reportmodifier* vc = openRecord(analysisRecord());
    runButton(vc, 1)->click();

    GkwSpec broken;
    // Puts a text at position 25 of the archive's root so that decoding fails there. The alert is
    // expected to name that position.
    broken.tweak = [](KeyedArchiveBuilder& b, std::vector<Uid>& root) { root[25] = b.text("95.5"); };
    writeFile(file("broken.gkw"), gkwBytes(broken));
    dialogs->answerOpenPanel({QString::fromStdString(file("broken.gkw").string())});
    vc->importA();
    ASSERT_EQ(dialogs->alerts.size(), 1u);
    EXPECT_EQ(dialogs->alerts[0].message, "The report could not be opened.");
    EXPECT_TRUE(dialogs->alerts[0].informativeText.contains("position 25"))
        << dialogs->alerts[0].informativeText.toStdString();
    EXPECT_EQ(dialogs->openPanels.at(0).extensions, (QStringList{"gkw", "gkp", "gke"}));
    dialogs->cancelOpenPanel();
    vc->importA();
    // After one failed and one cancelled import the report, the chosen run, the split fields and
    // the pop-up must all be as before, so a new report may be taken over only once it has been
    // read completely.
    EXPECT_TRUE(vc->reportState().toexport);
    EXPECT_EQ(vc->reportState().selectedrow, 1);
    EXPECT_EQ(vc->athletesTV->rowCount(), 3);
    EXPECT_EQ(vc->penTFs.size(), 3u);
    EXPECT_EQ(vc->commentperSecPUP->count(), 4);

    splittakerdata031 second = analysisRecord(2);
    second.info.totalsplits = 2;
    second.info.place = "Pau";
    writeAnalysis(file("second.gkx"), second);
    // The interface is called on the same editor, since handOver() would build a new one and hide
    // what is left over from the first report.
    static_cast<ReportFileTarget*>(vc)->openReportFromBrowser(fileUrlOf(file("second.gkx")));
    EXPECT_EQ(vc->reportState().selectedrow, -1);
    EXPECT_EQ(vc->athletesTV->rowCount(), 2);
    EXPECT_EQ(vc->penTFs.size(), 2u);
    // The first report had a third penalty field. It must be gone from the editor's children as
    // soon as the open returns, not just hidden, so that a lookup by name cannot find it.
    EXPECT_EQ(vc->findChildren<QLineEdit*>(QStringLiteral("penTF3")).size(), 0);
    EXPECT_EQ(items(vc->commentperSecPUP), (QStringList{"S1", "S2", "Run"}));
    EXPECT_EQ(vc->locationTF->text(), "Pau");
    EXPECT_TRUE(vc->selectedAthleteL->text().isEmpty());
}

TEST_F(ReportEditorScreen, ARaceArchiveFillsTheColumnsAndShowsItsDateAndComment) {
    reportmodifier* vc = make();
    // Taken before the import, because the shorter archive brings no date and the picker must then
    // keep the value it had.
    const QDateTime created = vc->dateDP->dateTime();
    GkwSpec short39;
    short39.rootSize = 39;
    writeFile(file("r39.gkw"), gkwBytes(short39));
    dialogs->answerOpenPanel({QString::fromStdString(file("r39.gkw").string())});
    vc->importA();
    EXPECT_TRUE(dialogs->alerts.empty());
    // The archive's contents go into columns, not into a report with runs, so the table and the
    // split fields stay empty.
    EXPECT_EQ(vc->reportState().columns.splits.size(), 3u);
    EXPECT_EQ(vc->athletesTV->rowCount(), 0);
    EXPECT_TRUE(vc->penTFs.empty());
    EXPECT_EQ(vc->dateDP->dateTime(), created);
    EXPECT_TRUE(vc->commentsTV->toPlainText().isEmpty());

    // The default archive does bring a date and comments, and importing it into the same editor
    // must now replace both. Export stays off and there is nothing to ask about on closing.
    writeFile(file("r42.gkw"), gkwBytes({}));
    dialogs->answerOpenPanel({QString::fromStdString(file("r42.gkw").string())});
    vc->importA();
    EXPECT_EQ(vc->commentsTV->toPlainText(), "Windy\n\nfast water");
    EXPECT_EQ(vc->dateDP->dateTime().toMSecsSinceEpoch(), 978307200000 + 700000000000);
    EXPECT_EQ(vc->athletesTV->rowCount(), 0);
    EXPECT_EQ(vc->commentperSecPUP->count(), 0);
    EXPECT_FALSE(vc->exportB->isEnabled());
    EXPECT_FALSE(vc->hasUnexportedChanges());
}

TEST_F(ReportEditorScreen, TheIKeyPrintsTheCommentLinesUnlessAFieldTakesIt) {
    splittakerdata031 record = analysisRecord();
    record.info.comments = "first\n\nsecond";
    reportmodifier* vc = openRecord(record);
    // Keyboard focus needs an active window, so this has to come before the key presses.
    QApplication::setActiveWindow(vc);
    {
        LogCapture console;
        // The table has no use for the key, so it reaches the editor, which prints the comment
        // line by line and leaves out the empty line in the middle.
        vc->athletesTV->setFocus();
        QTest::keyClick(vc->athletesTV, Qt::Key_I);
        EXPECT_TRUE(console.contains("first"));
        EXPECT_TRUE(console.contains("second"));
        const auto lines = console.lines();
        EXPECT_EQ(std::count(lines.begin(), lines.end(), ""), 0);
    }
    {
        LogCapture console;
        vc->locationTF->setFocus();
        // The word starts with the very key that prints. With the focus in a field it must be
        // taken as text, so it is appended to "Tacen" and nothing is printed.
        QTest::keyClicks(vc->locationTF, QStringLiteral("Ivrea"));
        EXPECT_EQ(vc->locationTF->text(), "TacenIvrea");
        EXPECT_FALSE(console.contains("first"));
    }
}

// The failures a coach meets: odd file names, a file the editor cannot read, an older file on a
// place where it cannot be rewritten.
TEST_F(ReportEditorScreen, OddNamesOpenAndExportInPlace) {
    // The first name has spaces, letters outside ASCII and a "#", which would begin a fragment in
    // a URL if it were not escaped. The second has a lone byte 0xE9, which is not valid UTF-8, so
    // the path must pass through the file URL byte for byte.
    for (const std::string& name : {std::string("Čiž 1 – ü #2.gkx"), std::string("caf\xe9 latin1.gkx")}) {
        SCOPED_TRACE(name);
        dialogs->alerts.clear();
        reportmodifier* vc = openRecord(analysisRecord(), name);
        ASSERT_EQ(vc->athletesTV->rowCount(), 3);
        vc->catTF->setText(QStringLiteral("C1W"));
        ASSERT_TRUE(vc->exportA());
        auto back = readAnalysisFile(file(name));
        ASSERT_TRUE(back);
        EXPECT_EQ(back->info.category, "C1W");
        EXPECT_TRUE(dialogs->alerts.empty());
    }
}

TEST_F(ReportEditorScreen, AHandOverThatCannotBeReadSaysWhyAndShowsNothing) {
    // A folder with a report's extension exists but cannot be read as a file, whatever rights the
    // test runs with.
    std::filesystem::create_directory(file("folder.gkx"));
    reportmodifier* vc = handOver(file("folder.gkx"));
    ASSERT_EQ(dialogs->alerts.size(), 1u);
    EXPECT_EQ(dialogs->alerts[0].message, "The report could not be opened.");
    EXPECT_TRUE(dialogs->alerts[0].informativeText.startsWith("folder.gkx: "));
    // The failed open must leave no half-filled editor behind: no record, no rows and no split
    // fields.
    EXPECT_FALSE(vc->reportState().toexport);
    EXPECT_EQ(vc->athletesTV->rowCount(), 0);
    EXPECT_TRUE(vc->penTFs.empty());
}

TEST_F(ReportEditorScreen, AnOlderFileThatCannotBeRewrittenOpensAndSaysSo) {
    splittakerdata013 old = full<splittakerdata013>();
    old.info.totalsplits = 2;
    // No room for the writer's temporary name beside it: the upgrade cannot be written back.
    const std::string name = std::string(245, 'o') + ".gkx";
    writeFile(file(name), encoded(old));
    const std::string bytes = readFile(file(name));
    reportmodifier* vc = handOver(file(name));
    ASSERT_EQ(dialogs->alerts.size(), 1u);
    // The open still succeeds with the upgraded record in memory. The alert tells the coach about
    // the older file, whose bytes stay as they were.
    EXPECT_EQ(dialogs->alerts[0].message, "Opened from an older file");
    EXPECT_EQ(readFile(file(name)), bytes);
    EXPECT_EQ(vc->athletesTV->rowCount(), 1);
    EXPECT_EQ(vc->penTFs.size(), 2u);
}

TEST_F(ReportEditorScreen, ADateNoPickerHoldsIsKeptUnlessChanged) {
    splittakerdata031 record = analysisRecord();
    // No date picker can represent this value, so whatever it displays is not the record's date.
    // The export must write back the number from the record, which is why the comparison is exact.
    record.info.date = 1e300;
    reportmodifier* vc = openRecord(record);
    vc->eventTF->setText(QStringLiteral("Cup"));
    ASSERT_TRUE(vc->exportA());
    auto back = readAnalysisFile(file("session.gkx"));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->info.date, 1e300);
    EXPECT_EQ(back->info.event, "Cup");
}

TEST_F(ReportEditorScreen, TheMenuAndTheBrowserFindTheEditor) {
    EXPECT_TRUE(isControllerRegistered(QStringLiteral("reportModifier")));
    auto made = instantiateController(QStringLiteral("reportModifier"));
    ASSERT_NE(made, nullptr);
    // Whoever opens reports gets the editor by name and then asks for this interface, so both the
    // registered name and the cast have to hold.
    EXPECT_NE(qobject_cast<ReportFileTarget*>(made.get()), nullptr);
    EXPECT_FALSE(isControllerRegistered(QStringLiteral("normalplayer")));
}

}  // namespace
}  // namespace gt
