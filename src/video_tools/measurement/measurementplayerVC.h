#pragma once
// The measurement tool "measurementplayer": one video, calibrated against a boat of known
// length, then distances between clicked points and angles of dragged lines from the vertical,
// drawn on the overlay over the player. Nothing is saved.
//
// Keys (never while a field has the focus): I opens a video, O shifts the overlay 100 points
// left and back.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <memory>

#include "app/helpers/key_event_views.h"
#include "app/helpers/segmented_control.h"
#include "app/view_controller.h"
#include "platform/media/player.h"
#include "video_tools/folderplayer/player_box.h"
#include "video_tools/measurement/SomeView.h"
#include "video_tools/measurement/measurement_geometry.h"

class QKeyEvent;

namespace gt::video_tools {

class measurementplayerVC : public ViewControllerBase {
    Q_OBJECT
public:
    explicit measurementplayerVC(QWidget* parent = nullptr);
    ~measurementplayerVC() override;

    void viewDidLoad() override;

    void boatBA();
    void catBA();
    void othervalueA();
    void drawchiceSCA();
    // Points in the overlay's bottom-left coordinates.
    void mouseDown(QPointF point);
    void mouseDragged(QPointF point);
    void mouseUp(QPointF point);
    bool keyDown(QKeyEvent* event);
    void openMeasurementVideo();

    ControlledPlayerView* mPlayer = nullptr;
    SomeView* theview = nullptr;
    SegmentedControl* drawchoicesSC = nullptr;
    QLabel* distanceL = nullptr;
    viewwithkeyevent* calibrationsettingsV = nullptr;
    QComboBox* boatB = nullptr;
    QComboBox* catB = nullptr;
    QLineEdit* customTF = nullptr;
    bool ismoved = false;

    // Off in tests: panels and the overlay move at once instead of sliding.
    bool animate = true;

    const MeasurementSession& session() const { return session_; }
    media::Player* player() const { return player_.get(); }
    // Where the overlay rests inside the player (above its controls), before any shift.
    QRect overlayHome() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void moveWidget(QWidget* widget, QPoint to, int milliseconds);
    void fillBoats(const QString& discipline);

    MeasurementSession session_;
    std::unique_ptr<media::Player> player_;
    int panelX_ = int(kCalibrationPanelX);  // where the calibration panel rests or is headed
};

void registerMeasurementScreens();

}  // namespace gt::video_tools
