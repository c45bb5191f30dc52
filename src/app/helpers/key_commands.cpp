#include "app/helpers/key_commands.h"

#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace gt {

namespace {

// The widget itself edits text, looking no further.
bool editsText(const QWidget* w) {
    if (!w->isEnabled()) return false;
    if (const auto* c = qobject_cast<const QComboBox*>(w))
        return c->isEditable() && (!c->lineEdit() || !c->lineEdit()->isReadOnly());
    if (const auto* e = qobject_cast<const QLineEdit*>(w)) return !e->isReadOnly();
    if (const auto* s = qobject_cast<const QAbstractSpinBox*>(w)) return !s->isReadOnly();
    if (const auto* t = qobject_cast<const QTextEdit*>(w)) return !t->isReadOnly();
    if (const auto* t = qobject_cast<const QPlainTextEdit*>(w)) return !t->isReadOnly();
    // Any other text input announces itself to the input method; the query is answered false
    // while it is read-only.
    return w->testAttribute(Qt::WA_InputMethodEnabled) && w->inputMethodQuery(Qt::ImEnabled).toBool();
}

// The field a widget stands for: a focus proxy's owner (a completer's popup names its line edit
// this way), the text view of a viewport, the field a popup belongs to.
const QWidget* standsFor(const QWidget* w) {
    if (w->focusProxy()) return w->focusProxy();
    if (const auto* area = qobject_cast<const QAbstractScrollArea*>(w->parentWidget());
        area && area->viewport() == w)
        return area;
    const QWidget* win = w->window();
    if (win->windowType() == Qt::Popup) return win == w ? w->parentWidget() : win;
    return nullptr;
}

bool isPlainEscape(const QKeyEvent& e) {
    return e.key() == Qt::Key_Escape && (e.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

}  // namespace

bool takesTextInput(const QWidget* widget) {
    // A short walk: a popup's list inside its frame, the frame, the combo box it opens from.
    for (int depth = 0; widget && depth < 6; ++depth, widget = standsFor(widget))
        if (editsText(widget)) return true;
    return false;
}

bool isFieldEditingKey(const QKeyEvent& event) {
    const Qt::KeyboardModifiers mods = event.modifiers() & ~Qt::KeypadModifier;
    if (!(mods & Qt::ControlModifier)) return false;
    for (const auto standard : {QKeySequence::SelectAll, QKeySequence::Copy, QKeySequence::Paste,
                                QKeySequence::Cut, QKeySequence::Undo, QKeySequence::Redo})
        if (event.matches(standard)) return true;
    switch (event.key()) {
        // The same chords by letter, whatever the platform's key bindings add to them.
        case Qt::Key_A:
        case Qt::Key_C:
        case Qt::Key_V:
        case Qt::Key_X:
        case Qt::Key_Y:
        case Qt::Key_Z:
        // Word and line moves, selections and deletions.
        case Qt::Key_Left:
        case Qt::Key_Right:
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_Home:
        case Qt::Key_End:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
        case Qt::Key_Backspace:
        case Qt::Key_Delete:
        case Qt::Key_Insert:
            return (mods & ~(Qt::ControlModifier | Qt::ShiftModifier)) == Qt::NoModifier;
        default:
            return false;
    }
}

KeyTarget keyCommandTarget(const QWidget* focus, const QKeyEvent& event) {
    if (!takesTextInput(focus)) return KeyTarget::Commands;
    const bool chord = (event.modifiers() & Qt::ControlModifier) != 0;
    return chord && !isFieldEditingKey(event) ? KeyTarget::Commands : KeyTarget::Field;
}

KeyCommandFilter::KeyCommandFilter(QWidget* screen, Handler onPress, Handler onRelease)
    : QObject(screen), screen_(screen), onPress_(std::move(onPress)), onRelease_(std::move(onRelease)) {
    qApp->installEventFilter(this);
}

bool KeyCommandFilter::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::ShortcutOverride) {
        fieldPress_ = nullptr;
        return false;
    }
    const bool press = event->type() == QEvent::KeyPress;
    if (!press && event->type() != QEvent::KeyRelease) return false;
    auto* w = qobject_cast<QWidget*>(watched);
    if (!w || !screen_->isVisible() || (w != screen_ && !screen_->isAncestorOf(w))) return false;
    if (QApplication::activePopupWidget()) return false;

    auto* key = static_cast<QKeyEvent*>(event);
    const QWidget* focus = QWidget::keyboardGrabber();
    if (!focus) focus = w->window()->focusWidget();
    if (!focus) focus = w;
    KeyTarget target = keyCommandTarget(focus, *key);
    // The same press passed up from a field stays the field's, wherever the focus went.
    if (press && key == fieldPress_ && fieldPressAt_ && w != fieldPressAt_ && w->isAncestorOf(fieldPressAt_))
        target = KeyTarget::Field;
    if (press) fieldPress_ = nullptr;
    if (target == KeyTarget::Field) {
        if (press) {
            fieldPress_ = key;
            fieldPressAt_ = w;
        }
        // Escape the field let through on its way up: the editing ends, the screen has the focus.
        if (press && w != focus && isPlainEscape(*key) && takesTextInput(focus)) {
            screen_->setFocus(Qt::OtherFocusReason);
            return true;
        }
        return false;
    }
    const Handler& handler = press ? onPress_ : onRelease_;
    return handler && handler(key);
}

}  // namespace gt
