// Where the panes go: frames and resizing rules, the stacking of bars and tables, the gauges, the
// kayak-cross table, the bars and pages fitted to their widths, and the table zoom's gestures.
#include "analyzer/layout/screen_layout.h"

#include <QComboBox>
#include <QLabel>
#include <QNativeGestureEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QResizeEvent>
#include <QSlider>
#include <QTableView>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

#include "analyzer/analyzer_views.h"
#include "analyzer/gauge2_view.h"
#include "analyzer/layout/player_border.h"
#include "analyzer/mainAnalyzerVC.h"
#include "analyzer/screen/gauge_geometry.h"
#include "analyzer/screen/marking_pages.h"
#include "analyzer/screen/row_wrap.h"
#include "analyzer/screen/screen_rules.h"
#include "analyzer/sessions/session_open.h"
#include "analyzer/tables/table_models.h"
#include "app/helpers/segmented_control.h"
#include "platform/charts/chart_render.h"
#include "platform/media/player.h"
#include "platform/media/player_view.h"

namespace gt::analyzer {

// ---- frames in bottom-left coordinates ------------------------------------------------------

void placeWidget(QWidget* w, const Frame& f) {
    const QWidget* parent = w->parentWidget();
    w->setGeometry(toQt(f, parent ? parent->height() : f.maxY()));
}

Frame frameOf(const QWidget* w) {
    const QWidget* parent = w->parentWidget();
    return fromQt(w->geometry(), parent ? parent->height() : w->height());
}

ScreenLayout::ScreenLayout(mainAnalyzerVC& screen) : QObject(&screen), screen_(screen) {}

void ScreenLayout::setFrame(QWidget* w, const Frame& f) {
    placeWidget(w, f);
    if (!w->isVisible()) resizeChildren(w);
}

void ScreenLayout::setResizing(QWidget* w, unsigned mask) {
    QWidget* parent = w->parentWidget();
    if (!parent) return;
    Resizable& r = resizing_[w];
    if (r.parent && r.parent != parent) {
        auto& old = resizingChildren_[r.parent];
        old.erase(std::remove(old.begin(), old.end(), w), old.end());
    }
    if (r.parent != parent) resizingChildren_[parent].push_back(w);
    r = {mask, parent};
    laidOutSize_.try_emplace(parent, parent->size());
    // The screen hears its own resizes.
    if (parent != &screen_) parent->installEventFilter(this);
}

unsigned ScreenLayout::resizingOf(const QWidget* w) const {
    const auto it = resizing_.find(w);
    return it == resizing_.end() ? 0 : it->second.mask;
}

void ScreenLayout::resizeChildren(QWidget* parent) {
    // From the size the panes were last laid out for, so a change is applied once whether it
    // arrives now or with a resize event delivered later.
    const auto laidOut = laidOutSize_.find(parent);
    if (laidOut == laidOutSize_.end()) return;
    const QSize oldSize = laidOut->second;
    if (oldSize == parent->size()) return;
    laidOut->second = parent->size();
    const auto children = resizingChildren_.find(parent);
    if (children == resizingChildren_.end()) return;
    for (QWidget* child : children->second) {
        const unsigned mask = resizing_[child].mask;
        const Frame before = fromQt(child->geometry(), oldSize.height());
        if (auto* gauge = qobject_cast<Gauge2View*>(child)) {
            // A gauge follows by its 200 x 200 frame, not by its overflowing dial.
            const double o = (gaugeDialSize - gaugeFrameSize) / 2;
            const Frame host{before.x + o, before.y + o, gaugeFrameSize, gaugeFrameSize};
            gauge->placeFrame(autoresize(host, mask, QSizeF(oldSize), QSizeF(parent->size())));
            continue;
        }
        child->setGeometry(
            toQt(autoresize(before, mask, QSizeF(oldSize), QSizeF(parent->size())), parent->height()));
        if (!child->isVisible()) resizeChildren(child);
    }
}

// ---- the events of the panes -----------------------------------------------------------------

bool ScreenLayout::eventFilter(QObject* watched, QEvent* event) {
    auto* w = qobject_cast<QWidget*>(watched);
    if (!w) return false;
    mainAnalyzerVC& s = screen_;
    if (event->type() == QEvent::Resize) {
        resizeChildren(w);
        if (w == s.comAndTagV) {
            placeComAndTagBar();
            placeMarkingPages();
        } else if (w == s.lowcontrolV && !s.bmcontrolBs.empty() &&
                   static_cast<QResizeEvent*>(event)->oldSize().width() != w->width()) {
            // Once the window's panes have all followed its new size.
            QMetaObject::invokeMethod(
                &s, [&s] { s.placeChannelButtonRows(); }, Qt::QueuedConnection);
        } else if (w == s.controlV)
            placeControlBar();
        else if (w == s.backgroundV)
            s.border().place();  // the players keep their width within the bounds; the tables follow
    } else if ((event->type() == QEvent::NativeGesture || event->type() == QEvent::Wheel) &&
               std::find(zoomSources_.begin(), zoomSources_.end(), w) != zoomSources_.end()) {
        if (handleZoomEvent(event, w)) return true;
    }
    return false;
}

void ScreenLayout::setZoomSources(std::vector<QWidget*> sources) {
    zoomSources_ = std::move(sources);
    for (QWidget* w : zoomSources_) w->installEventFilter(this);
}

bool ScreenLayout::handleZoomEvent(QEvent* event, QWidget* receiver) {
    if (event->type() == QEvent::NativeGesture) {
        auto* g = static_cast<QNativeGestureEvent*>(event);
        if (g->gestureType() != Qt::ZoomNativeGesture) return false;
        screen_.magnify(g->value(), receiver->mapTo(screen_.window(), g->position().toPoint()));
        g->accept();
        return true;
    }
    if (event->type() == QEvent::Wheel) {
        auto* w = static_cast<QWheelEvent*>(event);
        if (!(w->modifiers() & Qt::ControlModifier)) return false;
        screen_.magnify(wheelMagnification(w->angleDelta().y()),
                        receiver->mapTo(screen_.window(), w->position().toPoint()));
        w->accept();
        return true;
    }
    return false;
}

void ScreenLayout::windowStateChanged(bool fullScreen) {
    // Entering and leaving full screen each place the gauges once.
    if (fullScreen == wasFullScreen_) return;
    wasFullScreen_ = fullScreen;
    if (screen_.backgroundV) layoutGauges();
}
void ScreenLayout::placeComAndTagBar() {
    mainAnalyzerVC& s = screen_;
    // Drawn for 800 points: the choice, the pane's title, Save and its status side by side. A
    // narrower pane (a 1280-wide screen gives it about 480) keeps Save and the status whole at the
    // right, narrows the choice, and gives the title what is left (none: hidden).
    const double w = s.comAndTagV->width();
    const auto place = [this](QWidget* c, double x, double width) {
        Frame f = frameOf(c);
        f.x = x;
        f.w = width;
        setFrame(c, f);
    };
    constexpr double designWidth = 800, gap = 10;
    if (w >= designWidth) {
        place(s.comAndTagSC, 10, 330);
        place(s.comAndTagL, 350, 200);
        place(s.comAndTagSavedB, 560, 80);
        place(s.comAndTagSavedStatusB, 645, 150);
        s.comAndTagL->show();
        return;
    }
    const double statusX = std::max(0.0, w - 5 - 150);
    const double saveX = std::max(0.0, statusX - 5 - 80);
    const double choiceWidth = std::clamp(saveX - gap - 10, 0.0, 330.0);
    place(s.comAndTagSC, 10, choiceWidth);
    place(s.comAndTagSavedB, saveX, 80);
    place(s.comAndTagSavedStatusB, statusX, 150);
    const double titleX = 10 + choiceWidth + gap;
    const double titleWidth = saveX - gap - titleX;
    s.comAndTagL->setVisible(titleWidth >= 60);
    if (titleWidth >= 60) place(s.comAndTagL, titleX, titleWidth);
}

void ScreenLayout::placeMarkingPages() {
    mainAnalyzerVC& s = screen_;
    const QSizeF page = markingPageSize(QSizeF(s.comAndTagV->size()));
    setFrame(s.commentsV, {0, 10, page.width(), page.height()});
    setFrame(s.commentsTextV, {0, 0, page.width(), page.height()});
    setFrame(s.tagV, {0, 10, page.width(), page.height()});
    setFrame(s.timelossV, {10, 10, page.width(), page.height()});

    const TagPageFrames tags = tagPageFrames(page);
    setFrame(s.tagsCB, tags.tagWord);
    setFrame(s.tagsTV, tags.words);
    setFrame(s.tagTV, tags.tags);
    setFrame(s.tagCommentTextView, tags.comment);
    fitSideColumns(s.tagsTV, 250);
    fitSideColumns(s.tagTV, 500);

    // The mark label's longest text: a loss of two digits at a percentage of three.
    const QFontMetrics fm(s.timelossTextL->font());
    const double labelWidth =
        fm.horizontalAdvance(QStringLiteral("Time loss: 00.00   -   Percentage: 100.00%")) + 4;
    const TimeLossPageFrames losses = timeLossPageFrames(page, labelWidth, fm.lineSpacing());
    setFrame(s.timelossGateCombPUB, losses.gateCombination);
    setFrame(s.timelossGateDetailsPUB, losses.gateDetails);
    setFrame(s.timelossStylePUB, losses.style);
    setFrame(s.timelossWaterFeatPUB, losses.waterFeature);
    setFrame(s.timelossReasonCB, losses.reason);
    if (s.newTimeLossB) setFrame(s.newTimeLossB, losses.newTimeLoss);
    setFrame(s.timelossTV, losses.losses);
    setFrame(s.timelossmarkTV, losses.marks);
    setFrame(s.timelossReasonTV, losses.reasons);
    s.timelossTextL->setWordWrap(losses.markLabel.h > 22);
    setFrame(s.timelossTextL, losses.markLabel);
    setFrame(s.timelossTextV, losses.comment);
    fitSideColumns(s.timelossTV, 380);
    fitSideColumns(s.timelossmarkTV, 370);
    fitSideColumns(s.timelossReasonTV, 380);
}

void ScreenLayout::fitSideColumns(QTableView* table, double drawnWidth) {
    mainAnalyzerVC& s = screen_;
    const RunTableModel* model = s.tableModel(table);
    if (!model) return;
    const double scale = std::min(1.0, table->width() / drawnWidth);
    for (int c = 0; c < model->columnCount(); ++c)
        table->setColumnWidth(c, int(model->columns()[std::size_t(c)].width * scale));
}

void ScreenLayout::placeControlBar() {
    mainAnalyzerVC& s = screen_;
    // Drawn as one row of 800 points; the bar wraps its controls onto as many rows as its s.width
    // needs (a 1280-wide screen gives it about 480), each control whole, and the splits table
    // above it gives up the height the new rows take. Hidden controls keep their places, so
    // nothing moves when the lock comes and goes with a comparison.
    const QFontMetrics fm(s.dateInfoL->font());
    double dateWidth = fm.horizontalAdvance(s.dateInfoL->text());
    for (int day = 0; day < 7; ++day)  // the longest weekday name of the coach's language
        dateWidth = std::max(dateWidth, double(fm.horizontalAdvance(dateInfoText(day * 86400.0 + 3.0e8))));
    // A button's text and picture with the style's padding (a push button's size hint asks for
    // far more than its text needs).
    const auto buttonWidth = [](QPushButton* b, double drawn) {
        const double picture = b->icon().isNull() ? 0 : b->iconSize().width() + 4;
        return std::max(drawn, b->fontMetrics().horizontalAdvance(b->text()) + picture + 16);
    };
    struct Item {
        QWidget* control;
        double width, height;
    };
    const Item items[] = {
        {s.datatypePUB, 190, 28},
        {s.graphchoicePUB, 100, 28},
        {s.rateB, buttonWidth(s.rateB, 50), 28},
        {s.lockB, buttonWidth(s.lockB, 50), 28},
        // Room for the play picture the radio's button takes once a radio is loaded.
        {s.teamradioplayB, buttonWidth(s.teamradioplayB, 60) + (s.teamradioplayB->icon().isNull() ? 20 : 0),
         28},
        {s.teamradioS, 80, 20},
        {s.teamradioL, double(fm.horizontalAdvance(QStringLiteral("88:88/88:88"))) + 4, 20},
        {s.dateInfoL, dateWidth + 4, 20},
    };
    constexpr double margin = 10, gap = 8, rowHeight = 28, rowGap = 6;
    std::vector<double> widths;
    for (const Item& item : items) widths.push_back(item.width);
    const auto places = analyzer::wrapIntoRows(widths, s.controlV->width(), margin, margin, gap);
    for (std::size_t k = 0; k < places.size(); ++k) {
        const Item& item = items[k];
        const double top = rowGap + places[k].row * (rowHeight + rowGap) + (rowHeight - item.height) / 2;
        item.control->setGeometry(
            QRect(int(places[k].x), int(top), int(std::ceil(item.width)), int(item.height)));
    }
    const double height = rowGap + (places.back().row + 1) * (rowHeight + rowGap);
    Frame bar = frameOf(s.controlV);
    const double grown = height - bar.h;
    if (grown == 0) return;
    bar.h = height;
    setFrame(s.controlV, bar);
    raiseRunTablesBottom(grown);
}

void ScreenLayout::raiseRunTablesBottom(double by) {
    mainAnalyzerVC& s = screen_;
    // The tables keep their top edges: they start where the bars under them now end.
    const double splitsBottom = frameOf(s.splitsSV).y;
    for (QWidget* table : {s.splitsSV, s.kayakCrossSV}) {
        Frame f = frameOf(table);
        if (table != s.splitsSV && (table->isHidden() || f.y != splitsBottom)) continue;
        f.y += by;

        f.h = std::max(0.0, f.h - by);
        setFrame(table, f);
    }
    placeDropTarget(frameOf(s.splitsSV));
}

PlayerFrames ScreenLayout::homePlayerFrames() const {
    mainAnalyzerVC& s = screen_;
    return playerFrames(s.backgroundV->height(), !s.compPV->isHidden(), s.border().laidWidth());
}

void ScreenLayout::placePlayers() {
    mainAnalyzerVC& s = screen_;
    if (s.state().isfullview) return;  // the full-screen display gives the video the whole screen
    const PlayerFrames home = homePlayerFrames();
    s.animateFrame(s.mainPV, home.main, 0);  // at once, ending a move still on its way
    setFrame(s.compPV, home.comparison);     // hidden, it waits at the main player's size
    s.placeDrawingArea();
}

void ScreenLayout::placeLinesPanel() {
    mainAnalyzerVC& s = screen_;
    // Under the main player beside the splits table, as high as the screen leaves room for; in the
    // full-screen sensor display at the screen's right edge.
    Frame f = linesPanelFrame(s.backgroundV->height(), frameOf(s.splitsSV).x, s.linesV->width(),
                              homePlayerFrames().main.h);
    if (s.state().isfullview) f.x = s.width() - f.w - 2;
    setFrame(s.linesV, f);
}

// ---- panes ----------------------------------------------------------------------------------

void ScreenLayout::layoutPanes() {
    mainAnalyzerVC& s = screen_;
    PaneInput in;
    in.H = s.backgroundV->height();
    in.lowcontrol = frameOf(s.lowcontrolV);
    in.comparison = frameOf(s.comparisonSV);
    in.fixcameras = frameOf(s.fixcamerasSV);
    in.control = frameOf(s.controlV);
    in.splits = frameOf(s.splitsSV);
    // The chart and the pane are drawn as high as the player alone.
    in.chartHeight = in.comAndTagHeight = mainPlayerFrame(in.H).h;
    in.iscomparing = s.state().iscomparing;
    in.ischartvisible = s.state().ischartvisible;
    in.chartShown = !s.chartView->isHidden();
    in.comAndTagShown = !s.comAndTagV->isHidden();
    in.isMulti21 = s.state().isMulti21;
    in.isfullview = s.state().isfullview;
    in.graphChoice = s.graphchoicePUB->currentIndex();
    const PaneOutput out = analyzer::layoutPanes(in);

    setFrame(s.lowcontrolV, out.lowcontrol);
    setFrame(s.comparisonSV, out.comparison);
    setFrame(s.fixcamerasSV, out.fixcameras);
    setFrame(s.controlV, out.control);
    setFrame(s.splitsSV, out.splits);
    if (std::abs(frameOf(s.chartView).h - out.chartHeight) > 0.5) {
        Frame chart = frameOf(s.chartView);
        chart.h = out.chartHeight;
        chart.y = in.H - chart.h;
        setFrame(s.chartView, chart);
    }
    if (out.comAndTagHeight) {
        Frame pane = frameOf(s.comAndTagV);
        pane.h = *out.comAndTagHeight;
        pane.y = in.H - pane.h;
        setFrame(s.comAndTagV, pane);
    }
    s.comparisonSV->setVisible(out.comparisonVisible);
    if (out.leaveFullView) s.toggleFullScreenSensorMode();
    s.compPV->setVisible(out.compPVVisible);
    placePlayers();
    if (out.name2LToOrigin) setFrame(s.name2L, {0, 0, frameOf(s.name2L).w, frameOf(s.name2L).h});
    if (out.name2LHidden) s.name2L->hide();
    if (out.compchartVisible) s.compchartView->setVisible(*out.compchartVisible);
    s.comparisonSlider->setVisible(out.comparisonSliderVisible);
    if (s.state().isMulti21) {
        const media::Player* player = s.mainPV->player();
        s.setComparisonSliderSeconds(player && player->hasItem() ? player->currentTime().seconds() : 0.0);
    }
    placeDropTarget(out.importIm);
    s.placeDrawingArea();
    placeHelpButton();
    // A comparison table shown asks room of its own; the border keeps the key columns in view.
    s.border().place();
}

void ScreenLayout::placeHelpButton() {
    mainAnalyzerVC& s = screen_;
    Frame f = frameOf(s.helpB);
    f.y = frameOf(s.lowcontrolV).y + 11;
    setFrame(s.helpB, f);
}

void ScreenLayout::layoutGauges() {
    mainAnalyzerVC& s = screen_;
    const GaugeFrames g = analyzer::layoutGauges(s.width(), prefs_.boolValue(pref::gaugeImpulse),
                                                 prefs_.boolValue(pref::gaugeStrokerate));
    s.gaugeImpulseHV->placeFrame(g.impulse);
    s.gaugeRotationHV->placeFrame(g.rotation);
    // The panels live in the background, which covers the screen unless the laptop rule keeps it
    // at its size; they are placed by the screen's width all the same.
    setFrame(s.fullscreenbpmchartContainerV, g.bpmChart);
    setFrame(s.fullscreenPitchV, g.pitch);
    ++gaugeLayouts_;
}

void ScreenLayout::showKayakCrossTable() {
    mainAnalyzerVC& s = screen_;
    const KayakCrossFrames k =
        analyzer::showKayakCrossTable(s.width(), frameOf(s.splitsSV), frameOf(s.mainPV).w);
    setFrame(s.splitsSV, k.splits);
    setResizing(s.splitsSV, k.splitsMask);
    s.kayakCrossSV->show();
    setFrame(s.kayakCrossSV, k.kayakCross);
    setResizing(s.kayakCrossSV, k.kayakCrossMask);
    s.kayakCrossTV->viewport()->update();
}

void ScreenLayout::placeDropTarget(const Frame& frame) {
    setFrame(screen_.importImV, frame);
}

}  // namespace gt::analyzer
