// The run analysis as a coach walks it on a generated race: the layout comes back whole after
// the full-screen sensor display and every pane switch, strokes in a comparison land on the
// player they start on, a click anywhere on a run's row chooses the run, and a tag picked from
// the drop-down is taken at once and marked with S.
#include <QAbstractItemView>
#include <QStandardItemModel>

#include "analyzer/drawing/drawing_layers.h"
#include "analyzer/tables/mark_saves.h"
#include "app/preferences/preferences.h"
#include "formats/analysis/analysis.h"
#include "input_screen_fixture.h"
#include "kit/drawing/drawing_views.h"
#include "support/waits.h"

namespace gt::test {
namespace {

class CoachWalk : public InputScreenTest {
protected:
    // Every pane the layout places, by name, with its frame on the screen.
    std::map<QString, QRect> frames() const {
        std::map<QString, QRect> out;
        for (QWidget* w : std::initializer_list<QWidget*>{
                 vc->mainPV, vc->compPV, vc->drawingV, vc->fakedrawing, vc->name1L, vc->lowcontrolV,
                 vc->controlV, vc->comparisonSV, vc->fixcamerasSV, vc->splitsSV, vc->importImV, vc->linesV,
                 vc->chartView})
            out[w->objectName()] = QRect(w->mapTo(vc.get(), QPoint(0, 0)), w->size());
        // The caption's width follows its text; its place is the layout's.
        out[vc->name1L->objectName()].setSize(QSize());
        return out;
    }
    static void expectSameFrames(const std::map<QString, QRect>& before,
                                 const std::map<QString, QRect>& after, const std::string& where) {
        for (const auto& [name, frame] : before)
            EXPECT_EQ(after.at(name), frame) << where << ": " << name.toStdString();
    }
    // The race open, run 1 compared with run 2, both players at rest on section 1.
    void compareTheFirstTwoRuns() {
        openRace();
        click(vc->splitsTV, 0, "idS1");
        key(Qt::Key_C);
        click(vc->splitsTV, 1, "idS1");
        ASSERT_TRUE(vc->state().iscomparing);
        ASSERT_TRUE(settled(vc->mainPV));
        ASSERT_TRUE(settled(vc->compPV));
    }
    void keys(const std::vector<std::pair<Qt::Key, Qt::KeyboardModifiers>>& sequence) {
        for (const auto& [k, mods] : sequence) key(k, mods);
        QApplication::processEvents();
    }
};

TEST_F(CoachWalk, TheLayoutComesBackWholeAfterTheFullViewAndEveryPaneSwitch) {
    openRace();
    click(vc->splitsTV, 0, "idS1");
    ASSERT_TRUE(settled(vc->mainPV));
    const auto none = Qt::NoModifier;
    const struct {
        const char* name;
        std::vector<std::pair<Qt::Key, Qt::KeyboardModifiers>> there, back;
    } cases[] = {
        {"F, F", {{Qt::Key_F, none}}, {{Qt::Key_F, none}}},
        {"C, C", {{Qt::Key_C, none}}, {{Qt::Key_C, none}}},
        {"chart on and off", {{Qt::Key_G, Qt::ControlModifier}}, {{Qt::Key_G, Qt::ControlModifier}}},
        {"F, then C leaves it", {{Qt::Key_F, none}}, {{Qt::Key_C, none}, {Qt::Key_C, none}}},
        {"C, F, F, C", {{Qt::Key_C, none}, {Qt::Key_F, none}}, {{Qt::Key_F, none}, {Qt::Key_C, none}}},
    };
    for (const auto& c : cases) {
        const auto before = frames();
        keys(c.there);
        EXPECT_NE(frames(), before) << c.name;  // something moved
        keys(c.back);
        EXPECT_FALSE(vc->state().isfullview) << c.name;
        EXPECT_FALSE(vc->state().iscomparing) << c.name;
        expectSameFrames(before, frames(), c.name);
    }

    // While comparing, F, F gives the comparison's own layout back; the caption stays above
    // the picture's top edge, the video beside the runs table.
    key(Qt::Key_C);
    const auto comparing = frames();
    keys({{Qt::Key_F, none}, {Qt::Key_F, none}});
    expectSameFrames(comparing, frames(), "F, F while comparing");
    const QRect video = comparing.at("mainPV"), table = comparing.at("splitsSV");
    EXPECT_LE(video.right(), table.left());
    EXPECT_GE(video.top(), 0);
    EXPECT_TRUE(video.contains(comparing.at("name1L").topLeft()));
}

TEST_F(CoachWalk, AStrokeInAComparisonLandsOnThePlayerItStartsOn) {
    ASSERT_NO_FATAL_FAILURE(compareTheFirstTwoRuns());
    key(Qt::Key_P, Qt::ControlModifier);
    ASSERT_FALSE(vc->drawingV->isHidden());
    vc->arrowB->click();

    // The drawing area is the two players: its outline crosses neither picture.
    const QRect area(vc->drawingV->mapTo(vc.get(), QPoint(0, 0)), vc->drawingV->size());
    for (const media::PlayerView* player :
         {static_cast<media::PlayerView*>(vc->mainPV), static_cast<media::PlayerView*>(vc->compPV)})
        EXPECT_TRUE(area.contains(QRect(player->mapTo(vc.get(), QPoint(0, 0)), player->size())));
    EXPECT_EQ(vc->fakedrawing->geometry(), vc->drawingV->geometry());

    // A drag by the mouse from `from` to `to`, both in the player's own Qt coordinates.
    const auto drag = [&](QWidget* player, QPoint from, QPoint to) {
        const QPoint a = vc->drawingV->mapFromGlobal(player->mapToGlobal(from)),
                     b = vc->drawingV->mapFromGlobal(player->mapToGlobal(to));
        const auto move = [&](QPoint p, Qt::MouseButtons held) {
            QMouseEvent e(QEvent::MouseMove, QPointF(p), vc->drawingV->mapToGlobal(QPointF(p)), Qt::NoButton,
                          held, Qt::NoModifier);
            QApplication::sendEvent(vc->drawingV, &e);
        };
        move(a, Qt::NoButton);  // the pointer comes over the player
        QTest::mousePress(vc->drawingV, Qt::LeftButton, {}, a);
        ASSERT_TRUE(vc->drawingTimer.isActive());
        ASSERT_TRUE(QTest::qWaitFor([&] { return bool(vc->state().endpoint); },
                                    gt::test::hangMs));  // the stroke began
        for (int k = 1; k <= 4; ++k) move(a + (b - a) * k / 4, Qt::LeftButton);
        QTest::mouseRelease(vc->drawingV, Qt::LeftButton, {}, b);
        ASSERT_FALSE(vc->drawingTimer.isActive());
    };
    const struct {
        const char* where;
        media::PlayerView* player;
        QPoint from, to;
    } strokes[] = {{"top", vc->mainPV, {100, 120}, {300, 220}},
                   {"bottom", vc->compPV, {150, 330}, {420, 260}}};
    for (const auto& s : strokes) {
        drag(s.player, s.from, s.to);
        analyzer::drawingView* layer = vc->drawing().latestDrawingView();
        ASSERT_TRUE(layer) << s.where;
        ASSERT_EQ(layer->layers().size(), 1u) << s.where;
        // The layer covers that player, its correction point is that player's origin, and the
        // arrow runs between the points pressed and released, in the player's own coordinates.
        EXPECT_EQ(QRect(layer->mapTo(vc.get(), QPoint(0, 0)), layer->size()),
                  QRect(s.player->mapTo(vc.get(), QPoint(0, 0)), s.player->size()))
            << s.where;
        const auto origin = mainAnalyzerVC::frameOf(s.player);
        ASSERT_TRUE(layer->correctionPoint) << s.where;
        EXPECT_EQ(*layer->correctionPoint, QPointF(origin.x, origin.y)) << s.where;
        const QPainterPath& arrow = layer->layers()[0].path;
        const double h = s.player->height();
        EXPECT_EQ(QPointF(arrow.elementAt(0)), QPointF(s.from.x(), h - s.from.y())) << s.where;
        EXPECT_EQ(QPointF(arrow.elementAt(1)), QPointF(s.to.x(), h - s.to.y())) << s.where;
    }

    // Leaving the comparison gives the area back to the main player alone, outline and all.
    key(Qt::Key_C);
    EXPECT_EQ(vc->drawingV->geometry(), vc->mainPV->geometry());
    EXPECT_EQ(vc->fakedrawing->geometry(), vc->drawingV->geometry());
}

TEST_F(CoachWalk, ThePictureOfTheMainPlayerInAComparisonHoldsNothingOfTheSecond) {
    ASSERT_NO_FATAL_FAILURE(compareTheFirstTwoRuns());
    // The second player covered in one colour, so a row of it in the picture shows (the test
    // videos hold every colour, but never one whole row of a single one).
    auto* red = new QLabel(vc->compPV);
    red->setAutoFillBackground(true);
    red->setStyleSheet("background: rgb(13, 77, 201);");
    red->setGeometry(vc->compPV->rect());
    red->show();
    QApplication::processEvents();
    const QRect main(vc->mainPV->mapTo(vc.get(), QPoint(0, 0)), vc->mainPV->size());
    const QRect second(vc->compPV->mapTo(vc.get(), QPoint(0, 0)), vc->compPV->size());

    const QString path = QString::fromStdString((dir() / "main.png").string());
    dialogs->answerSavePanel(path);
    vc->savepictureto();
    const QImage picture(path);
    ASSERT_FALSE(picture.isNull());
    EXPECT_EQ(picture.width(), main.width() * vc->devicePixelRatioF());
    EXPECT_GT(picture.height(), main.height() / 2);
    int coveredRows = 0;
    for (int y = 0; y < picture.height(); ++y) {
        bool whole = true;
        for (int x = 0; x < picture.width() && whole; ++x) whole = picture.pixel(x, y) == qRgb(13, 77, 201);
        coveredRows += whole;
    }
    EXPECT_EQ(coveredRows, 0) << "main " << main.y() << "+" << main.height() << ", second " << second.y()
                              << "+" << second.height();
}

TEST_F(CoachWalk, TheRunsChartDrawsTimedRunsOnlyAndShowsItsLastSectionWhole) {
    openRace();
    vc->state().alldata[2].sectioninfo.times = {0, 0};  // a run without times
    key(Qt::Key_G, Qt::ControlModifier);
    ASSERT_FALSE(vc->chartView->isHidden());
    QApplication::processEvents();
    QChart* chart = vc->chartView->chart();
    ASSERT_TRUE(chart);
    std::vector<QLineSeries*> lines;
    for (QAbstractSeries* s : chart->series())
        if (auto* l = qobject_cast<QLineSeries*>(s)) lines.push_back(l);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_GT(lines[0]->count(), 0);
    EXPECT_EQ(lines[2]->count(), 0);  // no line along 0 for it
    for (const QPointF& p : lines[0]->points()) EXPECT_GT(p.y(), 9.9);
    // The labels along the bottom end at "S2", which stands whole inside the chart.
    QAbstractAxis* x = chart->axes(Qt::Horizontal).value(0);
    ASSERT_TRUE(x);
    const QFontMetricsF metrics(x->labelsFont());
    const double half = metrics.horizontalAdvance(QStringLiteral("S2")) / 2;
    EXPECT_LE(chart->plotArea().right() + half, chart->size().width());
    EXPECT_GE(chart->plotArea().left() - half, 0);
}

TEST_F(CoachWalk, AClickOnAnyCellOfARunsRowChoosesTheRun) {
    openRace();
    auto& st = vc->state();
    const struct {
        int row;
        const char* column;
        const char* file;  // the video the main player shows then
    } cells[] = {{1, "idName", "B_1.MOV"},
                 {2, "idPhase", "C_1.MOV"},
                 {0, "idTotal", "A_1.MOV"},  // no real times: the total column
                 {2, "idS2", "C_2.MOV"},
                 {1, "idName", "B_1.MOV"}};
    for (const auto& c : cells) {
        click(vc->splitsTV, c.row, c.column);
        EXPECT_EQ(st.selectedAthlete, c.row) << c.column;
        ASSERT_TRUE(settled(vc->mainPV)) << c.column;
        EXPECT_EQ(shownFile(vc->mainPV), c.file) << c.column;
    }
    // Comparing, a click on a name chooses the run to compare with.
    key(Qt::Key_C);
    click(vc->splitsTV, 2, "idName");
    EXPECT_EQ(st.compIndex1, 1);
    EXPECT_EQ(st.compIndex2, 2);
    ASSERT_TRUE(settled(vc->compPV));
    EXPECT_EQ(shownFile(vc->compPV), "C_1.MOV");
}

TEST_F(CoachWalk, ATagPickedFromTheListIsTakenAtOnceAndMarkedWithS) {
    Preferences().setTextList(pref::savedtags, {QStringLiteral("Start"), QStringLiteral("Gate 5")});
    openRace();
    click(vc->splitsTV, 0, "idS1");
    ASSERT_TRUE(settled(vc->mainPV));
    key(Qt::Key_T, Qt::ControlModifier);  // the comments-and-tags pane, on its tags
    ASSERT_FALSE(vc->comAndTagV->isHidden());
    vc->comAndTagSC->setSelectedSegment(0);
    vc->comAndTagSCA();
    ASSERT_EQ(vc->tagsCB->count(), 2);
    auto& st = vc->state();

    // Picked by the mouse from the open list: one new tag holding the word, its start due.
    vc->tagsCB->showPopup();
    QAbstractItemView* list = vc->tagsCB->view();
    ASSERT_TRUE(QTest::qWaitFor([&] { return list->isVisible(); }, gt::test::hangMs));
    const QModelIndex gate = list->model()->index(1, 0);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(gate).center());
    ASSERT_EQ(st.curCustomData.size(), 1u);
    EXPECT_EQ(st.curCustomData[0].tags, std::vector<std::string>{"Gate 5"});
    EXPECT_EQ(st.selectedTag, 0);
    EXPECT_EQ(st.sStartOrEnd, 0);
    EXPECT_EQ(vc->tagsCB->currentText(), QString());

    // S marks its start at the frame shown, then its end.
    frame(vc->mainPV, 10);
    key(Qt::Key_S);
    EXPECT_EQ(MediaTime(st.curCustomData[0].cmTimes[0].value, st.curCustomData[0].cmTimes[0].timescale),
              (MediaTime{10, 20}));
    EXPECT_EQ(st.sStartOrEnd, 1);
    frame(vc->mainPV, 30);
    key(Qt::Key_S);
    EXPECT_EQ(MediaTime(st.curCustomData[0].cmTimes[1].value, st.curCustomData[0].cmTimes[1].timescale),
              (MediaTime{30, 20}));
    EXPECT_EQ(st.selectedTag, -1);

    // A listed word typed and confirmed with Return is taken once, not once more by the list.
    vc->tagsCB->setFocus();
    QTest::keyClicks(vc->tagsCB->lineEdit(), QStringLiteral("Start"));
    QTest::keyClick(vc->tagsCB->lineEdit(), Qt::Key_Return);
    ASSERT_EQ(st.curCustomData.size(), 2u);
    EXPECT_EQ(st.curCustomData[1].tags, std::vector<std::string>{"Start"});
    // Return on the emptied field adds nothing.
    vc->tagsCB->setFocus();
    QTest::keyClick(vc->tagsCB->lineEdit(), Qt::Key_Return);
    EXPECT_EQ(st.curCustomData.size(), 2u);
}

// A tag word on run 1, then a tag and a time loss on run 2: both runs' marks are in the file
// before the status reads "Saved", and closing with a mark not yet written asks first.
TEST_F(CoachWalk, EveryRunsMarksAreInTheFileBeforeTheStatusReadsSaved) {
    openRace();
    click(vc->splitsTV, 0, "idS1");
    ASSERT_TRUE(settled(vc->mainPV));
    key(Qt::Key_T, Qt::ControlModifier);
    ASSERT_FALSE(vc->comAndTagV->isHidden());
    auto& st = vc->state();
    const auto segment = [&](int s) {
        vc->comAndTagSC->setSelectedSegment(s);
        vc->comAndTagSCA();
        vc->splitsTV->setFocus();
    };
    const auto typeTag = [&](const QString& word) {
        vc->tagsCB->setFocus();
        QTest::keyClicks(vc->tagsCB->lineEdit(), word);
        QTest::keyClick(vc->tagsCB->lineEdit(), Qt::Key_Return);
        vc->splitsTV->setFocus();
    };
    const auto saved = [&] {
        return QTest::qWaitFor([&] { return !vc->markSaves().isSaving(); }, gt::test::hangMs);
    };
    const auto onDisk = [&](std::size_t athlete) {
        auto record = readAnalysisFile(file);
        EXPECT_TRUE(record);
        return record ? record->athletes.at(athlete) : athletedata031{};
    };
    segment(0);
    typeTag(QStringLiteral("Hook"));
    key(Qt::Key_Down);
    ASSERT_EQ(st.selectedAthlete, 1);
    ASSERT_TRUE(settled(vc->mainPV));
    typeTag(QStringLiteral("Wide"));
    segment(1);
    frame(vc->mainPV, 5);
    vc->newTimeLossB->click();
    ASSERT_EQ(st.curtimelosses.size(), 1u);
    frame(vc->mainPV, 30);
    key(Qt::Key_S);  // the time loss's end
    ASSERT_TRUE(saved());
    EXPECT_EQ(vc->comAndTagSavedB->text(), QStringLiteral("Saved"));
    ASSERT_EQ(onDisk(0).customData.size(), 1u);
    EXPECT_EQ(onDisk(0).customData[0].tags, std::vector<std::string>{"Hook"});
    ASSERT_EQ(onDisk(1).customData.size(), 1u);
    EXPECT_EQ(onDisk(1).customData[0].tags, std::vector<std::string>{"Wide"});
    EXPECT_EQ(onDisk(1).timeslosses.size(), 1u);

    // A tag's start marked, its end not yet: a mark the file does not have.
    segment(0);
    vc->tagfunc(0, 1);
    frame(vc->mainPV, 12);
    key(Qt::Key_S);
    ASSERT_TRUE(saved());
    EXPECT_EQ(vc->comAndTagSavedB->text(), QStringLiteral("Not saved"));
    dialogs->answerAlert(2);  // Cancel
    EXPECT_FALSE(vc->close());
    ASSERT_FALSE(dialogs->alerts.empty());
    EXPECT_EQ(dialogs->alerts.back().message, QStringLiteral("Save the changes to the marks?"));
    EXPECT_EQ(dialogs->alerts.back().buttons, (QStringList{"Save", "Don't Save", "Cancel"}));
    EXPECT_TRUE(vc->isVisible());
    dialogs->answerAlert(0);  // Save
    EXPECT_TRUE(vc->close());
    EXPECT_EQ(MediaTime(onDisk(1).customData.at(0).cmTimes.at(0).value,
                        onDisk(1).customData.at(0).cmTimes.at(0).timescale),
              (MediaTime{12, 20}));
}

// Return in a field of the marks pane only takes what was typed: adding the tag hands the focus
// back to the screen, and the same Return must not go on to play the video.
TEST_F(CoachWalk, ReturnInTheMarksFieldsAddsWhatWasTypedAndNeverPlays) {
    openRace();
    click(vc->splitsTV, 0, "idS1");
    ASSERT_TRUE(settled(vc->mainPV));
    key(Qt::Key_T, Qt::ControlModifier);
    ASSERT_FALSE(vc->comAndTagV->isHidden());
    auto& st = vc->state();
    Player* main = vc->mainPV->player();

    vc->comAndTagSC->setSelectedSegment(0);
    vc->comAndTagSCA();
    vc->tagsCB->setFocus();
    QTest::keyClicks(vc->tagsCB->lineEdit(), QStringLiteral("Hook"));
    QTest::keyClick(vc->tagsCB->lineEdit(), Qt::Key_Return);
    QApplication::processEvents();
    ASSERT_EQ(st.curCustomData.size(), 1u);
    EXPECT_EQ(st.curCustomData[0].tags, std::vector<std::string>{"Hook"});
    EXPECT_FALSE(main->isPlaying());
    EXPECT_EQ(main->rate(), 0.0);
    // The screen has the keys again: the next Return is the screen's and plays.
    key(Qt::Key_Return);
    EXPECT_TRUE(main->isPlaying());
    key(Qt::Key_Return);
    ASSERT_TRUE(settled(vc->mainPV));

    // A time loss's reason, typed and confirmed, the same.
    vc->comAndTagSC->setSelectedSegment(1);
    vc->comAndTagSCA();
    vc->newTimeLossB->click();
    ASSERT_GE(st.selectedTimeLoss, 0);
    vc->timelossReasonCB->setFocus();
    QTest::keyClicks(vc->timelossReasonCB->lineEdit(), QStringLiteral("Late edge"));
    QTest::keyClick(vc->timelossReasonCB->lineEdit(), Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_FALSE(main->isPlaying());
    EXPECT_EQ(vc->timelossReasonCB->currentText(), QString());
}

// In the comparison's export panel the arrows move from control to control; they neither close
// it nor choose another run or section. Escape closes it, and only it.
TEST_F(CoachWalk, TheArrowsMoveWithinTheComparisonExportPanelAndEscapeClosesIt) {
    compareTheFirstTwoRuns();
    auto& st = vc->state();
    const int second = st.compIndex2, section = st.selectedSection;
    key(Qt::Key_E, Qt::ControlModifier);
    ASSERT_FALSE(vc->exportV->isHidden());
    QStringList visited;
    for (const Qt::Key k : {Qt::Key_Down, Qt::Key_Down, Qt::Key_Up, Qt::Key_Right}) {
        key(k);
        QApplication::processEvents();
        EXPECT_FALSE(vc->exportV->isHidden()) << QKeySequence(k).toString().toStdString();
        EXPECT_EQ(st.compIndex2, second);
        EXPECT_EQ(st.selectedSection, section);
        QWidget* focus = QApplication::focusWidget();
        ASSERT_TRUE(focus && vc->exportV->isAncestorOf(focus));
        visited << focus->objectName();
    }
    EXPECT_NE(visited[0], visited[1]);
    EXPECT_EQ(visited[2], visited[0]);  // Up comes back
    EXPECT_EQ(visited[3], visited[1]);
    key(Qt::Key_Escape);
    EXPECT_TRUE(vc->exportV->isHidden());
    EXPECT_FALSE(vc->window()->isFullScreen());
    EXPECT_EQ(st.compIndex2, second);
}

// The session's PDF report is offered where a coach exports: by Ctrl+E when there is no video
// to export, and on the export panel.
TEST_F(CoachWalk, TheSessionsPdfReportIsOfferedWhereVideosAreExported) {
    openRace();
    click(vc->splitsTV, 0, "idS1");
    const auto single = dir() / "single.pdf";
    dialogs->answerAlert(0);  // "Save PDF report to..."
    dialogs->answerSavePanel(QString::fromStdString(single.string()));
    const std::size_t before = dialogs->alerts.size();
    key(Qt::Key_E, Qt::ControlModifier);
    // The alert names the real reason (the video plays; the run has no sensor data), then the
    // report names the file it wrote.
    ASSERT_EQ(dialogs->alerts.size(), before + 2);
    EXPECT_EQ(dialogs->alerts[before].message, "This run has no sensor data to export");
    EXPECT_EQ(dialogs->alerts[before].buttons, (QStringList{"Save PDF report to...", "Cancel"}));
    ASSERT_FALSE(dialogs->savePanels.empty());
    EXPECT_EQ(dialogs->savePanels.back().extensions, QStringList{"pdf"});
    ASSERT_TRUE(std::filesystem::exists(single));
    EXPECT_EQ(readFile(single).substr(0, 4), "%PDF");
    const auto writtenTo = [&](const std::filesystem::path& file) {
        return QStringLiteral("PDF report written to \u2026/") +
               QString::fromStdString(file.parent_path().filename().string() + "/" +
                                      file.filename().string());
    };
    EXPECT_EQ(dialogs->alerts.back().message, writtenTo(single));
    EXPECT_EQ(dialogs->alerts.back().buttons, (QStringList{"OK", "Show file"}));
    EXPECT_EQ(vc->state().selectedAthlete, 0);  // the run stays chosen

    key(Qt::Key_C);
    click(vc->splitsTV, 1, "idS1");
    ASSERT_TRUE(vc->state().iscomparing);
    key(Qt::Key_E, Qt::ControlModifier);
    ASSERT_FALSE(vc->exportV->isHidden());
    auto* report = vc->exportV->findChild<QPushButton*>(QStringLiteral("exportReportB"));
    ASSERT_NE(report, nullptr);
    EXPECT_TRUE(report->isVisible());
    const auto compared = dir() / "compared.pdf";
    dialogs->answerSavePanel(QString::fromStdString(compared.string()));
    QTest::mouseClick(report, Qt::LeftButton);
    EXPECT_TRUE(std::filesystem::exists(compared));
    EXPECT_EQ(dialogs->alerts.back().message, writtenTo(compared));
}

}  // namespace
}  // namespace gt::test
