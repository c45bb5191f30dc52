// Small actions of the split taker: delete-all, the quick help, the section label under the
// pointer, the gate buttons switch, the athlete box, the strategy pop-up and the export checks.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include "app/session_index/session_index.h"
#include "core/file_urls.h"
#include "formats/analysis/analysis.h"
#include "screen_fixture.h"
#include "support/log_capture.h"

using namespace gt;

namespace {

using SplitTakerActions = test::SplitTakerFixture;

// Runs and custom-export rows belong together by index, so deleting has to empty both lists and
// both tables, and a "No" has to leave both as they were.
TEST_F(SplitTakerActions, DeleteAllAsksAndClearsRunsAndExportRowsTogether) {
    storeRuns({test::storedRun("Anna"), test::storedRun("Bea")});
    QTest::keyClick(vc.get(), Qt::Key_E, Qt::ControlModifier);  // the custom-export pane lists the rows
    ASSERT_EQ(vc->customExportTV->rowCount(), 2);

    // The answer is set before the click because the alert is asked and answered while the click
    // is handled. The number is the button's place in the list, 0 for "Yes" and 1 for "No".
    dialogs->answerAlert(1);  // "No"
    QTest::mouseClick(vc->forgetdataB, Qt::LeftButton);
    // Stops the test here if no alert came, since the next lines read alerts[0].
    ASSERT_EQ(dialogs->alerts.size(), 1u);
    EXPECT_EQ(dialogs->alerts[0].message, QStringLiteral("Careful!"));
    EXPECT_EQ(dialogs->alerts[0].informativeText,
              QStringLiteral("You are about to delete all data. Are you sure?"));
    EXPECT_EQ(dialogs->alerts[0].buttons, (QStringList{QStringLiteral("Yes"), QStringLiteral("No")}));
    EXPECT_EQ(vc->session().athletesdata.size(), 2u);
    EXPECT_EQ(vc->session().customExport.size(), 2u);

    dialogs->answerAlert(0);  // "Yes"
    QTest::mouseClick(vc->forgetdataB, Qt::LeftButton);
    EXPECT_TRUE(vc->session().athletesdata.empty());
    EXPECT_TRUE(vc->session().customExport.empty());
    EXPECT_EQ(vc->splitsTV->rowCount(), 0);
    EXPECT_EQ(vc->customExportTV->rowCount(), 0);
    // Deleting counts as an unsaved change.
    EXPECT_EQ(vc->savefileB->text(), QStringLiteral("Not saved"));
}

TEST_F(SplitTakerActions, QuickHelpIsBuiltOnceAndToggled) {
    // The view is not made with the window but by the first click on the help button.
    EXPECT_EQ(vc->helpView, nullptr);
    QTest::mouseClick(vc->helpB, Qt::LeftButton);
    // Kept to show further down that the second opening reuses the same widget.
    QWidget* help = vc->helpView;
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->isVisible());
    // Both arrays go by the same index, which is also the number at the end of the label names,
    // helpKeyL0 to helpKeyL6.
    const char* keys[] = {"i", "ctrl + i", "a", "s", "d", "ctrl + s", "ctrl + e"};
    const char* texts[] = {"Import video",   "Import split file",   "Slow motion backwards",
                           "Split function", "Slow motion forward", "Save data",
                           "Export data"};
    // Starts below 0 so that a first label at y = 0 passes the strict comparison too.
    int lastY = -1;
    for (int i = 0; i < 7; ++i) {
        auto* key = help->findChild<QLabel*>(QStringLiteral("helpKeyL%1").arg(i));
        auto* text = help->findChild<QLabel*>(QStringLiteral("helpTextL%1").arg(i));
        // findChild gives null for a name that does not exist, and both labels are used right
        // after.
        ASSERT_TRUE(key && text) << i;
        EXPECT_EQ(key->text(), QStringLiteral("Keyboard + ") + QLatin1String(keys[i]) + QStringLiteral(":"));
        EXPECT_EQ(text->text(), QLatin1String(texts[i]));
        EXPECT_GT(key->y(), lastY);  // top to bottom in table order
        EXPECT_GT(text->x(), key->x() + key->width());
        lastY = key->y();
    }
    EXPECT_EQ(help->findChild<QLabel*>(QStringLiteral("helpTitleL"))->text(), QStringLiteral("Quick help"));

    // Closing only hides the view. Deleting it would leave the pointer compared below without an
    // object.
    QTest::mouseClick(help->findChild<QPushButton*>(QStringLiteral("helpCloseB")), Qt::LeftButton);
    EXPECT_TRUE(help->isHidden());
    QTest::mouseClick(vc->helpB, Qt::LeftButton);
    EXPECT_EQ(vc->helpView, help);
    EXPECT_TRUE(help->isVisible());
    QTest::mouseClick(vc->helpB, Qt::LeftButton);
    EXPECT_TRUE(help->isHidden());
}

// The help lies whole in the window, also in one framed on a 1280 x 800 screen and in one as
// low as the window's least height.
TEST_F(SplitTakerActions, QuickHelpLiesWholeInTheWindow) {
    for (const int height : {940, 764, vc->minimumHeight()}) {
        vc->resize(1272, height);
        // Lets the resize take effect before the help is opened and its place is measured.
        QApplication::processEvents();
        QTest::mouseClick(vc->helpB, Qt::LeftButton);
        ASSERT_TRUE(vc->helpView && vc->helpView->isVisible()) << height;
        // The geometry is compared with the window's own rect, which starts at 0, 0, so this
        // relies on the help being a direct child of the window.
        EXPECT_TRUE(vc->rect().contains(vc->helpView->geometry()))
            << "help at " << vc->helpView->y() << " + " << vc->helpView->height() << " in " << vc->height();
        // The button toggles, so the help must be closed again for the next height to begin with
        // an opening click.
        QTest::mouseClick(vc->helpB, Qt::LeftButton);
        ASSERT_TRUE(vc->helpView->isHidden());
    }
}

TEST_F(SplitTakerActions, APressPaintsTheLabelOfTheSectionUnderThePointer) {
    // Reads the colour from the palette, so the label must be painted through its palette and not
    // by a style sheet.
    auto window = [this](int i) { return vc->sectionlabels[i]->palette().color(QPalette::Window); };
    // The hover events are sent by hand, so the test does not depend on where the real pointer is.
    QEvent enter(QEvent::HoverEnter);
    QApplication::sendEvent(vc->sectiontitleBs[2], &enter);
    // The click goes to the window and not to the title button; which label is painted follows
    // from the hover event before it.
    QTest::mouseClick(vc.get(), Qt::LeftButton);
    for (int i = 0; i < 7; ++i) EXPECT_EQ(window(i), i == 2 ? QColor(255, 149, 0) : QColor(Qt::white)) << i;
    QEvent leave(QEvent::HoverLeave);
    QApplication::sendEvent(vc->sectiontitleBs[2], &leave);
    // The label is repainted by a press, so a second click is needed after the pointer has left.
    QTest::mouseClick(vc.get(), Qt::LeftButton);
    for (int i = 0; i < 7; ++i) EXPECT_EQ(window(i), QColor(Qt::white)) << i;
}

TEST_F(SplitTakerActions, GateButtonsShowAndHideTogether) {
    // With no gate buttons the loops below would pass without checking anything.
    ASSERT_FALSE(vc->gatesBs.empty());
    QTest::mouseClick(vc->gatesshowB, Qt::LeftButton);
    for (auto* b : vc->gatesBs) EXPECT_TRUE(b->isHidden());
    QTest::mouseClick(vc->gatesshowB, Qt::LeftButton);
    for (auto* b : vc->gatesBs) EXPECT_FALSE(b->isHidden());
}

TEST_F(SplitTakerActions, AthleteBoxRedOnlyWhenEmpty) {
    const struct {
        const char* text;
        const char* style;
    } cases[] = {{"", "background: red;"}, {" ", "background: white;"}, {"Anna", "background: white;"}};
    // A single blank counts as filled in: only the empty text turns the box red.
    for (const auto& c : cases) {
        vc->athleteCB->setCurrentText(QLatin1String(c.text));
        // Setting the text in code does not send editingFinished, which Qt emits on Return or loss
        // of focus, so the test sends it.
        emit vc->athleteCB->lineEdit()->editingFinished();
        EXPECT_EQ(vc->athleteCB->styleSheet(), QLatin1String(c.style)) << '"' << c.text << '"';
    }
}

TEST_F(SplitTakerActions, StrategyAddMovesToTheTitleAndLocksThePopUp) {
    vc->strategyPUB->setCurrentIndex(0);
    // Qt sends activated only for a choice by the user, not for setCurrentIndex, so each choice
    // here takes both calls.
    emit vc->strategyPUB->activated(0);  // "-"
    EXPECT_TRUE(vc->strategyPUB->isEnabled());
    vc->strategyPUB->setCurrentIndex(1);
    emit vc->strategyPUB->activated(1);  // "Add..."
    EXPECT_FALSE(vc->strategyPUB->isEnabled());
}

TEST_F(SplitTakerActions, ExportChecksListTheTickedRows) {
    storeRuns({test::storedRun("Anna"), test::storedRun("Bea"), test::storedRun("Cleo")});
    QTest::keyClick(vc.get(), Qt::Key_E, Qt::ControlModifier);
    test::LogCapture log;
    // Row 2 is ticked before row 1 to tell the order of ticking from the order of the rows.
    qobject_cast<QCheckBox*>(vc->customExportTV->cellWidget(2, 0))->setChecked(true);
    qobject_cast<QCheckBox*>(vc->customExportTV->cellWidget(1, 0))->setChecked(true);
    // Each tick logs the whole list in row order: first "Cleo yes" alone, then "Bea yes" and "Cleo
    // yes".
    EXPECT_EQ(log.lines(), (std::vector<std::string>{"Cleo yes", "Bea yes", "Cleo yes"}));
    // The tick also reaches the session's row, which is what an export goes by.
    EXPECT_TRUE(vc->session().customExport[1].checked);
}

// "Export selected runs" with no run ticked writes an empty analysis file for sharing: the offer
// says it is a temporary copy gone with the window, and no session list takes it, while the same
// file saved where the coach keeps sessions is listed.
TEST_F(SplitTakerActions, TheSharedExportIsSaidToBeATemporaryCopyAndIsNoSession) {
    storeRuns({test::storedRun("Anna"), test::storedRun("Bea")});
    QTest::keyClick(vc.get(), Qt::Key_E, Qt::ControlModifier);
    // Button 2 closes the offer without choosing one of the two before it.
    dialogs->answerAlert(2);  // "OK"
    QTest::mouseClick(vc->findChild<QPushButton*>(QStringLiteral("airdropCustomExportB")), Qt::LeftButton);
    ASSERT_EQ(dialogs->alerts.size(), 1u);
    const AlertRequest& offer = dialogs->alerts[0];
    EXPECT_EQ(offer.message, QStringLiteral("Exported!"));
    // The text is the path, a blank line and then the notice, so the part before the first blank
    // line is the path.
    const QString path = offer.informativeText.section(QStringLiteral("\n\n"), 0, 0);
    EXPECT_EQ(
        offer.informativeText.section(QStringLiteral("\n\n"), 1),
        QStringLiteral("This is a temporary copy for sharing: it is removed when this window closes. Copy "
                       "it elsewhere to keep it."));
    const auto shared = readAnalysisFile(path.toStdString());
    // Must hold before the athletes are read: an export without runs is still a file that reads.
    ASSERT_TRUE(shared) << path.toStdString();
    EXPECT_TRUE(shared->athletes.empty()) << "no run was ticked";

    // Saves are read into the index in the order they were made: once a later save of the same
    // file kept where sessions are is listed, the copy's turn has passed.
    const std::filesystem::path kept = dir() / std::filesystem::path(path.toStdString()).filename();
    // The copy keeps its file name, so only the folder can make the difference between the two
    // files.
    std::filesystem::copy_file(path.toStdString(), kept);
    noteSessionSaved(kept);
    // The index is filled some time after the save is noted, so the test has to wait for the first
    // entry.
    ASSERT_TRUE(waitFor([&] { return !state->sessionIndex.empty(); }));
    ASSERT_EQ(state->sessionIndex.size(), 1u) << "a copy for sharing is no session";
    EXPECT_EQ(localPathOf(state->sessionIndex[0]->fileurl), kept);

    // Destroys the window, which removes the shared file; path is a string of its own and can
    // still be used afterwards.
    vc.reset();
    EXPECT_FALSE(QFile::exists(path)) << "gone with the window, as the offer said";
}

}  // namespace
