// The real dialogs, driven without blocking: a timer inspects the open panel and closes it.
#include "app/qt_dialogs.h"

#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QCursor>
#include <QDir>
#include <QFileDialog>
#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include "app/app_state.h"
#include "scripted_dialogs.h"

namespace {

TEST(QtDialogsPanel, TheFolderPanelShowsItsMessage) {
    const QString message = QStringLiteral("Select the folder where your videos are.");
    QString shown;
    // A row of -1 is no place in a grid, so a label that is missing or not in the layout fails the
    // check for row 0.
    int shownRow = -1;
    bool sawPanel = false;
    // openPanel() runs its own event loop and returns when the panel closes. The timer has to be
    // set before that call: it fires inside the loop, reads the open panel and rejects it.
    QTimer::singleShot(0, [&] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* panel = qobject_cast<QFileDialog*>(w);
            if (!panel || !panel->isVisible()) continue;
            sawPanel = true;
            if (auto* label = panel->findChild<QLabel*>(QStringLiteral("messageL"))) {
                shown = label->text();
                // Read before choosing: above everything else of the panel.
                if (auto* grid = qobject_cast<QGridLayout*>(panel->layout())) {
                    int column = 0, rowSpan = 0, columnSpan = 0;
                    grid->getItemPosition(grid->indexOf(label), &shownRow, &column, &rowSpan, &columnSpan);
                }
            }
            panel->reject();
        }
    });
    gt::QtDialogs dialogs;
    gt::OpenPanelRequest request;
    request.title = QStringLiteral("Select a folder to save the reports");
    request.message = message;
    request.chooseFiles = false;
    request.chooseDirectories = true;
    EXPECT_FALSE(dialogs.openPanel(request).has_value());  // closed without a choice
    // Tells an empty result caused by the timer's reject() from one where no panel opened at all.
    EXPECT_TRUE(sawPanel);
    EXPECT_EQ(shown, message);
    EXPECT_EQ(shownRow, 0);

    // The scripted dialogs must record the message unchanged, so that a test using them can check
    // the text a user would read.
    gt::test::ScriptedDialogs scripted;
    scripted.cancelOpenPanel();
    scripted.openPanel(request);
    ASSERT_EQ(scripted.openPanels.size(), 1u);
    EXPECT_EQ(scripted.openPanels[0].message, message);
}

TEST(QtDialogsPanel, TheFolderPanelsCheckBoxesOpenAsAskedAndGiveBackTheChoiceWhenChosen) {
    const QString folder = QDir::tempPath();
    std::vector<gt::OpenPanelRequest> asked(2);
    // Both requests point at this one vector, and the panel writes the ticks back into it, so it
    // must outlive both calls. The first pass cancels after flipping, so seeing {true, false}
    // again in the second pass proves that a cancelled panel wrote nothing; choosing then turns it
    // into {false, true}.
    std::vector<gt::PanelOption> options{{QStringLiteral("Save also as .csv file (Excel compatible)"), true},
                                         {QStringLiteral("Save also as PDF file"), false}};
    for (auto& request : asked) {
        request.title = QStringLiteral("Select a folder to watch for videos");
        request.message = QStringLiteral("Select the folder where your videos are.");
        request.chooseFiles = false;
        request.chooseDirectories = true;
        request.directory = folder;
        request.options = &options;
    }
    // The coach flips both boxes; the first time the panel is cancelled, the second chosen.
    for (const bool choose : {false, true}) {
        QStringList titles;
        std::vector<bool> shownTicked;
        int messageRow = -1, firstBoxRow = -1;
        QTimer::singleShot(0, [&] {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                auto* panel = qobject_cast<QFileDialog*>(w);
                if (!panel || !panel->isVisible()) continue;
                auto* grid = qobject_cast<QGridLayout*>(panel->layout());
                int column = 0, rowSpan = 0, columnSpan = 0;
                if (auto* label = panel->findChild<QLabel*>(QStringLiteral("messageL")); label && grid)
                    grid->getItemPosition(grid->indexOf(label), &messageRow, &column, &rowSpan, &columnSpan);
                // The boxes are found by their numbered names, from panelOption0 on, until a
                // number finds none. With two options the loop ends at i = 2.
                for (int i = 0;
                     auto* box = panel->findChild<QCheckBox*>(QStringLiteral("panelOption%1").arg(i)); ++i) {
                    titles << box->text();
                    // Read before the click below, as the click flips the box.
                    shownTicked.push_back(box->isChecked());
                    if (i == 0 && grid)
                        grid->getItemPosition(grid->indexOf(box), &firstBoxRow, &column, &rowSpan,
                                              &columnSpan);
                    box->click();
                }
                // Chosen as the Choose button does (QFileDialog keeps its accept protected).
                if (choose)
                    static_cast<QDialog*>(panel)->accept();
                else
                    panel->reject();
            }
        });
        gt::QtDialogs dialogs;
        const auto chosen = dialogs.openPanel(asked[choose ? 1 : 0]);
        EXPECT_EQ(chosen.has_value(), choose);
        if (chosen) {
            // Both paths go through QDir so that a trailing slash or a similar difference in
            // spelling does not count.
            EXPECT_EQ(QDir(chosen->value(0)).absolutePath(), QDir(folder).absolutePath());
        }
        EXPECT_EQ(titles, QStringList({options[0].title, options[1].title}));
        EXPECT_EQ(shownTicked, std::vector<bool>({true, false}));
        EXPECT_EQ(messageRow, 0);
        // The message holds row 0, so the boxes need a row past 1 to have the files between them.
        EXPECT_GT(firstBoxRow, 1);  // under the file list
    }
    // Cancelled: left as they were; chosen: as the coach left them.
    EXPECT_FALSE(options[0].checked);
    EXPECT_TRUE(options[1].checked);
}

TEST(QtDialogsPanel, AnOpenPanelAskedForNoFolderStartsInTheMainFolder) {
    gt::AppState state;
    // The dialogs take the main folder from the installed state, as nothing in the request or the
    // constructor names it.
    gt::installAppState(&state);
    const QString main = QDir::tempPath();
    state.mainFolderURL = QUrl::fromLocalFile(main);
    QString shownFolder;
    QTimer::singleShot(0, [&] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* panel = qobject_cast<QFileDialog*>(w);
            if (!panel || !panel->isVisible()) continue;
            shownFolder = panel->directory().absolutePath();
            panel->reject();
        }
    });
    gt::QtDialogs dialogs;
    gt::OpenPanelRequest request;
    request.extensions = {QStringLiteral("mov")};
    EXPECT_FALSE(dialogs.openPanel(request).has_value());
    EXPECT_EQ(shownFolder, QDir(main).absolutePath());
    // The installed pointer is to a local, so it is cleared before the test returns. The checks
    // above are EXPECTs, which let the test reach this line when they fail.
    gt::installAppState(nullptr);
}

// A message naming files in their folder shows each line whole: a folder path wrapped at a
// slash reads as two paths.
TEST(QtDialogsAlert, AFolderPathIsNotBrokenAcrossLines) {
    const QString line = QStringLiteral("In /home/ana/Boat motion/sessions/main: a.bms");
    int labelWidth = 0, needed = 0, height = 0, lineSpacing = 0;
    QTimer::singleShot(0, [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible()) {
                // Qt's own object name for the label that holds a message box's informative text.
                if (auto* info = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_informativelabel"))) {
                    labelWidth = info->width();
                    // The width of the text set on a single line. A label at least this wide has
                    // no need to wrap, which the height check confirms: two wrapped lines and the
                    // gap would be taller than twice the line spacing.
                    needed = info->fontMetrics().horizontalAdvance(line);
                    height = info->height();
                    lineSpacing = info->fontMetrics().lineSpacing();
                }
                // With this variable set, the box is also saved as a picture at the path it holds,
                // for looking at by eye.
                if (qEnvironmentVariableIsSet("GT_SAVE_DIALOG_PICTURE"))
                    box->grab().save(qEnvironmentVariable("GT_SAVE_DIALOG_PICTURE"));
                box->buttons().front()->click();
            }
    });
    gt::QtDialogs dialogs;
    dialogs.alert(gt::AlertRequest{QStringLiteral("2 session files written."), line, {}});
    EXPECT_GE(labelWidth, needed);
    EXPECT_LE(height, 2 * lineSpacing) << "one line and the gap above it";
}

// An alert is titled by the tool that asks, and a short message leaves its box wide enough for
// the whole title; with no window asking it is the program's.
TEST(QtDialogsAlert, IsTitledWithItsToolsNameAndKeepsTheTitleWhole) {
    QWidget tool;
    tool.setWindowTitle(QStringLiteral("Selection races editor"));
    tool.resize(300, 200);
    tool.show();
    QApplication::setActiveWindow(&tool);
    // Activation can arrive late from the window system, and the title depends on the active
    // window, so the test waits here.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&tool));
    for (const bool asked : {true, false}) {
        SCOPED_TRACE(asked ? "asked from the tool" : "asked from no window");
        // The tool must be hidden second: the first pass needs it active, and from then on no
        // window is left to lend its title.
        if (!asked) tool.hide();
        QString title;
        int boxWidth = 0, titleWidth = 0;
        QTimer::singleShot(0, [&] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible()) {
                    title = box->windowTitle();
                    boxWidth = box->width();
                    // The title bar is drawn by the window system, so its text is measured here
                    // with the box's own font, as an estimate.
                    titleWidth = box->fontMetrics().horizontalAdvance(title);
                    box->buttons().front()->click();
                }
        });
        gt::QtDialogs dialogs;
        dialogs.message(QStringLiteral("Saved."));
        EXPECT_EQ(title, asked ? QStringLiteral("Selection races editor") : QStringLiteral("Gate Tracer"));
        // The title and the frame's buttons beside it.
        EXPECT_GE(boxWidth, titleWidth + 120) << title.toStdString();
    }
}

// A file dropped from the file manager: that program is active, not the tool. The answer to
// the drop is titled by the tool under the pointer, and opens over it.
TEST(QtDialogsAlert, AnAnswerToADropIsTitledByTheToolUnderThePointer) {
    QWidget tool;
    tool.setWindowTitle(QStringLiteral("Race ranking"));
    tool.setGeometry(100, 100, 400, 300);
    tool.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&tool));
    QApplication::setActiveWindow(nullptr);
    // Without this the box could take its title from an active window, and the test would not
    // reach the choice by pointer.
    ASSERT_EQ(QApplication::activeWindow(), nullptr);
    // With the geometry asked for, the centre is (299, 249); it is read back from the window
    // because a window manager may place it elsewhere.
    QCursor::setPos(tool.geometry().center());
    QString title;
    QWidget* over = nullptr;
    QTimer::singleShot(0, [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible()) {
                title = box->windowTitle();
                // The parent is compared as well as the title, since it is what places the box
                // over the tool.
                over = box->parentWidget();
                box->buttons().front()->click();
            }
    });
    gt::QtDialogs dialogs;
    dialogs.message(QStringLiteral("Only the first file is read here: a.csv"));
    EXPECT_EQ(title, QStringLiteral("Race ranking"));
    EXPECT_EQ(over, &tool);
}

TEST(QtDialogsAlert, EscapeAnswersWithTheLastButton) {
    // Escape on "Save the changes?" is Cancel, never Save or Don't Save; on a one-button alert
    // it is that button.
    const QStringList threeButtons{"Save", "Don't Save", "Cancel"};
    // An empty list gives the one-button alert, whose answer is 0. With three buttons the last
    // index is 3 - 1 = 2, the place of Cancel.
    for (const QStringList& buttons : {threeButtons, QStringList{}}) {
        QTimer::singleShot(0, [] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible()) {
                    // The key goes to the box itself, so it does not depend on which widget has
                    // the focus.
                    QTest::keyClick(box, Qt::Key_Escape);
                    if (box->isVisible()) box->buttons().front()->click();  // Escape did nothing
                }
        });
        gt::QtDialogs dialogs;
        const int answer =
            dialogs.alert(gt::AlertRequest{QStringLiteral("Save the changes to the course?"), {}, buttons});
        EXPECT_EQ(answer, buttons.isEmpty() ? 0 : int(buttons.size()) - 1) << buttons.join(',').toStdString();
    }
}

}  // namespace
