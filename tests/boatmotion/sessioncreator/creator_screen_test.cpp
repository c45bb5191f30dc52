// The session creator's screen: set-up, loading, marks, keys, chart, drops and the report.
#include <QCheckBox>
#include <QLabel>
#include <QWheelEvent>

#include "creator_screen_fixture.h"
#include "support/waits.h"

namespace {

using namespace gt;
using namespace gt::test;
namespace fs = std::filesystem;

using CreatorSetUp = CreatorScreen;

TEST_F(CreatorSetUp, SeriesButtonsOptionsAndPopUps) {
    const auto& buttons = vc->bmButtonsV->buttons();
    ASSERT_EQ(buttons.size(), 9u);
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(buttons[static_cast<std::size_t>(i)]->text(), boatmotion::creatorSeriesTitles()[i]);
        // Only button 1 starts switched on, in state 1, which is why a freshly loaded recording
        // shows a single series on the left axis.
        EXPECT_EQ(vc->bmButtonsV->state(i), i == 1 ? 1 : 0);
    }
    EXPECT_EQ(vc->bmButtonsV->colorOf(1, 1), QColor(139, 194, 255));
    // In a bar 300 wide: four in the top row, the fifth 30 lower at x 0 (bottom-left frames).
    vc->bmButtonsV->resize(300, 90);
    vc->bmButtonsV->relayout();
    auto bottomLeft = [&](int i) {
        const QRect g = buttons[static_cast<std::size_t>(i)]->geometry();
        // Qt counts y downwards and QRect::bottom() is y + height - 1, hence the extra 1. In a bar
        // 90 high, a button 25 high at y 0 has its bottom at 24 and gives 90 - 24 - 1 = 65.
        return QPoint(g.x(), vc->bmButtonsV->height() - g.bottom() - 1);
    };
    EXPECT_EQ(bottomLeft(0), QPoint(0, 65));
    EXPECT_EQ(bottomLeft(1), QPoint(65, 65));
    EXPECT_EQ(bottomLeft(3), QPoint(195, 65));
    // Buttons are 60 wide and start 65 apart, so a fifth in the top row would run from 260 to 320,
    // past the width of 300. It wraps to the next row, at 65 - 30 = 35.
    EXPECT_EQ(bottomLeft(4), QPoint(0, 35));
    EXPECT_EQ(buttons[0]->size(), QSize(60, 25));

    ASSERT_EQ(vc->reportToInclude.size(), 15u);
    // Fifteen rows of 25 make 375. The first box sits at the top, 350 above the bottom edge, and
    // the last at 350 - 25 * 14 = 0.
    EXPECT_EQ(vc->reportToIncludeV->height(), 375);
    for (std::size_t i = 0; i < 15; ++i) {
        QCheckBox* box = vc->reportToInclude[i].but;
        EXPECT_TRUE(box->isChecked());
        EXPECT_EQ(vc->reportToIncludeV->height() - box->geometry().bottom() - 1,
                  350 - 25 * static_cast<int>(i));
    }
    EXPECT_EQ(vc->reportToInclude[3].toAddNameN, "Average Impulse [Ns/kg]");
    EXPECT_EQ(vc->prebuiltIntervalsPUB->count(), 7);
    EXPECT_EQ(vc->prebuiltIntervalsPUB->itemText(0), "Lactic capacity 1");
    EXPECT_EQ(vc->reportTypePUB->count(), 3);
    EXPECT_EQ(vc->weightNormalizedPUB->itemText(2), "Both");
    EXPECT_TRUE(vc->reportV->isHidden());
    // The help view is created by the first click on its button, so the pointer has to be tested
    // before use.
    EXPECT_EQ(vc->helpView, nullptr);
}

TEST_F(CreatorSetUp, APrebuiltSessionFillsTheReportFields) {
    // Both options are moved off their initial values first; a preset that reset them would
    // otherwise leave no trace here.
    vc->reportToInclude[0].but->setChecked(false);
    vc->weightNormalizedPUB->setCurrentIndex(2);
    // The index is that of the pop-up's entries, counted from 0, so 6 is the last of the seven.
    vc->applyPrebuiltInterval(6);  // "VO2 max 2"
    EXPECT_EQ(vc->repspersetTF->text(), "0");
    EXPECT_EQ(vc->reportTitleTF->text(), "VO2 max");
    EXPECT_EQ(vc->reportSubtitleTF->text(), "3 min intervals");
    EXPECT_EQ(vc->reportExplanationTextV->toPlainText().split('\n').size(), 3);
    EXPECT_FALSE(vc->reportToInclude[0].but->isChecked());  // the options stay
    EXPECT_EQ(vc->weightNormalizedPUB->currentIndex(), 2);
}

using CreatorLoading = CreatorScreen;

TEST_F(CreatorLoading, ARecordingSetsTheSliderToItsLength) {
    bmrawdata_v5 r = perSecond(600);
    // The samples now start at 100 s instead of kStart, which shows that the slider measures from
    // the first sample. With the last one moved to 700.5, its maximum is 700.5 - 100 = 600.5.
    for (auto& s : r.boatmotion) s.timestamp = s.timestamp - kStart + 100.0;
    r.boatmotion.back().timestamp = 700.5;
    ASSERT_TRUE(load(write(file("r.gkb"), r)));
    ASSERT_TRUE(vc->bmdata);
    EXPECT_DOUBLE_EQ(vc->sliderMaximum(), 600.5);
    EXPECT_DOUBLE_EQ(vc->sliderValue(), 0);
    EXPECT_EQ(vc->nameTF->text(), "Ana");
    EXPECT_EQ(vc->locationTF->text(), "Tacen");
    EXPECT_EQ(vc->fileURL, file("r.gkb"));
    // Chart as loaded: "Y acce" on the left, the cursor at 0, 20 s around it.
    ASSERT_EQ(vc->bmChartV->dataSets().size(), 1u);
    EXPECT_EQ(vc->bmChartV->dataSets()[0].label, "Y acce");
    EXPECT_FALSE(vc->bmChartV->dataSets()[0].rightAxis);
    // The window keeps its full width at the start of the recording: 10 s on either side of a
    // cursor at 0 reaches back to -10, where there are no samples.
    EXPECT_DOUBLE_EQ(vc->bmChartV->xMin(), -10);
    EXPECT_DOUBLE_EQ(vc->bmChartV->xMax(), 10);
    ASSERT_EQ(vc->bmChartV->verticalLines().size(), 1u);
    EXPECT_DOUBLE_EQ(vc->bmChartV->verticalLines()[0].x, 0);
    EXPECT_TRUE(vc->timeL->isVisible());
    // The label shows the sample's own time, 100.0, and not the slider's 0.
    EXPECT_EQ(vc->timeL->text(), boatmotion::clockText(100.0));
}

TEST_F(CreatorLoading, AFileThatIsNoRecordingWarnsAndChangesNothing) {
    // A good recording is loaded first, so there is a file path and a set of samples that the
    // refused file could have overwritten.
    ASSERT_TRUE(load(write(file("good.gkb"), perSecond(60))));
    writeFile(file("x.gkb"), "just some text");
    dialogs->answerAlert(1);  // "Cancel"
    LogCapture log;
    // The load counts as ended although the file is refused, so this assertion passes and the
    // alert tells the outcome.
    ASSERT_TRUE(load(file("x.gkb")));
    ASSERT_EQ(dialogs->alerts.size(), 1u);
    EXPECT_EQ(dialogs->alerts[0].message, "Careful!");
    EXPECT_EQ(dialogs->alerts[0].informativeText,
              "The imported file is not compatible. Be sure you have the latest GK version.");
    EXPECT_EQ(dialogs->alerts[0].buttons, (QStringList{"Check version", "Cancel"}));
    EXPECT_TRUE(log.contains("default"));
    EXPECT_EQ(vc->fileURL, file("good.gkb"));
    EXPECT_EQ(vc->bmdata->boatmotion.size(), 61u);
    EXPECT_EQ(readFile(file("x.gkb")), "just some text");
}

TEST_F(CreatorLoading, ARecordingWithoutSamplesIsRefusedWithAMessage) {
    bmrawdata_v5 empty = perSecond(0);
    // perSecond(0) still makes one sample, so the list is emptied by hand. The document itself can
    // be read, which is why the message differs from the one for a file that is no recording.
    empty.boatmotion.clear();
    ASSERT_TRUE(load(write(file("empty.gkb"), empty)));
    ASSERT_EQ(dialogs->alerts.size(), 1u);
    EXPECT_EQ(dialogs->alerts[0].message, "The recording holds no boat-motion samples.");
    EXPECT_FALSE(vc->bmdata);
}

TEST_F(CreatorLoading, TheLastRequestedRecordingWins) {
    const auto a = write(file("a.gkb"), perSecond(30)), b = write(file("b.gkb"), perSecond(90));
    vc->loadRecording(a);
    // The second request comes without waiting for the first, so two loads can be under way
    // together. Whichever finishes first, only the later request may set the screen; the lengths,
    // 30 s and 90 s, tell them apart.
    vc->loadRecording(b);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !vc->isLoadingRecording(); }, gt::test::hangMs));
    EXPECT_EQ(vc->fileURL, b);
    EXPECT_DOUBLE_EQ(vc->sliderMaximum(), 90);
}

TEST_F(CreatorLoading, ASessionWithoutHeartSamplesSwitchesTheHeartOptionsOff) {
    smartAlldata_v4 s{};
    s.info.name = "K1 test";
    writeFile(file("s.bms"), *encodeDocument(s));
    LogCapture log;
    // Session files are read within the call and its result is returned directly, so no waiting is
    // needed as it is for recordings.
    ASSERT_TRUE(vc->loadSessionFile(file("s.bms")));
    EXPECT_TRUE(log.contains("K1 test"));
    for (int i : {13, 14}) {
        EXPECT_FALSE(vc->reportToInclude[static_cast<std::size_t>(i)].but->isChecked());
        EXPECT_FALSE(vc->reportToInclude[static_cast<std::size_t>(i)].but->isEnabled());
    }
    // Options 13 and 14 are the ones that depend on heart samples; their neighbour 12 marks where
    // the switching off has to stop.
    EXPECT_TRUE(vc->reportToInclude[12].but->isChecked());
    s.heart.push_back({1, 100});
    writeFile(file("h.bms"), *encodeDocument(s));
    ASSERT_TRUE(vc->loadSessionFile(file("h.bms")));
    EXPECT_FALSE(vc->reportToInclude[13].but->isEnabled());  // only the merge switches them on again
    EXPECT_EQ(vc->smbFileURL, file("h.bms"));
    // A file that is no session: the warning, the session kept.
    writeFile(file("bad.bms"), "{\"info\":1}");
    // The text is well-formed JSON, but info is a number where the session has a structure, so
    // decoding fails and the alert takes this answer.
    dialogs->answerAlert(1);
    EXPECT_FALSE(vc->loadSessionFile(file("bad.bms")));
    EXPECT_EQ(dialogs->alerts.back().message, "Careful!");
    EXPECT_EQ(vc->smbFileURL, file("h.bms"));
}

using CreatorMarks = CreatorScreen;

TEST_F(CreatorMarks, MarksAtTheSliderInTimeOrderWithTheirTable) {
    ASSERT_TRUE(load(write(file("r.gkb"), perSecond(600))));
    addMarkAt(10);
    addMarkAt(20);
    // A mark added after the last one gets a title with a space and leaves the others alone. One
    // that lands between existing marks renumbers the whole table, and those titles have no space.
    EXPECT_EQ(markTitles(), (QStringList{"S 1", "S 2"}));
    addMarkAt(15.2);  // the nearest sample is at 15 s
    EXPECT_EQ(markTitles(), (QStringList{"S1", "S2", "S3"}));
    // A button's tag is its row, so it has to follow every renumbering.
    EXPECT_EQ(markTags(), (std::vector<int>{0, 1, 2}));
    // A mark takes the time of its sample, kStart + 15, and not the slider's 15.2, so exact
    // comparison works.
    EXPECT_EQ(vc->segments.timestamps(), (std::vector<double>{kStart + 10, kStart + 15, kStart + 20}));
    // A row runs from its mark to the next one, here 15 - 10 = 5 s. The last mark has no
    // successor, so its length and end stay open.
    EXPECT_EQ(vc->segmentsTV->item(0, 1)->text(), "5.00");
    EXPECT_EQ(vc->segmentsTV->item(0, 2)->text(), "10.00 - 15.00");
    EXPECT_EQ(vc->segmentsTV->item(2, 1)->text(), "-");
    EXPECT_EQ(vc->segmentsTV->item(2, 2)->text(), "20.00 - ??");
    // Orange lines at the marks, after the cursor's black one.
    ASSERT_EQ(vc->bmChartV->verticalLines().size(), 4u);
    EXPECT_DOUBLE_EQ(vc->bmChartV->verticalLines()[1].x, 10);
    EXPECT_EQ(vc->bmChartV->verticalLines()[1].color, QColor(255, 149, 0));
    // A mark's button selects it and moves the cursor there; twice unselects.
    QTest::mouseClick(vc->segmentButton(1), Qt::LeftButton);
    EXPECT_EQ(vc->segments[1].selectionStatus, 1);
    EXPECT_DOUBLE_EQ(vc->sliderValue(), 15);
    EXPECT_TRUE(vc->segmentButton(1)->isChecked());
    // An item without a background of its own has a fully transparent colour; a nonzero alpha
    // therefore shows that the selected row is tinted.
    EXPECT_NE(vc->segmentsTV->item(1, 1)->background().color().alpha(), 0);
    QTest::mouseClick(vc->segmentButton(1), Qt::LeftButton);
    EXPECT_EQ(vc->segments[1].selectionStatus, 0);
}

TEST_F(CreatorMarks, JumpToATypedTime) {
    ASSERT_TRUE(load(write(file("r.gkb"), perSecond(600))));
    vc->jumpToTF->setText("12.5");
    vc->jumpToBA();
    EXPECT_DOUBLE_EQ(vc->sliderValue(), 12.5);
    // The whole text has to be a plain number: a decimal comma, a leading space and a trailing
    // unit are refused. The word nan needs care because common number parsers accept it, and a NaN
    // passes no range comparison. Each refusal empties the field and leaves the slider at 12.5.
    for (const char* bad : {"12,5", " 12.5", "", "abc", "12.5s", "nan"}) {
        SCOPED_TRACE(bad);
        vc->jumpToTF->setText(bad);
        vc->jumpToBA();
        EXPECT_TRUE(vc->jumpToTF->text().isEmpty());
        EXPECT_DOUBLE_EQ(vc->sliderValue(), 12.5);
    }
}

TEST_F(CreatorMarks, CutsKeepTheMarkSampleAndClearTheMarks) {
    ASSERT_TRUE(load(write(file("r.gkb"), perSecond(600))));
    addMarkAt(100);
    addMarkAt(200);
    QTest::mouseClick(vc->deleteBeforeB, Qt::LeftButton);
    // With two marks set, the cut before goes by the first one, and the sample at that mark stays
    // as the new start. The slider's maximum drops from 600 to 600 - 100 = 500.
    EXPECT_EQ(vc->bmdata->boatmotion.front().timestamp, kStart + 100);
    EXPECT_TRUE(vc->segments.empty());
    EXPECT_EQ(vc->segmentsTV->rowCount(), 0);
    EXPECT_DOUBLE_EQ(vc->sliderMaximum(), 500);
    // The slider's zero is now kStart + 100, so 50 means kStart + 150. Cutting after that mark
    // leaves the samples from 100 to 150 inclusive, which is 51.
    addMarkAt(50);  // 150 s into the recording as loaded
    QTest::mouseClick(vc->deleteAfterB, Qt::LeftButton);
    EXPECT_EQ(vc->bmdata->boatmotion.back().timestamp, kStart + 150);
    EXPECT_EQ(vc->bmdata->boatmotion.size(), 51u);
    // Without marks a cut does nothing.
    QTest::mouseClick(vc->deleteAfterB, Qt::LeftButton);
    EXPECT_EQ(vc->bmdata->boatmotion.size(), 51u);
}

// Auto detect over the coach's marks asks first: Cancel keeps them, Replace puts the detected
// ones in their place; a detection that finds no interval leaves the marks and says so.
TEST_F(CreatorMarks, AutoDetectOverMarksAsksAndKeepsThemWhenItFindsNothing) {
    const TwoIntervals two = twoIntervals();
    ASSERT_TRUE(load(write(file("two.gkb"), two.recording)));
    // Two detected intervals also give four marks, a start and an end each, so the count alone
    // cannot tell old marks from new; the timestamps can.
    for (double t : {10.0, 20.0, 30.0, 40.0}) addMarkAt(t);
    const std::vector<double> placed = vc->segments.timestamps();
    dialogs->answerAlert(1);  // Cancel
    QTest::mouseClick(vc->autodetectB, Qt::LeftButton);
    ASSERT_EQ(dialogs->alerts.size(), 1u);
    EXPECT_EQ(dialogs->alerts[0].message, "Replace the 4 marks?");
    EXPECT_EQ(dialogs->alerts[0].buttons, (QStringList{"Replace", "Cancel"}));
    EXPECT_EQ(vc->segments.timestamps(), placed);

    dialogs->answerAlert(0);  // Replace
    QTest::mouseClick(vc->autodetectB, Qt::LeftButton);
    ASSERT_EQ(dialogs->alerts.size(), 2u);
    ASSERT_EQ(vc->segments.size(), 4u);
    EXPECT_EQ(vc->segments[0].timestamp, two.recording.boatmotion[two.firstStart].timestamp);
    // The end index is the number of samples before the cool-down was added, so it names the first
    // easy sample after the last stroke, not the last sample of the stroke.
    EXPECT_EQ(vc->segments[3].timestamp, two.recording.boatmotion[two.secondEnd].timestamp);

    // Easy paddling only (the marks stay over a load): nothing plausible is found, and the
    // marks stay.
    ASSERT_TRUE(load(write(file("easy.gkb"), perSecond(600))));
    // Marks outlive a load, so the four detected in the previous recording are still there and
    // detection has to ask about them again.
    const std::vector<double> kept = vc->segments.timestamps();
    ASSERT_EQ(kept.size(), 4u);
    // Replace is agreed to before the detection is known to find nothing, so the old marks may be
    // dropped only once there are new ones to take their place.
    dialogs->answerAlert(0);  // Replace
    QTest::mouseClick(vc->autodetectB, Qt::LeftButton);
    ASSERT_GE(dialogs->alerts.size(), 2u);
    EXPECT_EQ(dialogs->alerts.back().message, "No interval was found.");
    EXPECT_EQ(vc->segments.timestamps(), kept);
}

TEST_F(CreatorMarks, WithoutARecordingNothingHappens) {
    // The buttons can be pressed and the step called before anything is loaded, so each action has
    // to check for a recording first. These return silently, while Ctrl+S answers with an alert.
    QTest::mouseClick(vc->addSegmentB, Qt::LeftButton);
    QTest::mouseClick(vc->autodetectB, Qt::LeftButton);
    QTest::mouseClick(vc->deleteBeforeB, Qt::LeftButton);
    vc->jumpOneStep(10);
    EXPECT_TRUE(vc->segments.empty());
    EXPECT_TRUE(vc->bmChartV->dataSets().empty());
    EXPECT_TRUE(dialogs->alerts.empty());
}

using CreatorKeys = CreatorScreen;

TEST_F(CreatorKeys, DeleteRemovesTheSelectedMarksAndRenumbers) {
    ASSERT_TRUE(load(write(file("r.gkb"), perSecond(600))));
    for (double t : {10.0, 20.0, 30.0, 40.0}) addMarkAt(t);
    QTest::mouseClick(vc->segmentButton(0), Qt::LeftButton);
    // The selected marks, 0 and 2, are not neighbours. Once mark 0 is gone, index 2 names the mark
    // at 40 s instead of the one at 30 s, so removal has to allow for the shift; the marks at 20
    // and 40 must remain.
    QTest::mouseClick(vc->segmentButton(2), Qt::LeftButton);
    key(Qt::Key_Delete);
    EXPECT_EQ(markTitles(), (QStringList{"S1", "S2"}));
    EXPECT_EQ(markTags(), (std::vector<int>{0, 1}));
    EXPECT_EQ(vc->segments.timestamps(), (std::vector<double>{kStart + 20, kStart + 40}));
    // Backspace is Delete too; with nothing selected it still renumbers.
    addMarkAt(50);
    // The mark at 50 s comes after the others, so it is only appended and keeps the spaced title
    // until the next renumbering.
    EXPECT_EQ(markTitles(), (QStringList{"S1", "S2", "S 3"}));
    // Shift does not stop the key from working, unlike the Ctrl commands, which accept no further
    // modifier.
    key(Qt::Key_Backspace, Qt::ShiftModifier);
    EXPECT_EQ(markTitles(), (QStringList{"S1", "S2", "S3"}));
    // Typed into a field, Backspace is the field's.
    QTest::mouseClick(vc->segmentButton(0), Qt::LeftButton);
    // Mark 0 is selected at this point, so a Backspace that passed from the field to the screen
    // would delete it and leave two marks.
    vc->jumpToTF->setFocus();
    vc->jumpToTF->setText("12");
    QTest::keyClick(vc->jumpToTF, Qt::Key_Backspace);
    EXPECT_EQ(vc->jumpToTF->text(), "1");
    EXPECT_EQ(vc->segments.size(), 3u);
}

TEST_F(CreatorKeys, CtrlCommandsExactly) {
    key(Qt::Key_E, Qt::ControlModifier);
    EXPECT_TRUE(vc->reportV->isVisible());
    key(Qt::Key_E, Qt::ControlModifier);
    EXPECT_TRUE(vc->reportV->isHidden());
    // The report options are hidden here, and adding Shift or Alt to Ctrl+E must not bring them
    // up.
    key(Qt::Key_E, Qt::ControlModifier | Qt::ShiftModifier);
    key(Qt::Key_E, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_TRUE(vc->reportV->isHidden());
    key(Qt::Key_E);
    EXPECT_TRUE(vc->reportV->isHidden());
    // Ctrl+I hides the report options after the panel, also when it is cancelled.
    key(Qt::Key_E, Qt::ControlModifier);
    dialogs->cancelOpenPanel();
    key(Qt::Key_I, Qt::ControlModifier);
    ASSERT_EQ(dialogs->openPanels.size(), 1u);
    EXPECT_EQ(dialogs->openPanels[0].extensions, (QStringList{"gkb"}));
    EXPECT_TRUE(vc->reportV->isHidden());
    // Ctrl+S without a recording says so.
    key(Qt::Key_S, Qt::ControlModifier);
    ASSERT_EQ(dialogs->alerts.size(), 1u);
    EXPECT_EQ(dialogs->alerts[0].message, "Load a recording first.");
}

TEST_F(CreatorKeys, HorizontalScrollingOverTheChartMovesTheCursor) {
    ASSERT_TRUE(load(write(file("r.gkb"), perSecond(600))));
    vc->setSliderValue(10);
    auto scroll = [&](QPoint at, QPoint delta) {
        // The pixel delta is left empty and the movement goes into the angle delta, where one
        // notch of a usual wheel is 120.
        QWheelEvent e(QPointF(at), vc->mapToGlobal(QPointF(at)), QPoint(), delta, Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(vc.get(), &e);
    };
    const QPoint inside = vc->bmChartV->geometry().center();
    scroll(inside, QPoint(240, 0));
    // Each 120 moves the cursor by one second: 240 / 120 = 2, so 10 becomes 12.
    EXPECT_DOUBLE_EQ(vc->sliderValue(), 12);
    // A purely vertical movement leaves the cursor alone, and so does a horizontal one with the
    // pointer over the marks table.
    scroll(inside, QPoint(0, 120));
    EXPECT_DOUBLE_EQ(vc->sliderValue(), 12);
    scroll(vc->segmentsTV->geometry().center(), QPoint(240, 0));
    EXPECT_DOUBLE_EQ(vc->sliderValue(), 12);
    // Over the chart itself the wheel reaches the screen too.
    QWheelEvent e(QPointF(10, 10), QPointF(), QPoint(), QPoint(-120, 0), Qt::NoButton, Qt::NoModifier,
                  Qt::NoScrollPhase, false);
    // The event goes to the chart's viewport, the widget that really lies under the pointer, and
    // has to find its way from there to the screen. One notch the other way takes 12 to 11.
    QApplication::sendEvent(vc->bmChartV->viewport(), &e);
    EXPECT_DOUBLE_EQ(vc->sliderValue(), 11);
}

TEST_F(CreatorKeys, QuickHelpShowsAndHides) {
    QTest::mouseClick(vc->helpB, Qt::LeftButton);
    ASSERT_NE(vc->helpView, nullptr);
    EXPECT_TRUE(vc->helpView->isVisible());
    EXPECT_EQ(vc->helpView->size(), QSize(600, 300));
    QStringList texts;
    for (QLabel* l : vc->helpView->findChildren<QLabel*>()) {
        texts << l->text();
        EXPECT_EQ(l->textInteractionFlags(), Qt::NoTextInteraction);
        // The view is 600 wide, so no label may end beyond that, and each must be at least as wide
        // as its text asks for or the text would be cut off.
        EXPECT_LE(l->geometry().right(), 600) << l->text().toStdString();  // every line fits
        EXPECT_GE(l->width(), l->sizeHint().width());
    }
    EXPECT_TRUE(texts.contains("Quick help"));
    EXPECT_TRUE(texts.contains("Keyboard + Delete:"));
    EXPECT_TRUE(texts.contains("Show report creation options (sbm file must be imported or created"));
    QTest::mouseClick(vc->helpView->findChild<QPushButton*>("helpCloseB"), Qt::LeftButton);
    // Closing hides the view without destroying it, so the pointer stays usable and the next click
    // on the help button shows it again.
    EXPECT_TRUE(vc->helpView->isHidden());
    QTest::mouseClick(vc->helpB, Qt::LeftButton);
    EXPECT_TRUE(vc->helpView->isVisible());
}

using CreatorChart = CreatorScreen;

TEST_F(CreatorChart, SeriesButtonsCycleAndStepButtonsMoveTheCursor) {
    ASSERT_TRUE(load(write(file("r.gkb"), perSecond(600))));
    QPushButton* x = vc->bmButtonsV->button(0);
    // Clicks take a series from off to the left axis, then to the right axis, then off again.
    QTest::mouseClick(x, Qt::LeftButton);
    ASSERT_EQ(vc->bmChartV->dataSets().size(), 2u);
    // The series appear in the order of their buttons, not of the clicks: X comes before Y
    // although Y was already on.
    EXPECT_EQ(vc->bmChartV->dataSets()[0].label, "X acce");
    EXPECT_EQ((*vc->bmChartV->dataSets()[0].y)[0], -0.01);  // drawn with its sign changed
    QTest::mouseClick(x, Qt::LeftButton);
    EXPECT_TRUE(vc->bmChartV->dataSets()[0].rightAxis);
    EXPECT_EQ(vc->bmButtonsV->colorOf(0, 2), QColor(220, 102, 102));
    QTest::mouseClick(x, Qt::LeftButton);
    EXPECT_EQ(vc->bmChartV->dataSets().size(), 1u);

    vc->setSliderValue(3);
    // 3 - 5 would be -2; the step stops at 0, the start of the recording.
    vc->jumpOneStep(-5);
    EXPECT_DOUBLE_EQ(vc->sliderValue(), 0);
    EXPECT_EQ(vc->jumpToTF->text(), "0");
    vc->setSliderValue(12.7);
    QTest::mouseClick(vc->findChild<QPushButton*>("jumpOneB_10"), Qt::LeftButton);
    EXPECT_DOUBLE_EQ(vc->sliderValue(), 22.7);
    // The field shows whole seconds with the fraction cut off, so 22.7 reads 22, while the slider
    // keeps the exact value and the chart starts at 22.7 - 10 = 12.7.
    EXPECT_EQ(vc->jumpToTF->text(), "22");
    EXPECT_DOUBLE_EQ(vc->bmChartV->xMin(), 12.7);
    // The label takes the sample nearest the cursor, and 22.7 lies closer to 23 than to 22.
    EXPECT_EQ(vc->timeL->text(), boatmotion::clockText(kStart + 23));
}

using CreatorDrops = CreatorScreen;

TEST_F(CreatorDrops, RecordingsFilesAndFolders) {
    const fs::path one = dir() / "one" / "deep";
    fs::create_directories(one);
    write(one / "r.gkb", perSecond(30));
    writeFile(dir() / "one" / "notes.csv", "a,b");
    LogCapture log;
    // The recording lies a level below the dropped folder, beside a CSV file one level up; the
    // search has to go down into subfolders and pass over other kinds of file.
    DropOutcome out = dragAndDrop(vc->importDragIV, std::vector<fs::path>{dir() / "one"});
    EXPECT_TRUE(out.entered);
    EXPECT_TRUE(out.taken);
    // A taken drop only starts the load, so the result has to be waited for.
    ASSERT_TRUE(QTest::qWaitFor([&] { return vc->bmdata.has_value(); }, gt::test::hangMs));
    EXPECT_EQ(vc->fileURL, one / "r.gkb");
    EXPECT_TRUE(log.contains("I am a folder"));
    EXPECT_TRUE(log.contains("is directory"));
    // Two recordings in a folder: nothing loaded, and the coach is told why.
    const fs::path two = dir() / "two";
    write(two / "a.gkb", perSecond(10));
    write(two / "b.gkb", perSecond(10));
    out = dragAndDrop(vc->importDragIV, std::vector<fs::path>{two});
    EXPECT_TRUE(out.entered);  // the folder's walk, off the main thread, answers after the drop
    ASSERT_FALSE(dialogs->alerts.empty());
    EXPECT_EQ(dialogs->alerts.back().informativeText, "The folder holds 2 .gkb files: drop the one to load.");
    EXPECT_FALSE(vc->isLoadingRecording());
    EXPECT_EQ(vc->fileURL, one / "r.gkb");
    // An upper-case extension is a recording file, at the drag and at the drop.
    write(file("run.GKB"), perSecond(45));
    out = dragAndDrop(vc->importDragIV, std::vector<fs::path>{file("run.GKB")});
    EXPECT_TRUE(out.entered);
    // A recording is already loaded, so waiting for bmdata to have a value would succeed at once;
    // the file path shows when the new one has been applied.
    ASSERT_TRUE(QTest::qWaitFor([&] { return vc->fileURL == file("run.GKB"); }, gt::test::hangMs));
    // Over the chart itself, whose view lies under the cursor.
    write(file("over.gkb"), perSecond(20));
    // Drag events go to the widget under the pointer, here the chart's viewport and not the screen
    // around it, so the drop has to be accepted there as well.
    EXPECT_TRUE(dragAndDrop(vc->bmChartV->viewport(), std::vector<fs::path>{file("over.gkb")}).taken);
    ASSERT_TRUE(QTest::qWaitFor([&] { return vc->fileURL == file("over.gkb"); }, gt::test::hangMs));
    // A session file is not the recording view's.
    writeFile(file("s.bms"), "{}");
    out = dragAndDrop(vc->importDragIV, std::vector<fs::path>{file("s.bms")});
    EXPECT_FALSE(out.taken);
    ASSERT_FALSE(dialogs->alerts.empty());
    EXPECT_EQ(dialogs->alerts.back().informativeText,
              "This box takes a boat-motion recording (.gkb) or a folder holding one.");
}

TEST_F(CreatorDrops, SessionsAndPowerMeterFiles) {
    smartAlldata_v4 s{};
    s.info.name = "K1";
    const fs::path folder = dir() / "sessions" / "inner";
    fs::create_directories(folder);
    writeFile(folder / "k.bms", *encodeDocument(s));
    DropOutcome out = dragAndDrop(vc->importSMBDragIV, std::vector<fs::path>{dir() / "sessions"});
    EXPECT_TRUE(out.taken);
    // No wait is needed here: the folder has been searched and the session read by the time the
    // drop returns.
    EXPECT_EQ(vc->smbFileURL, folder / "k.bms");
    // The session is kept, not charted: the area says so.
    EXPECT_TRUE(vc->sbmChartV->text().startsWith("Session: k.bms (K1)\n"))
        << vc->sbmChartV->text().toStdString();
    EXPECT_TRUE(vc->sbmChartV->text().contains("not charted here"));
    // A folder of CSV files only: nothing, and it says why.
    writeFile(dir() / "csvs" / "a.csv", "h\n");
    out = dragAndDrop(vc->importSMBDragIV, std::vector<fs::path>{dir() / "csvs"});
    // A folder is let in at the drag whatever it holds; that it has no session comes out only
    // after the drop, as an alert.
    EXPECT_TRUE(out.entered);
    ASSERT_EQ(dialogs->alerts.size(), 1u);
    EXPECT_EQ(dialogs->alerts[0].message, "Nothing was loaded from \u201Ccsvs\u201D");
    EXPECT_EQ(dialogs->alerts[0].informativeText, "The folder holds no .bms file.");
    // A CSV file starts the merge (here it asks for the recording first).
    out = dragAndDrop(vc->importSMBDragIV, std::vector<fs::path>{dir() / "csvs" / "a.csv"});
    // The file counts as taken although the merge cannot go on without a recording.
    EXPECT_TRUE(out.taken);
    ASSERT_EQ(dialogs->alerts.size(), 2u);
    EXPECT_EQ(dialogs->alerts[1].message, "Load the session's recording first.");
    // This file was never written, so the refusal at the drag rests on its name alone, and no
    // alert follows.
    EXPECT_FALSE(dragAndDrop(vc->importSMBDragIV, std::vector<fs::path>{file("nothing.gkb")}).entered);
}

using CreatorReport = CreatorScreen;

TEST_F(CreatorReport, ReportsBesideTheSessionFile) {
    QTest::mouseClick(vc->createPDFB, Qt::LeftButton);
    ASSERT_EQ(dialogs->alerts.size(), 1u);
    EXPECT_EQ(dialogs->alerts[0].message, "Load or convert a session first.");

    smartAlldata_v4 s{};
    s.info = {736250400, "Tacen", "K1 test", "Training", 70, 2, 0.7, 0.5, 0.3};
    const fs::path downloads = dir() / "Downloads";
    fs::create_directories(downloads);
    writeFile(downloads / "s.bms", *encodeDocument(s));
    ASSERT_TRUE(vc->loadSessionFile(downloads / "s.bms"));
    // Index 2 is "Both", so one click writes two reports, the second told apart by the _WN ending.
    vc->weightNormalizedPUB->setCurrentIndex(2);
    QTest::mouseClick(vc->createPDFB, Qt::LeftButton);
    // In a folder named Downloads the reports are written at once, beside the session file and
    // without a save panel.
    EXPECT_TRUE(fs::exists(downloads / "Training report_K1 test.pdf"));
    EXPECT_TRUE(fs::exists(downloads / "Training report_K1 test_WN.pdf"));
    // Create PDF says what it wrote and where, with Show file.
    ASSERT_EQ(dialogs->alerts.size(), 2u);
    EXPECT_EQ(dialogs->alerts[1].message, "2 training reports written to \u2026/Downloads");
    EXPECT_EQ(dialogs->alerts[1].informativeText,
              QString::fromStdString((downloads / "Training report_K1 test.pdf").string() + "\n" +
                                     (downloads / "Training report_K1 test_WN.pdf").string()));
    EXPECT_EQ(dialogs->alerts[1].buttons, (QStringList{"OK", "Show file"}));
    // Elsewhere the panel proposes the folder and the name.
    const fs::path f = dir() / "F";
    writeFile(f / "s.bms", *encodeDocument(s));
    ASSERT_TRUE(vc->loadSessionFile(f / "s.bms"));
    // Index 1 asks for a single report, so one panel opens and its suggested name has no ending
    // added.
    vc->weightNormalizedPUB->setCurrentIndex(1);
    dialogs->cancelSavePanel();
    QTest::mouseClick(vc->createPDFB, Qt::LeftButton);
    ASSERT_EQ(dialogs->savePanels.size(), 1u);
    EXPECT_EQ(dialogs->savePanels[0].directory.toStdString(), f.string());
    EXPECT_EQ(dialogs->savePanels[0].suggestedName, "Training report_K1 test.pdf");
    EXPECT_FALSE(fs::exists(f / "Training report_K1 test.pdf"));
    // The count is still the two alerts from before: the refusal without a session and the summary
    // of the two reports.
    EXPECT_EQ(dialogs->alerts.size(), 2u) << "a cancelled panel writes and says nothing";
}

}  // namespace
