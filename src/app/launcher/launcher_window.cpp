#include "app/launcher/launcher_window.h"

#include <QAction>
#include <QLabel>
#include <QMenuBar>
#include <QVBoxLayout>

#include "app/app_delegate.h"
#include "app/app_state.h"
#include "app/images.h"

namespace gt {

LauncherWindow::LauncherWindow(AppDelegate& delegate, QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("launcherWindow"));
    setWindowTitle(QStringLiteral("Gate Tracer"));
    resize(800, 500);

    const AppState& state = appState();
    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    auto* logo = new QLabel(central);
    logo->setObjectName(QStringLiteral("logoImageView"));
    logo->setPixmap(productImage(QStringLiteral("logo") + QString::number(state.versionMajor), {160, 160}));
    logo->setAlignment(Qt::AlignCenter);
    auto* top = new QLabel(QStringLiteral("Gate Tracer %1 v%2.%3")
                               .arg(state.versionMajor)
                               .arg(state.versionMinor)
                               .arg(state.versionPatch),
                           central);
    top->setObjectName(QStringLiteral("gktopL"));
    top->setAlignment(Qt::AlignCenter);
    layout->addStretch();
    layout->addWidget(logo);
    layout->addWidget(top);
    layout->addStretch();
    setCentralWidget(central);

    buildMenus(delegate);
}

void LauncherWindow::buildMenus(AppDelegate& delegate) {
    QMenu* appMenu = menuBar()->addMenu(QStringLiteral("Gate Tracer"));
    QAction* quit = appMenu->addAction(QStringLiteral("Quit Gate Tracer"));
    quit->setShortcut(QKeySequence::Quit);
    connect(quit, &QAction::triggered, &delegate, &AppDelegate::terminate);
    delegate.mainMenu = menuBar();
}

}  // namespace gt
