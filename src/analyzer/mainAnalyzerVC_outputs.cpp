// The controller's side of the exports, pictures, sensors, drawing and sessions: each concern's
// object, made at its first use and living as long as the screen, the actions the screen's
// controls call by their own names, and the members these concerns share with the others.
#include <QComboBox>
#include <QMouseEvent>
#include <QPushButton>

#include "analyzer/drawing/drawing_layers.h"
#include "analyzer/export/overlay_drawables.h"
#include "analyzer/export/video_exports.h"
#include "analyzer/mainAnalyzerVC.h"
#include "analyzer/overlays/chart_choice.h"
#include "analyzer/overlays/line_detection.h"
#include "analyzer/overlays/sensor_displays.h"
#include "analyzer/pictures/screen_pictures.h"
#include "analyzer/sessions/fix_clip_cutter.h"
#include "analyzer/sessions/session_loader.h"
#include "app/session_index/session_index.h"
#include "platform/map/track_map_view.h"
#include "platform/media/task_progress_panel.h"

namespace gt {

using namespace analyzer;

// ---- the exports ----------------------------------------------------------------------------

VideoExports& mainAnalyzerVC::exports() {
    // Made on the first call and kept, so later calls return the same object. Use exports() rather
    // than exports_, which is null until then. The constructor runs before exports_ is assigned,
    // so it must not call exports() itself: it would find null and start building another. The
    // other accessors here that return a concern by reference follow the same pattern.
    if (!exports_) exports_ = std::make_shared<VideoExports>(*this);
    return *exports_;
}

void mainAnalyzerVC::updateExportPanel() {
    exports().updateExportPanel();
}
void mainAnalyzerVC::exportPUBaction(QComboBox* sender) {
    exports().applyExportLayoutChoice(sender);
}
void mainAnalyzerVC::exportBMcheckAction() {
    exports().updateExportSensorOptions();
}
void mainAnalyzerVC::exportbuttonsaction(QPushButton* sender) {
    exports().exportComparisonClip(sender);
}
void mainAnalyzerVC::exportbuttonsactionExtendedFull() {
    exports().exportFullComparisonVideo();
}
void mainAnalyzerVC::exportbuttonsactionTraining(QPushButton* sender) {
    exports().customExportStep(sender);
}
void mainAnalyzerVC::exportwithBM() {
    exports().exportVideoTask();
}

// Looks for a drawing under the run's own name first, then falls back to the general "boat"
// drawing. An unknown run is no error: it goes through the same lookup with an empty name. Both
// requests use the same size, so a caller's layout does not depend on which one answered.
QImage mainAnalyzerVC::athleteBoatImage(int run) {
    // The sign is tested before the cast to an unsigned index. With three runs, 0 to 2 are known,
    // -1 stops at the first test and 3 at the second, so alldata is never read out of range below.
    const bool known = run >= 0 && std::size_t(run) < state_.alldata.size();
    const QString name = known ? QString::fromStdString(state_.alldata[std::size_t(run)].name) : QString();
    QImage picture = overlayDrawing(boatPictureName(name), QSize(366, 270));
    // The fallback is returned as it comes, without a second null test.
    return picture.isNull() ? overlayDrawing(QStringLiteral("boat"), QSize(366, 270)) : picture;
}

// One panel serves all callers: the first call makes it and later calls return the same one, so
// two tasks that report at once share it.
media::TaskProgressPanel* mainAnalyzerVC::taskProgress() {
    if (!taskProgress_) taskProgress_ = new media::TaskProgressPanel(this);
    return taskProgress_;
}

// ---- the pictures and reports ----------------------------------------------------------------

ScreenPictures& mainAnalyzerVC::pictures() {
    if (!pictures_) pictures_ = std::make_shared<ScreenPictures>(*this);
    return *pictures_;
}

void mainAnalyzerVC::savegraph() {
    pictures().savegraph();
}
void mainAnalyzerVC::savegraphto() {
    pictures().savegraphto();
}
void mainAnalyzerVC::savepictureto() {
    pictures().savepictureto();
}
void mainAnalyzerVC::savepictureto2() {
    pictures().savepictureto2();
}
void mainAnalyzerVC::savepictureto3() {
    pictures().savepictureto3();
}
void mainAnalyzerVC::AirDropPicture() {
    pictures().AirDropPicture();
}
void mainAnalyzerVC::savesplitspictureto() {
    pictures().savesplitspictureto();
}
void mainAnalyzerVC::saveReportTo() {
    pictures().saveReportTo();
}
void mainAnalyzerVC::saveTrainingResultsReportTo() {
    pictures().saveTrainingResultsReportTo();
}
void mainAnalyzerVC::saveTrackDominance() {
    pictures().saveTrackDominance();
}

// ---- the chart choice -----------------------------------------------------------------------

ChartChoice& mainAnalyzerVC::chartChoice() {
    if (!chartChoice_) chartChoice_ = std::make_shared<ChartChoice>(*this);
    return *chartChoice_;
}

// Also reached from the refresh after a settings change that viewDidLoad installs, where it runs
// just before the run tables reload. It goes through chartChoice(), so it works even if nothing
// has asked for the chart choice yet.
void mainAnalyzerVC::resetNormalizedBMMaxima() {
    chartChoice().resetNormalizedBMMaxima();
}
void mainAnalyzerVC::graphchoicePUBA() {
    chartChoice().graphchoicePUBA();
}
void mainAnalyzerVC::bmbutfunc(QPushButton* channelButton) {
    chartChoice().bmbutfunc(channelButton);
}
void mainAnalyzerVC::datatypePUBA() {
    chartChoice().datatypePUBA();
}
void mainAnalyzerVC::selectRotationSBM(int strokeIndex) {
    chartChoice().selectRotationSBM(strokeIndex);
}
void mainAnalyzerVC::placeChannelButtonRows() {
    chartChoice().placeChannelButtonRows();
}

// ---- the sensor displays --------------------------------------------------------------------

SensorDisplays& mainAnalyzerVC::sensors() {
    if (!sensors_) sensors_ = std::make_shared<SensorDisplays>(*this);
    return *sensors_;
}

void mainAnalyzerVC::updateSensorDisplays(int run, charts::ChartCanvas* chart, media::PlayerView* player,
                                          double startdate) {
    sensors().updateSensorDisplays(run, chart, player, startdate);
}
void mainAnalyzerVC::timerAction() {
    sensors().timerAction();
}
// The slot that setUpOverlays connects to bmtimerFull. It runs on each tick while that timer is
// active, so work added behind it has to fit the timer's short interval.
void mainAnalyzerVC::fullBMTimerAction() {
    sensors().fullBMTimerAction();
}
void mainAnalyzerVC::drawGPSTrack() {
    sensors().drawGPSTrack();
}
void mainAnalyzerVC::updateMapPosition() {
    sensors().updateMapPosition();
}

// The last step of setUpAnalyzerViews, after the drawing and lines panels have had their own
// steps. Call it once per screen: a second call would add a second connection, and each tick would
// then run fullBMTimerAction twice.
void mainAnalyzerVC::setUpOverlays() {
    // Sets the period only, 50 ms or at most 20 ticks a second; the timer is not started here.
    bmtimerFull.setInterval(50);
    connect(&bmtimerFull, &QTimer::timeout, this, &mainAnalyzerVC::fullBMTimerAction);
    // The screen answers for the map's overlays with the rule it shares with the boat-motion viewer.
    mapView->setRendererForOverlay(map::trackOverlayRenderer);
    // These two calls also create the drawing and line objects if nothing has used them before, so
    // both exist once the set-up is done.
    drawing().setUpDrawingOptions();
    lines().setUpLinesPanel();
}

// ---- the drawing ----------------------------------------------------------------------------

DrawingLayers& mainAnalyzerVC::drawing() {
    if (!drawing_) drawing_ = std::make_shared<DrawingLayers>(*this);
    return *drawing_;
}

void mainAnalyzerVC::toggleDrawingView() {
    drawing().toggleDrawingView();
}
void mainAnalyzerVC::choosecolorA(const QColor& colour) {
    drawing().choosecolorA(colour);
}
// Clears by resetting the drawing views; the DrawingLayers object itself stays and is used again
// for the next stroke.
void mainAnalyzerVC::removeDrawingsA() {
    drawing().resetDrawingViews();
}
void mainAnalyzerVC::undoredoA(int tag) {
    drawing().undoredoA(tag);
}
void mainAnalyzerVC::placeDrawingArea() {
    drawing().placeDrawingArea();
}
void mainAnalyzerVC::setDrawingArea(const Frame& frame) {
    drawing().setDrawingArea(frame);
}
void mainAnalyzerVC::startDrawingTimer() {
    drawing().startDrawingTimer();
}
void mainAnalyzerVC::finishStroke() {
    drawing().finishStroke();
}

// A move event reports no single button as its cause, so the test reads buttons(), the set of
// buttons held down. A drag with left and right held together still draws, and a move with no
// button held does not. The position is relative to this screen. The base class gets the event in
// each case.
void mainAnalyzerVC::mouseMoveEvent(QMouseEvent* event) {
    // Drags that reach the screen draw (a press on the container is the container's own).
    if (event->buttons() & Qt::LeftButton) drawing().handleDrawingDrag(event->position());
    ViewControllerBase::mouseMoveEvent(event);
}

void mainAnalyzerVC::mouseReleaseEvent(QMouseEvent* event) {
    // On release the test is on button(), the one that was let go, because buttons() no longer
    // contains it. A plain click ends here too, so handleDrawingMouseUp can be called with no drag
    // before it.
    if (event->button() == Qt::LeftButton) drawing().handleDrawingMouseUp();
    ViewControllerBase::mouseReleaseEvent(event);
}

// ---- the line detection ---------------------------------------------------------------------

LineDetection& mainAnalyzerVC::lines() {
    if (!lines_) lines_ = std::make_shared<LineDetection>(*this);
    return *lines_;
}

void mainAnalyzerVC::lineHelpBA() {
    lines().lineHelpBA();
}
void mainAnalyzerVC::applyLineOption() {
    lines().applyLineOption();
}
void mainAnalyzerVC::checkLine(int row) {
    lines().checkLine(row);
}
void mainAnalyzerVC::linecolor(int row, const QColor& colour) {
    lines().linecolor(row, colour);
}
void mainAnalyzerVC::drawDetectedLines() {
    lines().drawDetectedLines();
}
void mainAnalyzerVC::chooseLineColour(int row) {
    lines().chooseLineColour(row);
}
void mainAnalyzerVC::clearDetectionOverlay() {
    lines().clearDetectionOverlay();
}
// Goes through lines(), so asking for the overlay can itself create the line detection.
LineOverlayView* mainAnalyzerVC::lineOverlay() {
    return lines().lineOverlay();
}

// ---- the sessions ---------------------------------------------------------------------------

SessionLoader& mainAnalyzerVC::sessions() {
    if (!sessions_) sessions_ = std::make_shared<SessionLoader>(*this);
    return *sessions_;
}

void mainAnalyzerVC::loadAnalyzerSession(bool fromSessionURL) {
    sessions().loadAnalyzerSession(fromSessionURL);
}
void mainAnalyzerVC::loadMixedSession(const QList<QUrl>& files, const QStringList& athletes,
                                      const std::vector<std::int64_t>& positions, bool random) {
    sessions().loadMixedSession(files, athletes, positions, random);
}
void mainAnalyzerVC::loadTaggedSession(const QList<QUrl>& files, const QStringList& athletes,
                                       const std::vector<tagStruct>& tags, bool random) {
    sessions().loadTaggedSession(files, athletes, tags, random);
}
void mainAnalyzerVC::loadVideoFolder(const QUrl& folder) {
    sessions().loadVideoFolder(folder);
}
void mainAnalyzerVC::addDroppedVideos(const std::vector<QUrl>& videos) {
    sessions().addDroppedVideos(videos);
}
void mainAnalyzerVC::switchToMultiVideoMode() {
    sessions().switchToMultiVideoMode();
}
void mainAnalyzerVC::rebuildRunList() {
    sessions().rebuildRunList();
}

// The plans are taken by value and moved on, so a caller that moves its list in causes no copy of
// it. One cutter is kept for the life of the screen and started again for each extraction.
void mainAnalyzerVC::startFixClipExtraction(std::vector<FixClipPlan> plans) {
    if (!clipCutter_) clipCutter_ = std::make_shared<FixClipCutter>(*this);
    clipCutter_->start(std::move(plans));
}
// Tests clipCutter_ directly instead of creating a cutter: before the first extraction the answer
// is simply false, and asking changes nothing.
bool mainAnalyzerVC::isCuttingClips() const {
    return clipCutter_ && clipCutter_->isCutting();
}

// The hook is installed in the same step that makes the writer, before any caller can get hold of
// it, so no write requested through this accessor can miss it. The lambda captures nothing: it
// works from the file path alone and must stay that way, since it may run after the screen has
// gone.
AnalysisFileWriter& mainAnalyzerVC::analysisFileWriter() {
    if (!fileWriter_) {
        fileWriter_ = new AnalysisFileWriter(this);
        // The session library's row of a file follows each change written to it (tags, marks,
        // cameras), also when this window has closed before the write ends.
        fileWriter_->setWrittenHook([](const std::filesystem::path& file) { noteSessionSaved(file); });
    }
    // Everyone who writes through the screen shares this one writer, and with it the hook.
    return *fileWriter_;
}

}  // namespace gt
