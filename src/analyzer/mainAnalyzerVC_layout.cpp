// Where the panes go: the stacking of bars and tables, the gauges and full-screen panels, the
// kayak-cross table, the table zoom, the watched mark, and the resizing of panes with the window.
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSlider>
#include <QTableView>
#include <algorithm>
#include <cmath>

#include "analyzer/analyzer_views.h"
#include "analyzer/gauge2_view.h"
#include "analyzer/mainAnalyzerVC.h"
#include "analyzer/screen/gauge_geometry.h"
#include "analyzer/screen/marking_pages.h"
#include "analyzer/screen/row_wrap.h"
#include "analyzer/screen/screen_rules.h"
#include "analyzer/sessions/session_open.h"
#include "analyzer/tables/table_models.h"
#include "app/app_state.h"
#include "app/helpers/segmented_control.h"
#include "app/preferences/preferences.h"
#include "app/session_index/session_browser.h"
#include "platform/charts/chart_render.h"
#include "platform/media/player.h"
#include "platform/media/player_view.h"

namespace gt {

using namespace analyzer;

// ---- frames in bottom-left coordinates ------------------------------------------------------

void mainAnalyzerVC::placeWidget(QWidget* w, const Frame& f) {
    const QWidget* parent = w->parentWidget();
    w->setGeometry(toQt(f, parent ? parent->height() : f.maxY()));
}

void mainAnalyzerVC::setFrame(QWidget* w, const Frame& f) {
    placeWidget(w, f);
    // A hidden view gets its resize event only when shown: its panes follow now.
    if (!w->isVisible()) resizeChildren(w);
}

Frame mainAnalyzerVC::frameOf(const QWidget* w) {
    const QWidget* parent = w->parentWidget();
    return fromQt(w->geometry(), parent ? parent->height() : w->height());
}

void mainAnalyzerVC::setResizing(QWidget* w, unsigned mask) {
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
    if (parent != this) parent->installEventFilter(this);
}

unsigned mainAnalyzerVC::resizingOf(const QWidget* w) const {
    const auto it = resizing_.find(w);
    return it == resizing_.end() ? 0 : it->second.mask;
}

void mainAnalyzerVC::resizeChildren(QWidget* parent) {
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

void mainAnalyzerVC::placeComAndTagBar() {
    // Drawn for 800 points: the choice, the pane's title, Save and its status side by side. A
    // narrower pane (a 1280-wide screen gives it about 480) keeps Save and the status whole at the
    // right, narrows the choice, and gives the title what is left (none: hidden).
    const double w = comAndTagV->width();
    const auto place = [this](QWidget* c, double x, double width) {
        Frame f = frameOf(c);
        f.x = x;
        f.w = width;
        setFrame(c, f);
    };
    constexpr double designWidth = 800, gap = 10;
    if (w >= designWidth) {
        place(comAndTagSC, 10, 330);
        place(comAndTagL, 350, 200);
        place(comAndTagSavedB, 560, 80);
        place(comAndTagSavedStatusB, 645, 150);
        comAndTagL->show();
        return;
    }
    const double statusX = std::max(0.0, w - 5 - 150);
    const double saveX = std::max(0.0, statusX - 5 - 80);
    const double choiceWidth = std::clamp(saveX - gap - 10, 0.0, 330.0);
    place(comAndTagSC, 10, choiceWidth);
    place(comAndTagSavedB, saveX, 80);
    place(comAndTagSavedStatusB, statusX, 150);
    const double titleX = 10 + choiceWidth + gap;
    const double titleWidth = saveX - gap - titleX;
    comAndTagL->setVisible(titleWidth >= 60);
    if (titleWidth >= 60) place(comAndTagL, titleX, titleWidth);
}

void mainAnalyzerVC::placeMarkingPages() {
    const QSizeF page = markingPageSize(QSizeF(comAndTagV->size()));
    setFrame(commentsV, {0, 10, page.width(), page.height()});
    setFrame(commentsTextV, {0, 0, page.width(), page.height()});
    setFrame(tagV, {0, 10, page.width(), page.height()});
    setFrame(timelossV, {10, 10, page.width(), page.height()});

    const TagPageFrames tags = tagPageFrames(page);
    setFrame(tagsCB, tags.tagWord);
    setFrame(tagsTV, tags.words);
    setFrame(tagTV, tags.tags);
    setFrame(tagCommentTextView, tags.comment);
    fitSideColumns(tagsTV, 250);
    fitSideColumns(tagTV, 500);

    // The mark label's longest text: a loss of two digits at a percentage of three.
    const QFontMetrics fm(timelossTextL->font());
    const double labelWidth =
        fm.horizontalAdvance(QStringLiteral("Time loss: 00.00   -   Percentage: 100.00%")) + 4;
    const TimeLossPageFrames losses = timeLossPageFrames(page, labelWidth, fm.lineSpacing());
    setFrame(timelossGateCombPUB, losses.gateCombination);
    setFrame(timelossGateDetailsPUB, losses.gateDetails);
    setFrame(timelossStylePUB, losses.style);
    setFrame(timelossWaterFeatPUB, losses.waterFeature);
    setFrame(timelossReasonCB, losses.reason);
    if (newTimeLossB) setFrame(newTimeLossB, losses.newTimeLoss);
    setFrame(timelossTV, losses.losses);
    setFrame(timelossmarkTV, losses.marks);
    setFrame(timelossReasonTV, losses.reasons);
    timelossTextL->setWordWrap(losses.markLabel.h > 22);
    setFrame(timelossTextL, losses.markLabel);
    setFrame(timelossTextV, losses.comment);
    fitSideColumns(timelossTV, 380);
    fitSideColumns(timelossmarkTV, 370);
    fitSideColumns(timelossReasonTV, 380);
}

void mainAnalyzerVC::fitSideColumns(QTableView* table, double drawnWidth) {
    const RunTableModel* model = tableModel(table);
    if (!model) return;
    const double scale = std::min(1.0, table->width() / drawnWidth);
    for (int c = 0; c < model->columnCount(); ++c)
        table->setColumnWidth(c, int(model->columns()[std::size_t(c)].width * scale));
}

void mainAnalyzerVC::placeControlBar() {
    // Drawn as one row of 800 points; the bar wraps its controls onto as many rows as its width
    // needs (a 1280-wide screen gives it about 480), each control whole, and the splits table
    // above it gives up the height the new rows take. Hidden controls keep their places, so
    // nothing moves when the lock comes and goes with a comparison.
    const QFontMetrics fm(dateInfoL->font());
    double dateWidth = fm.horizontalAdvance(dateInfoL->text());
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
        {datatypePUB, 190, 28},
        {graphchoicePUB, 100, 28},
        {rateB, buttonWidth(rateB, 50), 28},
        {lockB, buttonWidth(lockB, 50), 28},
        // Room for the play picture the radio's button takes once a radio is loaded.
        {teamradioplayB, buttonWidth(teamradioplayB, 60) + (teamradioplayB->icon().isNull() ? 20 : 0), 28},
        {teamradioS, 80, 20},
        {teamradioL, double(fm.horizontalAdvance(QStringLiteral("88:88/88:88"))) + 4, 20},
        {dateInfoL, dateWidth + 4, 20},
    };
    constexpr double margin = 10, gap = 8, rowHeight = 28, rowGap = 6;
    std::vector<double> widths;
    for (const Item& item : items) widths.push_back(item.width);
    const auto places = analyzer::wrapIntoRows(widths, controlV->width(), margin, margin, gap);
    for (std::size_t k = 0; k < places.size(); ++k) {
        const Item& item = items[k];
        const double top = rowGap + places[k].row * (rowHeight + rowGap) + (rowHeight - item.height) / 2;
        item.control->setGeometry(
            QRect(int(places[k].x), int(top), int(std::ceil(item.width)), int(item.height)));
    }
    const double height = rowGap + (places.back().row + 1) * (rowHeight + rowGap);
    Frame bar = frameOf(controlV);
    const double grown = height - bar.h;
    if (grown == 0) return;
    bar.h = height;
    setFrame(controlV, bar);
    raiseRunTablesBottom(grown);
}

void mainAnalyzerVC::raiseRunTablesBottom(double by) {
    // The tables keep their top edges: they start where the bars under them now end.
    const double splitsBottom = frameOf(splitsSV).y;
    for (QWidget* table : {splitsSV, kayakCrossSV}) {
        Frame f = frameOf(table);
        if (table != splitsSV && (table->isHidden() || f.y != splitsBottom)) continue;
        f.y += by;
        f.h = std::max(0.0, f.h - by);
        setFrame(table, f);
    }
    placeDropTarget(frameOf(splitsSV));
}

analyzer::PlayerFrames mainAnalyzerVC::homePlayerFrames() const {
    return playerFrames(backgroundV->height(), !compPV->isHidden(), laidPlayerWidth_);
}

void mainAnalyzerVC::placePlayers() {
    if (state_.isfullview) return;  // the full-screen display gives the video the whole screen
    const PlayerFrames home = homePlayerFrames();
    animateFrame(mainPV, home.main, 0);  // at once, ending a move still on its way
    setFrame(compPV, home.comparison);   // hidden, it waits at the main player's size
    placeDrawingArea();
}

void mainAnalyzerVC::placeLinesPanel() {
    // Under the main player beside the splits table, as high as the screen leaves room for; in the
    // full-screen sensor display at the screen's right edge.
    Frame f = linesPanelFrame(backgroundV->height(), frameOf(splitsSV).x, linesV->width(),
                              homePlayerFrames().main.h);
    if (state_.isfullview) f.x = width() - f.w - 2;
    setFrame(linesV, f);
}

// ---- panes ----------------------------------------------------------------------------------

void mainAnalyzerVC::layoutPanes() {
    PaneInput in;
    in.H = backgroundV->height();
    in.lowcontrol = frameOf(lowcontrolV);
    in.comparison = frameOf(comparisonSV);
    in.fixcameras = frameOf(fixcamerasSV);
    in.control = frameOf(controlV);
    in.splits = frameOf(splitsSV);
    // The chart and the pane are drawn as high as the player alone.
    in.chartHeight = in.comAndTagHeight = mainPlayerFrame(in.H).h;
    in.iscomparing = state_.iscomparing;
    in.ischartvisible = state_.ischartvisible;
    in.chartShown = !chartView->isHidden();
    in.comAndTagShown = !comAndTagV->isHidden();
    in.isMulti21 = state_.isMulti21;
    in.isfullview = state_.isfullview;
    in.graphChoice = graphchoicePUB->currentIndex();
    const PaneOutput out = analyzer::layoutPanes(in);

    setFrame(lowcontrolV, out.lowcontrol);
    setFrame(comparisonSV, out.comparison);
    setFrame(fixcamerasSV, out.fixcameras);
    setFrame(controlV, out.control);
    setFrame(splitsSV, out.splits);
    if (std::abs(frameOf(chartView).h - out.chartHeight) > 0.5) {
        Frame chart = frameOf(chartView);
        chart.h = out.chartHeight;
        chart.y = in.H - chart.h;
        setFrame(chartView, chart);
    }
    if (out.comAndTagHeight) {
        Frame pane = frameOf(comAndTagV);
        pane.h = *out.comAndTagHeight;
        pane.y = in.H - pane.h;
        setFrame(comAndTagV, pane);
    }
    comparisonSV->setVisible(out.comparisonVisible);
    if (out.leaveFullView) toggleFullScreenSensorMode();
    compPV->setVisible(out.compPVVisible);
    placePlayers();
    if (out.name2LToOrigin) setFrame(name2L, {0, 0, frameOf(name2L).w, frameOf(name2L).h});
    if (out.name2LHidden) name2L->hide();
    if (out.compchartVisible) compchartView->setVisible(*out.compchartVisible);
    comparisonSlider->setVisible(out.comparisonSliderVisible);
    if (state_.isMulti21) {
        const media::Player* player = mainPV->player();
        setComparisonSliderSeconds(player && player->hasItem() ? player->currentTime().seconds() : 0.0);
    }
    placeDropTarget(out.importIm);
    placeDrawingArea();
    placeHelpButton();
    // A comparison table shown asks room of its own; the border keeps the key columns in view.
    placeBorder();
}

void mainAnalyzerVC::placeHelpButton() {
    Frame f = frameOf(helpB);
    f.y = frameOf(lowcontrolV).y + 11;
    setFrame(helpB, f);
}

void mainAnalyzerVC::layoutGauges() {
    const GaugeFrames g = analyzer::layoutGauges(width(), prefs_.boolValue(pref::gaugeImpulse),
                                                 prefs_.boolValue(pref::gaugeStrokerate));
    gaugeImpulseHV->placeFrame(g.impulse);
    gaugeRotationHV->placeFrame(g.rotation);
    // The panels live in the background, which covers the screen unless the laptop rule keeps it
    // at its size; they are placed by the screen's width all the same.
    setFrame(fullscreenbpmchartContainerV, g.bpmChart);
    setFrame(fullscreenPitchV, g.pitch);
    ++gaugeLayouts;
}

void mainAnalyzerVC::showKayakCrossTable() {
    const KayakCrossFrames k = analyzer::showKayakCrossTable(width(), frameOf(splitsSV), frameOf(mainPV).w);
    setFrame(splitsSV, k.splits);
    setResizing(splitsSV, k.splitsMask);
    kayakCrossSV->show();
    setFrame(kayakCrossSV, k.kayakCross);
    setResizing(kayakCrossSV, k.kayakCrossMask);
    kayakCrossTV->viewport()->update();
}

int mainAnalyzerVC::buttonTag(const QObject* button) {
    return button->property("tag").toInt();
}
void mainAnalyzerVC::setButtonTag(QObject* button, int tag) {
    button->setProperty("tag", tag);
}

void mainAnalyzerVC::crosstableaction(QPushButton* athleteButton) {
    toggleCrossAthlete(athleteButton);
}

void mainAnalyzerVC::toggleCrossAthlete(QPushButton* b) {
    auto& listed = state_.crossAthletestoshowintable;
    const QString name = b->text();
    if (buttonTag(b) == 1) {
        setButtonTag(b, 0);
        listed.erase(std::remove(listed.begin(), listed.end(), name), listed.end());
        b->setStyleSheet(QStringLiteral("background-color: transparent;"));
    } else {
        setButtonTag(b, 1);
        if (std::find(listed.begin(), listed.end(), name) == listed.end()) listed.push_back(name);
        b->setStyleSheet(QStringLiteral("background-color: rgba(206, 204, 113, 0.75);"));
    }
    // A run is listed once for every listed athlete it holds.
    state_.alldata.clear();
    for (const auto& run : state_.savalldata)
        for (const QString& athlete : listed)
            if (std::find(run.names.begin(), run.names.end(), athlete.toStdString()) != run.names.end())
                state_.alldata.push_back(run);
    reloadRunTables();
}

// ---- zoom -----------------------------------------------------------------------------------

void mainAnalyzerVC::magnify(double m, QPoint windowPos) {
    const QRect splitsInWindow(splitsSV->mapTo(window(), QPoint(0, 0)), splitsSV->size());
    const bool over = splitsInWindow.contains(windowPos);
    state_.zoomFactor = pinchZoom(state_.zoomFactor, m, over);
    if (over) reloadRunTables();
}

// ---- watched mark ---------------------------------------------------------------------------

void mainAnalyzerVC::showWatchedState() {
    watchedSC->setSelectedSegment(isWatched(appState().watchedFilesList, state_.curfiledate) ? 0 : 1);
}

void mainAnalyzerVC::watchedSCA() {
    AppState& app = appState();
    markWatched(app.watchedFilesList, state_.curfiledate, watchedSC->selectedSegment() == 0);
    prefs_.setDateList(pref::watchedfiles, app.watchedFilesList);
    refreshSessionBrowserWatchedMarks();
}

void mainAnalyzerVC::placeDropTarget(const Frame& frame) {
    setFrame(importImV, frame);
}

// An open session browser shows the new mark at once.
void mainAnalyzerVC::refreshSessionBrowserWatchedMarks() {
    SessionBrowser* browser = currentSessionBrowser();
    if (!browser || !browser->hasImportingFolders()) return;
    browser->updateWatchedMarks();
    browser->applySessionFilters();
}

void mainAnalyzerVC::hideOfficialResultsView() {
    officialresultsV->hide();
}

}  // namespace gt
