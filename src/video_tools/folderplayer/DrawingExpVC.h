#pragma once
// The drawing screen "drawingexp": one video and a freehand drawing over it in black, blue or
// red, wiped with the clear button; a drop zone shows whether a dragged file is a "mov" video.
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <memory>

#include "app/view_controller.h"
#include "platform/media/player.h"
#include "video_tools/folderplayer/DragView.h"
#include "video_tools/folderplayer/DrawView.h"
#include "video_tools/folderplayer/player_box.h"

namespace gt::video_tools {

class DrawingExpVC : public ViewControllerBase {
    Q_OBJECT
public:
    explicit DrawingExpVC(QWidget* parent = nullptr);
    ~DrawingExpVC() override;

    void viewDidLoad() override;

    void importA();
    void cleanA();
    void colorSelectorA();

    ControlledPlayerView* drawerP = nullptr;
    DrawView* drawerV = nullptr;
    QComboBox* colorSelectorB = nullptr;
    QPushButton* cleanB = nullptr;
    QPushButton* importB = nullptr;
    QLabel* nameLabel = nullptr;
    DragView* dragV = nullptr;

    media::Player* player() const { return player_.get(); }

private:
    std::unique_ptr<media::Player> player_;
};

void registerDrawingScreens();

}  // namespace gt::video_tools
