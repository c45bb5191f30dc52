// The border between the players and the tables, dragged with the mouse on a 1280 x 800 window
// holding ten runs of a seven-split race: the players narrow or widen at their aspect, what lies
// over them follows, the tables take the rest with their key columns in view, the bounds hold
// and the place survives a resize of the window and the next opening.
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QSlider>
#include <QTableView>
#include <QTest>
#include <QUrl>

#include <QPushButton>

#include "analyzer/analyzer_views.h"
#include "analyzer/input/video_views.h"
#include "analyzer/mainAnalyzerVC.h"
#include "analyzer/sessions/session_loader.h"
#include "analyzer/tables/table_models.h"
#include "app/helpers/key_event_views.h"
#include "app/helpers/segmented_control.h"
#include "app/preferences/preferences.h"
#include "platform/charts/chart_render.h"
#include "records/coding/coding.h"
#include "screen_fixture.h"
#include "support/largest_race.h"
#include "support/player_border_drag.h"
#include "support/waits.h"

using namespace gt;
using gt::analyzer::Frame;
using Screen = gt::mainAnalyzerVC;

using gt::test::inWindow;

namespace {

// The columns whose whole width lies in the table's view, by title.
QStringList columnsInView(const QTableView* table) {
    QStringList titles;
    const QHeaderView* header = table->horizontalHeader();
    for (int c = 0; c < header->count(); ++c) {
        if (header->isSectionHidden(c) || header->sectionSize(c) == 0) continue;
        const int left = header->sectionViewportPosition(c);
        if (left >= 0 && left + header->sectionSize(c) <= table->viewport()->width())
            titles << table->model()->headerData(c, Qt::Horizontal).toString();
    }
    return titles;
}

// Whether every name shows whole in its cell, measured in the font the cell is drawn in.
bool namesWhole(const QTableView* table, int nameColumn) {
    const auto* model = qobject_cast<const gt::analyzer::RunTableModel*>(table->model());
    if (!model) return false;
    for (int r = 0; r < model->rowCount(); ++r) {
        const QModelIndex index = model->index(r, nameColumn);
        const gt::analyzer::CellSpec& cell = model->cellAt(index);
        QFont f = table->font();
        f.setPointSizeF(cell.fontSize * 0.75);
        f.setBold(cell.bold);
        if (QFontMetricsF(f).horizontalAdvance(cell.text) > table->columnWidth(nameColumn) - 4) return false;
    }
    return true;
}

int splitsInView(const QTableView* table) {
    int n = 0;
    for (const QString& t : columnsInView(table))
        n += t.size() > 1 && t[0] == QLatin1Char('S') && t[1].isDigit();
    return n;
}

class PlayerBorder : public gt::test::AnalyzerScreenTest {
protected:
    void openRace(QSize size = {1280, 800}) {
        vc = std::make_unique<mainAnalyzerVC>();
        vc->show();
        vc->resize(size);
        QApplication::processEvents();
        const auto path = dir() / "race.gkx";
        test::writeFile(path, *encodeDocument(test::largestRace()));
        vc->loadAnalyzerSession(QUrl::fromLocalFile(QString::fromStdString(path.string())));
        ASSERT_TRUE(QTest::qWaitFor([&] { return !vc->sessions().isLoadingSession(); }, gt::test::hangMs));
        ASSERT_EQ(vc->state().alldata.size(), 10u);
        vc->state().selectedAthlete = 0;
        vc->showSelectedRun(0);
        vc->datatypePUB->setCurrentText(QStringLiteral("Splits"));
        vc->datatypePUBA();
        QApplication::processEvents();
        ASSERT_TRUE(vc->playerBorderV->isVisible());
    }
    void dragBorderTo(double x) { test::dragPlayerBorder(*vc, x); }
    double border() const { return Screen::frameOf(vc->splitsSV).x; }
    // Every pane that follows the players' width and the tables' side where the border stands.
    void expectFollowing(const char* when) const {
        SCOPED_TRACE(when);
        const Frame main = Screen::frameOf(vc->mainPV);
        const double b = border(), W = vc->backgroundV->width();
        EXPECT_EQ(main.x, 0);
        EXPECT_EQ(main.w, b);
        EXPECT_NEAR(main.h, b * 550 / 800, 1) << "the player keeps its aspect";
        EXPECT_EQ(inWindow(vc->mainPV).top(), 0);
        EXPECT_EQ(Screen::frameOf(vc->drawingV), main) << "the drawing container covers the player";
        EXPECT_EQ(Screen::frameOf(vc->importImV), Screen::frameOf(vc->splitsSV));
        for (QWidget* w : {vc->lowcontrolV, vc->controlV, vc->comAndTagV,
                           static_cast<QWidget*>(vc->chartView), vc->comparisonSV}) {
            EXPECT_EQ(Screen::frameOf(w).x, b) << w->objectName().toStdString();
        }
        EXPECT_EQ(Screen::frameOf(vc->splitsSV).maxX(), W);
        EXPECT_EQ(Screen::frameOf(vc->comAndTagV).maxX(), W);
        EXPECT_EQ(vc->comparisonSlider->width(), int(b));
        EXPECT_EQ(Screen::frameOf(vc->linesV).maxX(), b - 2);
        EXPECT_NEAR(inWindow(vc->playerBorderV).center().x(), b, 1) << "the handle stands on the border";
        // The run's caption stays whole on its player: on one line, or wrapped within it.
        const QLabel* caption = vc->name1L;
        EXPECT_FALSE(caption->text().isEmpty());
        EXPECT_TRUE(vc->mainPV->rect().contains(caption->geometry()));
        EXPECT_TRUE(caption->wordWrap() ||
                    caption->width() >= caption->fontMetrics().horizontalAdvance(caption->text()));
        EXPECT_GE(caption->height(), caption->heightForWidth(caption->width()));
        EXPECT_TRUE(vc->rect().contains(inWindow(vc->splitsSV)));
        // The key columns in view, never scrolled away (the sprint where the table has one).
        const QStringList shown = columnsInView(vc->splitsTV);
        for (const char* key : {"Name", "Sprint", "Total"}) {
            const QAbstractItemModel* m = vc->splitsTV->model();
            bool column = false, found = false;
            for (int c = 0; c < m->columnCount(); ++c)
                column |= m->headerData(c, Qt::Horizontal).toString().startsWith(QLatin1String(key));
            for (const QString& t : shown) found |= t.startsWith(QLatin1String(key));
            EXPECT_TRUE(found || !column) << key << " out of view in " << shown.join(", ").toStdString();
        }
    }
};

TEST_F(PlayerBorder, DraggedLeftTheTablesWidenAndShowMoreSplitsAndWholerNames) {
    openRace();
    expectFollowing("as opened");
    ASSERT_EQ(border(), 800);
    const int splitsBefore = splitsInView(vc->splitsTV);
    const int nameColumn = 1;
    ASSERT_EQ(vc->splitsTV->model()->headerData(nameColumn, Qt::Horizontal).toString(), "Name");
    const int nameBefore = vc->splitsTV->columnWidth(nameColumn);
    dragBorderTo(560);
    EXPECT_EQ(border(), 560);
    expectFollowing("dragged left");
    EXPECT_GT(splitsInView(vc->splitsTV), splitsBefore);
    EXPECT_GE(vc->splitsTV->columnWidth(nameColumn), nameBefore);
    EXPECT_FALSE(namesWhole(vc->splitsTV, nameColumn)) << "thirty-character names in 720 points";
    // Far left: the players keep half their drawn width; every split and every name shows whole.
    dragBorderTo(40);
    EXPECT_EQ(border(), 400);
    expectFollowing("at the players' least width");
    EXPECT_EQ(splitsInView(vc->splitsTV), 7);
    EXPECT_TRUE(namesWhole(vc->splitsTV, nameColumn));
    // And back: the names give up their room again, the key columns in view.
    dragBorderTo(800);
    expectFollowing("back at the drawn width");
    EXPECT_EQ(vc->splitsTV->columnWidth(nameColumn), nameBefore);
}

TEST_F(PlayerBorder, DraggedRightThePlayersWidenUntilTheKeyColumnsNeedTheRest) {
    openRace();
    dragBorderTo(560);
    dragBorderTo(760);
    EXPECT_EQ(border(), 760);
    expectFollowing("dragged right");
    // Far right: the tables keep what their key columns need, the video grows no further.
    dragBorderTo(1270);
    const double stopped = border();
    EXPECT_GT(stopped, 800);
    EXPECT_LT(stopped, 1280 - 300);
    expectFollowing("at the tables' least width");
    EXPECT_GE(splitsInView(vc->splitsTV), 1);
    EXPECT_TRUE(vc->comAndTagSC->width() >= vc->comAndTagSC->sizeHint().width() ||
                vc->comAndTagV->isHidden());
}

TEST_F(PlayerBorder, ComparedPlayersAndTheCommentsPaneFollowTheBorder) {
    openRace();
    vc->toggleComparison();
    vc->toggleTimeLossView();
    QApplication::processEvents();
    ASSERT_TRUE(vc->compPV->isVisible());
    ASSERT_TRUE(vc->comAndTagV->isVisible());
    dragBorderTo(620);
    EXPECT_EQ(border(), 620);
    EXPECT_EQ(vc->compPV->width(), 620);
    EXPECT_EQ(vc->mainPV->width(), 620);
    EXPECT_FALSE(inWindow(vc->mainPV).intersects(inWindow(vc->compPV)));
    EXPECT_TRUE(inWindow(vc->drawingV).contains(inWindow(vc->mainPV).united(inWindow(vc->compPV))));
    EXPECT_EQ(Screen::frameOf(vc->comparisonSV).x, 620);
    EXPECT_EQ(Screen::frameOf(vc->comAndTagV).x, 620);
    // Under the pane the splits table scrolls its rows; its scroll bar takes nothing of the key
    // columns.
    for (const QTableView* table : {vc->splitsTV, vc->comparisonTV}) {
        const QStringList shown = columnsInView(table);
        EXPECT_TRUE(shown.contains("Name") && shown.contains("Total"))
            << table->objectName().toStdString() << ": " << shown.join(", ").toStdString();
    }
    // The pane's bar keeps Save and its status whole at its right edge.
    for (const QWidget* w :
         {static_cast<QWidget*>(vc->comAndTagSavedB), static_cast<QWidget*>(vc->comAndTagSC)})
        EXPECT_TRUE(vc->comAndTagV->rect().contains(w->geometry())) << w->objectName().toStdString();
    // Alone again the main player keeps the border's width at its own aspect.
    vc->toggleComparison();
    QApplication::processEvents();
    EXPECT_EQ(vc->mainPV->width(), 620);
    EXPECT_NEAR(vc->mainPV->height(), 620 * 550 / 800, 1);
}

TEST_F(PlayerBorder, AResizedWindowKeepsThePlayersWidthWithinTheBounds) {
    openRace();
    dragBorderTo(600);
    struct Case {
        QSize window;
        double border;  // 0: bounded by the tables' least width
    } cases[] = {{{1600, 1000}, 600}, {{1920, 1080}, 600}, {{900, 800}, 0}, {{1280, 800}, 600}};
    for (const Case& c : cases) {
        vc->resize(c.window);
        QApplication::processEvents();
        const std::string when = std::to_string(c.window.width()) + "x" + std::to_string(c.window.height());
        if (c.border > 0)
            EXPECT_EQ(border(), c.border) << when;
        else
            EXPECT_LT(border(), 600) << when;
        expectFollowing(when.c_str());
    }
}

TEST_F(PlayerBorder, ThePlaceIsRememberedForTheNextOpening) {
    openRace();
    dragBorderTo(640);
    EXPECT_EQ(Preferences().intValue(pref::analyzerPlayerWidth), 640);
    vc.reset();
    openRace();
    EXPECT_EQ(border(), 640);
    expectFollowing("opened again");
}

TEST_F(PlayerBorder, ADragLeavesTheKeysToTheFieldBeingTypedInto) {
    openRace();
    vc->toggleTimeLossView();
    vc->comAndTagSC->setSelectedSegment(0);
    vc->comAndTagSCA();
    QApplication::processEvents();
    vc->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(vc.get()));
    QLineEdit* field = vc->tagsCB->lineEdit();
    ASSERT_TRUE(field && field->isVisible());
    field->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return field->hasFocus(); }, gt::test::hangMs));
    dragBorderTo(600);
    ASSERT_EQ(border(), 600);
    EXPECT_TRUE(field->hasFocus());
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("fl"));
    EXPECT_EQ(field->text(), "fl");
}

}  // namespace

TEST_F(PlayerBorder, TheHandleStandsAsideWhileTheFullViewOrTheExportPanelIsUp) {
    openRace();
    dragBorderTo(620);
    ASSERT_EQ(border(), 620);
    vc->videoViews().fullScreenAnimationMs = 0;
    vc->toggleFullScreenSensorMode();
    QApplication::processEvents();
    EXPECT_FALSE(vc->playerBorderV->isVisible()) << "the video covers the screen";
    vc->toggleFullScreenSensorMode();
    QApplication::processEvents();
    EXPECT_TRUE(vc->playerBorderV->isVisible());
    expectFollowing("back from the full view");
    // The export panel of a comparison opens beside the players at their width and keeps it while
    // it is up.
    vc->toggleComparison();
    vc->updateExportPanel();
    QApplication::processEvents();
    ASSERT_TRUE(vc->exportV->isVisible());
    EXPECT_FALSE(vc->playerBorderV->isVisible());
    EXPECT_FALSE(inWindow(vc->exportV).intersects(inWindow(vc->mainPV)));
    EXPECT_EQ(vc->compPV->width(), 620);
    vc->updateExportPanel();
    QApplication::processEvents();
    EXPECT_TRUE(vc->playerBorderV->isVisible());
    vc->toggleComparison();
    QApplication::processEvents();
    expectFollowing("the export panel closed");
}

TEST_F(PlayerBorder, BesideTheKayakCrossTableTheSplitsTableKeepsHalfTheSide) {
    openRace();
    vc->showKayakCrossTable();
    QApplication::processEvents();
    dragBorderTo(480);
    EXPECT_EQ(border(), 480);
    const Frame splits = Screen::frameOf(vc->splitsSV), cross = Screen::frameOf(vc->kayakCrossSV);
    EXPECT_EQ(splits.w, (1280 - 480) / 2);
    EXPECT_EQ(cross.x, splits.maxX());
    EXPECT_EQ(cross.maxX(), 1280);
    EXPECT_EQ(vc->mainPV->width(), 480);
    // Towards the video the splits table's half still holds its key columns.
    dragBorderTo(1270);
    EXPECT_LT(border(), 800);
    EXPECT_EQ(Screen::frameOf(vc->kayakCrossSV).maxX(), 1280);
    const QStringList shown = columnsInView(vc->splitsTV);
    EXPECT_TRUE(shown.contains("Name") && shown.contains("Total")) << shown.join(", ").toStdString();
}

TEST_F(PlayerBorder, UnderThePaneTheRowsScrollBarLeavesTheColumnsAfterTheTotalInView) {
    openRace();
    vc->datatypePUB->setCurrentText(QStringLiteral("Race info"));
    vc->datatypePUBA();
    vc->toggleTimeLossView();
    QApplication::processEvents();
    ASSERT_TRUE(vc->splitsTV->verticalScrollBar()->isVisible()) << "ten rows under the pane";
    // The last titled column (the expected time after the total) ends inside the view.
    const QAbstractItemModel* m = vc->splitsTV->model();
    QString last;
    for (int c = 0; c < m->columnCount(); ++c)
        if (const QString t = m->headerData(c, Qt::Horizontal).toString(); !t.isEmpty()) last = t;
    for (double x : {800.0, 560.0, 1270.0}) {
        dragBorderTo(x);
        EXPECT_TRUE(columnsInView(vc->splitsTV).contains(last))
            << last.toStdString() << " at " << border() << ": "
            << columnsInView(vc->splitsTV).join(", ").toStdString();
    }
}
