// The screen's one-time set-up, the top controls' states, the save status and the registry of
// the planning windows.
#include <QCalendarWidget>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QTableView>
#include <QToolButton>

#include "app/app_state.h"
#include "app/helpers/view_helpers.h"
#include "app/stored_planning.h"
#include "planning/calendar/exportcalendarVC.h"
#include "planning/intervals/favouriteSessionsVC.h"
#include "planning/online/online_group_settings.h"
#include "planning/online/online_planning_setup.h"
#include "planning/planning_files.h"
#include "planning/season_tools/copyyearVC.h"
#include "planning/season_tools/exportPlanningVC.h"
#include "planning/season_tools/plangraphVC.h"
#include "planning/season_tools/planningGoalsVC.h"
#include "planning/ui/adddataVC.h"
#include "planning/ui/newgroupVC.h"
#include "planning/ui/planningVC.h"
#include "planning/ui/planning_views.h"
#include "planning/week/microcreatorVC.h"
#include "platform/charts/chart_render.h"

namespace gt {

// Sets only the names and the list of places; the views are made in viewDidLoad. The order of the
// places is also their order in the place pop-up, so entry 0 is "Home".
planningVC::planningVC(QWidget* parent)
    : ViewControllerBase(parent),
      places{QStringLiteral("Home"),
             QStringLiteral("Training Camp"),
             QStringLiteral("World Championship"),
             QStringLiteral("Continental Championship"),
             QStringLiteral("World Cup"),
             QStringLiteral("Selection Race"),
             QStringLiteral("ICF Race"),
             QStringLiteral("Olympic Games")} {
    setObjectName(QStringLiteral("planning"));
    setWindowTitle(QStringLiteral("Season planning"));
}

planningVC::~planningVC() = default;

// The order is needed: the set-up writes to widgets that buildViews creates, and it empties the
// athlete and year pop-ups, so the athletes are loaded after it.
void planningVC::viewDidLoad() {
    buildViews();
    setUpPlanningScreen();
    loadAthletes();
    // The planning outlives the screen: a screen opened again says what the planning holds now.
    refreshSaveStatus();
}

QIcon planning_ui::saveStatusIcon(bool saved) {
    const QColor colour = saved ? QColor(60, 190, 60) : QColor(240, 190, 40);
    QPixmap dot(14, 14);
    // A new pixmap has undefined content, so it is cleared before the circle is drawn.
    dot.fill(Qt::transparent);
    QPainter p(&dot);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(colour.darker(140));
    p.setBrush(colour);
    // The circle runs from 1.5 to 12.5 in a 14-pixel square, which leaves room for its smoothed
    // outline on every side.
    p.drawEllipse(QRectF(1.5, 1.5, 11, 11));
    return QIcon(dot);
}

void planningVC::setUpPlanningScreen() {
    focusL->setText(QStringLiteral("Focus"));
    // Changes one colour role in a copy of the widget's palette, so its other colours stay as they
    // were.
    const auto tint = [](QWidget* w, QPalette::ColorRole role, const QColor& colour) {
        QPalette p = w->palette();
        p.setColor(role, colour);
        w->setPalette(p);
    };
    tint(middleTV, QPalette::Base, QColor(232, 173, 36, 13));  // 0.05 of 255
    // A label does not paint its window colour by itself; without this the tint on the next line
    // would not show.
    trainingscoreL->setAutoFillBackground(true);
    tint(trainingscoreL, QPalette::Window, QColor(222, 211, 64));
    // The title's colour again, nearly transparent, so the cells are only lightly shaded.
    tint(trainingscoreTV, QPalette::Base, QColor(222, 211, 64, 13));

    microDP->setSelectedDate(QDate::currentDate());
    // Holds the week indexes from 0 to weeksPerSeason - 1, emptied first so that they are never
    // listed twice.
    values.clear();
    for (int i = 0; i < planning::weeksPerSeason; ++i) values.push_back(i);
    weekLabels_ = planning::weekLabels(nullptr, isDarkAppearance(this));

    // The picture has no member of its own, so it is found by the object name given in
    // buildSeasonColumn. If that name changes there and not here, the background simply stays
    // empty.
    if (auto* background = scrollsubview->findChild<QLabel*>(QStringLiteral("backgroundIV")))
        background->setPixmap(QPixmap(isDarkAppearance(this)
                                          ? QStringLiteral(":/images/background_dark.svg")
                                          : QStringLiteral(":/images/background_light.svg")));

    athletePUB->clear();
    yearPUB->clear();
    // With no athletes the controls that need one are switched off; with some, the group button
    // offers to change the group instead of creating it.
    if (appState().curPlanning.athletes.empty())
        setTopControlsEnabled(false);
    else
        newgroupB->setText(QStringLiteral("Modify group"));
    // A window nobody registered cannot open: its button stays off.
    newgroupB->setEnabled(isControllerRegistered(QStringLiteral("newgroupID")));
    planningGoalsB->setEnabled(isControllerRegistered(QStringLiteral("planningGoalsID")));
    createPDFB->setEnabled(isControllerRegistered(QStringLiteral("detailspdfID")));
    // Makes this screen the current planning screen in the shared state, after its views have been
    // built.
    appState().screens.curPlanningVC = this;

    editingV->hide();
    // The pop-ups are emptied before they are filled, so entries left from the building of the
    // views are not doubled.
    editplacePUB->clear();
    editplacePUB->addItems(places);
    healthstatusPUB->clear();
    healthstatusPUB->addItems({QStringLiteral("Healthy"), QStringLiteral("Sick"), QStringLiteral("Injured")});
    healthstatus2PUB->clear();
    healthstatus2PUB->addItems({QStringLiteral("Neck"), QStringLiteral("Shoulder"), QStringLiteral("Elbow"),
                                QStringLiteral("Wrist"), QStringLiteral("Back"), QStringLiteral("Hip"),
                                QStringLiteral("Knee"), QStringLiteral("Ankle")});
    // An emptied pop-up selects its first new entry, here "Healthy", so the body part and the
    // field after it start hidden.
    healthstatus2PUB->hide();
    healthstatus3TF->hide();
    combinedChartView->hide();
    // showSavingStatus shows the indicator while a save runs, and setSaveStatus hides it again.
    savePI->hide();
    // The load chart's bars are made once, low under the axis, and only move from then on.
    charts::BarChartSpec empty;
    empty.dataSets.emplace_back();
    // One bar for each week, with the week's index as its x and a height of 0.
    for (int i = 0; i < planning::weeksPerSeason; ++i) empty.dataSets[0].bars.append(QPointF(i, 0));
    empty.dataSets[0].drawValues = false;
    empty.barWidth = 0.9;
    empty.legend = false;
    empty.xAxis.enabled = false;
    // The axis reaches half a week beyond the first and the last bar. With a width of 0.9 the
    // first bar covers -0.45 to 0.45, so a limit of 0 would cut it in half.
    empty.xAxis.minimum = -0.5;
    empty.xAxis.maximum = planning::weeksPerSeason - 0.5;
    // The scale starts at 30, so bars of height 0 lie below the visible range until real values
    // move them up.
    empty.leftAxis.minimum = 30;
    empty.leftAxis.maximum = 110;
    empty.rightAxis.enabled = false;
    chartView->showBars(empty);
    refreshWeekHeaders();
}

// Switches what needs an athlete. The group button is left out on purpose of this method's reach:
// with an empty planning it is still the way to create a group.
void planningVC::setTopControlsEnabled(bool enabled) {
    // Pop-ups with nothing to choose say where a planning comes from.
    startHintL->setVisible(!enabled);
    athletePUB->setEnabled(enabled);
    yearPUB->setEnabled(enabled);
    // Two conditions have to hold: there is a planning to work on, and the window behind the
    // button has been registered.
    detailsB->setEnabled(enabled && isControllerRegistered(QStringLiteral("detailsID")));
    adddataB->setEnabled(enabled && isControllerRegistered(QStringLiteral("adddataID")));
    copyfromB->setEnabled(enabled && isControllerRegistered(QStringLiteral("copytoID")));
}

// No "changed" flag is kept: the planning in memory is compared with the one last read or written
// each time this is asked. The pointer passed is null when nothing has been stored yet.
bool planningVC::hasUnsavedChanges() const {
    const AppState& state = appState();
    return !planning::isStoredPlanning(state.curPlanning, storedPlanning(state).get());
}

void planningVC::refreshSaveStatus() {
    setSaveStatus(!hasUnsavedChanges());
}

// The change is queued, even when called on the main thread: the label, the icon and saved_ keep
// their old values until the event loop runs again, so code right after a call must not expect the
// new ones.
void planningVC::setSaveStatus(bool saved) {
    QPointer<planningVC> screen(this);
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [screen, saved] {
            // The screen may have been closed while the call was waiting in the queue.
            if (!screen) return;
            screen->savePI->hide();
            screen->saveStatusB->show();
            // Remembered so that a cancelled save can put the earlier status back.
            screen->saved_ = saved;
            screen->saveStatusL->setText(saved ? QStringLiteral("Saved") : QStringLiteral("Not Saved"));
            screen->saveStatusB->setIcon(planning_ui::saveStatusIcon(saved));
        },
        Qt::QueuedConnection);
}

// Has to run before a planning screen is set up, because the screen looks up these names then and
// disables the buttons of windows it does not find. A name changed here must change there too.
void registerPlanningScreens() {
    // The planning server's part of the start-up and of the settings screen.
    registerOnlinePlanningStartup();
    registerOnlineGroupSettings();
    // Only the recipe is registered: the screen is created when the lambda is called, and the
    // caller owns the result.
    registerController(QStringLiteral("planning"), [] { return std::make_unique<planningVC>(); });
    registerController(QStringLiteral("adddataID"), [] { return std::make_unique<adddataVC>(); });
    registerController(QStringLiteral("copytoID"), [] { return std::make_unique<copyyearVC>(); });
    registerController(QStringLiteral("exportID"), [] { return std::make_unique<exportPlanningVC>(); });
    registerController(QStringLiteral("planningGoalsID"), [] { return std::make_unique<planningGoalsVC>(); });
    registerController(QStringLiteral("plangraphID"), [] { return std::make_unique<plangraphVC>(); });
    registerWeekPlanningScreens();
    registerController(QStringLiteral("newgroupID"), [] { return std::make_unique<newgroupVC>(); });
    registerFavouriteScreens();
    registerCalendarExportScreens();
}

}  // namespace gt
