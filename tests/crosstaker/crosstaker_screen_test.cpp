// The kayak-cross screen offscreen: its set-up, the category and event choices, the gate row
// and its upstream editing, marking a run by keys on a numbered clip, adding runs to the list.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QTableView>
#include <QTest>
#include <QToolButton>
#include <QToolTip>

#include "core/values.h"
#include "crosstaker/cross_lists.h"
#include "crosstaker/cross_stepper.h"
#include "crosstaker/time_trial_marking.h"
#include "crosstaker_fixture.h"
#include "kit/playback/pp_player_view.h"
#include "records/coding/equality.h"
#include "support/log_capture.h"

using namespace gt;

namespace {

// Drives the screen through the widgets a coach uses (pop-ups, steppers, gate buttons, keys, text
// fields) and checks the outcome in the widgets, the run being timed and the list of added runs.
// Marks go point by point into curCrossTTAthlete while curSection says which point the next S
// press takes; Add run then turns them into a row of the list. Tests that mark need a clip opened
// first, and since the clip is numbered, frameShown() tells which picture a mark fell on. The
// steps inside a test build on each other, so their order matters.
class CrossTakerScreen : public gt::test::CrossTakerFixture {};

// The row for 8 gates with the roll after gate 6. The position in this list is also the value
// curSection takes: S is 0, the roll 7, gate 7 is 8 and F is 10.
const std::vector<std::string> defaultTitles = {"S", "1", "2", "3", "4", "5", "6", "Roll", "7", "8", "F"};
// The columns that belong to the default row: a stretch between neighbouring points, the roll as a
// stretch of its own, then Roll-7 from the roll's end, with the name first and the total last.
// Tests that change the row or the event come back to this list to prove that the columns were
// rebuilt.
const std::vector<std::string> defaultHeaders = {"Name", "S-1",  "1-2",    "2-3", "3-4", "4-5",
                                                 "5-6",  "Roll", "Roll-7", "7-8", "8-F", "Total"};

// Reads the entries in list order, so a comparison with it covers order, count and duplicates at
// once; a box without entries gives an empty list.
QStringList items(const QComboBox* box) {
    QStringList out;
    for (int i = 0; i < box->count(); ++i) out << box->itemText(i);
    return out;
}

TEST_F(CrossTakerScreen, SetUpShowsTheTimeTrialPanelWithTheDefaultRow) {
    EXPECT_EQ(items(vc->catPUB), (QStringList{"MX1", "WX1"}));
    EXPECT_EQ(vc->catPUB->currentText(), QStringLiteral("MX1"));
    EXPECT_EQ(items(vc->eventPUB), (QStringList{"Time Trials", "Elimination phase"}));
    EXPECT_EQ(vc->eventPUB->currentIndex(), 0);
    EXPECT_TRUE(vc->ath1CB->isVisible());
    // isHidden() asks whether the box itself was hidden, whatever its parents show, while
    // isVisible() also needs every parent to be shown. The two are therefore not plain opposites,
    // and the checks pick the one that proves more.
    for (QComboBox* box : {vc->ath2CB, vc->ath3CB, vc->ath4CB})
        EXPECT_TRUE(box->isHidden()) << box->objectName().toStdString();
    EXPECT_EQ(vc->gatesS->value(), 8);
    EXPECT_EQ(vc->rollAfterS->value(), 6);
    EXPECT_EQ(vc->gatesL->text(), QStringLiteral("8"));
    EXPECT_EQ(vc->rollAfterL->text(), QStringLiteral("6"));
    EXPECT_EQ(gateTitles(), defaultTitles);
    EXPECT_EQ(headers(), defaultHeaders);
    EXPECT_EQ(vc->splitsTV->horizontalHeader()->sectionSize(0), 100);
    EXPECT_EQ(vc->splitsTV->horizontalHeader()->sectionSize(1), 40);
    // Section 11 is Total, the last of the twelve default headers; adding a column to the default
    // row moves this index.
    EXPECT_EQ(vc->splitsTV->horizontalHeader()->sectionSize(11), 50);

    // The gate row's frames, and its colours.
    for (std::size_t i = 0; i < vc->gatesBs.size(); ++i)
        EXPECT_EQ(vc->gatesBs[i]->geometry(), QRect(450 + 45 * int(i), 30, 40, 22)) << i;
    // Green lettering marks a gate that is not upstream; the editing test below sees it turn red.
    EXPECT_EQ(gate("3")->palette().color(QPalette::ButtonText), QColor(0, 200, 0));
    EXPECT_EQ(gate("S")->palette().color(QPalette::Button), QColor(255, 45, 85)) << "the start is current";
    EXPECT_NE(gate("1")->palette().color(QPalette::Button), QColor(255, 45, 85));

    // The panels: time trials beside the event pop-up, elimination in its place, hidden.
    EXPECT_TRUE(vc->ttview->isVisible());
    EXPECT_TRUE(vc->eliPhaseV->isHidden());
    EXPECT_EQ(vc->ttview->x(), vc->eventPUB->x() + vc->eventPUB->width());
    EXPECT_EQ(vc->eliPhaseV->x(), vc->ttview->x());
    EXPECT_TRUE(vc->ttUpOrRollV->isHidden());

    // Four gate-order rows under their label, 30 apart.
    ASSERT_EQ(vc->eliGenOrderCBs.size(), 4u);
    // The rows are measured from the label's lower edge, so moving the label moves the expected
    // frames too: the boxes start at below, below + 30, below + 60 and below + 90.
    const int below = vc->eliGenOrderL->y() + vc->eliGenOrderL->height();
    for (int k = 0; k < 4; ++k) {
        QComboBox* box = vc->eliGenOrderCBs[std::size_t(k)];
        EXPECT_EQ(box->geometry(), QRect(30, below + 30 * k, vc->eliGeneralV->width() - 35, 30)) << k;
        EXPECT_EQ(box->lineEdit()->placeholderText(), QStringLiteral("Athlete %1").arg(k + 1));
    }

    EXPECT_EQ(items(vc->locationCB), crosstaker::crossVenues());
    // The record behind the screen has to start with the same roll gate as the stepper, or the
    // first rebuild would change the row by itself.
    EXPECT_EQ(vc->curCrossData->crossinfo.rollaftergate, 6);
    EXPECT_TRUE(runs().empty());
    EXPECT_TRUE(vc->curCrossRoundData && vc->curCrossRoundData->athletes.empty());
}

// Nothing is unsaved before the coach changes anything; the first change of each kind lights it.
TEST_F(CrossTakerScreen, SaveStatusStaysBlankUntilTheFirstChange) {
    // The lambdas hold this and not the screen, so each one acts on the screen that vc points to
    // when it is called, which is the one just opened in the loop.
    const std::vector<std::pair<const char*, std::function<void()>>> changes = {
        {"gate stepper", [this] { vc->gatesS->stepBy(1); }},
        {"roll stepper", [this] { vc->rollAfterS->stepBy(-1); }},
        {"gate button", [this] { click(gate("3")); }},
    };
    for (const auto& [what, change] : changes) {
        // A new screen for each change: once one change has lit the status, a second on the same
        // screen could not show that it lights it too.
        vc = openScreen();
        EXPECT_TRUE(vc->savefileB->text().isEmpty()) << what << ": " << vc->savefileB->text().toStdString();
        EXPECT_FALSE(vc->savefileB->isChecked()) << what;
        // An unset property gives an invalid colour, so this tells "no tint yet" apart from a tint
        // that happens to be black.
        EXPECT_FALSE(vc->savefilestatusB->property("tintColor").value<QColor>().isValid()) << what;
        // Hidden, not a blank button nobody can read.
        EXPECT_TRUE(vc->savefileB->isHidden()) << what;
        EXPECT_TRUE(vc->savefilestatusB->isHidden()) << what;
        change();
        // isChecked() and the text alone would pass on a button that stayed hidden, so the showing
        // is checked first.
        EXPECT_FALSE(vc->savefileB->isHidden()) << what;
        EXPECT_FALSE(vc->savefilestatusB->isHidden()) << what;
        EXPECT_EQ(vc->savefileB->text(), QStringLiteral("Not saved")) << what;
        EXPECT_TRUE(vc->savefileB->isChecked()) << what;
        EXPECT_EQ(vc->savefilestatusB->property("tintColor").value<QColor>(), QColor(255, 149, 0)) << what;
    }
}

TEST_F(CrossTakerScreen, CategoryFillsTheFourAthleteBoxesInRankingOrder) {
    const QStringList men = {"Adam Mora", "Dan Vik"};  // by the first category only
    const QStringList women = {"Zoe Rider", "Bea Kral"};
    for (QComboBox* box : vc->athletesCBs) EXPECT_EQ(items(box), men);
    // Typed text that is in neither category's list, so the later check for empty text proves that
    // the change of category clears what was typed as well as the list.
    vc->ath1CB->setEditText(QStringLiteral("typed"));
    vc->catPUB->setCurrentIndex(1);
    // setCurrentIndex() does not emit activated(), which Qt keeps for a choice made by the user.
    // The tests emit it themselves after setting the index; the index must be set first so that a
    // handler reading the box sees the new choice.
    emit vc->catPUB->activated(1);
    ASSERT_EQ(vc->athletesCBs.size(), 4u);
    for (QComboBox* box : vc->athletesCBs) {
        EXPECT_EQ(items(box), women) << box->objectName().toStdString();
        EXPECT_TRUE(box->currentText().isEmpty());
    }
    EXPECT_EQ(vc->savefileB->text(), QStringLiteral("Not saved"));
}

TEST_F(CrossTakerScreen, EliminationEventEmptiesTheColumnsAndTimeTrialsRebuildThem) {
    // Typed before the box is shown in the elimination event; the end of the test sets it again
    // and checks that hiding the box leaves the text alone.
    vc->ath2CB->setEditText(QStringLiteral("Second"));
    vc->eventPUB->setCurrentIndex(1);
    emit vc->eventPUB->activated(1);
    for (QComboBox* box : vc->athletesCBs) EXPECT_TRUE(box->isVisible());
    EXPECT_TRUE(vc->ttview->isHidden());
    EXPECT_TRUE(vc->eliPhaseV->isVisible());
    // Checked on the model and not the view: the columns are gone, not merely hidden.
    EXPECT_EQ(vc->timeTrialModel()->columnCount(), 0);

    // The heat's gate order: the athlete boxes' names, in box order.
    vc->ath1CB->setEditText(QStringLiteral("Ana"));
    // An empty box in the middle of the heat: the gate order is expected to close the gap and list
    // Ana and Eva, with no blank entry between them.
    vc->ath2CB->setEditText(QString());
    vc->ath3CB->setEditText(QStringLiteral("Eva"));
    // setEditText() does not emit editingFinished(), so the end of typing is signalled by hand.
    // One box's signal is enough to refill all four gate-order boxes from the names in every
    // athlete box.
    emit vc->ath3CB->lineEdit()->editingFinished();
    for (QComboBox* box : vc->eliGenOrderCBs) EXPECT_EQ(items(box), (QStringList{"Ana", "Eva"}));
    // Its pages.
    vc->eliDataPUB->setCurrentIndex(1);
    emit vc->eliDataPUB->activated(1);
    EXPECT_TRUE(vc->eliGeneralV->isHidden());
    EXPECT_TRUE(vc->eliActionsV->isVisible());
    vc->eliDataPUB->setCurrentIndex(0);
    emit vc->eliDataPUB->activated(0);
    EXPECT_TRUE(vc->eliGeneralV->isVisible());

    vc->ath2CB->setEditText(QStringLiteral("Second"));
    vc->eventPUB->setCurrentIndex(0);
    emit vc->eventPUB->activated(0);
    EXPECT_EQ(headers(), defaultHeaders);
    for (QComboBox* box : {vc->ath2CB, vc->ath3CB, vc->ath4CB}) EXPECT_TRUE(box->isHidden());
    EXPECT_EQ(vc->ath2CB->currentText(), QStringLiteral("Second")) << "hidden, not cleared";
    EXPECT_TRUE(vc->eliPhaseV->isHidden());
}

// The heats are not timed: while the elimination event is shown the list has no columns, and
// a line over it says where the timed runs are, so the coach does not take them for lost; the
// key line offers no marking key there.
TEST_F(CrossTakerScreen, EliminationEventSaysWhereTheTimedRunsAre) {
    vc->ath1CB->setEditText(QStringLiteral("Ana Lopez"));
    vc->timeTF->setText(QStringLiteral("58.37"));
    vc->posTF->setText(QStringLiteral("1"));
    click(vc->saveB);
    ASSERT_EQ(runs().size(), 1u);
    // The first visible label over the list, or null when there is none. The visibility test
    // matters because a label that was only hidden is still a child of the viewport and would be
    // found again.
    auto hint = [this]() -> QLabel* {
        for (QLabel* l : vc->splitsTV->viewport()->findChildren<QLabel*>())
            if (l->isVisible()) return l;
        return nullptr;
    };
    EXPECT_EQ(hint(), nullptr) << "the runs show themselves";
    // The way back to the elimination event is included so that the line is seen to go and to
    // return, not just to appear once.
    for (const int event : {1, 0, 1}) {
        vc->eventPUB->setCurrentIndex(event);
        emit vc->eventPUB->activated(event);
        QApplication::processEvents();
        SCOPED_TRACE(vc->eventPUB->currentText().toStdString());
        const QString keys = vc->findChild<QLabel*>(QStringLiteral("keysHelpL"))->text();
        // One check for both events: the key line must offer marking in time trials and must not
        // offer it in the heats.
        EXPECT_EQ(keys.contains(QStringLiteral("S mark the next point")), event == 0) << keys.toStdString();
        if (event == 0) {
            EXPECT_EQ(hint(), nullptr);
            EXPECT_EQ(vc->timeTrialModel()->rowCount(), 1);
            continue;
        }
        // ASSERT and not EXPECT, since the next line reads through the pointer.
        ASSERT_NE(hint(), nullptr);
        EXPECT_EQ(hint()->text(),
                  QStringLiteral("Heats are not timed: the 1 timed run shows under \"Time Trials\"."));
        EXPECT_FALSE(vc->splitsTV->verticalScrollBar()->isVisible()) << "no rows to scroll";
    }
    // Switching events three times has neither dropped nor doubled the run; only its display
    // changed.
    EXPECT_EQ(runs().size(), 1u);
}

// A heat under start-list names: each gate-order box keeps its frame and the whole name as its
// text; a name too long for the box shows cut at its tail with an ellipsis and whole in the
// tooltip, whole while typed in, and whole in the pop-up list.
// A start list's thirty-character names read whole in the boxes; a longer one is cut at its tail.
TEST_F(CrossTakerScreen, GateOrderBoxesShowLongNamesWholeOrCutWithTheWholeInTheTooltipAndTheList) {
    // One name that must be cut and three that must fit, two of them exactly thirty characters
    // long. The cut name stands first because the tooltip, focus and pop-up checks below all work
    // on box 0.
    const struct {
        const char* name;
        bool fits;
    } heat[] = {{"Jiří Prskavec-Hořejšová Kühnle von Lindenberg-Štěpánková", false},
                {"Ana Lopez", true},
                {"Benjamin Savšek-Zupančič Oblak", true},
                {"Łukasz Połaczyk-Grzegorczykowa", true}};
    vc->eventPUB->setCurrentIndex(1);
    emit vc->eventPUB->activated(1);
    // The names hold letters outside Latin-1, so they go through fromUtf8(); fromLatin1() would
    // garble them and change their width.
    for (int k = 0; k < 4; ++k) vc->athletesCBs[std::size_t(k)]->setEditText(QString::fromUtf8(heat[k].name));
    emit vc->ath4CB->lineEdit()->editingFinished();
    ASSERT_EQ(vc->eliGenOrderCBs.size(), 4u);
    // Box k takes name k, so every box shows a different name and heat[k] is the expected text in
    // the loop below.
    for (int k = 0; k < 4; ++k) vc->eliGenOrderCBs[std::size_t(k)]->setCurrentIndex(k);
    QApplication::processEvents();

    for (int k = 0; k < 4; ++k) {
        QComboBox* box = vc->eliGenOrderCBs[std::size_t(k)];
        const QString whole = QString::fromUtf8(heat[k].name);
        SCOPED_TRACE(whole.toStdString());
        EXPECT_EQ(box->size(), QSize(vc->eliGeneralV->width() - 35, 30));
        EXPECT_EQ(box->currentText(), whole) << "the name itself stays whole";
        // What the line edit paints is read from its shownText property, apart from currentText(),
        // which must stay the whole name because it is the value the rest of the screen reads.
        const QString shown = box->lineEdit()->property("shownText").toString();
        if (heat[k].fits) {
            EXPECT_EQ(shown, whole);
            EXPECT_TRUE(box->toolTip().isEmpty()) << box->toolTip().toStdString();
        } else {
            EXPECT_EQ(box->toolTip().toStdString(), whole.toStdString());
            ASSERT_TRUE(shown.endsWith(QChar(0x2026))) << shown.toStdString();
            // With the ellipsis taken off, what is left must be the beginning of the name: the cut
            // is at the tail, not in the middle.
            EXPECT_TRUE(whole.startsWith(shown.chopped(1))) << shown.toStdString();
            // A cut that is still wider than the field would be clipped when painted, and the
            // ellipsis itself would be lost.
            EXPECT_LE(box->fontMetrics().horizontalAdvance(shown), box->lineEdit()->width());
        }
    }

    // The pointer over the box's text brings the whole name up.
    QComboBox* first = vc->eliGenOrderCBs[0];
    const QPoint over = first->lineEdit()->rect().center();
    // The event a resting pointer would cause is sent directly, so the check does not depend on a
    // real pointer or on the tooltip delay. It goes to the line edit, the child that lies under
    // the pointer, and not to the box around it.
    QHelpEvent help(QEvent::ToolTip, over, first->lineEdit()->mapToGlobal(over));
    QApplication::sendEvent(first->lineEdit(), &help);
    EXPECT_TRUE(QToolTip::isVisible());
    EXPECT_EQ(QToolTip::text().toStdString(), heat[0].name);
    // The tooltip is shared by the whole application and would otherwise stay up during the
    // following steps.
    QToolTip::hideText();

    // Chosen from the list, the keyboard left in the box: cut as before. Typed in, whole; left,
    // cut again.
    first->lineEdit()->setFocus();
    QApplication::processEvents();
    ASSERT_TRUE(first->lineEdit()->hasFocus());
    // Going to entry 1 and back makes the index really change; setting 0 while it is already 0
    // would signal no change.
    first->setCurrentIndex(1);
    first->setCurrentIndex(0);
    emit first->activated(0);
    EXPECT_TRUE(first->lineEdit()->property("shownText").toString().endsWith(QChar(0x2026)));
    // End moves the cursor without altering the text, so the field counts as being typed in while
    // the name stays comparable with heat[0].
    QTest::keyClick(first->lineEdit(), Qt::Key_End);
    EXPECT_EQ(first->lineEdit()->property("shownText").toString(), QString::fromUtf8(heat[0].name));
    // Moving the focus elsewhere is what ends the typing; the pending events are then handled
    // before the cut text is read.
    vc->setFocus();
    QApplication::processEvents();
    EXPECT_TRUE(first->lineEdit()->property("shownText").toString().endsWith(QChar(0x2026)));

    // The pop-up list is wide enough for every name of the heat.
    first->showPopup();
    QApplication::processEvents();
    const QWidget* list = first->view()->viewport();
    // The list is held to the widest entry, with 8 pixels to spare, and not to the box's own
    // width, which the first name is known to exceed.
    for (int i = 0; i < first->count(); ++i)
        EXPECT_GE(list->width(), first->fontMetrics().horizontalAdvance(first->itemText(i)) + 8)
            << first->itemText(i).toStdString();
    first->hidePopup();
}

TEST_F(CrossTakerScreen, SteppersRebuildTheRowAndEditingTogglesUpstreamGates) {
    vc->gatesS->setValue(7);
    // The value goes 8, 7, 6: setValue() brings the stepper next to the wanted number and stepBy()
    // makes the last move as a press on it would. The same pair is used for the other changes of
    // the row here.
    vc->gatesS->stepBy(-1);
    vc->rollAfterS->stepBy(4);  // 10: beyond the gates
    EXPECT_EQ(gateTitles(), (std::vector<std::string>{"S", "1", "2", "3", "4", "5", "6", "7", "F"}));
    EXPECT_EQ(vc->gatesL->text(), QStringLiteral("6"));
    EXPECT_EQ(vc->rollAfterL->text(), QStringLiteral("10"));
    vc->gatesS->setValue(7);
    vc->gatesS->stepBy(1);
    vc->rollAfterS->setValue(7);
    vc->rollAfterS->stepBy(-1);
    // ASSERT, because everything after this finds its buttons by their title and counts on the
    // default positions.
    ASSERT_EQ(gateTitles(), defaultTitles);

    // A mark at 20/20, that is 1.00 s, for gate 1. It is there to be lost: changing an upstream
    // gate alters how many times a point holds, so the marks taken so far are reset.
    vc->curCrossTTAthlete->splittimes[1][0] = CMTime{20, 20, CMTime::Valid, 0};
    click(vc->editGatesForUpsB);
    EXPECT_EQ(vc->editGatesForUpsB->text(), QStringLiteral("Editing"));
    // Entering the editing mode does not move the current point.
    EXPECT_EQ(vc->curSection, 0);
    click(gate("3"));
    // The tag is the gate number times 100, plus 1 while the gate is upstream: 301 now, 300 after
    // the second click.
    EXPECT_EQ(gate("3")->property("tag").toLongLong(), 301);
    EXPECT_EQ(gate("3")->palette().color(QPalette::ButtonText), QColor(200, 0, 0));
    EXPECT_EQ(vc->upGates, (std::vector<std::int64_t>{3}));
    EXPECT_TRUE(crosstaker::isUnmarked(vc->curCrossTTAthlete->splittimes[1][0])) << "the marks were reset";
    // An upstream gate holds two times, its beginning and its end, which is also why marking it
    // takes two presses.
    EXPECT_EQ(vc->curCrossTTAthlete->splittimes[3].size(), 2u);
    click(gate("3"));
    EXPECT_EQ(gate("3")->property("tag").toLongLong(), 300);
    EXPECT_EQ(gate("3")->palette().color(QPalette::ButtonText), QColor(0, 200, 0));
    EXPECT_TRUE(vc->upGates.empty());

    click(gate("S"));
    // The start is accepted as entry 0 of upGates, and the row of titles is the same as before.
    EXPECT_EQ(vc->upGates, (std::vector<std::int64_t>{0}));
    EXPECT_EQ(gateTitles(), defaultTitles);
    click(gate("6"));
    click(gate("7"));
    ASSERT_EQ(vc->upGates, (std::vector<std::int64_t>{0, 6, 7}));
    click(gate("Roll"));
    // The roll follows gate 6, so the click takes 6 out of {0, 6, 7} and leaves the entries around
    // it in order.
    EXPECT_EQ(vc->upGates, (std::vector<std::int64_t>{0, 7})) << "the roll removes the gate before it";
    EXPECT_EQ(headers(), (std::vector<std::string>{"Name", "S-1", "1-2", "2-3", "3-4", "4-5", "5-6", "Roll",
                                                   "Roll-7", "7-8", "Up 8", "8-F", "Total"}));
    click(vc->editGatesForUpsB);
    EXPECT_EQ(vc->editGatesForUpsB->text(), QStringLiteral("Edit"));

    // Without editing a click only makes the button current.
    click(gate("7"));
    // The value is the button's position and not the gate number: S is 0, gates 1 to 6 are 1 to 6,
    // the roll is 7, so gate 7 is at 8.
    EXPECT_EQ(vc->curSection, 8);
    EXPECT_EQ(vc->ttgateL->text(), QStringLiteral("Upstream 7"));
    EXPECT_TRUE(vc->ttUpOrRollV->isVisible());
    EXPECT_EQ(gate("7")->palette().color(QPalette::Button), QColor(255, 45, 85));
    click(gate("Roll"));
    EXPECT_EQ(vc->ttgateL->text(), QStringLiteral("Roll"));
    click(gate("4"));
    EXPECT_EQ(vc->ttgateL->text(), QStringLiteral("4"));
    EXPECT_TRUE(vc->ttUpOrRollV->isHidden());
    // The clicks made since editing ended have changed only the current point; the upstream gates
    // are as they were left.
    EXPECT_EQ(vc->upGates, (std::vector<std::int64_t>{0, 7}));

    // Fewer gates than the current point: the next press is the start.
    vc->gatesS->setValue(9);
    vc->gatesS->stepBy(1);
    // Ten gates, S, the roll and F make 13 buttons, so F is at index 12.
    ASSERT_EQ(vc->gatesBs.size(), 13u);
    click(gate("F"));
    ASSERT_EQ(vc->curSection, 12);
    vc->gatesS->setValue(7);
    vc->gatesS->stepBy(-1);
    EXPECT_EQ(vc->gatesBs.size(), 9u);
    // Six gates give 9 buttons, with 8 as the highest index. The old value 12 would point past the
    // end of the row, so the current point goes back to the start.
    EXPECT_EQ(vc->curSection, 0);
    EXPECT_EQ(gate("S")->palette().color(QPalette::Button), QColor(255, 45, 85));
}

TEST_F(CrossTakerScreen, RunMarkedByKeysGivesEachSectionTheDifferenceOfItsFrames) {
    ASSERT_TRUE(gt::test::ffmpegAvailable());
    ASSERT_FALSE(openClip().empty());
    ASSERT_TRUE(vc->player() && vc->player()->hasItem());
    // Started before the first key press, since the messages looked for below are logged during
    // the marking.
    gt::test::LogCapture capture;
    // Frames to mark the twelve points at: S, 1 to 6, roll in and out, 7, 8, F.
    const std::vector<int> frames = {2, 9, 15, 22, 26, 33, 40, 44, 49, 55, 61, 70};
    int at = 0;
    std::vector<int> marked;
    for (std::size_t i = 0; i < frames.size(); ++i) {
        // step() moves relative to the frame shown, so the distance from the last one is passed:
        // 2, then 7, then 6 and so on.
        step(frames[i] - at);
        at = frames[i];
        // Read off the picture before the press, to prove after the loop that every mark was made
        // on the intended frame; a wrong time would otherwise leave open whether the step or the
        // mark was at fault.
        marked.push_back(frameShown());
        press(Qt::Key_S);
        if (i == 0) {
            EXPECT_EQ(vc->accuTimeL->text(), QStringLiteral("0.00"));
        }
        if (i == 1) {
            // One frame of this clip lasts 0.05 s, so the running time after gate 1 is (9 - 2) *
            // 0.05 = 0.35.
            EXPECT_EQ(vc->accuTimeL->text(), twoDecimalString((frames[1] - frames[0]) * 0.05));
        }
        if (i == 7) {
            EXPECT_EQ(vc->ttgateL->text(), QStringLiteral("Roll"));
            // The roll takes two of the twelve marks but has one button, so the eighth press
            // leaves curSection at 7 and the ninth moves it on.
            EXPECT_EQ(vc->curSection, 7) << "the roll stays current until its end";
        }
    }
    EXPECT_EQ(marked, frames);
    EXPECT_TRUE(capture.contains("LAST!"));
    EXPECT_TRUE(capture.contains("ROLL"));
    // After F the current point wraps round to the start, ready for the next run.
    EXPECT_EQ(vc->curSection, 0);
    EXPECT_EQ(gate("S")->palette().color(QPalette::Button), QColor(255, 45, 85));
    // From the first mark to the last: (70 - 2) * 0.05 = 3.40.
    EXPECT_EQ(vc->accuTimeL->text(), twoDecimalString((frames.back() - frames.front()) * 0.05));

    vc->ath1CB->setEditText(QStringLiteral("Ana Ruiz"));
    vc->timeTF->setText(QStringLiteral("61.5"));
    vc->posTF->setText(QStringLiteral("1"));
    click(vc->saveB);
    ASSERT_EQ(runs().size(), 1u);
    // The indices are places in frames, not button positions: 7 is the roll's start and 8 its end,
    // so from gate 7 on they are one higher than curSection.
    const auto diff = [&](int a, int b) {
        return twoDecimalString((frames[std::size_t(b)] - frames[std::size_t(a)]) * 0.05);
    };
    EXPECT_EQ(cell(0, "idName"), QStringLiteral("Ana Ruiz"));
    EXPECT_EQ(cell(0, "idS1"), diff(0, 1));
    EXPECT_EQ(cell(0, "idS6"), diff(5, 6));
    EXPECT_EQ(cell(0, "idS7"), diff(6, 7)) << "gate 6 to the roll's start";
    EXPECT_EQ(cell(0, "idRoll"), diff(7, 8));
    EXPECT_EQ(cell(0, "idS8"), diff(8, 9)) << "the roll's end to gate 7";
    EXPECT_EQ(cell(0, "idS9"), diff(9, 10));
    // The total is the time typed into the field, not the 3.40 that the marks add up to.
    EXPECT_EQ(cell(0, "idTotal"), QStringLiteral("61.50"));
    EXPECT_EQ(runs()[0].pos, 1);
    EXPECT_TRUE(vc->ath1CB->currentText().isEmpty());

    // The next start resets the run being timed; the row in the list keeps its marks.
    step(2);
    press(Qt::Key_S);
    EXPECT_EQ(vc->curSection, 1);
    // The row must hold its own copy of the times: the start just marked cleared those of the run
    // being timed.
    EXPECT_EQ(cell(0, "idS1"), diff(0, 1));
    press(Qt::Key_S, Qt::ShiftModifier);
    EXPECT_EQ(vc->curSection, 1) << "Shift+S is no mark";
    // A stretch whose end is not marked yet shows a negative cell.
    click(vc->saveB);
    ASSERT_EQ(runs().size(), 2u);
    // The athlete box was emptied by the first Add run, and the second run takes over the last
    // name used.
    EXPECT_EQ(runs()[1].athlete, "Ana Ruiz");
    EXPECT_TRUE(cell(1, "idS1").startsWith(QLatin1Char('-'))) << cell(1, "idS1").toStdString();
}

TEST_F(CrossTakerScreen, UpstreamGateOnTheScreenOpensARecordAndKeepsTheButton) {
    ASSERT_FALSE(openClip().empty());
    click(vc->editGatesForUpsB);
    // Gates can be made upstream only between the two clicks on the edit button; after the second
    // one, clicks merely select again.
    click(gate("2"));
    click(vc->editGatesForUpsB);
    int presses = 0;
    while (true) {
        step(2);
        press(Qt::Key_S);
        ++presses;
        // The third press is the first of two at gate 2. It opens the upstream record with one
        // time in it, and the button stays current until the fourth press closes it.
        if (presses == 3) {
            EXPECT_EQ(vc->curSection, 2);
            EXPECT_EQ(vc->ttgateL->text(), QStringLiteral("Upstream 2"));
            ASSERT_EQ(vc->curCrossTTAthlete->upstreams.size(), 1u);
            EXPECT_EQ(vc->curCrossTTAthlete->upstreams[0].cmtimes.size(), 1u);
        }
        // The run is over when the current point is back at the start. The limit of 20 keeps the
        // test from hanging if that never happens.
        if (vc->curSection == 0 || presses > 20) break;
    }
    // Twelve points in the default row and one more for the end of the upstream gate.
    EXPECT_EQ(presses, 13);
    click(vc->saveB);
    // Two frames lie between the presses, 2 * 0.05 = 0.10.
    EXPECT_EQ(cell(0, "idUp2"), QStringLiteral("0.10"));
}

TEST_F(CrossTakerScreen, StepKeysMoveOneFrameAndMarkingNeedsTimeTrialsAndAVideo) {
    // No video: the keys do nothing.
    press(Qt::Key_S);
    press(Qt::Key_D);
    EXPECT_EQ(vc->curSection, 0);
    EXPECT_TRUE(crosstaker::isUnmarked(vc->curCrossTTAthlete->splittimes[0][0]));

    ASSERT_FALSE(openClip().empty());
    EXPECT_EQ(frameShown(), 0);
    press(Qt::Key_D);
    EXPECT_EQ(frameShown(), 1);
    // Ctrl and Shift do not change the size of the step on this clip: every D is one frame on and
    // every A one frame back.
    press(Qt::Key_D, Qt::ControlModifier);
    EXPECT_EQ(frameShown(), 2);
    press(Qt::Key_D, Qt::ShiftModifier);
    EXPECT_EQ(frameShown(), 3);
    press(Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(frameShown(), 2);
    press(Qt::Key_A);
    EXPECT_EQ(frameShown(), 1);

    // In full screen the keys still reach the screen, and Escape brings the video back.
    vc->crossPlayerV->toggleFullScreen();
    QApplication::processEvents();
    vc->crossPlayerV->activateWindow();
    vc->crossPlayerV->setFocus();
    // Sent while the video is the window on its own, so the key has to find its way from there to
    // the screen's handling.
    press(Qt::Key_D);
    EXPECT_EQ(frameShown(), 2);
    press(Qt::Key_S);
    EXPECT_EQ(vc->curSection, 1);
    QTest::keyClick(vc->crossPlayerV, Qt::Key_Escape);
    EXPECT_FALSE(vc->crossPlayerV->isShowingFullScreen());
    // Being out of full screen is not enough: the player must also be back inside its host, or the
    // screen would be left with a hole.
    EXPECT_EQ(vc->crossPlayerV->parentWidget()->objectName(), QStringLiteral("crossPlayerHostV"));
    // The S press in full screen took the start mark; going back to 0 lets the next checks tell a
    // press that marks from one that does not.
    vc->curSection = 0;

    vc->eventPUB->setCurrentIndex(1);
    emit vc->eventPUB->activated(1);
    press(Qt::Key_S);
    EXPECT_EQ(vc->curSection, 0);
    EXPECT_TRUE(crosstaker::isUnmarked(vc->curCrossTTAthlete->splittimes[1][0]));
    vc->eventPUB->setCurrentIndex(0);
    emit vc->eventPUB->activated(0);
    press(Qt::Key_S);
    // The same key marks again, so the refusal came from the event shown and not from the keys
    // having lost the screen.
    EXPECT_EQ(vc->curSection, 1);
}

// At 50 fps a step of 0.05 s is two and a half frames: D and A both move three, the frame
// nearest 0.05 s away, so a walk on and back ends where it began; the key line says so.
TEST_F(CrossTakerScreen, AtFiftyFramesASecondDAndAMoveTheSameFramesAndTheHelpSaysHowMany) {
    auto* help = vc->findChild<QLabel*>(QStringLiteral("keysHelpL"));
    ASSERT_NE(help, nullptr);
    // With no video there is no frame rate to count in, so the key line gives the step in seconds.
    EXPECT_TRUE(help->text().contains(QStringLiteral("A / D  \u2212 / + 0.05 s")))
        << help->text().toStdString();
    gt::test::VideoSpec spec;
    spec.name = "fifty.mov";
    spec.seconds = 2.0;
    spec.fps = 50;
    const auto clip = gt::test::makeVideo(dir(), spec);
    ASSERT_FALSE(clip.empty());
    vc->setFocus();
    dialogs->answerOpenPanel({QString::fromStdString(clip.string())});
    press(Qt::Key_I);
    ASSERT_EQ(frameShown(), 0);
    EXPECT_TRUE(help->text().contains(QStringLiteral("A / D  \u2212 / + 3 frames (0.06 s)")))
        << help->text().toStdString();
    // Single steps first, then long walks where a small difference would add up: 20 times D is 60
    // frames, and 20 times A must end on 0 again. If D moved three and A two, the walk back would
    // stop at 20. Two seconds at 50 fps are 100 frames, so 60 is well within the clip.
    const struct {
        int key, times, frame;
    } walks[] = {{Qt::Key_D, 1, 3},   {Qt::Key_D, 1, 6},   {Qt::Key_A, 1, 3}, {Qt::Key_A, 1, 0},
                 {Qt::Key_D, 20, 60}, {Qt::Key_A, 10, 30}, {Qt::Key_A, 10, 0}};
    for (const auto& walk : walks) {
        for (int i = 0; i < walk.times; ++i) press(walk.key);
        EXPECT_EQ(frameShown(), walk.frame) << (walk.key == Qt::Key_D ? "D x" : "A x") << walk.times;
    }
}

TEST_F(CrossTakerScreen, AVideoThatDoesNotOpenIsToldAndTheShownOneStaysWithItsPlace) {
    const auto clip = openClip();
    ASSERT_FALSE(clip.empty());
    step(3);
    const int shown = frameShown();
    const QString broken = QString::fromStdString(file("broken.mov").string());
    // The file exists and has a video's extension, so it is the content that fails to open and not
    // the path.
    gt::test::writeFile(file("broken.mov"), "not a video");
    vc->openDroppedVideo(broken);
    settle();
    ASSERT_EQ(dialogs->alerts.size(), 1u);
    EXPECT_EQ(dialogs->alerts[0].message, QStringLiteral("Careful!"));
    EXPECT_TRUE(dialogs->alerts[0].informativeText.startsWith(
        QStringLiteral("The video \"broken.mov\" could not be opened: ")))
        << dialogs->alerts[0].informativeText.toStdString();
    // The path, the frame and the stored URL are checked one by one, because a failed opening
    // could replace any of them and leave the others.
    EXPECT_EQ(vc->player()->path(), QString::fromStdString(clip.string()));
    EXPECT_EQ(frameShown(), shown);
    EXPECT_EQ(vc->videoURL, QString::fromStdString(clip.string()));
}

TEST_F(CrossTakerScreen, TypingANameIntoAFieldNeverMarksOrSteps) {
    ASSERT_FALSE(openClip().empty());
    step(3);
    const std::size_t panels = dialogs->openPanels.size();
    struct Field {
        QWidget* widget;
        std::function<QString()> text;
    };
    const std::vector<Field> fields = {
        {vc->ath1CB, [&] { return vc->ath1CB->currentText(); }},
        {vc->locationCB, [&] { return vc->locationCB->currentText(); }},
        {vc->timeTF, [&] { return vc->timeTF->text(); }},
        {vc->posTF, [&] { return vc->posTF->text(); }},
    };
    for (const Field& f : fields) {
        SCOPED_TRACE(f.widget->objectName().toStdString());
        f.widget->setFocus(Qt::OtherFocusReason);
        // An editable combo box hands the focus to its line edit, so the focused widget may be a
        // child of the field and not the field itself.
        ASSERT_TRUE(focused() == f.widget || f.widget->isAncestorOf(focused()));
        QTest::keyClicks(focused(), QStringLiteral("Sasa Dadi is"));
        settle();
        EXPECT_EQ(f.text(), QStringLiteral("Sasa Dadi is"));
        EXPECT_EQ(frameShown(), 3);
        EXPECT_EQ(vc->curSection, 0);
        EXPECT_EQ(dialogs->openPanels.size(), panels);
    }
    // Ctrl+S still saves from a field.
    dialogs->cancelSavePanel();
    press(Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(dialogs->savePanels.size(), 1u);
    // A click on the video ends the typing: the keys are the screen's again.
    QTest::mouseClick(vc->crossTakerDragImageView, Qt::LeftButton);
    EXPECT_EQ(focused(), static_cast<QWidget*>(vc->crossPlayerV));
    press(Qt::Key_S);
    EXPECT_EQ(vc->curSection, 1);
}

TEST_F(CrossTakerScreen, AddingRunsTakesTypedValuesOnlyWhenTheyAreNumbers) {
    // Each case types into the fields as a coach does (keys, on top of whatever the fields show)
    // and presses Add run; a refused case stores nothing and keeps the fields for correcting.
    struct Case {
        const char* name;
        const char* athlete;
        const char* time;
        const char* pos;
        bool added;
        // Kept apart from the typed athlete because an empty box takes the name of the run before:
        // the last case types nothing and is stored as Iva.
        std::string wantAthlete;
        double wantTime;
        std::int64_t wantPos;
        const char* total;
    } cases[] = {
        {"first run", "Ana", "61.3", "1", true, "Ana", 61.3, 1, "61.30"},
        {"the next athlete types into cleared fields", "Eva", "58.9", "2", true, "Eva", 58.9, 2, "58.90"},
        {"comma is no time", "Iva", "12,5", "3", false, "", 0, 0, ""},
        {"blanks are no time", "Iva", " 13", "3", false, "", 0, 0, ""},
        {"a word is no position", "Iva", "13", "4a", false, "", 0, 0, ""},
        {"a lone sign is no position", "Iva", "13", "-", false, "", 0, 0, ""},
        {"infinity is no time", "Iva", "inf", "3", false, "", 0, 0, ""},
        {"signed position, exponent", "Iva", "1e2", "+3", true, "Iva", 100.0, 3, "100.00"},
        {"no time typed: not timed, no total", "", "", "", true, "Iva", 0, 0, ""},
    };
    // The number of runs stored so far, raised by accepted cases only. A refused case is compared
    // with it unchanged.
    std::size_t n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::size_t messages = dialogs->alerts.size();
        vc->ath1CB->setEditText(QString::fromLatin1(c.athlete));
        // Cleared here so that what a refused case left in the fields does not run into the next
        // case's typing.
        vc->timeTF->clear();
        vc->posTF->clear();
        // Typed into the focused field, as the screen's own keys never act while a field is typed in.
        vc->timeTF->setFocus(Qt::OtherFocusReason);
        QTest::keyClicks(vc->timeTF, QString::fromLatin1(c.time));
        vc->posTF->setFocus(Qt::OtherFocusReason);
        QTest::keyClicks(vc->posTF, QString::fromLatin1(c.pos));
        // The field itself takes any text, even "4a", so a refusal below comes from Add run and
        // not from keys the field swallowed.
        ASSERT_EQ(vc->posTF->text(), QString::fromLatin1(c.pos));
        click(vc->saveB);
        if (!c.added) {
            ASSERT_EQ(runs().size(), n);
            ASSERT_EQ(dialogs->alerts.size(), messages + 1);
            EXPECT_EQ(dialogs->alerts.back().message, QStringLiteral("The run was not added"));
            // A refusal leaves the text as typed, with "12,5" still there to be corrected; an
            // accepted run empties the fields.
            EXPECT_EQ(vc->timeTF->text(), QString::fromLatin1(c.time));
            continue;
        }
        EXPECT_EQ(dialogs->alerts.size(), messages);
        ASSERT_EQ(runs().size(), ++n);
        EXPECT_EQ(runs().back().athlete, c.wantAthlete);
        EXPECT_DOUBLE_EQ(runs().back().time, c.wantTime);
        EXPECT_EQ(runs().back().pos, c.wantPos);
        EXPECT_EQ(cell(int(n) - 1, "idTotal").toStdString(), c.total);
        EXPECT_EQ(vc->savefileB->text(), QStringLiteral("Not saved"));
        EXPECT_TRUE(vc->timeTF->text().isEmpty());
        EXPECT_TRUE(vc->posTF->text().isEmpty());
    }
    // The first two rows keep their own values after the later runs.
    EXPECT_DOUBLE_EQ(runs()[0].time, 61.3);
    EXPECT_EQ(runs()[1].pos, 2);
    // Added twice without new marks: two equal rows.
    click(vc->saveB);
    // This run is not counted in n, so n is the index of the new last row and n - 1 that of the
    // one before.
    EXPECT_TRUE(sameRecord(runs()[n - 1], runs()[n]));
    // No video was opened in this test, so there is no name to store with the run.
    EXPECT_TRUE(runs()[n].videoname.empty());
}

TEST_F(CrossTakerScreen, MarkBeforeThePreviousPointIsRefusedWithAMessage) {
    ASSERT_FALSE(openClip().empty());
    step(10);
    press(Qt::Key_S);  // start at 0.50
    step(20);
    press(Qt::Key_S);  // gate 1 at 1.50
    ASSERT_EQ(vc->curSection, 2);
    step(-16);  // back to 0.70, before gate 1
    const std::size_t messages = dialogs->alerts.size();
    press(Qt::Key_S);
    // The point stays the next one to be marked, so the coach can move forward and press S again
    // without selecting it anew.
    EXPECT_EQ(vc->curSection, 2) << "the mark was not taken";
    ASSERT_EQ(dialogs->alerts.size(), messages + 1);
    // The message names the time of the refused mark: frame 10 + 20 - 16 = 14, at 0.05 s each.
    EXPECT_TRUE(dialogs->alerts.back().informativeText.contains(QStringLiteral("0.70")))
        << dialogs->alerts.back().informativeText.toStdString();
    EXPECT_TRUE(crosstaker::isUnmarked(vc->curCrossTTAthlete->splittimes[2][0]));
    step(20);  // forward to 1.70
    press(Qt::Key_S);
    EXPECT_EQ(vc->curSection, 3);
    click(vc->saveB);
    EXPECT_EQ(cell(0, "idS1"), QStringLiteral("1.00"));
    // From gate 1 at 1.50 to the accepted mark at 1.70; had the refused one at 0.70 been kept,
    // this would be -0.80.
    EXPECT_EQ(cell(0, "idS2"), QStringLiteral("0.20")) << "no negative section";
    // The start may be marked anywhere: it begins a new run.
    step(-30);
    vc->curSection = 0;
    press(Qt::Key_S);
    // Frame 4, at 0.20, lies before every mark of the last run and is still taken, since the order
    // is checked against earlier points of the same run and the start has none.
    EXPECT_EQ(vc->curSection, 1);
    EXPECT_EQ(dialogs->alerts.size(), messages + 1);
}

}  // namespace
