// The run analysis worked from the keyboard and the mouse on a generated race: three runs of
// two 20 fps clips with numbered frames and recording starts, read from an analysis file.
#include "analyzer/drawing/drawing_layers.h"
#include "analyzer/input/screen_input.h"
#include "analyzer/input/video_views.h"
#include "analyzer/playback/playback.h"
#include "analyzer/tables/mark_saves.h"
#include "input_screen_fixture.h"
#include "support/waits.h"

namespace gt::test {
namespace {

TEST_F(InputScreenTest, TheKeysStepPlayCompareAndWalkTheRuns) {
    openRace();
    click(vc->splitsTV, 0, "idS1");
    ASSERT_TRUE(settled(vc->mainPV));
    for (int i = 0; i < 3; ++i) key(Qt::Key_D);
    key(Qt::Key_A, Qt::ControlModifier);  // Ctrl+A steps back as A
    EXPECT_EQ(shown(vc->mainPV), 2);
    key(Qt::Key_Return);
    EXPECT_TRUE(vc->mainPV->player()->isPlaying());
    key(Qt::Key_Space);
    EXPECT_FALSE(vc->mainPV->player()->isPlaying());
    key(Qt::Key_E);  // swallowed
    key(Qt::Key_P);

    auto& st = vc->state();
    // Arrows act on release, walking the sections across runs.
    release(Qt::Key_Right);
    EXPECT_EQ(st.selectedSection, 2);
    EXPECT_EQ(shownFile(vc->mainPV), "A_2.MOV");
    release(Qt::Key_Right);
    EXPECT_EQ(st.selectedAthlete, 1);
    EXPECT_EQ(st.selectedSection, 1);
    EXPECT_EQ(shownFile(vc->mainPV), "B_1.MOV");
    release(Qt::Key_Left);
    EXPECT_EQ(st.selectedAthlete, 0);
    EXPECT_EQ(st.selectedSection, 2);
    QKeyEvent repeated(QEvent::KeyRelease, Qt::Key_Right, Qt::NoModifier, QString(), true);
    QApplication::sendEvent(vc->splitsTV, &repeated);  // a held arrow's repeats do nothing
    EXPECT_EQ(st.selectedSection, 2);
    release(Qt::Key_Down);
    EXPECT_EQ(st.selectedAthlete, 1);
    EXPECT_EQ(st.selectedSection, 2);
    EXPECT_EQ(shownFile(vc->mainPV), "B_2.MOV");

    // C compares; down moves only the compared run; D steps both.
    key(Qt::Key_C);
    ASSERT_TRUE(st.iscomparing);
    ASSERT_TRUE(settled(vc->compPV));
    const int main = st.compIndex1;
    release(Qt::Key_Down);
    EXPECT_EQ(st.compIndex1, main);
    EXPECT_EQ(st.compIndex2, 2);
    EXPECT_EQ(st.selectedAthlete, 1);
    EXPECT_EQ(shownFile(vc->compPV), "C_2.MOV");
    ASSERT_TRUE(settled(vc->compPV));
    frame(vc->mainPV, 0);
    frame(vc->compPV, 0);
    key(Qt::Key_D);
    key(Qt::Key_D);
    EXPECT_EQ(shown(vc->mainPV), 2);
    EXPECT_EQ(shown(vc->compPV), 2);
    // Ctrl+Shift+E locks the two; the wheel then moves both.
    key(Qt::Key_E, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_TRUE(vc->playback().isLocked());
    const QPointF at(vc->mainPV->width() / 2.0, vc->mainPV->height() / 2.0);
    QWheelEvent wheel(at, vc->mainPV->mapToGlobal(at), QPoint(), QPoint(60, 0), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(vc->mainPV, &wheel);
    ASSERT_TRUE(settled(vc->mainPV) && settled(vc->compPV));
    EXPECT_EQ(shown(vc->mainPV), 12);  // half a wheel step: half a second on both
    EXPECT_EQ(shown(vc->compPV), 12);
    key(Qt::Key_E, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_FALSE(vc->playback().isLocked());
    key(Qt::Key_C);
    EXPECT_FALSE(st.iscomparing);

    // Ctrl+M refuses a run without fixed cameras.
    dialogs->alerts.clear();
    key(Qt::Key_M, Qt::ControlModifier);
    ASSERT_EQ(dialogs->alerts.size(), 1u);
    EXPECT_EQ(dialogs->alerts[0].message, "Not so fast!");
    EXPECT_FALSE(st.isMulti21);

    // S steps the rate; with the tags pane open it marks the selected tag, which is saved.
    key(Qt::Key_S);
    EXPECT_EQ(vc->rateB->text(), "3/4");
    key(Qt::Key_S);
    EXPECT_EQ(vc->rateB->text(), "1/2");
    key(Qt::Key_T, Qt::ControlModifier);
    ASSERT_FALSE(vc->comAndTagV->isHidden());
    vc->comAndTagSC->setSelectedSegment(0);
    vc->comAndTagSCA();
    vc->tagsCB->setEditText("turn");
    vc->addTagsA();
    vc->splitsTV->setFocus();
    frame(vc->mainPV, 10);
    key(Qt::Key_S);
    frame(vc->mainPV, 40);
    key(Qt::Key_S);
    EXPECT_EQ(vc->rateB->text(), "1/2");  // the rate stays while the pane is open
    ASSERT_TRUE(QTest::qWaitFor([&] { return !vc->markSaves().isSaving(); }, gt::test::hangMs));
    const auto record = readAnalysisFile(file);
    ASSERT_TRUE(record);
    const auto& tags = record->athletes.at(1).customData;
    ASSERT_EQ(tags.size(), 1u);
    EXPECT_EQ(tags[0].tags, std::vector<std::string>{"turn"});
    EXPECT_DOUBLE_EQ(tags[0].cmTimes[0].seconds(), 0.5);
    EXPECT_DOUBLE_EQ(tags[0].cmTimes[1].seconds(), 2.0);
    // Up with the comments pane open keeps the run and says so.
    vc->comAndTagSC->setSelectedSegment(2);
    vc->comAndTagSCA();
    dialogs->alerts.clear();
    release(Qt::Key_Up);
    EXPECT_EQ(st.selectedAthlete, 1);
    ASSERT_EQ(dialogs->alerts.size(), 1u);
    EXPECT_EQ(dialogs->alerts[0].message, "Careful!");
    EXPECT_TRUE(dialogs->alerts[0].informativeText.endsWith("Exit with ctrl + t for changing the athlete"));
    key(Qt::Key_T, Qt::ControlModifier);
    EXPECT_TRUE(vc->comAndTagV->isHidden());

    // Ctrl+digit stores a mark, the digit goes back to it; keypad digits do nothing.
    frame(vc->mainPV, 12);
    key(Qt::Key_3, Qt::ControlModifier);
    frame(vc->mainPV, 30);
    key(Qt::Key_3, Qt::KeypadModifier);
    EXPECT_EQ(shown(vc->mainPV), 30);
    key(Qt::Key_3);
    EXPECT_EQ(shown(vc->mainPV), 12);

    // Backspace removes the selected run from the list (in memory only), the one before selected.
    vc->splitsTV->setFocus();
    key(Qt::Key_Backspace);
    EXPECT_EQ(st.alldata.size(), 2u);
    EXPECT_EQ(st.selectedAthlete, 0);
    EXPECT_EQ(readAnalysisFile(file)->athletes.size(), 3u);
    key(Qt::Key_Backspace);
    key(Qt::Key_Backspace);
    EXPECT_TRUE(st.alldata.empty());
    EXPECT_EQ(st.selectedAthlete, -1);
    EXPECT_FALSE(vc->mainPV->player()->hasItem());
    key(Qt::Key_Backspace);
    release(Qt::Key_Down);
    release(Qt::Key_Right);
    EXPECT_EQ(st.selectedAthlete, -1);
}

TEST_F(InputScreenTest, KeysInAFieldAreTheFields) {
    openRace();
    click(vc->splitsTV, 0, "idS1");
    ASSERT_TRUE(settled(vc->mainPV));
    vc->syncCorrectionV->show();
    vc->syncCorrectionTF->setFocus();
    QTest::keyClicks(vc->syncCorrectionTF, "dddt");
    EXPECT_EQ(shown(vc->mainPV), 0);
    EXPECT_TRUE(vc->timerTFs.empty());
    EXPECT_TRUE(vc->syncCorrectionTF->text().endsWith("dddt"));
}

// Ctrl+T opens the tags view for typing: "Hook" goes into its box (no "o" toggling the overlay),
// Return adds the tag instead of playing, and the keys are the screen's again for S to mark it.
TEST_F(InputScreenTest, TheTagBoxHasTheKeysWhenThePaneOpens) {
    openRace();
    click(vc->splitsTV, 0, "idS1");
    ASSERT_TRUE(settled(vc->mainPV));
    vc->comAndTagSC->setSelectedSegment(0);
    vc->comAndTagSCA();
    const bool overlay = vc->state().overlayMode;
    key(Qt::Key_T, Qt::ControlModifier);
    ASSERT_FALSE(vc->comAndTagV->isHidden());
    QWidget* focus = QApplication::focusWidget();
    ASSERT_TRUE(focus == vc->tagsCB || vc->tagsCB->isAncestorOf(focus));
    QTest::keyClicks(focus, "Hook");
    EXPECT_EQ(vc->tagsCB->currentText(), "Hook");
    EXPECT_EQ(vc->state().overlayMode, overlay);
    EXPECT_TRUE(vc->overlayV->texts().isEmpty());
    key(Qt::Key_Return);
    EXPECT_FALSE(vc->mainPV->player()->isPlaying());
    ASSERT_EQ(vc->state().curCustomData.size(), 1u);
    EXPECT_EQ(vc->state().curCustomData[0].tags, std::vector<std::string>{"Hook"});
    EXPECT_EQ(vc->tagsCB->currentText(), QString());
    frame(vc->mainPV, 10);
    const QString rate = vc->rateB->text();
    key(Qt::Key_S);
    EXPECT_EQ(vc->rateB->text(), rate);
    EXPECT_DOUBLE_EQ(vc->state().curCustomData[0].cmTimes[0].seconds(), 0.5);
    // Closing the pane leaves the keys with the screen; opening it on the comments view does
    // not take them for the tag box.
    key(Qt::Key_T, Qt::ControlModifier);
    EXPECT_TRUE(vc->comAndTagV->isHidden());
    vc->comAndTagSC->setSelectedSegment(2);
    vc->comAndTagSCA();
    key(Qt::Key_T, Qt::ControlModifier);
    EXPECT_FALSE(vc->tagsCB->isAncestorOf(QApplication::focusWidget()));
    EXPECT_NE(QApplication::focusWidget(), vc->tagsCB);
}

TEST_F(InputScreenTest, TheChronometerCountsVideoTimeOnOneOrThreeLabels) {
    open();
    vc->splitsTV->setFocus();
    key(Qt::Key_T);  // no video yet: nothing
    EXPECT_TRUE(vc->timerTFs.empty());
    vc.reset();
    openRace();
    click(vc->splitsTV, 0, "idS1");
    ASSERT_TRUE(settled(vc->mainPV));
    frame(vc->mainPV, 10);
    key(Qt::Key_T);
    ASSERT_EQ(vc->timerTFs.size(), 1u);
    EXPECT_TRUE(vc->chronotimer.isActive());
    frame(vc->mainPV, 16);
    vc->chronotimerfunc();
    EXPECT_EQ(vc->timerTFs[0]->text(), "0.3");
    frame(vc->mainPV, 9);
    vc->chronotimerfunc();
    EXPECT_EQ(vc->timerTFs[0]->text(), "-0.05");
    key(Qt::Key_T);
    EXPECT_TRUE(vc->timerTFs.empty());
    EXPECT_FALSE(vc->chronotimer.isActive());
    EXPECT_TRUE(vc->findChildren<QLabel*>(QRegularExpression("^timerTF")).isEmpty());

    key(Qt::Key_C);
    ASSERT_TRUE(settled(vc->compPV));
    frame(vc->mainPV, 0);
    frame(vc->compPV, 0);
    key(Qt::Key_T);
    ASSERT_EQ(vc->timerTFs.size(), 3u);
    key(Qt::Key_D);
    key(Qt::Key_D);
    ASSERT_TRUE(settled(vc->mainPV) && settled(vc->compPV));
    vc->chronotimerfunc();
    EXPECT_EQ(vc->timerTFs[0]->text(), "0.1");
    EXPECT_EQ(vc->timerTFs[1]->text(), "0.1");
    EXPECT_EQ(vc->timerTFs[2]->text(), "+0.0");
    EXPECT_TRUE(vc->timerTFs[2]->styleSheet().contains("#ff9500"));  // orange
    frame(vc->compPV, 10);
    vc->chronotimerfunc();
    EXPECT_EQ(vc->timerTFs[2]->text(), "-0.4");
    EXPECT_TRUE(vc->timerTFs[2]->styleSheet().contains("#34c759"));  // green
    key(Qt::Key_T, Qt::ShiftModifier);                               // does nothing
    EXPECT_EQ(vc->timerTFs.size(), 3u);
}

TEST_F(InputScreenTest, CtrlRTwiceMeasuresTheTurnBetweenTheMarks) {
    openRace();
    click(vc->splitsTV, 0, "idS1");
    ASSERT_TRUE(settled(vc->mainPV));
    auto& st = vc->state();
    ASSERT_TRUE(st.startdateKnown);
    st.alldata[0].bm = turn();
    frame(vc->mainPV, 0);
    key(Qt::Key_R, Qt::ControlModifier);
    EXPECT_EQ(st.rAnaCMTimes.size(), 1u);
    EXPECT_TRUE(vc->rotationAnalysisV->isHidden());
    EXPECT_TRUE(vc->overlayV->texts().contains("Rotation Analysis"));
    frame(vc->mainPV, 50);
    key(Qt::Key_R, Qt::ControlModifier);
    ASSERT_FALSE(vc->rotationAnalysisV->isHidden());
    EXPECT_EQ(vc->timeRotTF->text(), "1.50 s");
    EXPECT_EQ(vc->maxRotTF->text(), "57.30 º/s");
    EXPECT_EQ(vc->aveRotTF->text(), "57.30 º/s");
    EXPECT_EQ(vc->maxPushTF->text(), "2.00 m/s²");
    EXPECT_EQ(vc->avePushTF->text(), "2.00 m/s²");
    EXPECT_EQ(vc->avePitchTF->text(), "5.73 º");
    QTest::mouseClick(vc->copyRotationB, Qt::LeftButton);
    EXPECT_EQ(
        QGuiApplication::clipboard()->text(),
        "Rotation Analysis\nRotation time: 1.50 s\nMaximum rotation: 57.30 º/s\nAverage rotation: 57.30 "
        "º/s\nMaximum push out: 2.00 m/s²\nAverage pitch: 5.73 º");
    key(Qt::Key_R, Qt::ControlModifier);
    EXPECT_TRUE(vc->rotationAnalysisV->isHidden());
    EXPECT_TRUE(st.rAnaCMTimes.empty());

    // Marks the wrong way round show dashes.
    frame(vc->mainPV, 40);
    key(Qt::Key_R, Qt::ControlModifier);
    frame(vc->mainPV, 10);
    key(Qt::Key_R, Qt::ControlModifier);
    EXPECT_EQ(vc->timeRotTF->text(), "-");
    EXPECT_EQ(vc->avePushTF->text(), "-");
    key(Qt::Key_R, Qt::ControlModifier);
    // Comparing: every press resets.
    key(Qt::Key_C);
    key(Qt::Key_R, Qt::ControlModifier);
    EXPECT_TRUE(st.rAnaCMTimes.empty());
}

TEST_F(InputScreenTest, DrawingExportWindowsChartAndFullScreenFromTheKeys) {
    openRace();
    click(vc->splitsTV, 0, "idS1");
    ASSERT_TRUE(settled(vc->mainPV));
    auto& st = vc->state();

    // Ctrl+P, then U held while the pointer moves, then released: one straight line.
    key(Qt::Key_P, Qt::ControlModifier);
    ASSERT_FALSE(vc->drawingV->isHidden());
    vc->drawing().selectDrawingTool(vc->drawingbuttons[1]);
    const auto move = [&](QPoint p) {
        QMouseEvent e(QEvent::MouseMove, QPointF(p), vc->drawingV->mapToGlobal(QPointF(p)), Qt::NoButton,
                      Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(vc->drawingV, &e);
    };
    move({100, 100});
    press(Qt::Key_U);
    EXPECT_TRUE(vc->drawingTimer.isActive());
    QTest::qWait(60);
    move({300, 200});
    QTest::qWait(60);
    QKeyEvent held(QEvent::KeyRelease, Qt::Key_U, Qt::NoModifier, QString(), true);
    QApplication::sendEvent(vc->splitsTV, &held);  // a repeat's release: still drawing
    EXPECT_TRUE(vc->drawingTimer.isActive());
    release(Qt::Key_U);
    EXPECT_FALSE(vc->drawingTimer.isActive());
    ASSERT_TRUE(vc->drawing().latestDrawingView());
    EXPECT_FALSE(vc->drawing().latestDrawingView()->layers().empty());
    EXPECT_TRUE(vc->drawing().latestDrawingView()->didFinish);
    key(Qt::Key_P, Qt::ControlModifier);
    EXPECT_TRUE(vc->drawingV->isHidden());

    // Ctrl+E on a run without sensor data, not comparing, says why no panel opens (and offers
    // the session's report, declined here).
    const std::size_t alertsBefore = dialogs->alerts.size();
    st.alldata[0].bm.clear();
    dialogs->answerAlert(1);
    key(Qt::Key_E, Qt::ControlModifier);
    EXPECT_TRUE(vc->exportV->isHidden());
    ASSERT_EQ(dialogs->alerts.size(), alertsBefore + 1);
    EXPECT_EQ(dialogs->alerts.back().message, "This run has no sensor data to export");
    EXPECT_NE(dialogs->alerts.back().informativeText.indexOf("Compare two runs (C)"), -1);

    // Ctrl+E opens the export panel for a run with boat-motion samples.
    st.alldata[0].bm = turn();
    key(Qt::Key_E, Qt::ControlModifier);
    EXPECT_FALSE(vc->exportV->isHidden());
    key(Qt::Key_E, Qt::ControlModifier);
    EXPECT_TRUE(vc->exportV->isHidden());

    // Ctrl+G shows the runs chart: a line per run, no legend.
    key(Qt::Key_G, Qt::ControlModifier);
    ASSERT_TRUE(st.ischartvisible);
    QChart* chart = vc->chartView->chart();
    EXPECT_EQ(chart->series().size(), 3);
    EXPECT_FALSE(chart->legend()->isVisible());
    EXPECT_DOUBLE_EQ(static_cast<QLineSeries*>(chart->series()[0])->pen().widthF(), 2.5);
    vc->graphchoicePUB->setCurrentIndex(1);
    vc->graphchoicePUBA();  // a sensor graph brings the sensor chart back
    EXPECT_NE(vc->chartView->chart(), chart);
    key(Qt::Key_G, Qt::ControlModifier);
    EXPECT_FALSE(st.ischartvisible);

    // F twice: the whole view, then back to the place the layout gives the player.
    const QRect before = vc->mainPV->geometry();
    key(Qt::Key_F);
    EXPECT_TRUE(st.isfullview);
    EXPECT_EQ(vc->mainPV->geometry(), QRect(0, 0, vc->width(), vc->height()));
    key(Qt::Key_F);
    EXPECT_FALSE(st.isfullview);
    EXPECT_EQ(vc->mainPV->geometry(), before);

    // Ctrl+N opens a new analyzer window; Ctrl+W there closes it.
    const auto analyzers = [&] {
        QList<mainAnalyzerVC*> out;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* a = qobject_cast<mainAnalyzerVC*>(w); a && a != vc.get() && a->isVisible()) out << a;
        return out;
    };
    key(Qt::Key_N, Qt::ControlModifier);
    ASSERT_EQ(analyzers().size(), 1);
    QPointer<mainAnalyzerVC> second = analyzers().front();
    EXPECT_TRUE(second->state().alldata.empty());
    QTest::keyClick(second->splitsTV, Qt::Key_W, Qt::ControlModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] { return second.isNull(); }, gt::test::hangMs));
    EXPECT_TRUE(vc->isVisible());
}

TEST_F(InputScreenTest, TheHelpCardAndTheMenus) {
    openRace();
    QTest::mouseClick(vc->helpB, Qt::LeftButton);
    ASSERT_TRUE(vc->helpView);
    EXPECT_TRUE(vc->helpView->isVisible());
    QWidget* card = vc->helpView;
    EXPECT_EQ(card->height(), 620);
    const auto keys = card->findChildren<QLabel*>(QRegularExpression("^helpKeyL"));
    ASSERT_EQ(keys.size(), 21);
    const QLabel* first = card->findChild<QLabel*>("helpKeyL1");
    EXPECT_EQ(first->text(), "Keyboard + ctrl + i:");
    EXPECT_EQ(card->findChild<QLabel*>("helpTextL1")->text(), "Import split file");
    EXPECT_EQ(card->findChild<QLabel*>("helpTextL1")->x(), first->x() + first->width() + 10);
    const QLabel* last = card->findChild<QLabel*>("helpKeyL21");
    EXPECT_GE(last->y(), 0);
    EXPECT_LE(last->y() + last->height(), card->height());
    EXPECT_EQ(card->findChild<QLabel*>("helpKeyL8")->text(), "Keyboard + ctrl + p:");
    QTest::mouseClick(vc->helpB, Qt::LeftButton);
    EXPECT_FALSE(card->isVisible());
    QTest::mouseClick(vc->helpB, Qt::LeftButton);
    QTest::mouseClick(card->findChild<QPushButton*>("helpCloseB"), Qt::LeftButton);
    EXPECT_FALSE(card->isVisible());
    vc->helpA();
    EXPECT_EQ(vc->helpView.data(), card);

    const auto titles = [](QMenu* m) {
        QStringList out;
        for (QAction* a : m->actions()) out << (a->isSeparator() ? QStringLiteral("-") : a->text());
        delete m;
        return out;
    };
    const QPoint overVideo = vc->mainPV->mapTo(vc.get(), QPoint(20, 20));
    const QPoint overTable = vc->splitsSV->mapTo(vc.get(), QPoint(20, 20));
    EXPECT_EQ(titles(vc->input().contextMenuAt(overVideo)),
              (QStringList{"Export video...", "  Share video", "-", "Flip video", "-", "Save as picture to..",
                           "Save frame with drawings to.."}));
    QMenu* table = vc->input().contextMenuAt(overTable);
    ASSERT_TRUE(table);
    EXPECT_EQ(table->actions().size(), 11);
    EXPECT_TRUE(table->actions()[0]->isEnabled());
    delete table;
    click(vc->splitsTV, 0, "idS1");
    key(Qt::Key_C);
    table = vc->input().contextMenuAt(overTable);
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(table->actions()[i]->isEnabled());
    delete table;

    // The flip item mirrors the main video and says how to undo it.
    key(Qt::Key_C);
    QMenu* video = vc->input().contextMenuAt(overVideo);
    video->actions()[3]->trigger();
    delete video;
    EXPECT_TRUE(vc->mainPV->isMirrored());
    EXPECT_EQ(titles(vc->input().contextMenuAt(overVideo))[3], "Unflip video");
    vc->flipvideo();
    EXPECT_FALSE(vc->mainPV->isMirrored());
}

TEST_F(InputScreenTest, TheSectionVideoIsCopiedWholeAndReplacesOnlyWhatThePanelConfirmed) {
    openRace();
    click(vc->splitsTV, 1, "idS2");
    ASSERT_TRUE(settled(vc->mainPV));
    const QString out = QString::fromStdString((dir() / "out").string());
    QDir().mkpath(out);
    const auto copy = [&](const QString& chosen) {
        dialogs->answerSavePanel(out + "/" + chosen);
        vc->exportvideo();
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return vc->videoViews().videoCopiesRunning() == 0; }, gt::test::hangMs));
    };
    const auto bytes = [](const QString& p) {
        QFile f(p);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    const QByteArray source = bytes(QString::fromStdString((dir() / "race" / "B_2.MOV").string()));
    ASSERT_FALSE(source.isEmpty());
    copy("clip");
    EXPECT_EQ(bytes(out + "/clip.MOV"), source);
    EXPECT_EQ(dialogs->savePanels.back().suggestedName, "B_2.MOV");
    // The copy says where it went, with Show file.
    ASSERT_FALSE(dialogs->alerts.empty());
    EXPECT_EQ(dialogs->alerts.back().message, QStringLiteral("Video written to \u2026/out/clip.MOV"));
    EXPECT_EQ(dialogs->alerts.back().buttons, (QStringList{"OK", "Show file"}));

    // "clip" again beside the copy: the panel never saw "clip.MOV", so nothing is replaced.
    QFile::remove(out + "/clip.MOV");
    {
        QFile f(out + "/clip.MOV");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("mine");
    }
    dialogs->alerts.clear();
    copy("clip");
    ASSERT_EQ(dialogs->alerts.size(), 1u);
    EXPECT_TRUE(dialogs->alerts[0].informativeText.contains("clip.MOV"));
    EXPECT_EQ(bytes(out + "/clip.MOV"), "mine");
    // "clip.MOV" chosen in the panel (which asked): replaced whole.
    dialogs->alerts.clear();
    copy("clip.MOV");
    EXPECT_EQ(bytes(out + "/clip.MOV"), source);
    EXPECT_EQ(QDir(out).entryList(QDir::Files | QDir::Hidden), QStringList{"clip.MOV"});
    // A folder that cannot be written: an alert naming the file, nothing left.
    dialogs->alerts.clear();
    copy("nowhere/clip");
    ASSERT_EQ(dialogs->alerts.size(), 1u);
    EXPECT_EQ(dialogs->alerts[0].message, "Failed!");
    EXPECT_TRUE(dialogs->alerts[0].informativeText.contains("clip.MOV"));
    // Cancelled: nothing.
    dialogs->cancelSavePanel();
    vc->exportvideo();
    EXPECT_EQ(QDir(out).entryList(QDir::Files | QDir::Hidden), QStringList{"clip.MOV"});
}

}  // namespace
}  // namespace gt::test
