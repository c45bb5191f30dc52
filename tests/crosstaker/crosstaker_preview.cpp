// Opens the kayak-cross screen on a generated clip with three timed runs in its list, for a
// look at the screen (crosstaker_preview [--elimination] [--empty] [--two-windows]
// [--other-course]). With --two-windows the list is saved, and a second window times another run
// and saves it into the same file: it shows the merged list and says so. With --other-course the
// second window's course has two gates fewer, so its save asks which set-up the file keeps.
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <memory>

#include "app/app_state.h"
#include "app/qt_dialogs.h"
#include "crosstaker/cross_stepper.h"
#include "crosstaker/crosstakerVC.h"
#include "platform/media/player.h"
#include "support/video_fixture.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    gt::AppState state;
    gt::installAppState(&state);
    state.setDialogs(std::make_unique<gt::QtDialogs>());
    state.icfRankingList = {{"Zoe Rider", "FRA", {1}, {"WX1"}, {1.0f}},
                            {"Adam Mora", "CZE", {1}, {"MX1"}, {1.0f}},
                            {"Jiri Prskavec", "CZE", {2}, {"MX1"}, {1.0f}},
                            {"Joe Clarke", "GBR", {3}, {"MX1"}, {1.0f}}};
    QTemporaryDir dir;
    gt::crosstakerVC vc;
    vc.show();
    const QStringList args = app.arguments();
    if (!args.contains(QStringLiteral("--empty"))) {
        gt::test::VideoSpec spec;
        spec.name = "race.mov";
        spec.seconds = 8;
        spec.width = 640;
        spec.height = 360;
        const auto clip = gt::test::makeVideo(dir.path().toStdString(), spec);
        vc.openDroppedVideo(QString::fromStdString(clip.string()));
        while (vc.isOpeningVideo()) app.processEvents();
        auto press = [&](int key, int times = 1) {
            for (int i = 0; i < times; ++i) {
                QKeyEvent e(QEvent::KeyPress, key, Qt::NoModifier);
                vc.handleKey(&e);
                app.processEvents();
                while (vc.player()->isBusy()) app.processEvents();
            }
        };
        // Gate 7 upstream.
        vc.editGatesForUpsB->click();
        vc.gatesBs[8]->click();
        vc.editGatesForUpsB->click();
        const char* names[] = {"Adam Mora", "Jiri Prskavec", "Joe Clarke"};
        const char* times[] = {"58.12", "59.40", "61.03"};
        for (int r = 0; r < 3; ++r) {
            press(Qt::Key_D, 2);
            for (int n = 0; n < 13; ++n) {
                press(Qt::Key_S);
                press(Qt::Key_D, 2 + (n + r) % 3);
            }
            vc.ath1CB->setEditText(QString::fromLatin1(names[r]));
            vc.timeTF->setText(QString::fromLatin1(times[r]));
            vc.posTF->setText(QString::number(r + 1));
            vc.saveB->click();
        }
        press(Qt::Key_S);
        press(Qt::Key_D, 3);
        press(Qt::Key_S);
    }
    std::unique_ptr<gt::crosstakerVC> second;
    if (args.contains(QStringLiteral("--two-windows"))) {
        const QString file = dir.filePath(QStringLiteral("cross_MX1.gkx"));
        vc.splitsfile = file;
        vc.saveTimeTrials(false);
        second = std::make_unique<gt::crosstakerVC>();
        second->move(vc.x() + 320, vc.y() + 160);
        second->show();
        if (args.contains(QStringLiteral("--other-course"))) {
            second->gatesS->stepBy(-1);
            second->gatesS->stepBy(-1);
        }
        second->ath1CB->setEditText(QStringLiteral("Zoe Rider"));
        second->timeTF->setText(QStringLiteral("57.80"));
        second->saveB->click();
        second->splitsfile = file;
        QTimer::singleShot(500, second.get(), [&] { second->saveTimeTrials(false); });
    }
    if (args.contains(QStringLiteral("--elimination"))) {
        vc.eventPUB->setCurrentIndex(1);
        emit vc.eventPUB->activated(1);
    }
    QTimer::singleShot(60000, &app, &QApplication::quit);
    return app.exec();
}
