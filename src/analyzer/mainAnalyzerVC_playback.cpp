// The players and what drives them, handed to analyzer::Playback under the screen's own names.
#include "analyzer/mainAnalyzerVC.h"
#include "analyzer/playback/playback.h"

namespace gt {

// Gives the screen's playback actions to one Playback object, which holds the behaviour behind
// them. makePlayback builds it around a reference to the screen, and the other methods forward
// their arguments unchanged through playback_. None of them tests that pointer, so it must be set
// before the first call, setUpPlayback included.
std::shared_ptr<analyzer::Playback> mainAnalyzerVC::makePlayback(mainAnalyzerVC& screen) {
    return std::make_shared<analyzer::Playback>(screen);
}

// Runs in the middle of setUpAnalyzerViews: after the captions, players, charts and sensor
// displays have been set up, and before the background and the panels. Keep that place when steps
// are added around it.
void mainAnalyzerVC::setUpPlayback() {
    playback_->setUp();
}

void mainAnalyzerVC::butfunc(int row, const QString& columnId) {
    playback_->butfunc(row, columnId);
}
void mainAnalyzerVC::butTagfunc(int row) {
    playback_->butTagfunc(row);
}
void mainAnalyzerVC::butfixfunc(int row, int cameraIndex) {
    playback_->butfixfunc(row, cameraIndex);
}
void mainAnalyzerVC::callfixcam(int row) {
    playback_->callfixcam(row);
}
// Takes only the section. The run comes from state_.selectedAthlete, so set that first, as the
// code that adds dropped videos does; it skips the call when no run can be selected.
void mainAnalyzerVC::showSelectedRun(int section) {
    playback_->showSelectedRun(section);
}
void mainAnalyzerVC::highlightSectionHeader(int section) {
    playback_->highlightSectionHeader(section);
}
void mainAnalyzerVC::reloadPlayerVideos() {
    playback_->reloadPlayerVideos();
}
void mainAnalyzerVC::loadVideoPair(media::PlayerView* view, int run, int video) {
    playback_->loadVideoPair(view, run, video);
}
void mainAnalyzerVC::loadTagPlayer(media::PlayerView* view, int index) {
    playback_->loadTagPlayer(view, index);
}
void mainAnalyzerVC::layoutTagFixedCamera() {
    playback_->layoutTagFixedCamera();
}
void mainAnalyzerVC::playNextRunAtEnd() {
    playback_->playNextRunAtEnd();
}
void mainAnalyzerVC::hideSectionCommentBA() {
    playback_->hideSectionCommentBA();
}
void mainAnalyzerVC::showCourseWindow() {
    playback_->showCourseWindow();
}
void mainAnalyzerVC::showOfficialResultsWindow() {
    playback_->showOfficialResultsWindow();
}
analyzer::SensorClock mainAnalyzerVC::sensorClock(const media::PlayerView* view) const {
    return playback_->sensorClock(view);
}
void mainAnalyzerVC::toggleComparison() {
    playback_->toggleComparison();
}
void mainAnalyzerVC::comparisonSliderA() {
    playback_->comparisonSliderA();
}
void mainAnalyzerVC::sliderTimerAction() {
    playback_->sliderTimerAction();
}
void mainAnalyzerVC::lockBA() {
    playback_->lockBA();
}
// The event is neither accepted nor ignored here; that is left to Playback.
void mainAnalyzerVC::scrollWheel(QWheelEvent* event) {
    playback_->scrollWheel(event);
}
void mainAnalyzerVC::syncCorrectionSA() {
    playback_->syncCorrectionSA();
}
void mainAnalyzerVC::syncCorrectionTFA() {
    playback_->syncCorrectionTFA();
}
void mainAnalyzerVC::toggleMulti21Mode() {
    playback_->toggleMulti21Mode();
}
void mainAnalyzerVC::togglePlayPause() {
    playback_->togglePlayPause();
}
void mainAnalyzerVC::cyclePlaybackRate() {
    playback_->cyclePlaybackRate();
}
void mainAnalyzerVC::toggleOverlayMode() {
    playback_->toggleOverlayMode();
}
void mainAnalyzerVC::setComparisonSliderSeconds(double seconds) {
    playback_->setComparisonSliderSeconds(seconds);
}

}  // namespace gt
