#pragma once
// The side-by-side video creator "videocreator": two videos in two players, both brought to
// the same moment of a run and marked at once (start, then end), then exported side by side or
// one above the other with the title band. Works on the two files alone: no analysis file, no
// state shared with other screens.
//
// Keys (none while a field has the focus): Return plays or pauses both, 1 and 2 import, Q and W
// step the first video 0.05 s back and forward, A and D the second, S marks.
#include <QPointer>
#include <QTimer>
#include <memory>
#include <optional>
#include <vector>

#include "app/view_controller.h"
#include "platform/media/media_time.h"

class QKeyEvent;
class QLineEdit;
class QProgressBar;
class QPushButton;

namespace gt {
class SegmentedControl;
namespace media {
class MediaTask;
class Player;
class TaskProgressPanel;
}  // namespace media
namespace analyzer {
class PPPlayerView;
}

class videocreatorVC : public ViewControllerBase {
    Q_OBJECT
public:
    explicit videocreatorVC(QWidget* parent = nullptr);
    ~videocreatorVC() override;

    void viewWillAppear() override;

    // Actions.
    void import1();
    void import2A();
    void setterA();
    void viewSCA();
    void try2A();           // the export with the title "Created with Gate Tracer"
    void testtimevideoA();  // the same export with the timing test's title
    void progressupdate();
    // The keys of the screen; true for the keys it takes.
    bool keyDown(QKeyEvent* event);

    // Both videos play at `rt` when both are paused, else both pause; without both an alert.
    void playOrPauseBoth();
    // One player `seconds` from its current time (exact seek); nothing without its video.
    void step(int which, double seconds);

    media::Player* firstPlayer() const { return players_[0].get(); }
    media::Player* secondPlayer() const { return players_[1].get(); }
    int runningExports() const { return int(running_.size()); }
    double progressValue() const;  // 0..1, as progressI shows it

    // Stored state.
    std::optional<QString> asset1, asset2;  // the imported files
    QString videoname1, videoname2;
    media::MediaTime atTimeM1, atTimeM2, atTimeE1, atTimeE2;  // invalid: unset
    int iSet = 0;
    float rt = 1.0f;
    QPointer<media::MediaTask> exporter;  // the latest export
    QTimer timer;                         // reads the latest export's progress every 0.1 s

    // Outlets.
    analyzer::PPPlayerView* player1 = nullptr;
    analyzer::PPPlayerView* player2 = nullptr;
    QLineEdit* compName = nullptr;
    QPushButton* setterB = nullptr;
    QProgressBar* progressI = nullptr;
    QPushButton* import1B = nullptr;
    QPushButton* import2B = nullptr;
    SegmentedControl* viewSC = nullptr;
    QPushButton* exportB = nullptr;
    QPushButton* testtimeB = nullptr;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void importVideo(int which);
    void applyPlayerLayout();
    void placeControls();
    std::vector<std::pair<QWidget*, int>> controls_;  // the control column, top to bottom, with heights
    void startExport(const QString& title);
    void exportEnded(media::MediaTask* task, const QString& destination);

    std::unique_ptr<media::Player> players_[2];
    std::vector<media::MediaTask*> running_;
    media::TaskProgressPanel* taskProgress_ = nullptr;  // the exports' rows with their "Cancel"
};

void registerVideoCreatorScreens();

}  // namespace gt
