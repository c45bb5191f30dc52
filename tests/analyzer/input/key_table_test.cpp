// The key table: what each key does with which modifiers on which state, by position or by the
// layout's character, as a coach presses them with the eyes on the video.
#include <gtest/gtest.h>
#include <QKeyEvent>

#include "analyzer/input/help_card.h"
#include "kit/input/key_table.h"

#include <map>

namespace gt::analyzer {
namespace {

using P = KeyPosition;
using K = KeyCommand;

// A key at a position, the US layout's character there.
KeyFacts key(P p, Qt::KeyboardModifiers mods = Qt::NoModifier, int layoutKey = 0) {
    // The keypad and autoRepeat fields keep their defaults here. A test that needs either one sets
    // it on the returned copy before asking the table.
    KeyFacts f;
    f.position = p;
    f.modifiers = mods;
    f.layoutKey = layoutKey;
    return f;
}
// A letter key that is not a position rule's: only its character counts.
KeyFacts letter(int qtKey, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    // The position is worked out from the same Qt key, so letter(Qt::Key_A) carries both P::A and
    // the character A. Rules that go by position and rules that go by character can therefore both
    // match keys built this way.
    return key(positionOfUsKey(qtKey), mods, qtKey);
}
// Drops the number that a Command also carries, so these comparisons cover only which commands run
// and in what order. The digit test compares whole Commands because there the number matters.
std::vector<K> commandsOf(const std::vector<Command>& cs) {
    std::vector<K> out;
    for (const Command& c : cs) out.push_back(c.command);
    return out;
}

// The usual screen for the tests: run 0 is selected and everything else is at its default. The
// selection matters because C does nothing on a default KeyContext.
KeyContext withRun() {
    KeyContext c;
    c.selectedAthlete = 0;
    return c;
}

// Each row compares the complete list, so an extra command or a different order fails as much as a
// missing one. An empty list stands both for a key that is swallowed and for one that has no rule.
TEST(KeyTableTest, EveryKeyRunsItsCommands) {
    const Qt::KeyboardModifiers ctrl = Qt::ControlModifier, shift = Qt::ShiftModifier, alt = Qt::AltModifier;
    const struct {
        const char* what;
        KeyFacts key;
        std::vector<K> commands;
    } cases[] = {
        {"A", letter(Qt::Key_A), {K::stepBack}},
        {"Ctrl+A steps back as A", letter(Qt::Key_A, ctrl), {K::stepBack}},
        {"D", letter(Qt::Key_D), {K::stepForward}},
        {"Ctrl+D", letter(Qt::Key_D, ctrl), {K::stepForward}},
        {"F", letter(Qt::Key_F), {K::toggleFullScreenSensorMode}},
        {"Ctrl+F", letter(Qt::Key_F, ctrl), {K::toggleFullScreenSensorMode}},
        {"C", letter(Qt::Key_C), {K::toggleComparison}},
        {"Ctrl+C", letter(Qt::Key_C, ctrl), {K::toggleComparison}},
        {"O", letter(Qt::Key_O), {K::toggleOverlayMode}},
        {"Return", key(P::Return), {K::togglePlayPause}},
        {"Space", key(P::Space), {K::togglePlayPause}},
        {"Escape", key(P::Escape), {K::toggleWindowFullScreen}},
        {"S on the rate", letter(Qt::Key_S), {K::cyclePlaybackRate}},
        {"Backspace removes the run", key(P::Backspace), {K::removeSelectedRun}},
        {"Ctrl+E", letter(Qt::Key_E, ctrl), {K::updateExportPanel}},
        {"Ctrl+Shift+E locks", letter(Qt::Key_E, ctrl | shift), {K::lockComparison}},
        {"plain E is swallowed", letter(Qt::Key_E), {}},
        {"plain P is swallowed", letter(Qt::Key_P), {}},
        {"Ctrl+P", letter(Qt::Key_P, ctrl), {K::toggleDrawingView}},
        {"Ctrl+X", letter(Qt::Key_X, ctrl), {K::toggleFixCamerasView}},
        {"Ctrl+L", letter(Qt::Key_L, ctrl), {K::selectFixCamerasSection}},
        {"plain L does nothing", letter(Qt::Key_L), {}},
        {"Ctrl+R", letter(Qt::Key_R, ctrl), {K::markRotationAnalysis}},
        {"Ctrl+N", letter(Qt::Key_N, ctrl), {K::openNewWindow}},
        {"Ctrl+I", letter(Qt::Key_I, ctrl), {K::loadAnalyzerSession}},
        {"T", letter(Qt::Key_T), {K::toggleChronometer}},
        {"Ctrl+T", letter(Qt::Key_T, ctrl), {K::toggleTimeLossView}},
        {"Shift+T", letter(Qt::Key_T, shift), {}},
        {"Alt+T", letter(Qt::Key_T, alt), {}},
        {"Ctrl+G", letter(Qt::Key_G, ctrl), {K::toggleSensorChart}},
        {"Ctrl+M", letter(Qt::Key_M, ctrl), {K::toggleMulti21Mode}},
        {"W", letter(Qt::Key_W), {K::toggleWatchedPanel}},
        {"Ctrl+W", letter(Qt::Key_W, ctrl), {K::closeWindow}},
        {"Ctrl+Alt+W", letter(Qt::Key_W, ctrl | alt), {}},
        {"Ctrl+Shift+A: stage 1 only", letter(Qt::Key_A, ctrl | shift), {K::stepBack}},
        {"an arrow press does nothing", key(P::Right), {}},
        {"U with no drawing", letter(Qt::Key_U), {}},
    };
    // The row's description is added to a failure, and EXPECT lets the remaining rows run, so one
    // broken key does not hide another.
    for (const auto& c : cases) EXPECT_EQ(commandsOf(keyDownCommand(c.key, withRun())), c.commands) << c.what;
}

// Marks are numbered as the digits lie on the keyboard, from 1 to 10, so the 0 key after 9 is mark
// 10 and not mark 0.
TEST(KeyTableTest, DigitsJumpToMarksAndCtrlStoresThemButKeypadDigitsDoNothing) {
    const struct {
        P position;
        int mark;
    } row[] = {{P::Digit1, 1}, {P::Digit2, 2}, {P::Digit3, 3}, {P::Digit4, 4}, {P::Digit5, 5},
               {P::Digit6, 6}, {P::Digit7, 7}, {P::Digit8, 8}, {P::Digit9, 9}, {P::Digit0, 10}};
    for (const auto& r : row) {
        // Whole Commands are compared here: Digit0 must give jumpToMark with 10, and with Ctrl
        // held storeMark with the same 10.
        EXPECT_EQ(keyDownCommand(key(r.position), withRun()),
                  (std::vector<Command>{{K::jumpToMark, r.mark}}));
        EXPECT_EQ(keyDownCommand(key(r.position, Qt::ControlModifier), withRun()),
                  (std::vector<Command>{{K::storeMark, r.mark}}));
        // The position is left as it was and only the flag changes, which shows that the flag
        // alone is enough to silence a digit.
        KeyFacts pad = key(r.position);
        pad.keypad = true;
        EXPECT_TRUE(keyDownCommand(pad, withRun()).empty());
    }
    // The same flag silences Return, so a keypad Enter does not play or pause even if it arrives
    // with Return's position.
    KeyFacts padEnter = key(P::Return);
    padEnter.keypad = true;
    EXPECT_TRUE(keyDownCommand(padEnter, withRun()).empty());
    EXPECT_TRUE(keyDownCommand(key(P::Digit1, Qt::ShiftModifier), withRun()).empty());
}

// The screens are filled in by position, so reordering KeyContext's fields would silently change
// these rows. The first flag is drawing mode, the second the running drawing timer, the fourth the
// open pane, the fifth the view chosen in it (0 tags, 1 time losses, 2 comments), and the sixth
// tells whether the screen is in a window.
TEST(KeyTableTest, ConditionsChooseAmongTheRowsOfAKey) {
    const struct {
        const char* what;
        KeyFacts key;
        KeyContext screen;
        std::vector<K> commands;
    } cases[] = {
        {"C with no run ends the press", letter(Qt::Key_C, Qt::ControlModifier), KeyContext{}, {}},
        {"U in drawing mode",
         letter(Qt::Key_U),
         {true, false, 0, false, 0, true, false},
         {K::startDrawingTimer}},
        {"U held: the timer runs", letter(Qt::Key_U), {true, true, 0, false, 0, true, false}, {}},
        {"S on the tags pane",
         letter(Qt::Key_S),
         {false, false, 0, true, 0, true, false},
         {K::markTagAtCurrentTime}},
        {"S on time losses", letter(Qt::Key_S), {false, false, 0, true, 1, true, false}, {K::markTimeLoss}},
        {"S on comments", letter(Qt::Key_S), {false, false, 0, true, 2, true, false}, {}},
        {"Backspace on tags",
         key(P::Backspace),
         {false, false, 0, true, 0, true, false},
         {K::deleteSelectedTag}},
        {"Backspace on time losses",
         key(P::Backspace),
         {false, false, 0, true, 1, true, false},
         {K::deleteSelectedTimeLoss}},
        {"Backspace on comments", key(P::Backspace), {false, false, 0, true, 2, true, false}, {}},
        {"Escape outside a window", key(P::Escape), {false, false, 0, false, 0, false, false}, {}},
    };
    for (const auto& c : cases) EXPECT_EQ(commandsOf(keyDownCommand(c.key, c.screen)), c.commands) << c.what;
}

TEST(KeyTableTest, OnAnotherLayoutLettersGoByCharacterAndPositionKeysStay) {
    // AZERTY: the key where US has W gives "z", the one where US has Z gives "w".
    KeyFacts whereUsZIs = key(P::none, Qt::ControlModifier, Qt::Key_W);
    // The character decides: Ctrl with the key that prints "w" closes the window, although that
    // key sits where a US keyboard has Z.
    EXPECT_EQ(commandsOf(keyDownCommand(whereUsZIs, withRun())), std::vector<K>{K::closeWindow});
    KeyFacts whereUsWIs = key(P::none, Qt::ControlModifier, Qt::Key_Z);
    // The counterpart: the key at the US W place prints "z" here, so Ctrl with it must not close
    // the window.
    EXPECT_TRUE(keyDownCommand(whereUsWIs, withRun()).empty());
    // T and I are found where they are on US keyboards, whatever the layout prints on them.
    EXPECT_EQ(commandsOf(keyDownCommand(key(P::T, Qt::NoModifier, Qt::Key_Y), withRun())),
              std::vector<K>{K::toggleChronometer});
    // The character passed in is "&", which no letter rule could match, so only the position can
    // have led to the import.
    EXPECT_EQ(commandsOf(keyDownCommand(key(P::I, Qt::ControlModifier, Qt::Key_Ampersand), withRun())),
              std::vector<K>{K::loadAnalyzerSession});
    // Stage 1 by position: the key where AZERTY prints "q" steps back, its "a" (US Q) does not.
    EXPECT_EQ(commandsOf(keyDownCommand(key(P::A, Qt::NoModifier, Qt::Key_Q), withRun())),
              std::vector<K>{K::stepBack});
    // The character A without its position gives nothing. If stage 1 also went by character, two
    // keys would step back on AZERTY.
    EXPECT_TRUE(keyDownCommand(key(P::none, Qt::NoModifier, Qt::Key_A), withRun()).empty());
}

// A release gives at most one command, where a press gives a list. Shift or Ctrl held with an
// arrow makes no difference, and releasing U ends the drawing even though this screen is not in
// drawing mode.
TEST(KeyTableTest, ReleasesStepOnceAndEndTheDrawingOrTheSteps) {
    KeyContext screen = withRun();
    EXPECT_EQ(keyUpCommand(key(P::Up), screen)->command, K::stepAthleteUp);
    EXPECT_EQ(keyUpCommand(key(P::Down, Qt::ShiftModifier), screen)->command, K::stepAthleteDown);
    EXPECT_EQ(keyUpCommand(key(P::Left), screen)->command, K::stepSectionLeft);
    EXPECT_EQ(keyUpCommand(key(P::Right, Qt::ControlModifier), screen)->command, K::stepSectionRight);
    EXPECT_EQ(keyUpCommand(letter(Qt::Key_U), screen)->command, K::endDrawing);
    EXPECT_EQ(keyUpCommand(key(P::A), screen)->command, K::endSteps);
    EXPECT_EQ(keyUpCommand(key(P::D), screen)->command, K::endSteps);
    EXPECT_FALSE(keyUpCommand(letter(Qt::Key_F), screen));
    // Under X11 Qt reports a held key as pairs of release and press marked as repeats. Without
    // this check a held arrow would step on every repeat, and a held D would end its steps while
    // still down.
    for (const P held : {P::Right, P::D}) {
        KeyFacts repeat = key(held);
        repeat.autoRepeat = true;
        EXPECT_FALSE(keyUpCommand(repeat, screen));  // a held key acts when it is let go
    }
    // Set last because the checks above share this screen. While text is being edited an arrow's
    // release belongs to the field, so the run must stay.
    screen.isEditingText = true;
    EXPECT_FALSE(keyUpCommand(key(P::Up), screen));
}

// The panel swaps the arrows' roles: they act on the press to move the focus and give nothing on
// release. Acting on both would move the focus and change the run behind the panel with one
// keystroke. Escape closes the panel instead of toggling the window's full screen.
TEST(KeyTableTest, WhileTheExportPanelIsShownTheArrowsMoveInItAndEscapeClosesIt) {
    KeyContext panel = withRun();
    panel.exportPanelShown = true;
    const struct {
        P position;
        K command;
    } cases[] = {{P::Up, K::exportPanelFocusBack},
                 {P::Left, K::exportPanelFocusBack},
                 {P::Down, K::exportPanelFocusOn},
                 {P::Right, K::exportPanelFocusOn},
                 {P::Escape, K::closeExportPanel}};
    for (const auto& c : cases) {
        EXPECT_EQ(commandsOf(keyDownCommand(key(c.position), panel)), std::vector<K>{c.command});
        // Released, an arrow no longer steps runs or sections.
        EXPECT_FALSE(keyUpCommand(key(c.position), panel)) << int(c.position);
    }
    // The other keys are as ever: Ctrl+E closes it too, Space plays, D steps.
    EXPECT_EQ(commandsOf(keyDownCommand(letter(Qt::Key_E, Qt::ControlModifier), panel)),
              std::vector<K>{K::updateExportPanel});
    EXPECT_EQ(commandsOf(keyDownCommand(key(P::Space), panel)), std::vector<K>{K::togglePlayPause});
    EXPECT_EQ(commandsOf(keyDownCommand(letter(Qt::Key_D), panel)), std::vector<K>{K::stepForward});
    // Releasing U still ends the drawing with the panel up, so a stroke under way can be finished.
    EXPECT_EQ(keyUpCommand(letter(Qt::Key_U), panel)->command, K::endDrawing);
}

// The keycode wins over the character: 38 - 8 = 30 is the evdev code of the US A key, so the event
// gives P::A although its Qt key is Q. The character is kept beside it for the rules that need it.
TEST(KeyTableTest, EventsAreReadByKeycodeWhenThereIsOne) {
    // X keycodes are evdev codes + 8: 38 is the US A position, 25 the US W position.
    QKeyEvent atA(QEvent::KeyPress, Qt::Key_Q, Qt::NoModifier, 38, 0, 0, QStringLiteral("q"));
    EXPECT_EQ(keyFactsOf(atA).position, P::A);
    EXPECT_EQ(keyFactsOf(atA).layoutKey, Qt::Key_Q);
    // This event has no native code, so the position falls back to the one the Qt key has on a US
    // keyboard.
    QKeyEvent noCode(QEvent::KeyPress, Qt::Key_A, Qt::ControlModifier | Qt::KeypadModifier);
    EXPECT_EQ(keyFactsOf(noCode).position, P::A);
    EXPECT_TRUE(keyFactsOf(noCode).keypad);
    // The keypad modifier is moved into its own flag and taken out of the modifiers. Left in, it
    // would spoil an exact comparison with Ctrl.
    EXPECT_EQ(keyFactsOf(noCode).modifiers, Qt::ControlModifier);
    // These are bare evdev codes, without the 8 that X adds. The digit row runs from 2 to 11, so 2
    // is Digit1 and 11 is Digit0. The keypad's Enter (96) and 1 (79) have no position, so they
    // cannot pass for Return or Digit1.
    const struct {
        int evdev;
        P position;
    } codes[] = {{2, P::Digit1},  {10, P::Digit9}, {11, P::Digit0}, {14, P::Backspace}, {1, P::Escape},
                 {103, P::Up},    {108, P::Down},  {105, P::Left},  {106, P::Right},    {57, P::Space},
                 {28, P::Return}, {96, P::none},   {79, P::none}};
    for (const auto& c : codes) EXPECT_EQ(positionOfEvdevCode(c.evdev), c.position) << c.evdev;
    // Shift+0 on a US keyboard arrives as ")", so the fallback has to lead the shifted character
    // back to its key. Qt's Key_Enter is the keypad's Enter; the main one is Key_Return.
    EXPECT_EQ(positionOfUsKey(Qt::Key_ParenRight), P::Digit0);
    EXPECT_EQ(positionOfUsKey(Qt::Key_Enter), P::none);
}

// Each card row names keys that do what the row says: pressed (or, for the arrows, released)
// on a screen with a run selected, they run the row's commands.
TEST(HelpCardTest, EveryRowNamesKeysThatDoWhatItSays) {
    // Keyed by the card's exact wording, with the commands in the order in which the row names its
    // keys. Play/pause lists its command three times because its row names three keys.
    const std::map<QString, std::vector<K>> described{
        {"Import split file", {K::loadAnalyzerSession}},
        {"Change/select athlete", {K::stepAthleteUp, K::stepAthleteDown}},
        {"Change/select section/course", {K::stepSectionLeft, K::stepSectionRight}},
        {"Show/hide export options", {K::updateExportPanel}},
        {"Compare function", {K::toggleComparison}},
        {"Full window view", {K::toggleFullScreenSensorMode}},
        {"Show/hide graph", {K::toggleSensorChart}},
        {"Activate/deactivate drawing mode", {K::toggleDrawingView}},
        {"Previous frame", {K::stepBack}},
        {"Next frame", {K::stepForward}},
        {"Show/hide timer", {K::toggleChronometer}},
        {"Play/pause", {K::togglePlayPause, K::togglePlayPause, K::togglePlayPause}},
        {"Full screen", {K::toggleWindowFullScreen}},
        {"Change speed of video", {K::cyclePlaybackRate}},
        {"Multi(21)view mode", {K::toggleMulti21Mode}},
        {"Open new Main Analyzer window", {K::openNewWindow}},
        {"Close Main Analyzer window", {K::closeWindow}},
        {"Open tag mode", {K::toggleTimeLossView}},
        {"Show fix cameras", {K::toggleFixCamerasView}},
        {"Open line detection mode (BETA)", {K::selectFixCamerasSection}},
    };
    // Only rows whose keys are words need an entry; single letters are worked out below. "enter"
    // and "return" name the same key, so P::Return appears twice.
    const std::map<QString, std::vector<KeyFacts>> named{
        {"arrow up/down", {key(P::Up), key(P::Down)}},
        {"arrow left/right", {key(P::Left), key(P::Right)}},
        {"enter/return/space", {key(P::Return), key(P::Return), key(P::Space)}},
        {"esc", {key(P::Escape)}},
    };
    const auto& rows = helpCardRows();
    // The map above has 20 entries for these 21 rows, because the two "c" rows share one
    // description.
    ASSERT_EQ(rows.size(), 21u);
    for (const HelpRow& row : rows) {
        std::vector<KeyFacts> keys;
        if (auto it = named.find(row.key); it != named.end()) {
            keys = it->second;
        } else {
            QString name = row.key;
            Qt::KeyboardModifiers mods;
            if (name.startsWith("ctrl + ")) {
                mods = Qt::ControlModifier;
                // 7 is the length of "ctrl + ", so "ctrl + i" leaves "i".
                name = name.mid(7);
            }
            // An ASSERT, since the next line reads the one character as a letter from a to z. A
            // new row with a key in words has to be added to the named map first.
            ASSERT_EQ(name.size(), 1) << row.key.toStdString();
            // Qt's letter keys follow one another as the alphabet does: "i" is 8 after "a", and
            // Qt::Key_A + 8 is Qt::Key_I.
            keys = {letter(Qt::Key_A + (name[0].unicode() - 'a'), mods)};
        }
        std::vector<K> got;
        for (const KeyFacts& k : keys) {
            // Arrows change runs and sections on release, and their press gives no command on this
            // screen, so they are asked through keyUpCommand.
            const bool arrow = k.position == P::Up || k.position == P::Down || k.position == P::Left ||
                               k.position == P::Right;
            if (arrow) {
                if (auto c = keyUpCommand(k, withRun())) got.push_back(c->command);
            } else {
                for (K c : commandsOf(keyDownCommand(k, withRun()))) got.push_back(c);
            }
        }
        // A description missing from the map makes at() throw and fails the test, so rewording a
        // row on the card means changing the map too.
        EXPECT_EQ(got, described.at(row.description)) << row.key.toStdString();
        EXPECT_TRUE(helpKeyLabel(row).startsWith("Keyboard + "));
        EXPECT_TRUE(helpKeyLabel(row).endsWith(":"));
        EXPECT_FALSE(row.key.contains("cmd"));
    }
    EXPECT_EQ(helpKeyLabel(rows[0]), "Keyboard + ctrl + i:");
    EXPECT_EQ(rows[4].key, rows[12].key);  // "c" is listed twice
    // The 21 rows fit the card: the last one is above its lower edge.
    EXPECT_GE(helpCardHeight - 50 - helpRowPitch * double(rows.size() - 1), 0.0);
}

}  // namespace
}  // namespace gt::analyzer
