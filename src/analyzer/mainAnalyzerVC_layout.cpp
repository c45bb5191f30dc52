// The screen's layout actions: the panes, gauges and kayak-cross table placed by the layout, the
// kayak-cross athletes, the table zoom and the watched mark; and the placing the other concerns
// call on the screen, handed to the layout and the border.
#include <QPushButton>
#include <QTableView>
#include <algorithm>

#include "analyzer/layout/key_column_fit.h"
#include "analyzer/layout/player_border.h"
#include "analyzer/layout/screen_layout.h"
#include "analyzer/mainAnalyzerVC.h"
#include "analyzer/screen/screen_rules.h"
#include "app/app_state.h"
#include "app/helpers/segmented_control.h"
#include "app/session_index/session_browser.h"

namespace gt {

using namespace analyzer;

namespace {

// An open session browser shows the new mark at once.
void refreshSessionBrowserWatchedMarks() {
    SessionBrowser* browser = currentSessionBrowser();
    if (!browser || !browser->hasImportingFolders()) return;
    // Marks come first, so that the filters run over rows already carrying the new mark.
    browser->updateWatchedMarks();
    browser->applySessionFilters();
}

}  // namespace

// ---- placing, by the layout -------------------------------------------------------------------

void mainAnalyzerVC::layoutPanes() {
    layout_->layoutPanes();
}
void mainAnalyzerVC::layoutGauges() {
    layout_->layoutGauges();
}
void mainAnalyzerVC::showKayakCrossTable() {
    layout_->showKayakCrossTable();
}
void mainAnalyzerVC::setFrame(QWidget* w, const Frame& f) {
    layout_->setFrame(w, f);
}
void mainAnalyzerVC::placeWidget(QWidget* w, const Frame& f) {
    // The qualified name picks the free function; unqualified, the call would find this method and
    // recurse without end.
    analyzer::placeWidget(w, f);
}
Frame mainAnalyzerVC::frameOf(const QWidget* w) {
    return analyzer::frameOf(w);
}
void mainAnalyzerVC::setResizing(QWidget* w, unsigned mask) {
    layout_->setResizing(w, mask);
}
void mainAnalyzerVC::placeControlBar() {
    layout_->placeControlBar();
}
void mainAnalyzerVC::placeLinesPanel() {
    layout_->placeLinesPanel();
}
void mainAnalyzerVC::placePlayers() {
    layout_->placePlayers();
}
PlayerFrames mainAnalyzerVC::homePlayerFrames() const {
    return layout_->homePlayerFrames();
}
void mainAnalyzerVC::placeDropTarget(const Frame& frame) {
    layout_->placeDropTarget(frame);
}
void mainAnalyzerVC::placeHelpButton() {
    layout_->placeHelpButton();
}
void mainAnalyzerVC::raiseRunTablesBottom(double by) {
    layout_->raiseRunTablesBottom(by);
}
void mainAnalyzerVC::placeBorder() {
    border_->place();
}
void mainAnalyzerVC::showBorderHandle() {
    border_->showHandle();
}
void mainAnalyzerVC::fitCaption(QLabel* caption) {
    // Called on the class and not through border_, so fitting a caption needs no border object.
    PlayerBorder::fitCaption(caption);
}
void mainAnalyzerVC::keepTotalInView(QTableView* table) {
    keyColumns_->keepTotalInView(table);
}

// ---- kayak cross --------------------------------------------------------------------------------

int mainAnalyzerVC::buttonTag(const QObject* button) {
    // The tag is a dynamic property; on a button that never had one toInt gives 0, which
    // toggleCrossAthlete takes as not listed.
    return button->property("tag").toInt();
}
void mainAnalyzerVC::setButtonTag(QObject* button, int tag) {
    button->setProperty("tag", tag);
}

void mainAnalyzerVC::crosstableaction(QPushButton* athleteButton) {
    toggleCrossAthlete(athleteButton);
}

// Switches one athlete in or out of the filter and rebuilds the run table. The button carries the
// state in its tag, 1 for listed, and its text is the name to match, so it has to equal an entry
// of run.names exactly.
void mainAnalyzerVC::toggleCrossAthlete(QPushButton* b) {
    auto& listed = state_.crossAthletestoshowintable;
    const QString name = b->text();
    if (buttonTag(b) == 1) {
        setButtonTag(b, 0);
        listed.erase(std::remove(listed.begin(), listed.end(), name), listed.end());
        b->setStyleSheet(QStringLiteral("background-color: transparent;"));
    } else {
        setButtonTag(b, 1);
        // A name already present is not added again, as a double entry would list that athlete's
        // runs twice.
        if (std::find(listed.begin(), listed.end(), name) == listed.end()) listed.push_back(name);
        b->setStyleSheet(QStringLiteral("background-color: rgba(206, 204, 113, 0.75);"));
    }
    // A run is listed once for every listed athlete it holds.
    state_.alldata.clear();
    // savalldata keeps all its runs, so one left out now can come back with a later click. Runs
    // follow its order, then the order of the listed names; with no name listed, alldata stays
    // empty.
    for (const auto& run : state_.savalldata)
        for (const QString& athlete : listed)
            if (std::find(run.names.begin(), run.names.end(), athlete.toStdString()) != run.names.end())
                state_.alldata.push_back(run);
    reloadRunTables();
}

// ---- zoom -----------------------------------------------------------------------------------

void mainAnalyzerVC::magnify(double m, QPoint windowPos) {
    // windowPos is in window coordinates, so the table's area is mapped there before the test.
    const QRect splitsInWindow(splitsSV->mapTo(window(), QPoint(0, 0)), splitsSV->size());
    const bool over = splitsInWindow.contains(windowPos);
    state_.zoomFactor = pinchZoom(state_.zoomFactor, m, over);
    // zoomFactor takes pinchZoom's answer in both cases, but the rows are rebuilt only for a pinch
    // over the splits table.
    if (over) reloadRunTables();
}

// ---- watched mark ---------------------------------------------------------------------------

void mainAnalyzerVC::showWatchedState() {
    // Segment 0 stands for watched and 1 for not watched; watchedSCA reads the control the same
    // way.
    watchedSC->setSelectedSegment(isWatched(appState().watchedFilesList, state_.curfiledate) ? 0 : 1);
}

void mainAnalyzerVC::watchedSCA() {
    AppState& app = appState();
    // The shared list is changed first, then stored, then shown in an open browser. Stored
    // earlier, the preferences would miss this click.
    markWatched(app.watchedFilesList, state_.curfiledate, watchedSC->selectedSegment() == 0);
    prefs_.setDateList(pref::watchedfiles, app.watchedFilesList);
    refreshSessionBrowserWatchedMarks();
}

void mainAnalyzerVC::hideOfficialResultsView() {
    officialresultsV->hide();
}

}  // namespace gt
