// The border between the players and the tables: where the coach drags it, what follows it, and
// how far it may go.
#include "analyzer/layout/player_border.h"

#include <QLabel>
#include <QTableView>
#include <algorithm>
#include <cmath>

#include "analyzer/analyzer_views.h"
#include "analyzer/input/chronometer_frames.h"
#include "analyzer/layout/key_column_fit.h"
#include "analyzer/layout/screen_layout.h"
#include "analyzer/mainAnalyzerVC.h"
#include "analyzer/overlays/line_overlay.h"
#include "app/helpers/segmented_control.h"
#include "platform/charts/chart_render.h"

namespace gt::analyzer {

namespace {

bool near(double a, double b) {
    return std::abs(a - b) < 1;
}

}  // namespace

void PlayerBorder::restoreChosenWidth() {
    if (const int chosen = prefs_.intValue(pref::analyzerPlayerWidth); chosen > 0) chosenWidth_ = chosen;
}

void PlayerBorder::keepChosenWidth() {
    prefs_.setInt(pref::analyzerPlayerWidth, int(std::lround(chosenWidth_)));
}

double PlayerBorder::leastTableWidth() const {
    mainAnalyzerVC& s = screen_;
    // The comments pane keeps its choice whole beside Save and its status; the bars wrap their
    // controls to any width down to that.
    const double pane = 10 + s.comAndTagSC->minimumSizeHint().width() + 10 + 85 + 155;
    double least = std::max(pane, double(s.keyColumns().leastWidth(s.splitsTV)));
    // Beside the kayak-cross table the splits table has half of the side.
    if (!s.kayakCrossSV->isHidden()) least = std::max(least, 2.0 * s.keyColumns().leastWidth(s.splitsTV));
    if (!s.comparisonSV->isHidden())
        least = std::max(least, double(s.keyColumns().leastWidth(s.comparisonTV)));
    return std::ceil(least);
}

double PlayerBorder::playerWidth() const {
    mainAnalyzerVC& s = screen_;
    return borderPlayerWidth(chosenWidth_, s.backgroundV->width(), s.backgroundV->height(),
                             leastTableWidth());
}

void PlayerBorder::moveTo(double x) {
    mainAnalyzerVC& s = screen_;
    // The full view has no border, and the export panel stays beside the players it opened for.
    if (s.state().isfullview || !s.exportV->isHidden()) return;
    chosenWidth_ = borderPlayerWidth(x, s.backgroundV->width(), s.backgroundV->height(), leastTableWidth());
    place();
}

void PlayerBorder::place() {
    mainAnalyzerVC& s = screen_;
    if (!s.backgroundV || !s.playerBorderV) return;
    const double to = playerWidth(), from = laidWidth_;
    if (!near(to, from)) {
        laidWidth_ = to;
        const double by = to - from;
        // The panes that begin at the border keep their right edges; those as wide as the players
        // take their width.
        QWidget* beside[] = {s.lowcontrolV, s.comparisonSV, s.fixcamerasSV,  s.controlV,        s.splitsSV,
                             s.comAndTagV,  s.chartView,    s.compchartView, s.comparisonSlider};
        for (QWidget* w : beside) {
            Frame f = frameOf(w);
            if (near(f.x, from)) {
                f.x = to;
                f.w = std::max(0.0, f.w - by);
            } else if (near(f.x, 0) && near(f.w, from)) {
                f.w = to;
            } else {
                continue;
            }
            s.setFrame(w, f);
        }
        // The panels shown over the tables' side move with it; the section's comment, whose right
        // edge is the players', too.
        for (QWidget* w :
             {s.courseV, s.syncCorrectionV, s.smartBMV, static_cast<QWidget*>(s.sectionCommentV)}) {
            Frame f = frameOf(w);
            if (w == s.sectionCommentV && !near(f.maxX(), from)) continue;
            f.x += by;
            s.setFrame(w, f);
        }
    }
    ScreenLayout& layout = s.layout();
    layout.placePlayers();
    for (QLabel* caption : {s.name1L, s.name2L})
        if (!caption->text().isEmpty()) fitCaption(caption);
    if (!s.kayakCrossSV->isHidden()) layout.showKayakCrossTable();
    layout.placeLinesPanel();
    layout.placeDropTarget(frameOf(s.splitsSV));
    if (!s.timerTFs.empty()) {
        const ChronometerFrames c =
            chronometerFrames(frameOf(s.mainPV).w, frameOf(s.mainPV).h, frameOf(s.compPV).w, s.height());
        const Frame* at[] = {&c.main, &c.compared, &c.difference};
        for (std::size_t k = 0; k < s.timerTFs.size() && k < 3; ++k) layout.setFrame(s.timerTFs[k], *at[k]);
    }
    if (s.pathView && !s.state().isfullview) {
        s.pathView->setGeometry(QRect(s.mainPV->mapTo(&s, QPoint(0, 0)), s.mainPV->size()));
        if (!s.state().linedetectiondata.empty()) {
            if (auto* overlay = s.lineOverlay()) overlay->clear();
            s.drawDetectedLines();
        }
    }
    showHandle();
    for (QTableView* table : {s.splitsTV, s.comparisonTV}) s.keyColumns().keepTotalInView(table);
}

void PlayerBorder::fitCaption(QLabel* caption) {
    // On one line where the player is wide enough, else wrapped onto more lines across it; the
    // caption keeps the edge of the player it lies on.
    const QWidget* player = caption->parentWidget();
    if (!player) return caption->adjustSize();
    const bool atBottom = caption->y() > player->height() / 2;
    const int bottom = caption->geometry().bottom();
    caption->setWordWrap(false);
    caption->adjustSize();
    if (caption->width() > player->width()) {
        caption->setWordWrap(true);
        caption->resize(player->width(), caption->heightForWidth(player->width()));
    }
    if (atBottom) caption->move(caption->x(), bottom - caption->height() + 1);
}

void PlayerBorder::showHandle() {
    mainAnalyzerVC& s = screen_;
    if (!s.playerBorderV) return;
    s.playerBorderV->placeAt(laidWidth_);
    s.playerBorderV->setVisible(!s.state().isfullview && s.exportV->isHidden());
    s.playerBorderV->raise();
}

}  // namespace gt::analyzer
