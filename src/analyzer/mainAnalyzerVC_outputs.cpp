// The controller's side of the exports, pictures, sensors, drawing and sessions: each concern's
// object, made at its first use and living as long as the screen, the actions the screen's
// controls call by their own names, and the members these concerns share with the others.
#include <QComboBox>
#include <QPushButton>

#include "analyzer/export/overlay_drawables.h"
#include "analyzer/export/video_exports.h"
#include "analyzer/mainAnalyzerVC.h"
#include "analyzer/pictures/screen_pictures.h"
#include "platform/media/task_progress_panel.h"

namespace gt {

using namespace analyzer;

// ---- the exports ----------------------------------------------------------------------------

VideoExports& mainAnalyzerVC::exports() {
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

QImage mainAnalyzerVC::athleteBoatImage(int run) {
    const bool known = run >= 0 && std::size_t(run) < state_.alldata.size();
    const QString name = known ? QString::fromStdString(state_.alldata[std::size_t(run)].name) : QString();
    QImage picture = overlayDrawing(boatPictureName(name), QSize(366, 270));
    return picture.isNull() ? overlayDrawing(QStringLiteral("boat"), QSize(366, 270)) : picture;
}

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

}  // namespace gt
