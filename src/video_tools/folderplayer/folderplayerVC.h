#pragma once
// The folder player "folderplayer": the videos of one folder listed by name, each played in a
// large player at a chosen slow-motion rate, with a chronometer, autoplay of the next video, a
// full view, a help panel, a comparison of two videos one above the other, and a drawing overlay
// over the main player. The controls keep the layout's frames (folder_player_rules.h).
//
// Keys (never while a field has the focus): I folder, F full view, Up/Down previous/next video,
// T chronometer, C comparison step, Return/Space play or pause, Escape window full screen,
// H help.
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSlider>
#include <QTimer>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "app/preferences/preferences.h"
#include "app/view_controller.h"
#include "platform/media/player.h"
#include "platform/media/player_group.h"
#include "video_tools/folderplayer/DrawView.h"
#include "video_tools/folderplayer/folder_player_rules.h"
#include "video_tools/folderplayer/pick_list.h"
#include "video_tools/folderplayer/player_box.h"

class QKeyEvent;

namespace gt::video_tools {

class folderplayerVC : public ViewControllerBase {
    Q_OBJECT
public:
    explicit folderplayerVC(QWidget* parent = nullptr);
    ~folderplayerVC() override;

    void viewDidLoad() override;

    // Actions
    void butfunc(int row);
    void rateA(int button);  // 0: 1, 1: 0.75, 2: 0.5, 3: 0.25
    void rate1A() { rateA(0); }
    void rate075A() { rateA(1); }
    void rate05A() { rateA(2); }
    void rate025A() { rateA(3); }
    void speedSliderA();
    void helpA();
    void timer1f();
    void allowdrawA();
    void cleanA();
    void coloroptionA();
    bool handleKey(QKeyEvent* event);

    // Internal operations
    void loadPlayerFolder();
    // Lists the folder's videos, chosen or dropped; an empty list's hint says what was found.
    void openPlayerFolder(const std::filesystem::path& folder);
    void openFolderVideo(int k);
    void playNextVideoAtEnd();
    void toggleChronometer();
    void toggleFullView();
    void stepVideo(int delta);
    void playPause();
    void stepComparisonMode();

    // Outlets
    ControlledPlayerView* folderP = nullptr;
    PickList* filesTV = nullptr;
    QLabel* emptyHintL = nullptr;  // over the empty list: how to fill it
    QFrame* filesSV = nullptr;
    QSlider* speedSlider = nullptr;
    QLabel* chrono1L = nullptr;
    QLabel* speedL = nullptr;
    QPushButton* rate1B = nullptr;
    QPushButton* rate075B = nullptr;
    QPushButton* rate05B = nullptr;
    QPushButton* rate025B = nullptr;
    ControlledPlayerView* compP = nullptr;
    QFrame* compSV = nullptr;
    QListWidget* compTV = nullptr;
    QLabel* helpV = nullptr;
    QPushButton* helpB = nullptr;
    DrawView* drawerV = nullptr;
    QPushButton* cleanB = nullptr;
    QPushButton* allowdrawB = nullptr;
    QComboBox* coloroptions = nullptr;
    QWidget* controlsV = nullptr;  // the row of rate, chronometer and drawing controls

    // State
    std::vector<std::filesystem::path> fileURLs;
    QTimer timer1;
    int i = 0;
    double rt = 1.0;
    std::optional<QSize> oldsize;
    std::optional<QPoint> oldorigin;
    bool isvideofullview = false;
    int n = -1;
    double initialtime = 0;
    bool ischronovisible = false;
    int compphase = 0;
    std::vector<std::filesystem::path> compURL;

    media::Player* mainPlayer() const { return mainPlayer_.get(); }
    media::Player* compPlayer() const { return compPlayer_.get(); }
    bool observesEndOfVideo() const { return observingEnd_; }

    // The frame of a child in the layout's bottom-left coordinates, and back.
    Frame frameOf(const QWidget* w) const;
    void setFrame(QWidget* w, const Frame& f);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void mainPlayerEnded();
    void showVideoIn(media::Player* player, ControlledPlayerView* view, const std::filesystem::path& file);
    void layoutNormal();
    void placeControls();
    void overlayOnPlayer();
    CompareFrames compareFrames() const;
    void applyCompareFrames(const CompareFrames& f);
    void reloadCompTV();

    Preferences prefs_;
    std::unique_ptr<media::Player> mainPlayer_;
    std::unique_ptr<media::Player> compPlayer_;
    media::PlayerGroup pair_;
    bool observingEnd_ = false;
    bool playWhenOpened_ = false;  // the main player's video plays once it is open
    bool loadedOnce_ = false;
};

void registerFolderPlayerScreens();

}  // namespace gt::video_tools
