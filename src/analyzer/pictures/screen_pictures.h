#pragma once
// The run-analysis screen's pictures, reports and sharing. Every picture is PNG, every file
// written atomically; a failed write is printed and shown as "Failed!", a written one named.
#include <QImage>
#include <QObject>
#include <QString>

class QWidget;

namespace gt {
class mainAnalyzerVC;
}

namespace gt::analyzer {

class ScreenPictures : public QObject {
public:
    explicit ScreenPictures(mainAnalyzerVC& vc) : vc_(vc) {}

    // The chart into the analysis folder under its data type's name ("data_per_graph.png").
    void savegraph();
    // Save panels: the chart, the main player as the screen draws it, the main player's area
    // with the drawing options out of the way, the exact frame shown with the drawings on it.
    void savegraphto();
    void savepictureto();
    void savepictureto2();
    void savepictureto3();
    // The splits table as "splits.png" in the temporary folder, offered with offerFile.
    void AirDropPicture();
    // The session's files: the splits picture, the PDF report, the training results, a course.
    void savesplitspictureto();
    void saveReportTo();
    // The session's PDF report to a file the coach chooses, the selection left as it is (the
    // export panel's and the Ctrl+E alert's way to it).
    void saveSessionReportPdf();
    void saveTrainingResultsReportTo();
    void saveTrackDominance();

    // What the screen shows in `view`'s rectangle, overlapping views included, at the window's
    // device pixel ratio.
    QImage regionPicture(const QWidget* view);
    // The main player's region without the part the second player covers while it is shown.
    QImage mainPlayerPicture();
    QImage splitsTablePicture();
    // The frame the main player shows, upright, stretched to the player's size, with the
    // drawing layer over it; null without a video (the reason in `error`).
    QImage currentFrameWithDrawings(QString* error = nullptr);
    // When the drawing options come back after savepictureto2's picture, and when it is taken.
    int screenshotHideMs = 500;
    int screenshotShowMs = 1000;

private:
    // No run selected, no section highlighted, the splits table redrawn so.
    void resetSplitsSelection();
    // Writes a picture, or prints the failure and shows "Failed!".
    bool writePicture(const QImage& picture, const QString& destination);

    mainAnalyzerVC& vc_;
};

}  // namespace gt::analyzer
