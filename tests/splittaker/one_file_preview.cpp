// Two split-taker windows on one analysis file, for a look at what a save tells when the other
// window saved first (one_file_preview): each stores a run, the left saves, then the right.
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include "app/app_state.h"
#include "app/qt_dialogs.h"
#include "splittaker/splittakerVC.h"
#include "support/video_fixture.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // Installed before the windows are built and declared ahead of them, so it is also destroyed
    // after them.
    gt::AppState state;
    gt::installAppState(&state);
    state.setDialogs(std::make_unique<gt::QtDialogs>());
    QTemporaryDir dir;
    gt::test::VideoSpec spec;
    spec.name = "run1.mov";
    spec.seconds = 4;
    spec.width = 640;
    spec.height = 360;
    const auto clip = QString::fromStdString(gt::test::makeVideo(dir.path().toStdString(), spec).string());
    const QString file = dir.path() + QStringLiteral("/splits_MK1_H1.gkx");

    gt::splittakerVC left, right;
    auto store = [&](gt::splittakerVC& vc, const char* athlete) {
        vc.importRunVideo(clip);
        vc.categoryCB->setCurrentText(QStringLiteral("MK1"));
        vc.athleteCB->setCurrentText(QString::fromLatin1(athlete));
        vc.phaseCB->setCurrentText(QStringLiteral("H1"));
        // The keys go straight to handleKey, so neither window needs the focus. Events are
        // processed after each one to let queued work run before the next key arrives.
        for (int key : {int(Qt::Key_S), int(Qt::Key_D), int(Qt::Key_D), int(Qt::Key_S)}) {
            QKeyEvent e(QEvent::KeyPress, key, Qt::NoModifier);
            vc.handleKey(&e);
            app.processEvents();
        }
        vc.saveB->click();
    };
    left.show();
    right.show();
    left.move(0, 0);
    right.move(700, 120);
    // The order creates the clash: the right window opens the file while it holds one run, then
    // the left adds a second and saves, leaving the right with an outdated copy when it stores its
    // own.
    store(left, "Anna Muster");
    left.session().splitsfile = file;
    left.saveSplitsFile();
    right.openSplitsFileFromBrowser(file);
    store(left, "Bea Beispiel");
    left.saveSplitsFile();
    store(right, "Cleo Carta");
    // Runs inside the event loop, once both windows are up. The captured locals remain valid
    // because exec() returns before main leaves.
    QTimer::singleShot(500, [&] { right.saveSplitsFile(); });
    return app.exec();
}
