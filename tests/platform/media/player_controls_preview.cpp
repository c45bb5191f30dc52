// Opens a plain player with its controls on a generated clip, for a look at it (not a test).
#include <QApplication>
#include <QTemporaryDir>

#include "platform/media/player_controls.h"
#include "support/video_fixture.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QTemporaryDir dir;
    gt::test::VideoSpec spec;
    spec.name = "preview.mp4";
    spec.seconds = 75;
    spec.fps = 5;
    spec.width = 640;
    spec.height = 360;
    const auto clip = gt::test::makeVideo(dir.path().toStdString(), spec);
    gt::media::Player player;
    if (!player.open(QString::fromStdString(clip.string()))) return 1;
    gt::media::PlayerPanel panel;
    panel.setPlayer(&player);
    panel.resize(720, 460);
    panel.setWindowTitle(QStringLiteral("Player"));
    panel.show();
    player.seek({615, 10});  // 1:01.5
    if (argc > 1) player.play();
    return app.exec();
}
