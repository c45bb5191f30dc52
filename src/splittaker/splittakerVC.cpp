// The split taker's controller: its set-up pass, key commands and pointer events; the rest is
// handed to its parts.
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QWidget>

#include "app/app_state.h"
#include "app/helpers/key_commands.h"
#include "core/log.h"
#include "kit/playback/frame_step.h"
#include "platform/media/player.h"
#include "platform/media/player_view.h"
#include "splittaker/splittakerVC.h"

namespace gt {

using namespace splittaker;

namespace {

bool isScreenKey(int key) {
    switch (key) {
        case Qt::Key_A:
        case Qt::Key_D:
        case Qt::Key_Escape:
        case Qt::Key_S:
        case Qt::Key_I:
        case Qt::Key_Q:
        case Qt::Key_E:
            return true;
        default:
            return false;
    }
}

}  // namespace

splittakerVC::splittakerVC(QWidget* parent)
    : ViewControllerBase(parent),
      setup_(*this),
      gates_(*this),
      marks_(*this),
      saves_(*this),
      results_(*this) {
    setObjectName(QStringLiteral("splitTaker"));
    setWindowTitle(QStringLiteral("Split taker"));
    setFocusPolicy(Qt::StrongFocus);
    resize(1500, 940);
}

splittakerVC::~splittakerVC() {
    if (splitPlayer) splitPlayer->setPlayer(nullptr);
    if (fixvideoPV) fixvideoPV->setPlayer(nullptr);
}

void splittakerVC::viewDidLoad() {
    setup_.buildLayout();
    // Every part wires the controls it owns once all are built, before the first values go in.
    setup_.wireControls();
    gates_.wireControls();
    marks_.wireControls();
    saves_.wireControls();
    appState().screens.curSplittakerVC = this;
    setup_.fillVocabularies();
    setup_.fillAthletesFromRanking();
    gates_.buildGateButtons(false);
    marks_.applySplitCount();
    saves_.setSaveStatus(QStringLiteral("Not saved"));
    numberOfNationsL->setText(QStringLiteral("0"));
    // Keys reach the commands from every control that is not editing text.
    new KeyCommandFilter(this, [this](QKeyEvent* event) { return handleKey(event); });
    setFocus();
}

bool splittakerVC::eventFilter(QObject* watched, QEvent* event) {
    marks_.followPointerOverTitles(watched, event);
    return ViewControllerBase::eventFilter(watched, event);
}

void splittakerVC::mousePressEvent(QMouseEvent* event) {
    marks_.colourSectionUnderPointer();
    ViewControllerBase::mousePressEvent(event);
}

bool splittakerVC::handleKey(QKeyEvent* event) {
    const int key = event->key();
    if (!isScreenKey(key)) return false;
    // Steps, whatever the modifiers.
    if (key == Qt::Key_A) marks_.stepVideo(-stepKeySeconds);
    if (key == Qt::Key_D) marks_.stepVideo(stepKeySeconds);
    if (key == Qt::Key_Escape) {
        QWidget* win = window();
        win->isFullScreen() ? win->showNormal() : win->showFullScreen();
    }
    // Qt reports no Caps Lock state, so Caps Lock does not stop the letter keys; the keypad flag
    // is dropped so that a letter typed on a keypad-flagged layout still counts.
    const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
    if (mods == (Qt::ShiftModifier | Qt::ControlModifier)) {
        if (key == Qt::Key_S) {
            gt::log("save AS it");
            saves_.saveSplitsIntoVideoFolder();
        }
    } else if (mods == Qt::ControlModifier) {
        if (key == Qt::Key_E) {
            saves_.toggleCustomExportPane();
        } else if (key == Qt::Key_I) {
            saves_.loadSplitsFile(false, true);
        } else if (key == Qt::Key_S) {
            gt::log("save it");
            saves_.saveSplitsFile();
        }
    } else if (mods == Qt::NoModifier) {
        if (key == Qt::Key_E) {
            if (upstreamGroupV->isVisible() || !upstreamGroupV->isHidden()) {
                if (!upstreamGroupV->isHidden()) {
                    upstylePUB->setCurrentIndex((upstylePUB->currentIndex() + 1) % upstylePUB->count());
                    emit upstylePUB->activated(upstylePUB->currentIndex());
                }
            }
        } else if (key == Qt::Key_Q) {
            if (!upstreamGroupV->isHidden()) {
                updirectionPUB->setCurrentIndex((updirectionPUB->currentIndex() + 1) %
                                                updirectionPUB->count());
                emit updirectionPUB->activated(updirectionPUB->currentIndex());
            }
        } else if (key == Qt::Key_I) {
            marks_.importRunVideo();
        } else if (key == Qt::Key_S) {
            if (marks_.player()) marks_.takeNextMark();
        }
    }
    return true;
}

void splittakerVC::openSplitsFileFromBrowser(const QString& path) {
    session().splitsfile = path;
    saves_.loadSplitsFile(true, false);
}

void registerSplittakerScreens() {
    registerController(QStringLiteral("splitTaker"), [] { return std::make_unique<splittakerVC>(); });
}

}  // namespace gt
