#pragma once
// The one keyboard rule of every screen: keys typed into a field belong to the field. A screen's
// single-key commands (A steps the video back, S takes a mark, ...) see only the keys that no
// field is editing, so a coach can type "Sara Andes" into the athlete field without stepping the
// video or stamping marks into the run being timed.
//
// The rule, for a key press in a window:
// - The key belongs to the field when the widget with the keyboard focus takes text input
//   (`takesTextInput`): a line edit, a text edit or its viewport, a spin box, an editable combo
//   box or its line edit, an enabled and writable widget that accepts input methods, and the
//   popups and completers of those. A read-only or disabled field takes no text input.
// - Ctrl chords (the macOS Command key) still reach the commands from a field, so Ctrl+S saves
//   while the athlete field has the focus; the field keeps its own editing chords
//   (`isFieldEditingKey`: Ctrl+A, C, V, X, Y, Z, Shift+Ctrl+Z, and Ctrl with a cursor or deletion
//   key). A chord the screen does not take goes on to the field as usual.
// - While a popup is open (a combo box's list, a completer) its keys are its own.
// - A key press that began in a field stays the field's on its way up to the screen, also when
//   the field's own handling moved the focus (Return adds a tag and hands the focus back).
// - Escape that a field leaves alone ends the field's editing: the focus moves to the screen, and
//   the next Escape reaches the screen's commands. An open popup closes first; a table cell
//   editor cancels its edit first.
//
// Use: a screen with key commands makes one `KeyCommandFilter` in its set-up and keeps no list
// of editor classes of its own:
//
//     new KeyCommandFilter(this, [this](QKeyEvent* e) { return handleKey(e); });
//
// The handler returns true when it took the key (the key then goes no further) and false,
// without side effects, for keys it does not use (they go on to the focus widget as usual). It
// may be asked more than once about a key nobody takes while the key travels up to the screen.
// The filter watches the whole application, because widgets such as tables take letters for
// their keyboard search before their parents see them; it acts only on keys sent to the screen
// or to a widget inside it, and only while the screen is visible.
#include <QObject>
#include <QPointer>
#include <functional>

class QKeyEvent;
class QWidget;

namespace gt {

// True when `widget` (the widget with the focus, usually) edits text: see the rule above.
bool takesTextInput(const QWidget* widget);

// True for the Ctrl chords a field keeps for its own editing.
bool isFieldEditingKey(const QKeyEvent& event);

enum class KeyTarget {
    Field,     // the key is the field's: the screen's commands must not act on it
    Commands,  // the screen's commands may take the key
};

// Who a key press belongs to when `focus` has the keyboard (null: nothing has it).
KeyTarget keyCommandTarget(const QWidget* focus, const QKeyEvent& event);

// The rule installed for one screen. Owned by the screen (its parent); removed with it.
class KeyCommandFilter : public QObject {
    Q_OBJECT
public:
    using Handler = std::function<bool(QKeyEvent*)>;

    // `onPress` gets the key presses (auto-repeats included) that the rule gives the screen;
    // `onRelease`, when given, the key releases the same way.
    KeyCommandFilter(QWidget* screen, Handler onPress, Handler onRelease = {});

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* screen_;
    Handler onPress_;
    Handler onRelease_;
    // The press a field had, and the last widget it was seen at on its way up. A new press
    // begins with its shortcut check, which forgets the last one.
    const QKeyEvent* fieldPress_ = nullptr;
    QPointer<QWidget> fieldPressAt_;
};

}  // namespace gt
