// The border between the players and the tables: where the coach drags it, what follows it, and
// how far it may go.
#include <QLabel>
#include <QTableView>
#include <algorithm>
#include <cmath>

#include "analyzer/analyzer_views.h"
#include "analyzer/input/chronometer_frames.h"
#include "analyzer/mainAnalyzerVC.h"
#include "analyzer/overlays/line_overlay.h"
#include "app/helpers/segmented_control.h"
#include "platform/charts/chart_render.h"

namespace gt {

using namespace analyzer;

namespace {

bool near(double a, double b) {
    return std::abs(a - b) < 1;
}

}  // namespace

double mainAnalyzerVC::leastTableWidth() const {
    // The comments pane keeps its choice whole beside Save and its status; the bars wrap their
    // controls to any width down to that.
    const double pane = 10 + comAndTagSC->minimumSizeHint().width() + 10 + 85 + 155;
    double least = std::max(pane, double(leastRunTableWidth(splitsTV)));
    // Beside the kayak-cross table the splits table has half of the side.
    if (!kayakCrossSV->isHidden()) least = std::max(least, 2.0 * leastRunTableWidth(splitsTV));
    if (!comparisonSV->isHidden()) least = std::max(least, double(leastRunTableWidth(comparisonTV)));
    return std::ceil(least);
}

double mainAnalyzerVC::playerWidth() const {
    return borderPlayerWidth(chosenPlayerWidth_, backgroundV->width(), backgroundV->height(),
                             leastTableWidth());
}

void mainAnalyzerVC::moveBorderTo(double x) {
    // The full view has no border, and the export panel stays beside the players it opened for.
    if (state_.isfullview || !exportV->isHidden()) return;
    chosenPlayerWidth_ = borderPlayerWidth(x, backgroundV->width(), backgroundV->height(), leastTableWidth());
    placeBorder();
}

void mainAnalyzerVC::placeBorder() {
    if (!backgroundV || !playerBorderV) return;
    const double to = playerWidth(), from = laidPlayerWidth_;
    if (!near(to, from)) {
        laidPlayerWidth_ = to;
        const double by = to - from;
        // The panes that begin at the border keep their right edges; those as wide as the players
        // take their width.
        QWidget* beside[] = {lowcontrolV, comparisonSV, fixcamerasSV,  controlV,        splitsSV,
                             comAndTagV,  chartView,    compchartView, comparisonSlider};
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
            setFrame(w, f);
        }
        // The panels shown over the tables' side move with it; the section's comment, whose right
        // edge is the players', too.
        for (QWidget* w : {courseV, syncCorrectionV, smartBMV, static_cast<QWidget*>(sectionCommentV)}) {
            Frame f = frameOf(w);
            if (w == sectionCommentV && !near(f.maxX(), from)) continue;
            f.x += by;
            setFrame(w, f);
        }
    }
    placePlayers();
    for (QLabel* caption : {name1L, name2L})
        if (!caption->text().isEmpty()) fitCaption(caption);
    if (!kayakCrossSV->isHidden()) showKayakCrossTable();
    placeLinesPanel();
    placeDropTarget(frameOf(splitsSV));
    if (!timerTFs.empty()) {
        const ChronometerFrames c =
            chronometerFrames(frameOf(mainPV).w, frameOf(mainPV).h, frameOf(compPV).w, height());
        const Frame* at[] = {&c.main, &c.compared, &c.difference};
        for (std::size_t k = 0; k < timerTFs.size() && k < 3; ++k) setFrame(timerTFs[k], *at[k]);
    }
    if (pathView && !state_.isfullview) {
        pathView->setGeometry(QRect(mainPV->mapTo(this, QPoint(0, 0)), mainPV->size()));
        if (!state_.linedetectiondata.empty()) {
            if (auto* overlay = lineOverlay()) overlay->clear();
            drawDetectedLines();
        }
    }
    showBorderHandle();
    for (QTableView* table : {splitsTV, comparisonTV}) keepTotalInView(table);
}

void mainAnalyzerVC::fitCaption(QLabel* caption) {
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

void mainAnalyzerVC::showBorderHandle() {
    if (!playerBorderV) return;
    playerBorderV->placeAt(laidPlayerWidth_);
    playerBorderV->setVisible(!state_.isfullview && exportV->isHidden());
    playerBorderV->raise();
}

}  // namespace gt
