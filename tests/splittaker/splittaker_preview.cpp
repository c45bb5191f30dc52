// Opens the split taker on a generated clip with two stored runs, for a look at the screen
// (splittaker_preview [--results] [--help] [--forgotten]). With --forgotten the session is saved
// as splits_MK1_H1.gkx, its data forgotten and a new run of the same category and phase stored;
// then a second window opens that file, as after the program was killed, and offers the run.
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
#include "splittaker/splittakerVC.h"
#include "support/scripted_dialogs.h"
#include "support/video_fixture.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    gt::AppState state;
    gt::installAppState(&state);
    state.setDialogs(std::make_unique<gt::QtDialogs>());
    QTemporaryDir dir;
    gt::test::VideoSpec spec;
    spec.name = "run1.mov";
    spec.seconds = 6;
    spec.width = 640;
    spec.height = 360;
    const auto clip = gt::test::makeVideo(dir.path().toStdString(), spec);
    gt::splittakerVC vc;
    vc.show();
    vc.importRunVideo(QString::fromStdString(clip.string()));
    vc.categoryCB->setCurrentText(QStringLiteral("MK1"));
    auto press = [&](int key, int times = 1) {
        for (int i = 0; i < times; ++i) {
            QKeyEvent e(QEvent::KeyPress, key, Qt::NoModifier);
            vc.handleKey(&e);
            app.processEvents();
        }
    };
    const char* names[] = {"Anna Muster", "Bea Beispiel"};
    for (int r = 0; r < 2; ++r) {
        vc.athleteCB->setCurrentText(QString::fromLatin1(names[r]));
        vc.phaseCB->setCurrentText(QStringLiteral("H1"));
        press(Qt::Key_D, 2);
        press(Qt::Key_S);
        for (int n = 1; n <= 7; ++n) {
            press(Qt::Key_D, 3 + n + r);
            press(Qt::Key_S);
        }
        if (r == 0) {
            vc.pengatePUB->setCurrentIndex(2);
            emit vc.pengatePUB->activated(2);
            vc.penkindPUB->setCurrentIndex(1);
            emit vc.penkindPUB->activated(1);
            vc.saveB->click();
        }
    }
    // "--results": the results pane with the official documents; "--help": the quick help.
    const QStringList args = app.arguments();
    const int pane = args.contains(QStringLiteral("--results")) ? 0 : 1;
    vc.detailsPUB->setCurrentIndex(pane);
    emit vc.detailsPUB->activated(pane);
    if (args.contains(QStringLiteral("--help"))) vc.toggleQuickHelp();
    std::unique_ptr<gt::splittakerVC> second;
    if (args.contains(QStringLiteral("--forgotten"))) {
        vc.saveB->click();
        vc.session().splitsfile = dir.filePath(QStringLiteral("splits_MK1_H1.gkx"));
        vc.saveSplitsFile();
        auto scripted = std::make_unique<gt::test::ScriptedDialogs>();
        scripted->answerAlert(0);  // "Yes": forget
        state.setDialogs(std::move(scripted));
        vc.forgetAllData();
        state.setDialogs(std::make_unique<gt::QtDialogs>());
        vc.athleteCB->setCurrentText(QStringLiteral("Cara Probe"));
        vc.phaseCB->setCurrentText(QStringLiteral("H1"));
        press(Qt::Key_S);
        press(Qt::Key_D, 6);
        press(Qt::Key_S);
        vc.saveB->click();
        second = std::make_unique<gt::splittakerVC>();
        second->move(vc.x() + 200, vc.y() + 120);
        second->show();
        second->session().splitsfile = dir.filePath(QStringLiteral("splits_MK1_H1.gkx"));
        QTimer::singleShot(500, second.get(), [&] { second->loadSplitsFile(true, false); });
    }
    QTimer::singleShot(60000, &app, &QApplication::quit);
    return app.exec();
}
