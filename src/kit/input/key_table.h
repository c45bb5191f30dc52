#pragma once
// The run-analysis screen's keys as one table. A key press runs at most two rules: a stage-1
// rule found by the key's position whatever the modifiers, then (unless that rule ends the
// press) the first stage-2 rule whose modifiers equal the held set and whose position or
// character matches. Releases act only for the arrows and U. The functions here are pure: the
// key facts and the screen's state in, the commands out.
//
// Position rules read the physical key (the evdev code behind X's keycode), so they stay where
// they are on any layout; character rules read the layout's key, so Ctrl+W closes where the W
// is. Keypad keys match no rule.
#include <QString>
#include <Qt>
#include <optional>
#include <vector>

class QKeyEvent;

namespace gt::analyzer {

enum class KeyPosition {
    none,
    A,
    S,
    D,
    F,
    C,
    O,
    U,
    T,
    I,
    Return,
    Space,
    Escape,
    Backspace,
    Digit1,
    Digit2,
    Digit3,
    Digit4,
    Digit5,
    Digit6,
    Digit7,
    Digit8,
    Digit9,
    Digit0,
    Up,
    Down,
    Left,
    Right,
};

struct KeyFacts {
    KeyPosition position = KeyPosition::none;
    int layoutKey = 0;                // the layout's Qt key (Qt::Key_E, ...)
    Qt::KeyboardModifiers modifiers;  // only Ctrl, Shift, Alt and Meta
    bool keypad = false;
    bool autoRepeat = false;
};

// The position of an evdev key code (X keycode - 8); none for keys no rule names.
KeyPosition positionOfEvdevCode(int code);
// The position the US layout gives a Qt key, for events without a keycode (the offscreen
// platform); none for keys no rule names.
KeyPosition positionOfUsKey(int qtKey);
KeyFacts keyFactsOf(const QKeyEvent& event);

enum class KeyCommand {
    none,
    // stage 1
    startDrawingTimer,
    toggleComparison,
    toggleFullScreenSensorMode,
    stepBack,
    stepForward,
    cyclePlaybackRate,
    markTagAtCurrentTime,
    markTimeLoss,
    togglePlayPause,
    toggleWindowFullScreen,
    deleteSelectedTag,
    deleteSelectedTimeLoss,
    removeSelectedRun,
    toggleOverlayMode,
    // stage 2
    updateExportPanel,
    toggleDrawingView,
    toggleFixCamerasView,
    selectFixCamerasSection,
    markRotationAnalysis,
    openNewWindow,
    loadAnalyzerSession,
    toggleChronometer,
    toggleTimeLossView,
    toggleSensorChart,
    lockComparison,
    toggleMulti21Mode,
    toggleWatchedPanel,
    closeWindow,
    storeMark,
    jumpToMark,
    // while the export panel is shown
    exportPanelFocusBack,  // Up, Left: the panel's control before the focused one
    exportPanelFocusOn,    // Down, Right: the one after
    closeExportPanel,      // Escape
    // releases
    stepAthleteUp,
    stepAthleteDown,
    stepSectionLeft,
    stepSectionRight,
    endDrawing,
    endSteps,  // A, D: the held step key let go
};

// What the rules' conditions read of the screen.
struct KeyContext {
    bool drawingShown = false;  // drawingV
    bool drawingTimerRunning = false;
    int selectedAthlete = -1;
    bool paneShown = false;  // comAndTagV
    int paneSegment = 0;     // comAndTagSC: 0 tags, 1 time losses, 2 comments
    bool inWindow = true;
    bool isEditingText = false;
    // exportV: the arrows move within it and do not step runs or sections; Escape closes it.
    bool exportPanelShown = false;
};

enum class KeyCondition {
    always,
    drawingIdle,  // the drawing view shown and its timer not running
    runSelected,  // ends the press when it fails
    paneHidden,
    paneTags,
    paneTimeLosses,
    inWindow,
};

enum class KeyMods { any, none, ctrl, ctrlShift };

struct KeyRule {
    int stage = 1;
    std::optional<KeyPosition> position;  // either a position,
    int character = 0;                    // or the layout's key of a letter (Qt::Key_E)
    bool digit = false;                   // or any main-row digit
    KeyMods mods = KeyMods::any;
    KeyCondition condition = KeyCondition::always;
    KeyCommand command = KeyCommand::none;
};

// Every rule, stage 1 first, each stage in the order it is tried.
const std::vector<KeyRule>& keyRules();

struct Command {
    KeyCommand command = KeyCommand::none;
    int mark = 0;  // 1 to 10 for storeMark and jumpToMark
    bool operator==(const Command&) const = default;
};

// The commands a key press runs, in order (none, one or two).
std::vector<Command> keyDownCommand(const KeyFacts& key, const KeyContext& screen);
// The command a key release runs. Auto-repeated releases run nothing: X sends a release and a
// press for every repeat, and a held arrow steps once, when it is let go.
std::optional<Command> keyUpCommand(const KeyFacts& key, const KeyContext& screen);

// The mark (1 to 10) of a digit position; 0 for others. The 0 key is mark 10.
int markOfPosition(KeyPosition p);

}  // namespace gt::analyzer
