// The kayak-cross screen's controls, its set-up, the category, event and venue choices, the
// elimination panel and the video.
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/app_state.h"
#include "app/dialogs.h"
#include "app/helpers/empty_hint.h"
#include "app/helpers/key_commands.h"
#include "app/images.h"
#include "core/log.h"
#include "crosstaker/cross_drop_targets.h"
#include "crosstaker/cross_lists.h"
#include "crosstaker/cross_stepper.h"
#include "crosstaker/crosstakerVC.h"
#include "crosstaker/name_box.h"
#include "crosstaker/time_trial_marking.h"
#include "crosstaker/time_trial_model.h"
#include "kit/playback/frame_step.h"
#include "kit/playback/pp_player_view.h"
#include "kit/playback/video_files.h"
#include "platform/media/player.h"
#include "platform/media/player_controls.h"

namespace gt {

using namespace crosstaker;

namespace {

// The runs of a time-trial list shown without scrolling: a heat field of ten.
constexpr int shownTimeTrialRuns = 10;
// The side panel's controls end with the folder drop zone (at 244, 110 high).
constexpr int sidePanelHeight = 360;

// NoInsert keeps Return in an editable box from adding the typed text to its list.
QComboBox* combo(QWidget* parent, const char* name, bool editable, const QRect& frame) {
    auto* c = new QComboBox(parent);
    c->setObjectName(QLatin1String(name));
    c->setEditable(editable);
    if (editable) c->setInsertPolicy(QComboBox::NoInsert);
    c->setGeometry(frame);
    return c;
}

// A null name is allowed and leaves the label without an object name, as the fixed captions do.
QLabel* label(QWidget* parent, const char* name, const QString& text, const QRect& frame) {
    auto* l = new QLabel(text, parent);
    if (name) l->setObjectName(QLatin1String(name));
    l->setGeometry(frame);
    return l;
}

}  // namespace

// Sets up the window alone. The controls and records are made in viewDidLoad, and the outlets are
// null until then.
crosstakerVC::crosstakerVC(QWidget* parent) : ViewControllerBase(parent) {
    setObjectName(QStringLiteral("crossTaker"));
    setWindowTitle(QStringLiteral("CrossTaker"));
    // With this policy a click on a bare part of the screen takes the focus out of a text field,
    // so the letter keys work as commands again.
    setFocusPolicy(Qt::StrongFocus);
    resize(1420, 900);
}

// The views let go of the player here because player_ is a member and is destroyed right after
// this body, while the child widgets live on until the QWidget base destructor deletes them. The
// outlets are null if viewDidLoad never ran.
crosstakerVC::~crosstakerVC() {
    if (crossPlayerControlsV) crossPlayerControlsV->setPlayer(nullptr);
    if (crossPlayerV) {
        crossPlayerV->setPlayer(nullptr);
        // A view left in full screen is a window of its own: it goes with the screen.
        if (crossPlayerV->isShowingFullScreen()) delete crossPlayerV;
    }
}

void registerCrosstakerScreens() {
    registerController(QStringLiteral("crossTaker"), [] { return std::make_unique<crosstakerVC>(); });
}

// The order matters: first the controls, then the records, then the set-up, which needs both. For
// instance, buildGateButtons reads the steppers and writes into curCrossTTAthlete.
void crosstakerVC::viewDidLoad() {
    buildLayout();
    curCrossData = emptyCrossdata030(crossTimingRollAfterGate);
    curCrossTTAthlete = emptyTimeTrialRun();
    curCrossRoundData = rounddata030{};
    // The model gets the address of the vector inside curCrossData. Later code therefore changes
    // that vector in place and calls reload; resetting the optional would leave the model with a
    // dangling pointer.
    model_->setRuns(&curCrossData->timetrials);
    setUpCrossScreen();
    clearSaveStatus();
    new KeyCommandFilter(this, [this](QKeyEvent* event) { return handleKey(event); });
    // In full screen the player is a window of its own: the same keys time the run there.
    new KeyCommandFilter(crossPlayerV, [this](QKeyEvent* event) {
        // While the view sits in the screen this returns false and leaves the key to the filter
        // above, so one press of S is not handled by both.
        return crossPlayerV->isShowingFullScreen() && handleKey(event);
    });
    // Puts the focus on the screen and not in one of the editable boxes, where a letter would be
    // typed instead of obeyed.
    setFocus();
}

// --- layout ------------------------------------------------------------------------------------

void crosstakerVC::buildLayout() {
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(10, 10, 10, 10);
    root->setSpacing(8);

    auto* top = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    left->setSpacing(4);
    // The player lives in a host of its own: the full-screen toggle takes it out of its place
    // and puts it back, so its place is kept by the host rather than by a layout.
    playerHost_ = new QWidget(this);
    playerHost_->setObjectName(QStringLiteral("crossPlayerHostV"));
    // 640 wide beside the side panel leaves the window within a 1280-wide screen; low enough
    // that the list below shows a heat field's ten runs on a 800-high one.
    playerHost_->setMinimumSize(640, 320);
    playerHost_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // The host has no layout for the view, so eventFilter watches its resizes and fits the view to
    // it.
    playerHost_->installEventFilter(this);
    crossPlayerV = new analyzer::PPPlayerView(playerHost_);
    crossPlayerV->setObjectName(QStringLiteral("crossPlayerV"));
    crossPlayerV->setFocusPolicy(Qt::ClickFocus);  // a click on the video ends typing in a field
    crossPlayerV->setMessage(QStringLiteral("Press I or drop the race video here"));
    // The layout below spreads this drop view over the whole player, so a video can be dropped
    // anywhere on the picture.
    crossTakerDragImageView = new CrossTakerDragImageView(this, crossPlayerV);
    crossTakerDragImageView->setTakesText(QStringLiteral("a race video (.mov, .mp4 or .mpg)"));
    crossTakerDragImageView->setObjectName(QStringLiteral("crossTakerDragImageView"));
    auto* cover = new QVBoxLayout(crossPlayerV);
    cover->setContentsMargins(0, 0, 0, 0);
    cover->addWidget(crossTakerDragImageView);
    crossPlayerV->setShowsFullScreenToggleButton(true);
    // The drop view fills the player and would lie over the full-screen button, so the button is
    // raised above it.
    crossPlayerV->fullScreenToggleButton()->raise();
    left->addWidget(playerHost_, 1);
    crossPlayerControlsV = new media::PlayerControls(this);
    crossPlayerControlsV->setObjectName(QStringLiteral("crossPlayerControlsV"));
    left->addWidget(crossPlayerControlsV);
    top->addLayout(left, 1);
    // With stretch 0 the side panel keeps its fixed size, and spare width goes to the player
    // column, which has stretch 1.
    top->addWidget(buildSidePanel(), 0, Qt::AlignTop);
    // Spare height is shared three to two between this row and the list; the gate panel and the
    // key line have no stretch.
    root->addLayout(top, 3);

    root->addWidget(buildGatePanel());

    splitsTV = new QTableView(this);
    splitsTV->setObjectName(QStringLiteral("splitsTV"));
    model_ = new TimeTrialTableModel(splitsTV);
    splitsTV->setModel(model_);
    splitsTV->setSelectionBehavior(QAbstractItemView::SelectRows);
    splitsTV->setEditTriggers(QAbstractItemView::NoEditTriggers);
    splitsTV->verticalHeader()->hide();
    splitsTV->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    // sizeListColumns sets the column widths, and a stretched last section would override the
    // width it gave.
    splitsTV->horizontalHeader()->setStretchLastSection(false);
    // Rows of a line of text with some air, and room for a field of ten runs unscrolled.
    splitsTV->verticalHeader()->setDefaultSectionSize(splitsTV->fontMetrics().height() + 8);
    // Header, ten rows and the frame above and below. With a font 16 high a row is 24, so the rows
    // alone take 240.
    splitsTV->setMinimumHeight(splitsTV->horizontalHeader()->sizeHint().height() +
                               shownTimeTrialRuns * splitsTV->verticalHeader()->defaultSectionSize() +
                               2 * splitsTV->frameWidth());
    root->addWidget(splitsTV, 2);
    // Made without a text: applyEventSelection writes it and shows it when the elimination phase
    // is chosen.
    heatHintL_ = addEmptyHint(splitsTV, {});
    heatHintL_->setObjectName(QStringLiteral("heatHintL"));
    heatHintL_->hide();

    keysHelpL_ = new QLabel(this);
    keysHelpL_->setObjectName(QStringLiteral("keysHelpL"));
    keysHelpL_->setStyleSheet(QStringLiteral("font-size: 11px;"));
    // There is no video yet and the event box is still empty, so the rate is 0 and the index -1,
    // and the line offers S.
    showKeysHelp();
    root->addWidget(keysHelpL_);
}

// Has to run again after a change of event or video, because the S part depends on the one and the
// step text on the other.
void crosstakerVC::showKeysHelp() {
    // A rate of 0 is passed on when there is no player or the player has no asset.
    const double fps = player_ && player_->asset() ? player_->asset()->frameRate.value() : 0.0;
    // The heats are not timed: S marks nothing there, and the line does not offer it.
    const bool heats = eventPUB && eventPUB->currentIndex() == 1;
    keysHelpL_->setText(
        (heats ? QString() : QStringLiteral("S mark the next point    ")) + QStringLiteral("A / D  ") +
        frameStepText(stepKeySeconds, fps) +
        QStringLiteral("    I open the race video    Ctrl+S save    Ctrl+Shift+S save in another file"));
}

// Places its controls by fixed frames in a panel of 560 by 360. The choice boxes stand on the
// left; the time-trial and elimination panels share one place on the right, and
// applyEventSelection shows one of them at a time.
QWidget* crosstakerVC::buildSidePanel() {
    auto* side = new QWidget(this);
    side->setObjectName(QStringLiteral("crossSideV"));
    side->setFixedSize(560, sidePanelHeight);

    // The boxes are 26 high and 34 apart, at 0, 34, 68 and on to 204, which leaves 8 between them.
    catPUB = combo(side, "catPUB", false, {0, 0, 250, 26});
    eventPUB = combo(side, "eventPUB", false, {0, 34, 250, 26});
    locationCB = combo(side, "locationCB", true, {0, 68, 250, 26});
    locationCB->lineEdit()->setPlaceholderText(QStringLiteral("Venue"));
    ath1CB = combo(side, "ath1CB", true, {0, 102, 250, 26});
    ath2CB = combo(side, "ath2CB", true, {0, 136, 250, 26});
    ath3CB = combo(side, "ath3CB", true, {0, 170, 250, 26});
    ath4CB = combo(side, "ath4CB", true, {0, 204, 250, 26});
    // Read by a running index, so there must be a text here for each box in the loop below.
    const char* holders[] = {"Athlete", "Athlete 2", "Athlete 3", "Athlete 4"};
    int i = 0;
    for (QComboBox* box : {ath1CB, ath2CB, ath3CB, ath4CB}) {
        box->lineEdit()->setPlaceholderText(QLatin1String(holders[i++]));
        // activated reports a pick from the list and editingFinished a typed name, on Return or
        // when the field loses the focus. Both refill the gate-order boxes, which clears an order
        // already chosen there.
        connect(box, &QComboBox::activated, this, [this] { fillGateOrderBoxes(); });
        connect(box->lineEdit(), &QLineEdit::editingFinished, this, [this] { fillGateOrderBoxes(); });
    }
    // activated comes from the user's choice and not from code, so filling the box in
    // setUpCrossScreen or setting it in showCourse neither empties the athlete boxes nor marks the
    // list as not saved.
    connect(catPUB, &QComboBox::activated, this, [this] {
        fillAthleteBoxes();
        setSaveStatus(QStringLiteral("Not saved"));
    });
    connect(eventPUB, &QComboBox::activated, this, [this] { applyEventSelection(); });

    auto* folderTarget = new CrossTakerFolderDragImageView(this, side);
    crossTakerFolderDragImageView = folderTarget;
    folderTarget->setObjectName(QStringLiteral("crossTakerFolderDragImageView"));
    // Ends at 244 + 110 = 354, inside the panel's 360.
    folderTarget->setGeometry(0, 244, 150, 110);
    // A drop here loads nothing (the screen keeps no sessions of its own): the zone invites none.

    // The time-trial panel.
    ttview = new QWidget(side);
    ttview->setObjectName(QStringLiteral("ttview"));
    ttview->setGeometry(260, 0, 300, sidePanelHeight);
    ttgateL = label(ttview, "ttgateL", QStringLiteral("0"), {10, 0, 280, 40});
    ttgateL->setStyleSheet(QStringLiteral("font-size: 26px; font-weight: bold;"));
    ttUpOrRollV = new QWidget(ttview);
    ttUpOrRollV->setObjectName(QStringLiteral("ttUpOrRollV"));
    ttUpOrRollV->setGeometry(10, 44, 280, 34);
    // A plain child widget does not fill its own background by default; without this the Window
    // colour set below would not show.
    ttUpOrRollV->setAutoFillBackground(true);
    {
        QPalette p = ttUpOrRollV->palette();
        p.setColor(QPalette::Window, QColor(255, 236, 200));
        p.setColor(QPalette::WindowText, QColor(60, 40, 0));
        ttUpOrRollV->setPalette(p);
    }
    label(ttUpOrRollV, nullptr, QStringLiteral("S on the way in, S again on the way out"), {8, 0, 270, 34});
    accuTimeL = label(ttview, "accuTimeL", QStringLiteral("0.00"), {10, 84, 280, 44});
    accuTimeL->setStyleSheet(QStringLiteral("font-size: 32px; font-family: monospace;"));
    label(ttview, nullptr, QStringLiteral("Time"), {10, 140, 60, 26});
    timeTF = new QLineEdit(ttview);
    timeTF->setObjectName(QStringLiteral("timeTF"));
    timeTF->setGeometry(70, 140, 80, 26);
    timeTF->setPlaceholderText(QStringLiteral("seconds"));
    label(ttview, nullptr, QStringLiteral("Pos"), {10, 174, 60, 26});
    posTF = new QLineEdit(ttview);
    posTF->setObjectName(QStringLiteral("posTF"));
    posTF->setGeometry(70, 174, 80, 26);
    saveB = new QPushButton(QStringLiteral("Add run"), ttview);
    saveB->setObjectName(QStringLiteral("saveB"));
    saveB->setGeometry(160, 140, 100, 60);
    // A click leaves the focus where it was, and the button cannot be pressed from the keyboard by
    // Space.
    saveB->setFocusPolicy(Qt::NoFocus);
    connect(saveB, &QPushButton::clicked, this, [this] { addTimeTrialRun(); });
    savefilestatusB = new QToolButton(ttview);
    savefilestatusB->setObjectName(QStringLiteral("savefilestatusB"));
    savefilestatusB->setGeometry(10, 214, 24, 24);
    savefilestatusB->setAutoRaise(true);
    savefilestatusB->setFocusPolicy(Qt::NoFocus);
    savefilestatusB->setAttribute(Qt::WA_TransparentForMouseEvents);
    savefileB = new QPushButton(ttview);
    savefileB->setObjectName(QStringLiteral("savefileB"));
    // The checked state shows "not saved". setSaveStatus sets it from code, and the mouse setting
    // below keeps a click from changing it.
    savefileB->setCheckable(true);
    savefileB->setFlat(true);
    savefileB->setFocusPolicy(Qt::NoFocus);
    savefileB->setAttribute(Qt::WA_TransparentForMouseEvents);  // it tells, it does not act
    // Just the position is set, because setSaveStatus and clearSaveStatus fit the size to the
    // text.
    savefileB->move(40, 214);

    // The elimination panel.
    eliPhaseV = new QWidget(side);
    eliPhaseV->setObjectName(QStringLiteral("eliPhaseV"));
    eliPhaseV->setGeometry(260, 0, 300, sidePanelHeight);
    eliDataPUB = combo(eliPhaseV, "eliDataPUB", false, {10, 0, 150, 26});
    connect(eliDataPUB, &QComboBox::activated, this, [this] { eliDataPUBA(); });
    eliGeneralV = new QWidget(eliPhaseV);
    eliGeneralV->setObjectName(QStringLiteral("eliGeneralV"));
    // The same frame as eliActionsV below, under the pop-up: 34 + 320 = 354. eliDataPUBA shows one
    // and hides the other.
    eliGeneralV->setGeometry(10, 34, 290, sidePanelHeight - 40);
    eliGenOrderL = label(eliGeneralV, "eliGenOrderL", QStringLiteral("Gate order"), {15, 10, 200, 20});
    eliActionsV = new QWidget(eliPhaseV);
    eliActionsV->setObjectName(QStringLiteral("eliActionsV"));
    eliActionsV->setGeometry(10, 34, 290, sidePanelHeight - 40);
    label(eliActionsV, nullptr, QStringLiteral("Actions of a heat are not recorded."), {15, 10, 270, 20});
    return side;
}

// Lays out the captions, the two steppers and the edit button at fixed places. The gate buttons
// are not made here; buildGateButtons adds them to moreinfoV from x 450 on.
QWidget* crosstakerVC::buildGatePanel() {
    moreinfoV = new QWidget(this);
    moreinfoV->setObjectName(QStringLiteral("moreinfoV"));
    moreinfoV->setFixedHeight(60);
    // Wide enough for thirteen gate buttons: the last would start at 450 + 12 * 45 = 990 and end
    // at 1030.
    moreinfoV->setMinimumWidth(1040);
    label(moreinfoV, nullptr, QStringLiteral("Gates"), {0, 30, 44, 22});
    gatesL = label(moreinfoV, "gatesL", {}, {46, 30, 28, 22});
    // Has the default range of 0 to 99 and the value 0 until setUpCrossScreen sets its own.
    gatesS = new CrossStepper(moreinfoV);
    gatesS->setObjectName(QStringLiteral("gatesS"));
    gatesS->setGeometry(74, 28, 18, 26);
    label(moreinfoV, nullptr, QStringLiteral("Roll after"), {110, 30, 70, 22});
    rollAfterL = label(moreinfoV, "rollAfterL", {}, {180, 30, 28, 22});
    rollAfterS = new CrossStepper(moreinfoV);
    rollAfterS->setObjectName(QStringLiteral("rollAfterS"));
    rollAfterS->setGeometry(208, 28, 18, 26);
    editGatesForUpsB = new QPushButton(QStringLiteral("Edit"), moreinfoV);
    editGatesForUpsB->setObjectName(QStringLiteral("editGatesForUpsB"));
    editGatesForUpsB->setCheckable(true);
    editGatesForUpsB->setFocusPolicy(Qt::NoFocus);
    editGatesForUpsB->setGeometry(250, 30, 80, 22);
    editGatesForUpsB->setToolTip(
        QStringLiteral("While on, a click on a gate makes it an upstream gate or a plain one"));
    label(moreinfoV, nullptr, QStringLiteral("Upstreams"), {336, 30, 90, 22});
    // The signal's value is ignored; the handlers read the steppers, which already hold the new
    // value when it is emitted.
    connect(gatesS, &CrossStepper::stepped, this, [this] { gatesSA(); });
    connect(rollAfterS, &CrossStepper::stepped, this, [this] { rollAfterSA(); });
    connect(editGatesForUpsB, &QPushButton::toggled, this, [this] { editGatesForUpsBA(); });
    return moreinfoV;
}

// Gives the player view the size of its host at each resize. In full screen the view is a window
// of its own, so a resize of the host must leave it alone.
bool crosstakerVC::eventFilter(QObject* watched, QEvent* event) {
    if (watched == playerHost_ && event->type() == QEvent::Resize && crossPlayerV &&
        !crossPlayerV->isShowingFullScreen())
        crossPlayerV->setGeometry(playerHost_->rect());
    // The resize is only observed and still goes on to the host, unless the base class stops it.
    return ViewControllerBase::eventFilter(watched, event);
}

void crosstakerVC::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const QPixmap background = productPixmap(QStringLiteral("background_light"), size());
    // Without an image nothing is drawn here and the window's ordinary background stays.
    if (!background.isNull()) painter.drawPixmap(rect(), background);
    ViewControllerBase::paintEvent(event);
}

// --- set-up ------------------------------------------------------------------------------------

void crosstakerVC::setUpCrossScreen() {
    // The boxes are cleared before they are filled, so a second call does not double their
    // entries.
    catPUB->clear();
    // The first item added to an empty box becomes the current one, so "MX1" is chosen by the time
    // fillAthleteBoxes reads the category.
    catPUB->addItems({QStringLiteral("MX1"), QStringLiteral("WX1")});
    fillAthleteBoxes();
    eventPUB->clear();
    eventPUB->addItems({QStringLiteral("Time Trials"), QStringLiteral("Elimination phase")});
    // Called by hand because filling the box sends no activated. On the first run there are no
    // gate buttons yet, so the columns are left for buildGateButtons to make.
    applyEventSelection();

    locationCB->clear();
    locationCB->addItems(crossVenues());
    // Takes back the choice of the first venue that filling the box made, so the placeholder
    // shows.
    locationCB->setCurrentIndex(-1);

    // The range comes before the value, since setValue clamps to it: the starting 0 becomes 6 here
    // and then 8.
    gatesS->setRange(6, 10);
    gatesS->setValue(8);
    rollAfterS->setRange(1, 10);
    rollAfterS->setValue(6);
    // Neither setRange nor setValue sends a signal, so the first row has to be built by an
    // explicit call.
    buildGateButtons();

    // The time-trial panel starts at the event pop-up's right edge; the elimination panel
    // takes its place.
    const QRect event = eventPUB->geometry();
    QRect tt = ttview->geometry();
    // The event box starts at 0 and is 250 wide, so the panel moves from 260 to 250.
    tt.moveLeft(event.x() + event.width());
    ttview->setGeometry(tt);
    ttUpOrRollV->hide();
    QRect eli = eliPhaseV->geometry();
    eli.moveLeft(tt.x());
    eliPhaseV->setGeometry(eli);

    eliDataPUB->clear();
    eliDataPUB->addItems({QStringLiteral("General"), QStringLiteral("Actions")});
    // Called by hand for the same reason as the event choice; "General" is current, so that page
    // shows.
    eliDataPUBA();
    // Moves the page from x 10 to the panel's edge and keeps its height position of 34.
    eliGeneralV->move(0, eliGeneralV->y());
    eliActionsV->move(0, eliActionsV->y());

    // Four gate-order rows under their label, 30 points apart.
    for (QComboBox* box : eliGenOrderCBs) delete box;
    eliGenOrderCBs.clear();
    // The label starts at 10 and is 20 high, so the rows begin at 30, 60, 90 and 120.
    const int below = eliGenOrderL->geometry().y() + eliGenOrderL->height();
    for (int k = 1; k <= 4; ++k) {
        const int y = below + 30 * (k - 1);
        auto* number = new QLabel(QString::number(k), eliGeneralV);
        number->setObjectName(QStringLiteral("eliGenOrderNumberL%1").arg(k));
        number->setGeometry(15, y, 15, 30);
        number->setTextInteractionFlags(Qt::NoTextInteraction);
        number->show();
        // As wide as the panel lets it: a start list's long name reads whole, a longer one is
        // cut at its tail with the whole in the tooltip.
        auto* box = new NameBox(eliGeneralV);
        box->setObjectName(QStringLiteral("eliGenOrderCB%1").arg(k));
        box->lineEdit()->setPlaceholderText(QStringLiteral("Athlete ") + QString::number(k));
        // In a panel 290 wide the box gets 255 and ends at 285.
        box->setGeometry(30, y, eliGeneralV->width() - 35, 30);
        box->show();
        eliGenOrderCBs.push_back(box);
    }
}

// Gives the four boxes the same names and empties their choices and typed texts. It also fills
// athletesCBs, which applyEventSelection and fillGateOrderBoxes loop over, so it has to run before
// them.
void crosstakerVC::fillAthleteBoxes() {
    athletesCBs = {ath1CB, ath2CB, ath3CB, ath4CB};
    const QStringList names = athleteNamesFor(appState().icfRankingList, catPUB->currentText());
    for (QComboBox* box : athletesCBs) {
        box->clear();
        box->addItems(names);
        box->setCurrentIndex(-1);
        box->clearEditText();
    }
}

// Switches the screen between its two uses. Index 0 shows the timing panel and the list's columns;
// another index takes the second branch, with the four athlete boxes and the elimination panel.
void crosstakerVC::applyEventSelection() {
    if (eventPUB->currentIndex() == 0) {
        // Starts at 1 because box 0 is ath1CB, from which addTimeTrialRun takes the name of the
        // run.
        for (std::size_t i = 1; i < athletesCBs.size(); ++i) athletesCBs[i]->hide();
        ttview->show();
        rebuildSplitColumns(true);
        eliPhaseV->hide();
        heatHintL_->hide();
        splitsTV->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        showKeysHelp();
    } else {
        for (QComboBox* box : athletesCBs) box->show();
        ttview->hide();
        // Takes away the columns and not the runs: they stay in curCrossData and show again when
        // the time trials are chosen.
        if (!gatesBs.empty()) rebuildSplitColumns(false);
        eliPhaseV->show();
        // The list without its columns looks emptied: it says where the timed runs are.
        const std::size_t timed = curCrossData ? curCrossData->timetrials.size() : 0;
        heatHintL_->setText(
            timed == 0 ? QStringLiteral("Heats are not timed: runs are timed under \"Time Trials\".")
            : timed == 1
                ? QStringLiteral("Heats are not timed: the 1 timed run shows under \"Time Trials\".")
                : QStringLiteral("Heats are not timed: the %1 timed runs show under \"Time Trials\".")
                      .arg(timed));
        heatHintL_->show();
        splitsTV->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        showKeysHelp();
    }
}

// Offers the athletes entered so far in each gate-order box: the texts "A", "", "B", "" give a
// list of A and B.
void crosstakerVC::fillGateOrderBoxes() {
    QStringList texts;
    for (QComboBox* box : athletesCBs) texts << box->currentText();
    const QStringList names = gateOrderNames(texts);
    for (QComboBox* box : eliGenOrderCBs) {
        box->clear();
        box->addItems(names);
        // Filling the box would leave the first athlete chosen, so the choice is taken back and
        // the coach sets the order.
        box->setCurrentIndex(-1);
    }
}

// An index other than 0 or 1, such as the -1 of an empty box, leaves both pages as they are.
void crosstakerVC::eliDataPUBA() {
    const int index = eliDataPUB->currentIndex();
    if (index == 0) {
        eliGeneralV->show();
        eliActionsV->hide();
    } else if (index == 1) {
        eliGeneralV->hide();
        eliActionsV->show();
    }
}

// --- the video ---------------------------------------------------------------------------------

void crosstakerVC::openDroppedVideo(const QString& path) {
    openVideoFile(path);
}

void crosstakerVC::openCrossVideo(bool given) {
    if (given) {
        // When there is no video path yet, the call does nothing and does not ask for one.
        if (videoURL) openVideoFile(*videoURL);
        return;
    }
    OpenPanelRequest request;
    request.title = QStringLiteral("Choose the race video");
    request.extensions = analyzer::videoPanelExtensions();
    request.chooseFiles = true;
    request.chooseDirectories = false;
    request.allowsMultipleSelection = false;
    if (videoURL) request.directory = QFileInfo(*videoURL).absolutePath();
    const auto chosen = appState().dialogs().openPanel(request);
    // A dismissed panel leaves the present video and videoURL as they were.
    if (!chosen || chosen->isEmpty()) return;
    log("OK");
    openVideoFile(chosen->front());
}

// The file is read off the window's thread in a player of its own: the video shown so far, and
// its place, stay until the new one is open, and for good when it fails to open.
void crosstakerVC::openVideoFile(const QString& path) {
    // A new request replaces one that is still being read: the earlier player is destroyed and its
    // connections end with it, so only the latest request can answer.
    opening_ = std::make_unique<media::Player>();
    media::Player* next = opening_.get();
    connect(next, &media::Player::opened, this, [this, path] {
        // Set once the file is open, so a video that fails leaves the path of the one shown.
        videoURL = path;
        takeLoadedVideo(std::move(opening_));
    });
    connect(next, &media::Player::openFailed, this, [this](const QString& path, const QString& reason) {
        // release() also empties opening_, so isOpeningVideo() is false again by the time the
        // message shows.
        opening_.release()->deleteLater();  // it is still answering
        appState().dialogs().message(QStringLiteral("Careful!"),
                                     QStringLiteral("The video \"%1\" could not be opened: %2")
                                         .arg(QFileInfo(path).fileName(), reason));
    });
    // Started after both connections are made, so neither answer can be missed.
    next->openInBackground(path);
}

void crosstakerVC::takeLoadedVideo(std::unique_ptr<media::Player> next) {
    // Both views get the new player before player_ is assigned, because that assignment destroys
    // the old player they still hold.
    crossPlayerControlsV->setPlayer(next.get());
    crossPlayerV->setPlayer(next.get());
    crossPlayerV->setMessage({});
    player_ = std::move(next);  // the old player goes; the marks stay
    // The new video may have another frame rate, which changes the step named in the key line.
    showKeysHelp();
}

}  // namespace gt
