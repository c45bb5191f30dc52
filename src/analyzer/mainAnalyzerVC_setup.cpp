// The screen's set-up: the scene built, the views set up once in the order their steps need
// (the steps are analyzer/setup/'s, the concerns' own set-up between them), and the appearance.
#include <QApplication>
#include <QLabel>

#include "analyzer/analyzer_views.h"
#include "analyzer/layout/player_border.h"
#include "analyzer/layout/screen_layout.h"
#include "analyzer/mainAnalyzerVC.h"
#include "analyzer/screen/screen_rules.h"
#include "analyzer/setup/scene_parts.h"
#include "analyzer/setup/screen_scene.h"
#include "analyzer/setup/screen_setup.h"
#include "analyzer/tables/mark_saves.h"
#include "analyzer/tables/marking_pane.h"
#include "analyzer/tables/run_tables.h"
#include "analyzer/tables/team_radio_panel.h"
#include "analyzer/tables/time_loss_marking.h"
#include "app/app_state.h"
#include "app/helpers/segmented_control.h"
#include "app/helpers/view_helpers.h"
#include "core/colors.h"
#include "core/values.h"

namespace gt {

using namespace analyzer;

void mainAnalyzerVC::viewDidLoad() {
    ScreenScene(*this).build();
    tables_->setUp();
    marking_->setUp();
    timeLosses_->setUp();
    markSaves_->setUp();
    teamRadio_->setUp();
    AppState& app = appState();
    app.screens.curMainAnalyzerVC = this;
    app.refreshAnalysisAfterSettings = [](QObject* screen) {
        if (auto* vc = qobject_cast<mainAnalyzerVC*>(screen)) {
            vc->resetNormalizedBMMaxima();
            vc->reloadRunTables();
        }
    };
    setResizing(backgroundV, backgroundMask(machineModel(dmiFolder)));
    // Full-screen changes and appearance changes reach the screen as its own window's events
    // (changeEvent), so they end with the screen.
    setAutoFillBackground(true);
    applyRootColour();

    setUpAnalyzerViews();

    smartBMV->hide();
    kayakCrossSV->hide();
    setUpInput();
    // The scene is made while the window is being shown, after Qt showed the children it had:
    // showing the background shows every pane the set-up left visible.
    backgroundV->show();
    // The size the window has now, if not the one the scene was drawn for, and the border where
    // the coach left it.
    border_->restoreChosenWidth();
    layout_->resizeChildren(this);
    border_->place();
}

void mainAnalyzerVC::setUpAnalyzerViews() {
    ScreenSetUp setUp(*this);
    setUp.captionsAndPlayers();
    setUp.dataTypeAndBars();
    setUp.drawingAndHelp();
    setUp.chartsAndComparison();
    setUp.sensorDisplays();
    setUpPlayback();
    setUp.background();
    setUp.panels();
    setUp.markingPane();
    setUp.sidePanels();
    setUp.emptyScreen();
    setUp.linesPanel();
    layoutGauges();
    setUpOverlays();
}

// ---- appearance and the comments-and-tags pane ----------------------------------------------

void mainAnalyzerVC::updateBackgroundForAppearance() {
    if (!fujiV) return;
    const QString name = isDark() ? QStringLiteral("background_dark") : QStringLiteral("background_light");
    fujiV->setProperty("gtImageName", name);
    fujiV->setPixmap(backgroundPicture(name, backgroundV->size()));
    applyRootColour();
}

// The screen paints its own background, so the appearance is read from the application's
// palette, not from the screen's.
bool mainAnalyzerVC::isDark() const {
    return isDarkAppearance(QApplication::palette());
}

void mainAnalyzerVC::applyRootColour() {
    const QColor wanted = isDark() ? darkGrayColor() : QColor(Qt::white);
    if (palette().color(QPalette::Window) == wanted && testAttribute(Qt::WA_SetPalette)) return;
    QPalette root = palette();
    root.setColor(QPalette::Window, wanted);
    setPalette(root);
}

void mainAnalyzerVC::comAndTagSCA() {
    const int segment = comAndTagSC->selectedSegment();
    tagV->setVisible(segment == 0);
    timelossV->setVisible(segment == 1);
    commentsV->setVisible(segment != 0 && segment != 1);
    if (prefs_.intValue(pref::comtagIndex) != segment) prefs_.setInt(pref::comtagIndex, segment);
    marking_->focusTagBox();
}

}  // namespace gt
