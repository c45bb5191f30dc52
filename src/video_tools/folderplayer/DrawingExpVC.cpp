/*
 * Puts a drawing layer over a video player and connects the buttons and the colour menu to them.
 * The player is created when the first video is opened and reused for later ones. The view only
 * borrows it, so the screen has to detach it before it goes.
 */
#include "video_tools/folderplayer/DrawingExpVC.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "app/app_state.h"
#include "app/helpers/view_helpers.h"

namespace gt::video_tools {

DrawingExpVC::DrawingExpVC(QWidget* parent) : ViewControllerBase(parent) {
    setWindowTitle(QStringLiteral("Drawing"));
    resize(900, 620);
    drawerP = named(new ControlledPlayerView(this), "drawerP");
    drawerV = named(new DrawView(this), "drawerV");
    drawerP->addOverlay(drawerV);
    colorSelectorB = named(new QComboBox(this), "colorSelectorB");
    colorSelectorB->addItems(drawingColorTitles());
    cleanB = named(new QPushButton(QStringLiteral("Clear"), this), "cleanB");
    importB = named(new QPushButton(QStringLiteral("Open video..."), this), "importB");
    nameLabel = named(new QLabel(this), "nameLabel");
    dragV = named(new DragView(this, this), "dragV");
    // A drop opens nothing here: the zone invites none.
    dragV->setMinimumSize(160, 36);

    auto* bar = new QHBoxLayout;
    bar->addWidget(importB);
    bar->addWidget(nameLabel, 1);
    bar->addWidget(dragV);
    bar->addWidget(colorSelectorB);
    bar->addWidget(cleanB);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(drawerP, 1);
    layout->addLayout(bar);

    connect(importB, &QPushButton::clicked, this, &DrawingExpVC::importA);
    connect(cleanB, &QPushButton::clicked, this, &DrawingExpVC::cleanA);
    // activated fires only on a user's choice, so refilling the menu in importA does not change
    // the drawing colour.
    connect(colorSelectorB, &QComboBox::activated, this, &DrawingExpVC::colorSelectorA);
}

DrawingExpVC::~DrawingExpVC() {
    // The player is a member and is destroyed before the base class deletes the child widgets.
    // Without this call the view would outlive a player it still points to.
    drawerP->showPlayer(nullptr);
}

void DrawingExpVC::viewDidLoad() {
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(160, 160, 160));
    setPalette(p);
}

void DrawingExpVC::importA() {
    OpenPanelRequest request;
    request.chooseFiles = true;
    request.chooseDirectories = false;
    const auto chosen = appState().dialogs().openPanel(request);
    // On cancel the current video, its name and the menu stay as they are.
    if (!chosen || chosen->isEmpty()) return;
    const QString path = chosen->front();
    if (!player_) player_ = std::make_unique<media::Player>();
    // Strokes already drawn are not cleared here; that is left to cleanA.
    drawerP->openVideo(player_.get(), path, QStringLiteral("Cannot play this file"));
    nameLabel->setText(QFileInfo(path).fileName());
    // The menu shows "Black" again; the drawing keeps its colour until another is chosen.
    colorSelectorB->clear();
    colorSelectorB->addItems(drawingColorTitles());
}

void DrawingExpVC::cleanA() {
    drawerV->clear();
}

void DrawingExpVC::colorSelectorA() {
    // An index without a colour leaves the present one in place.
    if (auto c = drawingColorAt(colorSelectorB->currentIndex())) drawerV->setColor(*c);
}

void registerDrawingScreens() {
    registerController(QStringLiteral("drawingexp"), [] { return std::make_unique<DrawingExpVC>(); });
}

}  // namespace gt::video_tools
