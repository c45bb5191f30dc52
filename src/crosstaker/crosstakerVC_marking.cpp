// The gate row, the marking keys, the current point and the accumulated time.
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include "app/app_state.h"
#include "app/dialogs.h"
#include "core/log.h"
#include "core/values.h"
#include "crosstaker/cross_stepper.h"
#include "crosstaker/crosstakerVC.h"
#include "crosstaker/time_trial_marking.h"
#include "kit/playback/frame_step.h"
#include "kit/playback/player_step.h"
#include "kit/playback/pp_player_view.h"
#include "platform/media/player.h"

namespace gt {

using namespace crosstaker;

namespace {

const QColor& gateGreen() {
    static const QColor c(0, 200, 0);
    return c;
}
const QColor& upstreamRed() {
    static const QColor c(200, 0, 0);
    return c;
}
// The current point's background.
const QColor& currentPink() {
    static const QColor c(255, 45, 85);
    return c;
}

}  // namespace

// Rebuilds the row from the two steppers and upGates. The run being timed gets a fresh split
// template to match, which replaces the marks it held; the runs already in the list are not
// touched.
void crosstakerVC::buildGateButtons() {
    // Later, not now: the row is rebuilt from a click on one of its own buttons.
    for (QPushButton* b : gatesBs) {
        // deleteLater acts once control is back in the event loop, so the old button is hidden now
        // and does not show under the new ones.
        b->hide();
        b->deleteLater();
    }
    gatesBs.clear();
    gatesL->setText(QString::number(gatesS->value()));
    rollAfterL->setText(QString::number(rollAfterS->value()));

    // The namespace has to be written out, because inside the class the bare name finds the member
    // gateRow().
    row_ = crosstaker::gateRow(gatesS->value(), rollAfterS->value(), upGates);
    for (std::size_t i = 0; i < row_.size(); ++i) {
        const GateButton& wanted = row_[i];
        auto* b = new QPushButton(wanted.title, moreinfoV);
        b->setObjectName(QStringLiteral("gateB%1").arg(i));
        // Buttons are 40 wide and 45 apart: number 0 stands at 450 and number 3 at 585.
        b->setGeometry(450 + 45 * static_cast<int>(i), 30, 40, 22);
        b->setFocusPolicy(Qt::NoFocus);
        b->setProperty("tag", QVariant::fromValue<qlonglong>(wanted.tag));
        if (wanted.colour != TitleColour::plain) {
            QPalette p = b->palette();
            p.setColor(QPalette::ButtonText,
                       wanted.colour == TitleColour::upstream ? upstreamRed() : gateGreen());
            b->setPalette(p);
        }
        connect(b, &QPushButton::clicked, this, [this, b] { gatefunc(b); });
        // A child made after its parent is on screen stays hidden until it is shown itself.
        b->show();
        gatesBs.push_back(b);
    }
    curCrossTTAthlete->splittimes = splitTimeTemplate(row_);
    // A row rebuilt shorter than the point it stood on starts again from the start.
    if (curSection >= static_cast<std::int64_t>(row_.size())) curSection = 0;
    highlightCurrentButton();
    // Index 1 is the elimination phase, where the list stands without columns; a rebuilt row must
    // not bring them back.
    if (eventPUB->currentIndex() != 1) rebuildSplitColumns(true);
}

void crosstakerVC::gatesSA() {
    buildGateButtons();
    setSaveStatus(QStringLiteral("Not saved"));
}

void crosstakerVC::rollAfterSA() {
    setSaveStatus(QStringLiteral("Not saved"));
    rollAfterL->setText(QString::number(rollAfterS->value()));
    buildGateButtons();
}

// Switching the mode on or off puts the current point back at the start. The marks of the run
// stay.
void crosstakerVC::editGatesForUpsBA() {
    editGatesForUpsB->setText(editGatesForUpsB->isChecked() ? QStringLiteral("Editing")
                                                            : QStringLiteral("Edit"));
    curSection = 0;
    highlightCurrentButton();
}

// A click normally makes the button's gate the current point. In edit mode it switches the gate's
// upstream state instead and rebuilds the row.
void crosstakerVC::gatefunc(QPushButton* sender) {
    setSaveStatus(QStringLiteral("Not saved"));
    const auto it = std::find(gatesBs.begin(), gatesBs.end(), sender);
    if (it == gatesBs.end()) return;
    // The position in gatesBs is also the index into row_, since buildGateButtons fills both in
    // the same order.
    curSection = it - gatesBs.begin();
    if (!editGatesForUpsB->isChecked()) {
        showCurrentGate();
        return;
    }
    toggleUpstream(upGates, row_[static_cast<std::size_t>(curSection)].tag);
    buildGateButtons();
}

// Takes the video's current time as the mark. The free function of the same name applies it to the
// run and reports what happened; this method turns that report into a message or into fresh
// labels.
void crosstakerVC::markNextGate() {
    if (!player_ || !player_->hasItem()) return;
    const media::MediaTime now = player_->currentTime();
    // A time is a count of ticks over a timescale, so 1500 at 600 means 2.5 s. An invalid player
    // time is taken as zero.
    const CMTime t = now.isValid() ? CMTime{now.value, now.timescale, CMTime::Valid, 0} : CMTime::zero();
    const MarkStep step = crosstaker::markNextGate(*curCrossTTAthlete, curSection, row_, t);
    if (step.refused) {
        appState().dialogs().message(
            QStringLiteral("Mark not taken"),
            QStringLiteral(
                "The video stands at %1 s, before the point marked last (%2 s): the section would end "
                "before it starts. Step forward with D and mark again.")
                .arg(twoDecimalString(t.seconds()), twoDecimalString(step.before)));
        return;
    }
    if (step.roll) log("ROLL");
    if (step.last) log("LAST!");
    showAccumulatedTime(*curCrossTTAthlete);
    showCurrentGate();
}

void crosstakerVC::showAccumulatedTime(const ttdata030& run) {
    accuTimeL->setText(twoDecimalString(accumulatedTime(run)));
}

// Changes one colour role in a copy of each button's palette, so the red or green title set by
// buildGateButtons is kept.
void crosstakerVC::highlightCurrentButton() {
    for (std::size_t i = 0; i < gatesBs.size(); ++i) {
        QPushButton* b = gatesBs[i];
        QPalette p = b->palette();
        p.setColor(QPalette::Button, static_cast<std::int64_t>(i) == curSection
                                         ? currentPink()
                                         : palette().color(QPalette::Button));
        b->setPalette(p);
    }
}

void crosstakerVC::showCurrentGate() {
    log(QStringLiteral("MARKING %1").arg(curSection));
    highlightCurrentButton();
    // The index is checked before row_ is read; outside the row the labels keep their last text.
    if (curSection < 0 || curSection >= static_cast<std::int64_t>(row_.size())) return;
    const std::int64_t tag = row_[static_cast<std::size_t>(curSection)].tag;
    const std::int64_t k = tagKind(tag);
    const std::int64_t n = tagGate(tag);
    ttgateL->setText(QString::number(n));
    // Hidden first, so the in-and-out hint of the point before does not stay on a plain gate.
    ttUpOrRollV->hide();
    if (k == upstreamKind) {
        ttgateL->setText(QStringLiteral("Upstream ") + QString::number(n));
        ttUpOrRollV->show();
    } else if (k == rollKind) {
        ttgateL->setText(QStringLiteral("Roll"));
        ttUpOrRollV->show();
    }
}

void crosstakerVC::stepVideo(double seconds) {
    if (player_) stepPlayerFromShownFrame(*player_, seconds);
}

// True claims the key even when it has no effect: S in the elimination phase marks nothing but is
// still claimed.
bool crosstakerVC::handleKey(QKeyEvent* event) {
    const int key = event->key();
    // Qt reports no Caps Lock state; the keypad flag is dropped so a letter keeps its meaning.
    const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
    // Tested before the modifiers, so A and D step the video whatever modifier is held.
    if (key == Qt::Key_A || key == Qt::Key_D) {
        stepVideo(key == Qt::Key_A ? -stepKeySeconds : stepKeySeconds);
        return true;
    }
    if (mods == Qt::NoModifier) {
        if (key == Qt::Key_S) {
            if (eventPUB->currentIndex() == 0) markNextGate();
            return true;
        }
        if (event->text() == QLatin1String("i")) {
            openCrossVideo(false);
            return true;
        }
        return false;
    }
    // The modifiers must match exactly, so Ctrl+Shift+S falls through to the next test.
    if (key == Qt::Key_S && mods == Qt::ControlModifier) {
        saveTimeTrials(false);
        return true;
    }
    if (key == Qt::Key_S && mods == (Qt::ControlModifier | Qt::ShiftModifier)) {
        saveTimeTrials(true);
        return true;
    }
    return false;
}

}  // namespace gt
