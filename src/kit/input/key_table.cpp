/*
 * Turns one key event and the screen's state into the commands to run, mostly by way of a fixed
 * table of rules. The event is first reduced to facts: the key's place on the keyboard, the
 * layout's character and the held modifiers. A press is tried against the export panel's keys,
 * then the stage-1 rows, then the stage-2 rows; a release goes through a switch of its own and
 * does not read the table. Nothing here remembers earlier events, so whatever spans several of
 * them has to come in through the screen state.
 */
#include "kit/input/key_table.h"

#include <QKeyEvent>
#include <array>

namespace gt::analyzer {

namespace {
using P = KeyPosition;
using K = KeyCommand;
using C = KeyCondition;
// Qt reports other flags among the modifiers too, such as the keypad's. The tests below compare
// whole sets, so one stray flag would make a plain T or Ctrl+E miss its rule.
constexpr Qt::KeyboardModifiers heldMask =
    Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier | Qt::MetaModifier;

bool isDigit(P p) {
    return markOfPosition(p) != 0;
}

// Sets must be equal, not merely contained: Ctrl+Shift+E fails ctrl and passes ctrlShift, so the
// two E rows stay apart in whichever order they are listed.
bool modsMatch(KeyMods want, Qt::KeyboardModifiers held) {
    held &= heldMask;
    switch (want) {
        case KeyMods::any:
            return true;
        case KeyMods::none:
            return held == Qt::NoModifier;
        case KeyMods::ctrl:
            return held == Qt::ControlModifier;
        case KeyMods::ctrlShift:
            return held == (Qt::ControlModifier | Qt::ShiftModifier);
    }
    return false;
}

// With the pane shown at segment 2 none of the three pane conditions holds, so S and Backspace
// find no stage-1 row there.
bool holds(C c, const KeyContext& s) {
    switch (c) {
        case C::always:
            return true;
        case C::drawingIdle:
            return s.drawingShown && !s.drawingTimerRunning;
        case C::runSelected:
            return s.selectedAthlete >= 0;
        case C::paneHidden:
            return !s.paneShown;
        case C::paneTags:
            return s.paneShown && s.paneSegment == 0;
        case C::paneTimeLosses:
            return s.paneShown && s.paneSegment == 1;
        case C::inWindow:
            return s.inWindow;
    }
    return false;
}

// A rule is tested by one kind of key, in the order position, digit, character; if a rule set two
// of them, the later one would be ignored. The test against 0 keeps a rule without a character
// from matching an event whose layout key is 0.
bool matches(const KeyRule& r, const KeyFacts& k) {
    if (!modsMatch(r.mods, k.modifiers)) return false;
    if (r.position) return !k.keypad && k.position == *r.position;
    if (r.digit) return !k.keypad && isDigit(k.position);
    return !k.keypad && r.character != 0 && k.layoutKey == r.character;
}

KeyRule at(P p, C c, K k) {
    return {1, p, 0, false, KeyMods::any, c, k};
}
// Stage-2 rows carry the condition always because keyDownCommand evaluates conditions in stage 1
// only; another condition given here would have no effect.
KeyRule pos2(P p, KeyMods m, K k) {
    return {2, p, 0, false, m, C::always, k};
}
KeyRule chr(int key, KeyMods m, K k) {
    return {2, std::nullopt, key, false, m, C::always, k};
}
KeyRule digits(KeyMods m, K k) {
    return {2, std::nullopt, 0, true, m, C::always, k};
}
}  // namespace

// Marks begin at 1 so that 0 is free to mean "not a digit", which isDigit relies on.
int markOfPosition(KeyPosition p) {
    switch (p) {
        case P::Digit1:
            return 1;
        case P::Digit2:
            return 2;
        case P::Digit3:
            return 3;
        case P::Digit4:
            return 4;
        case P::Digit5:
            return 5;
        case P::Digit6:
            return 6;
        case P::Digit7:
            return 7;
        case P::Digit8:
            return 8;
        case P::Digit9:
            return 9;
        case P::Digit0:
            return 10;
        default:
            return 0;
    }
}

KeyPosition positionOfEvdevCode(int code) {
    switch (code) {
        case 30:
            return P::A;
        case 31:
            return P::S;
        case 32:
            return P::D;
        case 33:
            return P::F;
        case 46:
            return P::C;
        case 24:
            return P::O;
        case 22:
            return P::U;
        case 20:
            return P::T;
        case 23:
            return P::I;
        case 28:
            return P::Return;
        case 57:
            return P::Space;
        case 1:
            return P::Escape;
        case 14:
            return P::Backspace;
        case 103:
            return P::Up;
        case 108:
            return P::Down;
        case 105:
            return P::Left;
        case 106:
            return P::Right;
        default:
            break;
    }
    // Needs Digit1 to Digit9 and then Digit0 to stay consecutive in the enum: code 2 gives Digit1,
    // and code 11 gives Digit1 + 9, which is Digit0.
    if (code >= 2 && code <= 11) return KeyPosition(int(P::Digit1) + (code - 2));  // 1 ... 9, 0
    return P::none;
}

// The shifted symbols only settle the position. Both digit rules demand an exact modifier set, so
// Shift+1 is found as Digit1 and still runs no mark command.
KeyPosition positionOfUsKey(int k) {
    switch (k) {
        case Qt::Key_A:
            return P::A;
        case Qt::Key_S:
            return P::S;
        case Qt::Key_D:
            return P::D;
        case Qt::Key_F:
            return P::F;
        case Qt::Key_C:
            return P::C;
        case Qt::Key_O:
            return P::O;
        case Qt::Key_U:
            return P::U;
        case Qt::Key_T:
            return P::T;
        case Qt::Key_I:
            return P::I;
        case Qt::Key_Return:
            return P::Return;
        case Qt::Key_Space:
            return P::Space;
        case Qt::Key_Escape:
            return P::Escape;
        case Qt::Key_Backspace:
            return P::Backspace;
        case Qt::Key_Up:
            return P::Up;
        case Qt::Key_Down:
            return P::Down;
        case Qt::Key_Left:
            return P::Left;
        case Qt::Key_Right:
            return P::Right;
        // The digit row, also as Shift gives it on the US layout.
        case Qt::Key_1:
        case Qt::Key_Exclam:
            return P::Digit1;
        case Qt::Key_2:
        case Qt::Key_At:
            return P::Digit2;
        case Qt::Key_3:
        case Qt::Key_NumberSign:
            return P::Digit3;
        case Qt::Key_4:
        case Qt::Key_Dollar:
            return P::Digit4;
        case Qt::Key_5:
        case Qt::Key_Percent:
            return P::Digit5;
        case Qt::Key_6:
        case Qt::Key_AsciiCircum:
            return P::Digit6;
        case Qt::Key_7:
        case Qt::Key_Ampersand:
            return P::Digit7;
        case Qt::Key_8:
        case Qt::Key_Asterisk:
            return P::Digit8;
        case Qt::Key_9:
        case Qt::Key_ParenLeft:
            return P::Digit9;
        case Qt::Key_0:
        case Qt::Key_ParenRight:
            return P::Digit0;
        default:
            return P::none;
    }
}

KeyFacts keyFactsOf(const QKeyEvent& e) {
    KeyFacts f;
    f.keypad = (e.modifiers() & Qt::KeypadModifier) != 0;
    const quint32 x = e.nativeScanCode();
    // Keycode 38 becomes evdev code 30, the A position. Values up to 8 count as no keycode, which
    // also keeps the subtraction above zero. A keycode that names no position gives none; the Qt
    // key is not tried as a second chance.
    f.position = x > 8 ? positionOfEvdevCode(int(x) - 8) : positionOfUsKey(e.key());
    f.layoutKey = e.key();
    f.modifiers = e.modifiers() & heldMask;
    f.autoRepeat = e.isAutoRepeat();
    return f;
}

// Built on the first call and shared from then on. Order decides only between rows that can hold
// for the same press; the S rows and the Backspace rows exclude one another by their conditions.
// Stage-1 rows take any modifiers, so Ctrl+A still steps back, and a stage-2 row added for such a
// key would run after the stage-1 command, not in its place.
const std::vector<KeyRule>& keyRules() {
    static const std::vector<KeyRule> rules{
        // Stage 1: by position, whatever the modifiers.
        at(P::U, C::drawingIdle, K::startDrawingTimer),
        at(P::C, C::runSelected, K::toggleComparison),
        at(P::F, C::always, K::toggleFullScreenSensorMode),
        at(P::A, C::always, K::stepBack),
        at(P::D, C::always, K::stepForward),
        at(P::S, C::paneHidden, K::cyclePlaybackRate),
        at(P::S, C::paneTags, K::markTagAtCurrentTime),
        at(P::S, C::paneTimeLosses, K::markTimeLoss),
        at(P::Return, C::always, K::togglePlayPause),
        at(P::Space, C::always, K::togglePlayPause),
        at(P::Escape, C::inWindow, K::toggleWindowFullScreen),
        at(P::Backspace, C::paneTags, K::deleteSelectedTag),
        at(P::Backspace, C::paneTimeLosses, K::deleteSelectedTimeLoss),
        at(P::Backspace, C::paneHidden, K::removeSelectedRun),
        at(P::O, C::always, K::toggleOverlayMode),
        // Stage 2: the first whose modifiers and key match.
        chr(Qt::Key_E, KeyMods::ctrl, K::updateExportPanel),
        chr(Qt::Key_P, KeyMods::ctrl, K::toggleDrawingView),
        chr(Qt::Key_X, KeyMods::ctrl, K::toggleFixCamerasView),
        chr(Qt::Key_L, KeyMods::ctrl, K::selectFixCamerasSection),
        chr(Qt::Key_R, KeyMods::ctrl, K::markRotationAnalysis),
        chr(Qt::Key_N, KeyMods::ctrl, K::openNewWindow),
        pos2(P::I, KeyMods::ctrl, K::loadAnalyzerSession),
        pos2(P::T, KeyMods::none, K::toggleChronometer),
        pos2(P::T, KeyMods::ctrl, K::toggleTimeLossView),
        chr(Qt::Key_G, KeyMods::ctrl, K::toggleSensorChart),
        chr(Qt::Key_E, KeyMods::ctrlShift, K::lockComparison),
        chr(Qt::Key_M, KeyMods::ctrl, K::toggleMulti21Mode),
        chr(Qt::Key_W, KeyMods::none, K::toggleWatchedPanel),
        chr(Qt::Key_W, KeyMods::ctrl, K::closeWindow),
        digits(KeyMods::ctrl, K::storeMark),
        digits(KeyMods::none, K::jumpToMark),
    };
    return rules;
}

namespace {
bool isArrow(KeyPosition p) {
    return p == P::Up || p == P::Down || p == P::Left || p == P::Right;
}
}  // namespace

// Two commands come out when a key's place and its character belong to different rows: on a Dvorak
// layout the key at D types E, so pressing it with Ctrl gives stepForward and then
// updateExportPanel. Auto-repeat is not looked at, so a held A or D gives a step for each repeated
// press.
std::vector<Command> keyDownCommand(const KeyFacts& key, const KeyContext& screen) {
    std::vector<Command> out;
    // These keys return at once; Escape would otherwise go on to the window's full-screen row.
    // Other keys, and these with a modifier held, still reach the table while the panel is shown.
    if (screen.exportPanelShown && !key.keypad && key.modifiers == Qt::NoModifier) {
        if (key.position == P::Escape) return {Command{K::closeExportPanel, 0}};
        if (key.position == P::Up || key.position == P::Left) return {Command{K::exportPanelFocusBack, 0}};
        if (key.position == P::Down || key.position == P::Right) return {Command{K::exportPanelFocusOn, 0}};
    }
    const auto& rules = keyRules();
    // Stage 1: the rows of the key's position are tried in order; the first that holds runs. A
    // failed run test ends the press.
    for (const KeyRule& r : rules) {
        if (r.stage != 1 || !matches(r, key)) continue;
        if (holds(r.condition, screen)) {
            out.push_back({r.command, 0});
            break;
        }
        // Other failed conditions let the later rows and stage 2 have their turn. The list is
        // still empty here, since a row that held would have left the loop.
        if (r.condition == C::runSelected) return out;
    }
    for (const KeyRule& r : rules) {
        if (r.stage != 2 || !matches(r, key)) continue;
        out.push_back({r.command, r.digit ? markOfPosition(key.position) : 0});
        break;
    }
    return out;
}

// Modifiers are not checked, so an arrow let go while Ctrl is held still steps. Dropping
// auto-repeated releases also keeps endSteps from arriving in the middle of a held A or D.
std::optional<Command> keyUpCommand(const KeyFacts& key, const KeyContext& screen) {
    if (screen.isEditingText || key.autoRepeat || key.keypad) return std::nullopt;
    if (screen.exportPanelShown && isArrow(key.position)) return std::nullopt;  // moved within it
    switch (key.position) {
        case P::Up:
            return Command{K::stepAthleteUp, 0};
        case P::Down:
            return Command{K::stepAthleteDown, 0};
        case P::Left:
            return Command{K::stepSectionLeft, 0};
        case P::Right:
            return Command{K::stepSectionRight, 0};
        case P::U:
            return Command{K::endDrawing, 0};
        case P::A:
        case P::D:
            return Command{K::endSteps, 0};
        default:
            return std::nullopt;
    }
}

}  // namespace gt::analyzer
