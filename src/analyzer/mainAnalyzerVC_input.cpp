// The keys, the mouse, the menus and the help card, handed to analyzer::ScreenInput, and the
// views over the video, handed to analyzer::VideoViews, under the screen's own names.
#include <QApplication>
#include <algorithm>

#include "analyzer/input/screen_input.h"
#include "analyzer/input/video_views.h"
#include "analyzer/mainAnalyzerVC.h"

namespace gt {

// Passes the screen's events and commands on to two helpers, which are handed the screen by
// reference, and moves the export panel's focus itself. Keys, mouse, menus and help go to input_;
// the chronometer, rotation, charts, export and flip commands go to videoViews_. Both helpers must
// exist before an event or command arrives, as the pointers are used without a test.
std::shared_ptr<analyzer::ScreenInput> mainAnalyzerVC::makeInput(mainAnalyzerVC& screen) {
    return std::make_shared<analyzer::ScreenInput>(screen);
}
std::shared_ptr<analyzer::VideoViews> mainAnalyzerVC::makeVideoViews(mainAnalyzerVC& screen) {
    return std::make_shared<analyzer::VideoViews>(screen);
}

void mainAnalyzerVC::setUpInput() {
    input_->setUp();
}

// ---- input ------------------------------------------------------------------------------------

bool mainAnalyzerVC::keyDown(QKeyEvent* event) {
    return input_->keyDown(event);
}
bool mainAnalyzerVC::keyUp(QKeyEvent* event) {
    return input_->keyUp(event);
}
void mainAnalyzerVC::stepAthlete(int step) {
    input_->stepAthlete(step);
}
void mainAnalyzerVC::stepSection(int step) {
    input_->stepSection(step);
}
void mainAnalyzerVC::toggleWatchedPanel() {
    input_->toggleWatchedPanel();
}
void mainAnalyzerVC::helpA() {
    input_->helpA();
}
void mainAnalyzerVC::mousePressEvent(QMouseEvent* event) {
    // The helper sees the press first, then the base class gets it. Double clicks and context
    // menus below go to the helper alone.
    input_->mousePressed(event);
    ViewControllerBase::mousePressEvent(event);
}
void mainAnalyzerVC::mouseDoubleClickEvent(QMouseEvent* event) {
    input_->mouseDoubleClicked(event);
}
void mainAnalyzerVC::contextMenuEvent(QContextMenuEvent* event) {
    input_->contextMenuRequested(event);
}

// ---- the views over the video ---------------------------------------------------------------

void mainAnalyzerVC::toggleChronometer() {
    videoViews_->toggleChronometer();
}
void mainAnalyzerVC::chronotimerfunc() {
    videoViews_->chronotimerfunc();
}
void mainAnalyzerVC::markRotationAnalysis() {
    videoViews_->markRotationAnalysis();
}
void mainAnalyzerVC::copyRotationAnalysis() {
    videoViews_->copyRotationAnalysis();
}
void mainAnalyzerVC::toggleFullScreenSensorMode() {
    videoViews_->toggleFullScreenSensorMode();
}
void mainAnalyzerVC::animateFrame(QWidget* view, const analyzer::Frame& to, int ms) {
    videoViews_->animateFrame(view, to, ms);
}
void mainAnalyzerVC::toggleSensorChart() {
    videoViews_->toggleSensorChart();
}
void mainAnalyzerVC::updateRunsChart() {
    videoViews_->updateRunsChart();
}
void mainAnalyzerVC::restoreSensorChart() {
    videoViews_->restoreSensorChart();
}
void mainAnalyzerVC::exportvideo() {
    videoViews_->exportvideo();
}
void mainAnalyzerVC::AirDropvideo() {
    videoViews_->AirDropvideo();
}
void mainAnalyzerVC::flipvideo() {
    videoViews_->flipvideo();
}

// ---- the export panel's keyboard focus ----------------------------------------------------------

void mainAnalyzerVC::moveExportPanelFocus(int step) {
    // The panel's controls in reading order: rows from the top, each from the left.
    std::vector<QWidget*> controls;
    // Direct children alone are taken, so a composite control counts once. With the panel hidden
    // none is visible, and the method does nothing.
    for (QWidget* w : exportV->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus)) controls.push_back(w);
    if (controls.empty()) return;
    // Rows are told apart by exact y: a control one pixel lower comes later, whatever its x.
    std::stable_sort(controls.begin(), controls.end(), [](const QWidget* a, const QWidget* b) {
        return a->y() != b->y() ? a->y() < b->y() : a->x() < b->x();
    });
    const QWidget* focused = QApplication::focusWidget();
    // Focus can sit in an inner widget, such as the edit field of a spin box; the control around
    // it then counts as current.
    auto at = std::find_if(controls.begin(), controls.end(),
                           [focused](const QWidget* w) { return w == focused || w->isAncestorOf(focused); });
    const int n = int(controls.size());
    // With no control focused, -1 lets a step of 1 land on the first control, and 0 lets a step of
    // -1 land on the last.
    const int now = at == controls.end() ? (step > 0 ? -1 : 0) : int(at - controls.begin());
    // Adding n avoids a negative index: with 4 controls, a step of -1 from 0 gives -1, then 3.
    controls[std::size_t(((now + step) % n + n) % n)]->setFocus(Qt::TabFocusReason);
}

}  // namespace gt
