#pragma once
// The video renamer "renamer": the videos of a folder listed by name; the chosen one plays in a
// preview, and Save gives it its standard name (athlete, run and section, or a free name) in its
// own folder, never over another file.
//
// Keys (never while a field has the focus): I folder, Up/Down previous/next video,
// Return/Space play or pause the preview. A folder dropped on the list opens as I does.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <filesystem>
#include <memory>
#include <vector>

#include "app/helpers/segmented_control.h"
#include "app/view_controller.h"
#include "platform/media/player.h"
#include "video_tools/folderplayer/pick_list.h"
#include "video_tools/folderplayer/player_box.h"
#include "video_tools/renamer/run_video_names.h"

class QKeyEvent;

namespace gt::video_tools {

class renamerVC : public ViewControllerBase {
    Q_OBJECT
public:
    explicit renamerVC(QWidget* parent = nullptr);
    ~renamerVC() override;

    void viewDidLoad() override;

    void butfunc(int row);
    void namekindSCA();
    void sessiontypeA();
    void saveA();
    bool handleKey(QKeyEvent* event);
    void loadRenamerFolder();
    // Lists the videos of `folder` (as I does after its panel, or a folder dropped on the list).
    void openRenamerFolder(const std::filesystem::path& folder);
    void showRenamerVideo();
    void stepVideo(int delta);
    void playPause();

    // The choice the controls make now.
    RunVideoChoice currentChoice() const;

    QLabel* backgroundIV = nullptr;
    QLabel* fujiV = nullptr;
    ControlledPlayerView* playerV = nullptr;
    QComboBox* sessiontypeCB = nullptr;
    QLabel* nameL = nullptr;
    QComboBox* nameCB = nullptr;
    QLineEdit* nameTF = nullptr;
    QLabel* runL = nullptr;
    QComboBox* runCB = nullptr;
    QLabel* sectionL = nullptr;
    QComboBox* sectionCB = nullptr;
    PickList* filesTV = nullptr;
    QLabel* emptyHintL = nullptr;  // over the empty list: how videos get in
    SegmentedControl* namekindSC = nullptr;
    QPushButton* saveB = nullptr;

    std::vector<std::filesystem::path> fileURLs;
    int n = -1;

    media::Player* player() const { return player_.get(); }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    std::unique_ptr<media::Player> player_;
};

void registerRenamerScreens();

}  // namespace gt::video_tools
