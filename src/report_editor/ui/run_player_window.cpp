#include "report_editor/ui/run_player_window.h"

#include <QFileInfo>
#include <QVBoxLayout>

#include "core/log.h"
#include "platform/media/player.h"
#include "platform/media/player_controls.h"

namespace gt {

RunPlayerScene::RunPlayerScene(QWidget* parent) : ViewControllerBase(parent) {
    setObjectName(QStringLiteral("normalplayer"));
    resize(720, 460);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    panel_ = new media::PlayerPanel(this);
    layout->addWidget(panel_);
}

void RunPlayerScene::showVideo(const QString& path) {
    path_ = path;
    if (path.isEmpty()) return;
    setWindowTitle(QFileInfo(path).fileName());
    player_ = new media::Player(this);
    panel_->setPlayer(player_);
    if (auto opened = player_->open(path); !opened)
        log(QStringLiteral("The video could not be opened: ") +
            QString::fromStdString(opened.error().message()));
}

RunPlayerScene* openRunPlayerWindow(const QString& path) {
    auto* scene = new RunPlayerScene;
    scene->showVideo(path);
    scene->presentInNewWindow();
    return scene;
}

}  // namespace gt
