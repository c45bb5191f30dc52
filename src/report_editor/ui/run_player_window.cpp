/*
 * Builds a window with a hidden message line above a player panel and loads one video into it in
 * the background. The constructor lays out the widgets; showVideo makes the player and gives it to
 * the panel, and a failed open comes back through the player's signal, which fills and shows the
 * message line.
 */
#include "report_editor/ui/run_player_window.h"

#include <QFileInfo>
#include <QLabel>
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
    messageL_ = new QLabel(this);
    messageL_->setObjectName(QStringLiteral("messageL"));
    messageL_->setWordWrap(true);
    messageL_->setContentsMargins(8, 4, 8, 4);
    messageL_->hide();
    layout->addWidget(messageL_);
    panel_ = new media::PlayerPanel(this);
    // The stretch factor gives the panel the height the message line does not use.
    layout->addWidget(panel_, 1);
}

QString RunPlayerScene::message() const {
    return messageL_->text();
}

void RunPlayerScene::showVideo(const QString& path) {
    path_ = path;
    if (path.isEmpty()) return;
    setWindowTitle(QFileInfo(path).fileName());
    player_ = new media::Player(this);
    panel_->setPlayer(player_);
    connect(player_, &media::Player::openFailed, this, [this](const QString& path, const QString& reason) {
        log(QStringLiteral("The video could not be opened: ") + path + QStringLiteral(": ") + reason);
        messageL_->setText(QStringLiteral("The video could not be opened: ") + reason);
        messageL_->show();
    });
    // Started after the connection is made, so a failure reported at once is shown too.
    player_->openInBackground(path);
}

RunPlayerScene* openRunPlayerWindow(const QString& path) {
    auto* scene = new RunPlayerScene;
    scene->showVideo(path);
    scene->presentInNewWindow();
    return scene;
}

}  // namespace gt
