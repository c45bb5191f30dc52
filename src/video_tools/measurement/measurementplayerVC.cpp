/*
 * Builds the measurement window and connects its controls, video player and overlay to one
 * MeasurementSession. Overlay signals go to the session and then to a refresh, the combo boxes and
 * text field set the boat length, and the segments choose the mode. The constructor creates and
 * connects the widgets; viewDidLoad puts them in their starting state. The calibration panel and
 * the overlay both slide through moveWidget, with panelX_ and ismoved holding where they are
 * headed rather than where they are at the moment.
 */
#include "measurementplayerVC.h"

#include <QEvent>
#include <QFileInfo>
#include <QKeyEvent>
#include <QPropertyAnimation>
#include <QVBoxLayout>

#include "app/app_state.h"
#include "app/helpers/key_commands.h"
#include "app/helpers/view_helpers.h"
#include "core/log.h"

namespace gt::video_tools {
namespace {

constexpr int kWidth = 865;
constexpr int kBarHeight = 44;
constexpr int kHeight = 600;
constexpr int kPanelY = kBarHeight + 8;

}  // namespace

measurementplayerVC::measurementplayerVC(QWidget* parent) : ViewControllerBase(parent) {
    setWindowTitle(QStringLiteral("Measurement"));
    setFixedSize(kWidth, kHeight);
    drawchoicesSC =
        named(new SegmentedControl(
                  {QStringLiteral("Angle"), QStringLiteral("Distance"), QStringLiteral("Calibration")}, this),
              "drawchoicesSC");
    drawchoicesSC->setGeometry(10, 8, 330, 28);
    // Clicking a segment must not take the keyboard focus.
    drawchoicesSC->setFocusPolicy(Qt::NoFocus);
    distanceL = named(new QLabel(this), "distanceL");
    distanceL->setGeometry(350, 8, 300, 28);
    mPlayer = named(new ControlledPlayerView(this), "mPlayer");
    mPlayer->setGeometry(0, kBarHeight, kWidth, kHeight - kBarHeight);
    theview = named(new SomeView(mPlayer), "theview");
    // The overlay keeps this address; session_ is a member, so it stays valid as long as the
    // controller does.
    theview->setSession(&session_);
    // No layout places the overlay inside the player, so the resize events caught here keep it
    // fitted.
    mPlayer->installEventFilter(this);

    calibrationsettingsV = named(new viewwithkeyevent(this), "calibrationsettingsV");
    // Its x equals the window's width, so the panel rests just outside the right edge. It is as
    // wide as one step, so a single move to 715 brings it fully into view.
    calibrationsettingsV->setGeometry(int(kCalibrationPanelX), kPanelY, int(kCalibrationPanelStep), 104);
    calibrationsettingsV->setAutoFillBackground(true);
    boatB = named(new QComboBox(calibrationsettingsV), "boatB");
    catB = named(new QComboBox(calibrationsettingsV), "catB");
    customTF = named(new QLineEdit(calibrationsettingsV), "customTF");
    auto* panel = new QVBoxLayout(calibrationsettingsV);
    panel->setContentsMargins(6, 6, 6, 6);
    panel->addWidget(boatB);
    panel->addWidget(catB);
    panel->addWidget(customTF);
    calibrationsettingsV->raise();

    // activated comes from the user's choice alone, so clearing and refilling the boxes in code
    // does not run these handlers.
    connect(boatB, &QComboBox::activated, this, &measurementplayerVC::boatBA);
    connect(catB, &QComboBox::activated, this, &measurementplayerVC::catBA);
    connect(customTF, &QLineEdit::returnPressed, this, &measurementplayerVC::othervalueA);
    connect(drawchoicesSC, &SegmentedControl::activated, this, &measurementplayerVC::drawchiceSCA);
    connect(theview, &SomeView::pressed, this, &measurementplayerVC::mouseDown);
    connect(theview, &SomeView::dragged, this, &measurementplayerVC::mouseDragged);
    connect(theview, &SomeView::released, this, &measurementplayerVC::mouseUp);
    new KeyCommandFilter(this, [this](QKeyEvent* e) { return keyDown(e); });
}

// player_ is a member and is destroyed before the base class deletes the child widgets, so the
// view has to let go of it here first.
measurementplayerVC::~measurementplayerVC() {
    mPlayer->showPlayer(nullptr);
}

// The control bar's height is left free at the bottom. In a player 556 high with controls of 40,
// the overlay is 516 high and clicks on the bar do not land on it.
QRect measurementplayerVC::overlayHome() const {
    const int controls = mPlayer->controls()->sizeHint().height();
    return {0, 0, mPlayer->width(), mPlayer->height() - controls};
}

// A resize applies the shift again when ismoved is set; otherwise the overlay would jump home
// while the next O still counted it as moved. The event is then passed on as usual.
bool measurementplayerVC::eventFilter(QObject* watched, QEvent* event) {
    if (watched == mPlayer && event->type() == QEvent::Resize) {
        QRect home = overlayHome();
        if (ismoved) home.translate(-int(kOverlayShift), 0);
        theview->setGeometry(home);
        mPlayer->controls()->raise();
    }
    return ViewControllerBase::eventFilter(watched, event);
}

void measurementplayerVC::viewDidLoad() {
    theview->setGeometry(overlayHome());
    mPlayer->controls()->raise();
    distanceL->clear();
    panelX_ = int(kCalibrationPanelX);
    calibrationsettingsV->move(panelX_, calibrationsettingsV->y());
    customTF->hide();
    boatB->clear();
    catB->clear();
    boatB->addItems(measurementDisciplines());
    fillBoats(QStringLiteral("Sprint"));
    // Matches what the boxes show at the start, "Sprint" and its first label "K1/C1 - 5.2m". The
    // three belong together: a new default or a reordered table needs a change here too.
    session_.setBoatLength(5.2);
}

void measurementplayerVC::fillBoats(const QString& discipline) {
    catB->clear();
    catB->addItems(boatLabels(discipline));
}

// For "Other" the label box stays empty and the text field appears, whose value is taken on Return
// by othervalueA.
void measurementplayerVC::boatBA() {
    catB->clear();
    customTF->hide();
    const QString discipline = boatB->currentText();
    if (discipline == QLatin1String("Other")) {
        customTF->setPlaceholderText(QStringLiteral("Enter value (m)"));
        customTF->show();
        return;
    }
    fillBoats(discipline);
}

// An empty or unknown label leaves the length in use unchanged.
void measurementplayerVC::catBA() {
    if (auto length = boatLengthForLabel(catB->currentText())) session_.setBoatLength(*length);
}

void measurementplayerVC::othervalueA() {
    const auto length = typedBoatLength(customTF->text());
    if (!length) {
        // Only a number above 0 is a boat length; the one in use stays.
        gt::log(QStringLiteral("Not a boat length: ") + customTF->text());
        // With the text selected, the next typing replaces the refused entry.
        customTF->selectAll();
        return;
    }
    session_.setBoatLength(*length);
}

// Running slides are found as direct children of the widget, which is why each animation is
// parented to it. They are stopped first, or two would set "pos" against each other. With no start
// value given, the new slide begins wherever the widget is now, even halfway through an earlier
// one.
void measurementplayerVC::moveWidget(QWidget* widget, QPoint to, int milliseconds) {
    for (auto* running : widget->findChildren<QPropertyAnimation*>(Qt::FindDirectChildrenOnly))
        running->stop();
    if (!animate) {
        widget->move(to);
        return;
    }
    auto* animation = new QPropertyAnimation(widget, "pos", widget);
    animation->setDuration(milliseconds);
    animation->setEndValue(to);
    // A finished or stopped animation deletes itself, so they do not pile up on the widget.
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

void measurementplayerVC::drawchiceSCA() {
    const int segment = drawchoicesSC->selectedSegment();
    // The order of the segments must match the numbers of MeasurementMode, as the index is cast
    // directly. An index outside 0 to 2 leaves no mode, and gestures then draw nothing.
    session_.setMode(segment >= 0 && segment <= 2 ? std::optional(MeasurementMode(segment)) : std::nullopt);
    theview->refresh();
    // The panel moves from where it is headed, so a choice made while it slides adds up.
    const bool calibrating = segment == int(MeasurementMode::calibration);
    // The first calibration choice leads from 865 to 715, and another one straight after it to
    // 565. Any other segment sends the panel back to 865.
    panelX_ = calibrating ? panelX_ - int(kCalibrationPanelStep) : int(kCalibrationPanelX);
    moveWidget(calibrationsettingsV, QPoint(panelX_, calibrationsettingsV->y()), calibrating ? 1000 : 500);
    calibrationsettingsV->raise();
}

void measurementplayerVC::mouseDown(QPointF point) {
    session_.mouseDown(point);
    theview->refresh();
}

void measurementplayerVC::mouseDragged(QPointF point) {
    session_.mouseDragged(point);
    theview->refresh();
}

void measurementplayerVC::mouseUp(QPointF point) {
    session_.mouseUp(point);
    theview->refresh();
}

bool measurementplayerVC::keyDown(QKeyEvent* event) {
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
    if (event->isAutoRepeat()) return event->key() == Qt::Key_I || event->key() == Qt::Key_O;
    if (event->key() == Qt::Key_I) {
        openMeasurementVideo();
        return true;
    }
    if (event->key() == Qt::Key_O) {
        const QPoint home = overlayHome().topLeft();
        // Flipped before the move, so a resize during the slide already places the overlay by its
        // new state. Mouse points are relative to the overlay, so what is drawn travels with it
        // and the session needs no change.
        ismoved = !ismoved;
        moveWidget(theview, ismoved ? home - QPoint(int(kOverlayShift), 0) : home, 2000);
        return true;
    }
    return false;
}

void measurementplayerVC::openMeasurementVideo() {
    OpenPanelRequest request;
    request.chooseFiles = true;
    request.chooseDirectories = false;
    request.allowsMultipleSelection = false;
    const auto chosen = appState().dialogs().openPanel(request);
    // Cancelling the panel keeps the current video and the drawing.
    if (!chosen || chosen->isEmpty()) return;
    const QString path = chosen->front();
    // Made for the first video and reused for later ones, so player() is null until then.
    if (!player_) player_ = std::make_unique<media::Player>();
    mPlayer->openVideo(player_.get(), path, QStringLiteral("Cannot play this file"));
    mPlayer->controls()->raise();
}

// Ties the name to a factory that builds a new controller on each call, so two windows would not
// share a session or a player.
void registerMeasurementScreens() {
    registerController(QStringLiteral("measurementplayer"),
                       [] { return std::make_unique<measurementplayerVC>(); });
}

}  // namespace gt::video_tools
