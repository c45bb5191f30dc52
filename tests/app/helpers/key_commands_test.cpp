// The keyboard rule: which widgets take text input, who a key belongs to, and the filter a screen
// installs, driven by key events in a real (offscreen) window.
#include "app/helpers/key_commands.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QCompleter>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QStringListModel>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include <QTextEdit>
#include <QVBoxLayout>
#include <functional>
#include <memory>

using gt::KeyTarget;

namespace {

// A custom text input that answers the input method as Qt's own fields do.
class InputWidget : public QWidget {
public:
    // The attribute is set whatever the answer, so two instances differ only in their reply to
    // Qt::ImEnabled. With false the widget carries the input-method flag and still counts as
    // taking no text.
    explicit InputWidget(bool answers) : answers_(answers) { setAttribute(Qt::WA_InputMethodEnabled); }
    QVariant inputMethodQuery(Qt::InputMethodQuery q) const override {
        return q == Qt::ImEnabled ? QVariant(answers_) : QWidget::inputMethodQuery(q);
    }

private:
    bool answers_;
};

// Nothing is shown or focused here, so the answer has to come from the widget's own kind and
// state.
TEST(TakesTextInput, FieldsTheirPartsAndOtherControls) {
    QWidget root;
    auto* line = new QLineEdit(&root);
    auto* readOnlyLine = new QLineEdit(&root);
    readOnlyLine->setReadOnly(true);
    auto* disabledLine = new QLineEdit(&root);
    disabledLine->setEnabled(false);
    auto* text = new QTextEdit(&root);
    auto* readOnlyText = new QTextEdit(&root);
    readOnlyText->setReadOnly(true);
    auto* plain = new QPlainTextEdit(&root);
    auto* spin = new QSpinBox(&root);
    auto* readOnlySpin = new QSpinBox(&root);
    readOnlySpin->setReadOnly(true);
    auto* editable = new QComboBox(&root);
    editable->setEditable(true);
    editable->addItems({"Sara", "Andes"});
    auto* fixed = new QComboBox(&root);
    fixed->addItems({"K1", "C1"});
    auto* completed = new QLineEdit(&root);
    // The popup is a list in a window of its own, but what is typed while it is open goes on into
    // the line edit, so it counts as part of the field.
    auto* completer = new QCompleter(QStringList{"Sara", "Saul"}, completed);
    completed->setCompleter(completer);
    auto* button = new QPushButton(&root);
    auto* table = new QTableView(&root);
    auto* slider = new QSlider(&root);
    auto* custom = new InputWidget(true);
    custom->setParent(&root);
    auto* silent = new InputWidget(false);
    silent->setParent(&root);

    // Scroll-area widgets such as QTextEdit and the combo box's list draw in a separate viewport,
    // which is asked about as well. A part follows its owner: the list of the editable combo box
    // takes text, that of the fixed one does not, and a read-only editor's viewport does not
    // either.
    const struct {
        const char* what;
        const QWidget* widget;
        bool takes;
    } cases[] = {
        {"line edit", line, true},
        {"read-only line edit", readOnlyLine, false},
        {"disabled line edit", disabledLine, false},
        {"text edit", text, true},
        {"text edit viewport", text->viewport(), true},
        {"read-only text edit viewport", readOnlyText->viewport(), false},
        {"plain text edit viewport", plain->viewport(), true},
        {"spin box", spin, true},
        {"spin box line edit", spin->findChild<QLineEdit*>(), true},
        {"read-only spin box", readOnlySpin, false},
        {"editable combo box", editable, true},
        {"editable combo box line edit", editable->lineEdit(), true},
        {"editable combo box list", editable->view(), true},
        {"editable combo box list viewport", editable->view()->viewport(), true},
        {"non-editable combo box", fixed, false},
        {"non-editable combo box list", fixed->view(), false},
        {"completer popup", completer->popup(), true},
        {"push button", button, false},
        {"table view", table, false},
        {"table view viewport", table->viewport(), false},
        {"slider", slider, false},
        {"custom input", custom, true},
        {"input-method flag without an answer", silent, false},
        {"the container", &root, false},
        {"nothing", nullptr, false},
    };
    for (const auto& c : cases) EXPECT_EQ(gt::takesTextInput(c.widget), c.takes) << c.what;
}

// The focused widget is passed in and the event is never sent, so no window is needed. On the
// field, S stays while Ctrl+S goes to the commands. Ctrl+Z stays although it has the same modifier
// and the same empty text as Ctrl+S, so the key itself counts. Ctrl+A goes to the commands once a
// button has the focus.
TEST(KeyCommandTarget, LettersBelongToTheFieldCtrlChordsToTheCommands) {
    QWidget root;
    auto* field = new QLineEdit(&root);
    auto* button = new QPushButton(&root);
    const auto ctrl = Qt::ControlModifier;
    const auto shift = Qt::ShiftModifier;
    const struct {
        const char* what;
        const QWidget* focus;
        int key;
        Qt::KeyboardModifiers mods;
        const char* text;
        KeyTarget target;
    } cases[] = {
        {"S in a field", field, Qt::Key_S, {}, "s", KeyTarget::Field},
        {"Shift+S in a field", field, Qt::Key_S, shift, "S", KeyTarget::Field},
        {"space in a field", field, Qt::Key_Space, {}, " ", KeyTarget::Field},
        {"Escape in a field", field, Qt::Key_Escape, {}, "", KeyTarget::Field},
        {"keypad digit in a field", field, Qt::Key_1, Qt::KeypadModifier, "1", KeyTarget::Field},
        {"Ctrl+S in a field", field, Qt::Key_S, ctrl, "", KeyTarget::Commands},
        {"Shift+Ctrl+S in a field", field, Qt::Key_S, ctrl | shift, "", KeyTarget::Commands},
        {"Ctrl+E in a field", field, Qt::Key_E, ctrl, "", KeyTarget::Commands},
        {"Ctrl+I in a field", field, Qt::Key_I, ctrl, "", KeyTarget::Commands},
        {"Ctrl+D in a field", field, Qt::Key_D, ctrl, "", KeyTarget::Commands},
        {"Ctrl+A in a field", field, Qt::Key_A, ctrl, "", KeyTarget::Field},
        {"Ctrl+C in a field", field, Qt::Key_C, ctrl, "", KeyTarget::Field},
        {"Ctrl+V in a field", field, Qt::Key_V, ctrl, "", KeyTarget::Field},
        {"Ctrl+X in a field", field, Qt::Key_X, ctrl, "", KeyTarget::Field},
        {"Ctrl+Z in a field", field, Qt::Key_Z, ctrl, "", KeyTarget::Field},
        {"Shift+Ctrl+Z in a field", field, Qt::Key_Z, ctrl | shift, "", KeyTarget::Field},
        {"Ctrl+Left in a field", field, Qt::Key_Left, ctrl, "", KeyTarget::Field},
        {"Shift+Ctrl+Right in a field", field, Qt::Key_Right, ctrl | shift, "", KeyTarget::Field},
        {"Ctrl+Backspace in a field", field, Qt::Key_Backspace, ctrl, "", KeyTarget::Field},
        {"S on a button", button, Qt::Key_S, {}, "s", KeyTarget::Commands},
        {"Escape on a button", button, Qt::Key_Escape, {}, "", KeyTarget::Commands},
        {"Ctrl+A on a button", button, Qt::Key_A, ctrl, "", KeyTarget::Commands},
        {"S with nothing focused", nullptr, Qt::Key_S, {}, "s", KeyTarget::Commands},
    };
    for (const auto& c : cases) {
        const QKeyEvent e(QEvent::KeyPress, c.key, c.mods, QString::fromLatin1(c.text));
        EXPECT_EQ(gt::keyCommandTarget(c.focus, e), c.target) << c.what;
    }
}

// A screen with one of each kind of control and a key handler that takes S, D, Escape and
// Ctrl+S, as the split taker does, and records what it took.
class KeyFilterScreen : public ::testing::Test {
protected:
    void SetUp() override {
        window = std::make_unique<QWidget>();
        auto* outer = new QVBoxLayout(window.get());
        outside = new QLineEdit(window.get());  // in the window, not in the screen
        outside->setObjectName("outside");
        outer->addWidget(outside);
        screen = new QWidget(window.get());
        screen->setObjectName("screen");
        screen->setFocusPolicy(Qt::StrongFocus);
        outer->addWidget(screen);
        auto* layout = new QVBoxLayout(screen);
        line = new QLineEdit(screen);
        spin = new QSpinBox(screen);
        // The default maximum of 99 would refuse the third digit of the 305 typed later.
        spin->setRange(0, 100000);
        combo = new QComboBox(screen);
        combo->setEditable(true);
        combo->addItems({"Sara", "Andes"});
        // Adding items to an empty combo box selects the first, which would leave "Sara" in the
        // edit field and spoil the comparison with the typed text; -1 empties it.
        combo->setCurrentIndex(-1);
        text = new QPlainTextEdit(screen);
        table = new QTableWidget(3, 1, screen);
        table->setItem(0, 0, new QTableWidgetItem("alpha"));
        table->setItem(1, 0, new QTableWidgetItem("bravo"));
        table->setItem(2, 0, new QTableWidgetItem("sierra"));
        table->setCurrentCell(0, 0);
        table->setEditTriggers(QAbstractItemView::NoEditTriggers);  // letters search the rows
        button = new QPushButton("Go", screen);
        for (QWidget* w : std::initializer_list<QWidget*>{line, spin, combo, text, table, button})
            layout->addWidget(w);
        // The first callback gets presses, the second releases; true claims the key and false
        // leaves it to the widget. Both write to the fixture's lists, so a test can tell which
        // keys got this far.
        filter = new gt::KeyCommandFilter(
            screen,
            [this](QKeyEvent* e) {
                const bool ctrl = e->modifiers() & Qt::ControlModifier;
                // The modifiers play no part in the choice, so S and Ctrl+S are both taken and
                // only the prefix in the log tells them apart.
                const bool mine = e->key() == Qt::Key_S || e->key() == Qt::Key_D ||
                                  e->key() == Qt::Key_Escape || e->key() == Qt::Key_Return;
                if (!mine) return false;
                // QKeySequence gives Key_Escape as "Esc" and Key_Return as "Return", the spellings
                // the expected lists use.
                taken << (ctrl ? QStringLiteral("Ctrl+") : QString()) + QKeySequence(e->key()).toString();
                return true;
            },
            [this](QKeyEvent* e) {
                if (e->key() != Qt::Key_S) return false;
                released << QKeySequence(e->key()).toString();
                return true;
            });
        window->show();
        window->activateWindow();
        // Qt reports a focus widget only in an active window, and press() and type() send to that
        // widget. A failure here in SetUp keeps the test body from running.
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    QWidget* focused() const { return QApplication::focusWidget(); }
    // A compound control such as a combo box or spin box may hold the focus in an inner widget, so
    // a descendant counts too. A failed ASSERT returns from this helper only, not from the test
    // that called it.
    void focusOn(QWidget* w) {
        w->setFocus(Qt::OtherFocusReason);
        ASSERT_TRUE(w == focused() || w->isAncestorOf(focused())) << w->metaObject()->className();
    }
    // keyClick sends a press and then a release, so one call can add to both taken and released.
    void press(int key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QTest::keyClick(focused(), static_cast<Qt::Key>(key), mods);
    }
    void type(const QString& s) { QTest::keyClicks(focused(), s); }

    // Owns the whole tree through Qt's parent links. The raw pointers below are borrowed and valid
    // only while their parent lives.
    std::unique_ptr<QWidget> window;
    QWidget* screen = nullptr;
    QLineEdit* outside = nullptr;
    QLineEdit* line = nullptr;
    QSpinBox* spin = nullptr;
    QComboBox* combo = nullptr;
    QPlainTextEdit* text = nullptr;
    QTableWidget* table = nullptr;
    QPushButton* button = nullptr;
    gt::KeyCommandFilter* filter = nullptr;
    QStringList taken;
    QStringList released;
};

// The typed texts hold s and d in both cases, the very letters the handler would take; the spin
// box, which refuses letters, gets digits.
TEST_F(KeyFilterScreen, TypingIntoEveryFieldLeavesTheCommandsAlone) {
    const struct {
        QWidget* field;
        QString typed;
        std::function<QString()> read;
    } fields[] = {
        {line, "Sara Andes Quick", [this] { return line->text(); }},
        {combo, "Sara Andes Quick", [this] { return combo->currentText(); }},
        {text, "Desa sidequest", [this] { return text->toPlainText(); }},
        {spin, "305", [this] { return spin->text(); }},
    };
    for (const auto& f : fields) {
        focusOn(f.field);
        if (f.field == spin) spin->selectAll();  // typed over its value
        type(f.typed);
        EXPECT_EQ(f.read(), f.typed) << f.field->metaObject()->className();
    }
    EXPECT_TRUE(taken.isEmpty()) << taken.join(' ').toStdString();
    // The releases are checked as well: a press that stayed with the field must not have its
    // release reach the commands.
    EXPECT_TRUE(released.isEmpty()) << released.join(' ').toStdString();
}

TEST_F(KeyFilterScreen, KeysOutsideFieldsGoToTheCommandsFirst) {
    for (QWidget* w : std::initializer_list<QWidget*>{table, button, screen}) {
        focusOn(w);
        press(Qt::Key_S);
    }
    EXPECT_EQ(taken, QStringList({"S", "S", "S"}));
    EXPECT_EQ(released, QStringList({"S", "S", "S"}));
    // The table's keyboard search never saw the S ("sierra"); a key the handler leaves goes on
    // to it.
    EXPECT_EQ(table->currentRow(), 0);
    focusOn(table);
    // B is not among the handler's keys, so its false lets the press go on to the table, whose
    // search moves from row 0 to "bravo" in row 1 while taken stays at three.
    press(Qt::Key_B);
    EXPECT_EQ(table->currentRow(), 1);
    EXPECT_EQ(taken.size(), 3);
}

TEST_F(KeyFilterScreen, CtrlChordsReachTheCommandsExceptTheFieldsEditingChords) {
    focusOn(line);
    type("Sara");
    press(Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(taken, QStringList({"Ctrl+S"}));
    // These chords build on one another: Ctrl+A selects "Sara", Ctrl+X needs that selection to
    // empty the field, and Ctrl+Z has the cut to undo. Their order cannot be changed.
    press(Qt::Key_A, Qt::ControlModifier);  // select all, the field's own
    EXPECT_EQ(line->selectedText(), "Sara");
    press(Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(line->text(), "");
    press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(line->text(), "Sara");
    EXPECT_EQ(taken, QStringList({"Ctrl+S"}));
    // In an editable combo box the same.
    focusOn(combo);
    press(Qt::Key_D, Qt::ControlModifier);
    EXPECT_EQ(taken, QStringList({"Ctrl+S", "Ctrl+D"}));
}

TEST_F(KeyFilterScreen, EscapeEndsTheFieldsEditingThenReachesTheScreen) {
    for (QWidget* field : std::initializer_list<QWidget*>{line, combo, spin, text}) {
        taken.clear();
        focusOn(field);
        // The first Escape is used up by the field: it gives the focus to the screen and records
        // no command. The second finds the screen focused and is an ordinary command key.
        press(Qt::Key_Escape);
        EXPECT_TRUE(taken.isEmpty()) << field->metaObject()->className();
        EXPECT_EQ(focused(), screen) << field->metaObject()->className();
        press(Qt::Key_Escape);
        EXPECT_EQ(taken, QStringList({"Esc"})) << field->metaObject()->className();
    }
}

TEST_F(KeyFilterScreen, APressAFieldHandledStaysItsWhenTheFieldMovedTheFocus) {
    // Return in these fields takes the text and hands the focus to the screen, as adding a
    // tag does; on its way up the same Return must not reach the screen's commands.
    QStringList added;
    // The slot runs inside the field's own handling of the press, so the focus is already on the
    // screen when the event is passed up to the parents. Judging by the focus at that moment would
    // take the Return for a command.
    QObject::connect(line, &QLineEdit::returnPressed, screen, [&] {
        added << line->text();
        screen->setFocus(Qt::OtherFocusReason);
    });
    QObject::connect(combo->lineEdit(), &QLineEdit::returnPressed, screen, [&] {
        added << combo->currentText();
        screen->setFocus(Qt::OtherFocusReason);
    });
    for (QWidget* field : std::initializer_list<QWidget*>{line, combo}) {
        taken.clear();
        focusOn(field);
        type("Hook");
        press(Qt::Key_Return);
        EXPECT_TRUE(taken.isEmpty()) << field->metaObject()->className();
        EXPECT_EQ(focused(), screen);
        // The next press is the screen's.
        press(Qt::Key_Return);
        EXPECT_EQ(taken, QStringList({"Return"})) << field->metaObject()->className();
    }
    EXPECT_EQ(added, QStringList({"Hook", "Hook"}));
}

TEST_F(KeyFilterScreen, AnOpenPopupTakesItsKeysAndEscapeClosesItFirst) {
    focusOn(combo);
    combo->showPopup();
    QWidget* popup = QApplication::activePopupWidget();
    ASSERT_NE(popup, nullptr);
    // The keys go to the popup itself, as Qt sends them while one is open; the S is the list's and
    // must not be recorded.
    QTest::keyClick(popup, Qt::Key_S);
    QTest::keyClick(popup, Qt::Key_Escape);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    // This Escape closed only the list. The focus stays in the combo box, so its editing has not
    // been ended.
    EXPECT_TRUE(combo == focused() || combo->isAncestorOf(focused()));
    EXPECT_TRUE(taken.isEmpty()) << taken.join(' ').toStdString();
}

TEST_F(KeyFilterScreen, ATableCellEditorIsAFieldAndEscapeCancelsItsEdit) {
    focusOn(table);
    // NoEditTriggers stops only edits started by the user; editItem() opens one all the same. The
    // delegate's line edit gets the focus with its text selected, so typing replaces "alpha".
    table->editItem(table->item(0, 0));
    QWidget* editor = focused();
    ASSERT_TRUE(qobject_cast<QLineEdit*>(editor));
    type("sad");
    EXPECT_EQ(qobject_cast<QLineEdit*>(editor)->text(), "sad");
    press(Qt::Key_Escape);  // the edit is cancelled, the table has the focus again
    QApplication::processEvents();
    EXPECT_EQ(table->item(0, 0)->text(), "alpha");
    EXPECT_EQ(focused(), table);
    EXPECT_TRUE(taken.isEmpty()) << taken.join(' ').toStdString();
    press(Qt::Key_Escape);
    EXPECT_EQ(taken, QStringList({"Esc"}));
}

TEST_F(KeyFilterScreen, KeysOutsideTheScreenOrWhileItIsHiddenAreNotItsCommands) {
    focusOn(outside);
    press(Qt::Key_Escape);  // not the screen's field: its Escape is left alone too
    EXPECT_EQ(focused(), outside);
    type("sad");
    EXPECT_EQ(outside->text(), "sad");
    window->setFocus();
    press(Qt::Key_S);  // the window itself, around the screen
    screen->hide();
    // A hidden widget cannot hold the focus, so the S is sent straight to the button; the filter
    // has to notice by itself that its screen is not visible.
    QTest::keyClick(button, Qt::Key_S);
    EXPECT_TRUE(taken.isEmpty()) << taken.join(' ').toStdString();
}

TEST_F(KeyFilterScreen, TheFilterGoesWithItsScreen) {
    // Deleting a child takes it out of its parent, so the window will not delete it a second time.
    // The controls in the screen go with it, and their pointers must not be used from here on.
    delete screen;
    screen = nullptr;
    focusOn(outside);
    type("s");  // no dangling filter is asked
    EXPECT_EQ(outside->text(), "s");
}

}  // namespace
