#pragma once
// The plain player scene the report editor shows a run's video in: a bare screen with a player
// view and its controls filling it, the video loaded and not started. Every run chosen with the
// video box on gets a window of its own, which lives until the coach closes it.
#include <QString>

#include "app/view_controller.h"

class QLabel;

namespace gt::media {
class Player;
class PlayerPanel;
}  // namespace gt::media

namespace gt {

class RunPlayerScene : public ViewControllerBase {
    Q_OBJECT
public:
    explicit RunPlayerScene(QWidget* parent = nullptr);

    // Loads the video off the window's thread; a file that cannot be opened leaves the player
    // without picture, and the window says why. An empty path makes no player.
    void showVideo(const QString& path);
    QString videoPath() const { return path_; }
    media::Player* player() const { return player_; }
    // Why the video is not shown (empty while it is, or is being opened).
    QString message() const;

private:
    media::PlayerPanel* panel_ = nullptr;
    media::Player* player_ = nullptr;
    QLabel* messageL_ = nullptr;
    QString path_;
};

// Opens a new window of the scene with the video at `path`.
RunPlayerScene* openRunPlayerWindow(const QString& path);

}  // namespace gt
