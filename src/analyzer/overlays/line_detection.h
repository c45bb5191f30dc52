#pragma once
// The run-analysis screen's hip-line detection and its lines panel: the detection over every
// frame of the main video as a media task, the fresh points, the display option, the stored
// rows with their ticks and colours, and the summary that takes the panel's place in the full
// view. The overlay over the main player is the screen's `pathView`.
#include <QObject>
#include <QPointF>
#include <memory>
#include <vector>

class QColor;
class QPushButton;

namespace gt {
class mainAnalyzerVC;
namespace media {
class MediaTask;
}
}  // namespace gt

namespace gt::analyzer {

class LineOverlayView;

class LineDetection : public QObject {
public:
    explicit LineDetection(mainAnalyzerVC& vc) : vc_(vc) {}

    // The panel's buttons and option wired to the detection.
    void setUpLinesPanel();
    void startLineDetection();
    bool isDetectingLines() const { return lineTask_ != nullptr; }
    void plotDetectedPoints();
    void applyLineOption();
    void clearDetectionOverlay();
    void lineHelpBA();
    void addDetectedLine(QPushButton* sender);
    void checkLine(int row);
    void linecolor(int row, const QColor& colour);
    void chooseLineColour(int row);  // the row's colour well, clicked
    void drawDetectedLines();
    void showSmallLineView();
    void toggleLineViews();
    LineOverlayView* lineOverlay() const;

private:
    LineOverlayView* ensureLineOverlay();
    void lineDetectionFinished();

    mainAnalyzerVC& vc_;
    media::MediaTask* lineTask_ = nullptr;  // a child of the screen: cancelled and waited for with it
    std::shared_ptr<std::vector<std::vector<QPointF>>> linePoints_;
};

}  // namespace gt::analyzer
