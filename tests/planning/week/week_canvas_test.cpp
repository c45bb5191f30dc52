// The week canvas offscreen: dragging and Ctrl-dropping sessions, the double click into the
// editor and back, the three views, the week buttons, the picture export and the keys.
#include <QComboBox>
#include <QDateTimeEdit>
#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableView>
#include <QTest>
#include <QWheelEvent>

#include "planning/week/addtestVC.h"
#include "planning/week/copymicroVC.h"
#include "planning/week/week_canvas_views.h"

#include "app/helpers/segmented_control.h"
#include "planning/ui/planning_views.h"
#include "support/log_capture.h"
#include "week_screens_fixture.h"

namespace gt {
namespace {

using test::plannedSession;

// Gives an empty list both for a box without texts and for a widget that is not a SessionBox, null
// included. An isEmpty check therefore does not tell these apart; the checks with contains do.
QStringList labelTexts(QWidget* box) {
    auto* painted = dynamic_cast<planning_ui::SessionBox*>(box);
    return painted ? painted->texts() : QStringList{};
}

// Slots are named by two digits, the day from 1 to 7 and then the row from 1 to 6. trainingsVs and
// dayPosition count them day by day from 0, as (day - 1) * 6 + (row - 1): 11 is 0, 33 is 14 and 76
// is 41, the last of the 42. The shown week starts on Monday 23 March 2026.
class WeekCanvas : public test::WeekScreens {};

TEST_F(WeekCanvas, DragMovesAndCtrlDropCopiesWithTheSeasonTotals) {
    week().sessions.push_back(plannedSession(monday, 7, 0, "Gates"));
    openCanvas();
    ASSERT_EQ(canvas->trainingsVs.size(), 42u);
    EXPECT_TRUE(labelTexts(canvas->trainingsVs[0]).contains("Gates"));

    // Picked up: a red ghost follows the pointer without snapping.
    mouse(QEvent::MouseMove, slotCentre(11));
    mouse(QEvent::MouseButtonPress, slotCentre(11));
    ASSERT_TRUE(canvas->dragging);
    ASSERT_TRUE(canvas->shadowExample);
    // The start position is kept so that the move can be checked as a difference: 13 right and 7
    // down for the pointer must be exactly that for the ghost.
    const QPoint start = canvas->shadowExample->pos();
    mouse(QEvent::MouseMove, slotCentre(11) + QPoint(13, 7));
    EXPECT_EQ(canvas->shadowExample->pos(), start + QPoint(13, 7));
    mouse(QEvent::MouseMove, slotCentre(33));
    mouse(QEvent::MouseButtonRelease, slotCentre(33));
    EXPECT_FALSE(canvas->dragging);
    EXPECT_FALSE(canvas->shadowExample);

    ASSERT_EQ(week().sessions.size(), 1u);
    const sessioninmicro_v5& moved = week().sessions[0];
    // Slot 33 is Wednesday's third row: 2 * 6 + 2 = 14. The drop rewrites the date and the time
    // from the slot, so the session starts at 13:00 and does not keep its 7:00.
    EXPECT_EQ(moved.dayPosition, 14);
    EXPECT_EQ(moved.dateinInts, (std::vector<std::int64_t>{2026, 3, 25}));
    EXPECT_EQ(moved.trainingtimeInt, (std::vector<std::int64_t>{13, 0}));
    EXPECT_TRUE(labelTexts(canvas->trainingsVs[14]).contains("Gates"));
    EXPECT_TRUE(labelTexts(canvas->trainingsVs[14]).contains("13:00"));
    EXPECT_TRUE(labelTexts(canvas->trainingsVs[0]).isEmpty());

    // Ctrl alone copies; the week's counters follow at once (the season screen shows them).
    drag(33, 34, Qt::ControlModifier);
    ASSERT_EQ(week().sessions.size(), 2u);
    // The original stays in front at its slot and the copy is appended behind it, with the time of
    // its own slot, 16:00.
    EXPECT_EQ(week().sessions[0].dayPosition, 14);
    EXPECT_EQ(week().sessions[1].dayPosition, 15);
    EXPECT_EQ(week().sessions[1].trainingtimeInt, (std::vector<std::int64_t>{16, 0}));
    // Gates was put straight into the list without touching the counters and is counted all the
    // same, so the totals follow the stored sessions and not just what the canvas added.
    EXPECT_EQ(week().total, (std::vector<std::int64_t>{2, 2, 0, 0}));
    EXPECT_EQ(week().totalq[0], 2);

    // Ctrl with Shift moves; a release outside every slot changes nothing.
    drag(34, 44, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(week().sessions.size(), 2u);
    // Still two sessions, so this was a move: 3 * 6 + 3 = 21.
    EXPECT_EQ(week().sessions[1].dayPosition, 21);
    // A copy of the list, not a reference; otherwise the comparison after the drop would check the
    // sessions against themselves.
    const auto before = week().sessions;
    mouse(QEvent::MouseMove, slotCentre(44));
    mouse(QEvent::MouseButtonPress, slotCentre(44));
    // This point lies in no slot, so the release has no target and the session must keep both its
    // slot and its time.
    mouse(QEvent::MouseMove, QPoint(10, 10));
    mouse(QEvent::MouseButtonRelease, QPoint(10, 10));
    EXPECT_EQ(week().sessions[1].dayPosition, 21);
    EXPECT_EQ(week().sessions[1].trainingtime, before[1].trainingtime);
}

TEST_F(WeekCanvas, DoubleClickOpensTheEditorAndItsSaveShowsInTheGrid) {
    openCanvas();
    doubleClick(76);  // Sunday, bottom slot
    auto editors = windows<newsessionVC>();
    ASSERT_EQ(editors.size(), 1u);
    newsessionVC* editor = editors[0];
    // selectedT is the session's position in the week's list, and -1 stands for a slot that has
    // none yet. The editor then works on a prepared session that already carries the slot's date
    // and time, but the week does not contain it until it is saved.
    EXPECT_EQ(editor->selectedT, -1);
    EXPECT_FALSE(editor->exists);
    ASSERT_TRUE(editor->currentSession);
    EXPECT_EQ(editor->currentSession->dayPosition, 41);
    EXPECT_EQ(editor->currentSession->dateinInts, (std::vector<std::int64_t>{2026, 3, 29}));
    EXPECT_EQ(editor->timeDP->time(), QTime(22, 0));
    EXPECT_FALSE(editor->emptyB->isEnabled()) << "nothing stored yet to empty";
    EXPECT_TRUE(editor->favsB->isEnabled()) << "the favourites window is there";

    editor->titleTF->setText(QStringLiteral("Evening loops"));
    editor->saveB->click();
    // One save has to reach three places: the week's list, its counters and the tile on the
    // canvas, which is redrawn without a further step.
    ASSERT_EQ(week().sessions.size(), 1u);
    EXPECT_EQ(week().sessions[0].titleanddes[0], "Evening loops");
    EXPECT_EQ(week().sessions[0].dayPosition, 41);
    EXPECT_EQ(week().sessions[0].trainingtimeInt, (std::vector<std::int64_t>{22, 0}));
    EXPECT_EQ(week().total[0], 1);
    EXPECT_TRUE(labelTexts(canvas->trainingsVs[41]).contains("Evening loops"));
    // The closing of the editor is finished by the event loop, so events are processed before
    // looking for editor windows.
    QApplication::processEvents();
    EXPECT_TRUE(windows<newsessionVC>().empty()) << "the editor closes after a save";

    // Opened again, it edits the stored session in place.
    doubleClick(76);
    editors = windows<newsessionVC>();
    ASSERT_EQ(editors.size(), 1u);
    editor = editors[0];
    // The same slot now finds its stored session, at position 0 of the list. A save from here must
    // change that entry and not add another.
    EXPECT_EQ(editor->selectedT, 0);
    EXPECT_TRUE(editor->exists);
    EXPECT_EQ(editor->titleTF->text(), "Evening loops");
    EXPECT_TRUE(editor->emptyB->isEnabled());
    editor->emptyB->click();
    EXPECT_TRUE(week().sessions.empty());
    EXPECT_EQ(week().total[0], 0) << "the removal updates the counters";
    EXPECT_TRUE(labelTexts(canvas->trainingsVs[41]).isEmpty());
}

TEST_F(WeekCanvas, ViewsFollowTheWeek) {
    week().sessions.push_back(plannedSession(monday, 7, 0, "Gates"));
    sessioninmicro_v5 dry = plannedSession(monday.addDays(2), 16, 15, "Gym", -1);
    // Three values of the dry session that are checked below in the day parts. A row's first cell
    // is its button, so a value sits one column further right than its index: data[19] shows in
    // column 20 and data[28] in column 29.
    dry.data[19] = 1, dry.data[28] = 1.5, dry.data[29] = 2;
    week().sessions.push_back(dry);
    week().sessions.push_back(plannedSession(monday.addDays(3), 10, 19, ""));  // untitled: not drawn
    openCanvas();

    // Day parts: rows of the slots, titles on the buttons, values in the cells, zeros empty.
    canvas->viewselectionSC->clickSegment(1);
    canvas->viewselectionSC->clickSegment(1);
    // One row per slot, in the order of dayPosition, whether or not the slot has a session.
    ASSERT_EQ(canvas->trainingsTFs.size(), 42u);
    EXPECT_EQ(canvas->dayTFs.size(), 7u);
    EXPECT_EQ(canvas->daynamesTFs.size(), 14u);
    EXPECT_EQ(canvas->titlesTFs.size(), 32u);
    EXPECT_EQ(canvas->dayTFs[6]->text(), "\n\n29");
    auto* row16 = qobject_cast<QPushButton*>(canvas->trainingsTFs[15][0]);
    ASSERT_TRUE(row16);
    EXPECT_EQ(row16->text(), "Gym");
    EXPECT_EQ(qobject_cast<QLabel*>(canvas->trainingsTFs[15][20])->text(), "1");    // FLX
    EXPECT_EQ(qobject_cast<QLabel*>(canvas->trainingsTFs[15][29])->text(), "1.5");  // V
    EXPECT_EQ(qobject_cast<QLabel*>(canvas->trainingsTFs[15][1])->text(), "");
    auto* dryGroup = child<QLabel>(canvas->submainV, "DRY SESSIONS");
    ASSERT_TRUE(dryGroup);
    // Widths and horizontal positions are scaled to the window, so the expected geometry has to go
    // through the canvas's own scale; fixed pixel numbers would hold for one window width.
    const planning::CanvasX sx = canvas->canvasX();  // the canvas as narrow as the window
    EXPECT_NEAR(dryGroup->width(), 554 * sx.scale, 1);
    EXPECT_EQ(canvas->trainingsTFs[0][0]->geometry(),
              planning::toQt({136, 1018, 190, 22}, planning::canvasHeight, sx).toRect());

    // A row button opens its slot's session, as the double click does.
    row16->click();
    auto editors = windows<newsessionVC>();
    ASSERT_EQ(editors.size(), 1u);
    // The position in the session list, not the row: Gym is in row 15 but was added second.
    EXPECT_EQ(editors[0]->selectedT, 1);
    EXPECT_TRUE(editors[0]->exists);
    EXPECT_EQ(editors[0]->environmentPUB->currentText(), "Dry Session");
    EXPECT_EQ(editors[0]->drytypesPUB->currentText(), "Flexibility");
    editors[0]->close();
    // An empty slot's button opens the editor on a new session for that slot, again marked by -1.
    qobject_cast<QPushButton*>(canvas->trainingsTFs[41][0])->click();
    editors = windows<newsessionVC>();
    ASSERT_EQ(editors.size(), 1u);
    EXPECT_EQ(editors[0]->selectedT, -1);
    EXPECT_EQ(editors[0]->currentSession->dayPosition, 41);
    editors[0]->close();

    // Time grid: a box per titled session at its hour, in its day's column.
    canvas->viewselectionSC->clickSegment(2);
    // Three sessions are stored and two boxes drawn, as the one without a title is left out.
    ASSERT_EQ(canvas->setup3Vs.size(), 2u);
    const QRectF hour7 =
        planning::toQt(planning::timeBoxFrame(62, 7), planning::canvasHeight, canvas->canvasX());
    EXPECT_EQ(canvas->setup3Vs[0]->pos(), hour7.topLeft().toPoint());
    EXPECT_NEAR(canvas->setup3Vs[0]->width(), hour7.width(), 0.5);
    EXPECT_EQ(canvas->setup3Vs[1]->width(), canvas->setup3Vs[0]->width()) << "every box as wide";
    // Day columns lie 178 apart before scaling. Wednesday is two columns past Monday, so its box
    // is 356 times the scale to the right of 62.
    EXPECT_NEAR(canvas->setup3Vs[1]->x(), 62 + 178 * 2 * canvas->canvasX().scale, 1);
    // The box carries its session's position in the list, which is 1 for Gym.
    EXPECT_EQ(canvas->setup3Vs[1]->property("vTag").toInt(), 1);

    // A box dragged shows the time of its top edge; nothing is stored, so once let go the box
    // is back at its session's own time rather than claiming one the session does not have.
    const QRect atStart = canvas->setup3Vs[0]->geometry();
    const QPoint inBox = atStart.center();
    mouse(QEvent::MouseMove, inBox);
    mouse(QEvent::MouseButtonPress, inBox);
    ASSERT_TRUE(canvas->dragging);
    mouse(QEvent::MouseMove, inBox + QPoint(0, 460));  // 460 points lower: 14:00
    EXPECT_TRUE(labelTexts(canvas->setup3Vs[0]).contains("14:00"));
    mouse(QEvent::MouseButtonRelease, inBox + QPoint(0, 460));
    // The drag changed the box's text but not the session; the stored time is still what the grid
    // and the editor read.
    EXPECT_EQ(week().sessions[0].trainingtimeInt, (std::vector<std::int64_t>{7, 0}));
    EXPECT_EQ(canvas->setup3Vs[0]->geometry(), atStart);
    EXPECT_TRUE(labelTexts(canvas->setup3Vs[0]).contains("7:00"));
    EXPECT_FALSE(labelTexts(canvas->setup3Vs[0]).contains("14:00"));

    // Back in the week grid, the week's data again.
    canvas->viewselectionSC->clickSegment(0);
    EXPECT_TRUE(labelTexts(canvas->trainingsVs[0]).contains("Gates"));
    // Slot 19 holds the untitled session, so it is stored but the week grid draws no text for it.
    EXPECT_TRUE(labelTexts(canvas->trainingsVs[19]).isEmpty());
}

// A box on the timeline gives each text a line of its own: the place, the title, the time and
// the description never share their pixels, and a text too long for its line is cut at its tail
// with the whole title and description in the box's tooltip. The week grid's tiles likewise.
TEST_F(WeekCanvas, BoxTextsKeepToTheirOwnLines) {
    // push_back stores a copy, so s keeps the full title and description for the tooltip checks
    // below.
    sessioninmicro_v5 s = plannedSession(monday.addDays(1), 9, 7, "Upstream gates and offset moves");
    s.trainingplace = "Tacen";
    s.titleanddes[1] =
        "Warm-up 15 min easy, 6 x gates 1-12 on the left bank, 4 x full runs with the split times "
        "called from the bank, 10 min cool down";
    week().sessions.push_back(s);
    week().sessions.push_back(plannedSession(monday.addDays(2), 10, 13, "Gates", 11));
    week().sessions.back().titleanddes[1] = "Short";
    openCanvas();

    struct Case {
        int segment;
        const char* view;
    };
    // Both views run through the same checks, so a change to the box's layout has to hold for the
    // timeline box and for the smaller tile.
    for (const Case& c : {Case{2, "timeline"}, Case{0, "week grid"}}) {
        SCOPED_TRACE(c.view);
        canvas->viewselectionSC->clickSegment(c.segment);
        // The list is taken after the click, since changing the view replaces the boxes.
        const std::vector<QWidget*>& views = c.segment == 2 ? canvas->setup3Vs : canvas->trainingsVs;
        // The two lists are ordered differently. Timeline boxes follow the session list, so this
        // session is 0; the grid's tiles follow the slots, so it is 7, Tuesday's second row.
        auto* box = dynamic_cast<planning_ui::SessionBox*>(views[c.segment == 2 ? 0 : 7]);
        ASSERT_TRUE(box);
        const auto drawn = box->drawnTexts();
        QStringList shown;
        for (const auto& d : drawn) shown << d.text;
        const QString joined = shown.join(QLatin1Char(' '));
        EXPECT_TRUE(joined.contains("Tacen")) << qPrintable(joined);
        EXPECT_TRUE(joined.contains("09:00") || joined.contains("9:00")) << qPrintable(joined);
        EXPECT_TRUE(joined.contains("Warm-up")) << "the description is drawn: " << qPrintable(joined);
        // The character is the ellipsis that marks a text cut at its tail.
        EXPECT_TRUE(joined.contains(QChar(0x2026))) << "the long description is cut: " << qPrintable(joined);
        for (std::size_t i = 0; i < drawn.size(); ++i) {
            if (drawn[i].text.isEmpty()) continue;
            // Three things keep a text on its own line: its frame lies inside the box, the text in
            // its font fits the frame with a point to spare for rounding, and its frame meets none
            // of the others.
            EXPECT_TRUE(QRectF(box->rect()).contains(drawn[i].frame)) << qPrintable(drawn[i].text);
            EXPECT_LE(QFontMetricsF(drawn[i].font).horizontalAdvance(drawn[i].text),
                      drawn[i].frame.width() + 1)
                << qPrintable(drawn[i].text);
            EXPECT_LE(QFontMetricsF(drawn[i].font).height(), drawn[i].frame.height() + 1)
                << qPrintable(drawn[i].text);
            // Starting at i + 1 compares each pair once and never a frame with itself.
            for (std::size_t j = i + 1; j < drawn.size(); ++j)
                EXPECT_FALSE(drawn[i].frame.intersects(drawn[j].frame))
                    << qPrintable(drawn[i].text) << " and " << qPrintable(drawn[j].text);
        }
        // The tooltip is compared with the stored texts, not with the drawn ones, which may end in
        // an ellipsis.
        EXPECT_TRUE(box->toolTip().contains(QString::fromStdString(s.titleanddes[0])))
            << qPrintable(box->toolTip());
        EXPECT_TRUE(box->toolTip().contains(QString::fromStdString(s.titleanddes[1])))
            << qPrintable(box->toolTip());

        // A short description is drawn whole and asks for no tooltip.
        auto* other = dynamic_cast<planning_ui::SessionBox*>(views[c.segment == 2 ? 1 : 13]);
        ASSERT_TRUE(other);
        QStringList otherShown;
        for (const auto& d : other->drawnTexts()) otherShown << d.text;
        EXPECT_TRUE(otherShown.contains("Short")) << qPrintable(otherShown.join(' '));
        // A tooltip appears where something was cut; here nothing was, so it has to stay empty.
        EXPECT_TRUE(other->toolTip().isEmpty()) << qPrintable(other->toolTip());
    }
}

// On the timeline a session's box starts at its hour's line, from the morning to the evening,
// and a box dragged shows the time of the line its top edge is at.
TEST_F(WeekCanvas, TimelineBoxesStartAtTheirHoursLine) {
    // The five sessions share Tuesday and slot 7 and differ in their hour. A box placed by its
    // slot instead of its time would put them all at the same height.
    const int hours[] = {7, 9, 12, 16, 20};
    for (int hour : hours) week().sessions.push_back(plannedSession(monday.addDays(1), hour, 7, "Gates"));
    openCanvas();
    canvas->viewselectionSC->clickSegment(2);
    ASSERT_EQ(canvas->setup3Vs.size(), std::size(hours));
    QWidget* tuesday = canvas->day3TrainingVs[1];
    // Direct children only, so that widgets nested inside a line do not shift the index.
    const auto lines = tuesday->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    ASSERT_EQ(lines.size(), 15);  // 21:00 at the column's foot up to 7:00 at its head
    const auto lineAt = [&](int hour) {
        // The lines run from the latest hour to the earliest: 21 is at index 0, 12 at index 9 and
        // 7 at index 14. Hours outside 7 to 21 have no line here.
        const QWidget* line = lines[21 - hour];
        // The middle of the line is mapped to the canvas, because the line's own position is
        // relative to its day column and the boxes are compared in canvas coordinates.
        return line->mapTo(canvas->submainV, QPointF(0, line->height() / 2.0)).y();
    };
    for (std::size_t i = 0; i < std::size(hours); ++i) {
        const QWidget* box = canvas->setup3Vs[i];
        EXPECT_NEAR(box->y(), lineAt(hours[i]), 1.5) << hours[i] << ":00";
        EXPECT_NEAR(box->x(), tuesday->x(), 1) << hours[i] << ":00";
    }

    // The 9 o'clock box dragged down by three hours' lines reads 12:00.
    const QPoint inBox = canvas->setup3Vs[1]->geometry().center();
    // The distance is measured between the drawn lines and not written as a number, so the check
    // follows the layout if the hours' spacing changes.
    const int down = qRound(lineAt(12) - lineAt(9));
    mouse(QEvent::MouseMove, inBox);
    mouse(QEvent::MouseButtonPress, inBox);
    mouse(QEvent::MouseMove, inBox + QPoint(0, down));
    EXPECT_TRUE(labelTexts(canvas->setup3Vs[1]).contains("12:00"))
        << qPrintable(labelTexts(canvas->setup3Vs[1]).join(' '));
    mouse(QEvent::MouseButtonRelease, inBox + QPoint(0, down));
}

TEST_F(WeekCanvas, WeekButtonsStopAtTheSeasonsEnds) {
    // The canvas takes its week from this value when it opens, so it has to be set before
    // openCanvas.
    state->planningSelectedMicro = 0;
    openCanvas();
    EXPECT_EQ(canvas->selectedmicroTF->text(), "1");
    canvas->previousB->click();
    // Weeks are counted from 0 while the field shows them from 1. At the first week the button
    // does nothing instead of going to -1.
    EXPECT_EQ(canvas->selectedMicro, 0);
    canvas->nextB->click();
    EXPECT_EQ(canvas->selectedMicro, 1);
    EXPECT_EQ(canvas->selectedmicroTF->text(), "2");
    canvas->viewselectionSC->clickSegment(1);
    // Jumps straight to the last of the 52 weeks; the field and the rows follow with the click
    // below, which redraws the week although it cannot go further.
    canvas->selectedMicro = 51;
    canvas->nextB->click();
    EXPECT_EQ(canvas->selectedMicro, 51);
    EXPECT_EQ(canvas->selectedmicroTF->text(), "52");
    EXPECT_EQ(canvas->trainingsTFs.size(), 42u) << "the day parts are drawn for the new week";
    // The last week begins 51 * 7 = 357 days after the season's first Monday, 5 January 2026,
    // which is 28 December.
    EXPECT_EQ(canvas->dayTFs[0]->text(), QStringLiteral("\n\n%1").arg(QDate(2026, 12, 28).day()));
}

TEST_F(WeekCanvas, AWeekGoneShowsAnEmptyCanvas) {
    week().sessions.push_back(plannedSession(monday, 7, 0, "Gates"));
    openCanvas();
    doubleClick(11);
    auto editors = windows<newsessionVC>();
    ASSERT_EQ(editors.size(), 1u);
    // The canvas and the editor stay open with positions that no longer lead to a week. Each step
    // from here on must look the week up again and find nothing, not use what it held before.
    state->curPlanning = planningdatac_v6{};  // another planning was opened meanwhile
    editors[0]->saveB->click();
    ASSERT_EQ(dialogs->alerts.size(), 1u);
    EXPECT_EQ(dialogs->alerts[0].message, "The session could not be saved.");
    editors[0]->close();
    canvas->nextB->click();
    // Goes through the views and ends in the week grid, so each one is drawn once without a week.
    for (int segment : {1, 2, 0}) canvas->viewselectionSC->clickSegment(segment);
    EXPECT_EQ(canvas->trainingsVs.size(), 42u);
    EXPECT_TRUE(labelTexts(canvas->trainingsVs[0]).isEmpty());
    // The slots are still there to be dragged from, but no session stands behind them.
    drag(11, 12);
    EXPECT_TRUE(canvas->setup3Vs.empty());
}

TEST_F(WeekCanvas, PictureAndItsPdf) {
    openCanvas();
    const QString png = qdir() + QStringLiteral("/Ana week 12.png");
    const QString pdf = qdir() + QStringLiteral("/Ana week 12.pdf");
    // Joins the alert's two texts, so a check need not know which of them names a file, and gives
    // an empty string if nothing was said yet.
    const auto lastSaid = [this] {
        return dialogs->alerts.empty() ? QString()
                                       : dialogs->alerts.back().message + QLatin1Char(' ') +
                                             dialogs->alerts.back().informativeText;
    };
    QList<QUrl> revealed;
    state->revealURL = [&](const QUrl& url) {
        revealed << url;
        return true;
    };
    // The answers are queued before the click, because the whole export, its dialogs included,
    // runs inside it.
    dialogs->answerSavePanel(png);
    // Alert answers are button positions: 1 is the second button, here Show file and further down
    // Replace.
    dialogs->answerAlert(1);  // Show file
    canvas->printtestB->click();
    QImage picture(png);
    EXPECT_EQ(picture.size(), canvas->submainV->size()) << "the canvas as it shows";
    // The full height of the canvas, including what is scrolled out of the window.
    EXPECT_EQ(picture.height(), 1124);
    const std::string written = test::readFile(pdf.toStdString());
    // rfind from position 0 tests for a prefix: the file has to begin with the PDF mark.
    EXPECT_EQ(written.rfind("%PDF-", 0), 0u);
    // The coach is told what was written, the PDF beside the picture included, and Show file
    // shows the picture.
    ASSERT_EQ(dialogs->alerts.size(), 1u);
    EXPECT_EQ(dialogs->alerts[0].message, QStringLiteral("Week picture and PDF written to \u2026/") +
                                              QString::fromStdString(dir().filename().string()));
    EXPECT_EQ(dialogs->alerts[0].buttons, (QStringList{"OK", "Show file"}));
    EXPECT_TRUE(lastSaid().contains(png)) << qPrintable(lastSaid());
    EXPECT_TRUE(lastSaid().contains(pdf)) << qPrintable(lastSaid());
    // One file is shown although two were written.
    ASSERT_EQ(revealed.size(), 1);
    EXPECT_EQ(revealed[0].toLocalFile(), png);

    // An existing PDF is asked about; "Cancel" keeps its bytes, and the coach is told so.
    test::writeFile(pdf.toStdString(), "the coach's own file");
    dialogs->answerSavePanel(png);
    canvas->printtestB->click();
    // Two more alerts, the question about the PDF and the report. No answer is queued for the
    // question, and it ends as a Cancel.
    ASSERT_EQ(dialogs->alerts.size(), 3u);
    EXPECT_EQ(dialogs->alerts[1].buttons, (QStringList{"Cancel", "Replace"}));
    // Cancel holds for the PDF alone; the picture is written all the same, as the report below
    // says.
    EXPECT_EQ(test::readFile(pdf.toStdString()), "the coach's own file");
    EXPECT_TRUE(dialogs->alerts[2].message.startsWith("Week picture written to")) << qPrintable(lastSaid());
    EXPECT_TRUE(lastSaid().contains("Ana week 12.pdf was kept")) << qPrintable(lastSaid());
    dialogs->answerSavePanel(png);
    dialogs->answerAlert(1);
    canvas->printtestB->click();
    EXPECT_EQ(test::readFile(pdf.toStdString()).rfind("%PDF-", 0), 0u);
    // Again a question and a report, but this time the PDF was replaced, so the report must not
    // claim that it was kept.
    ASSERT_EQ(dialogs->alerts.size(), 5u);
    EXPECT_FALSE(lastSaid().contains("kept")) << qPrintable(lastSaid());

    // A folder that is not there: the coach is told, nothing else happens.
    dialogs->answerSavePanel(qdir() + QStringLiteral("/gone/week"));
    canvas->printtestB->click();
    ASSERT_EQ(dialogs->alerts.size(), 6u);
    EXPECT_EQ(dialogs->alerts[5].message, "The week could not be saved as a picture.");
    // The chosen name was week without an extension, so both file names are built from it, and the
    // message names both.
    EXPECT_TRUE(dialogs->alerts[5].informativeText.contains("week.png"));
    EXPECT_TRUE(dialogs->alerts[5].informativeText.contains("week.pdf"));

    dialogs->cancelSavePanel();
    canvas->printtestB->click();
    // Cancelling the panel is no failure: the count stays at 6.
    EXPECT_EQ(dialogs->alerts.size(), 6u);
}

TEST_F(WeekCanvas, KeysWheelAndOpeners) {
    openCanvas();
    test::LogCapture log;
    week().sessions.push_back(plannedSession(monday, 7, 0, "Late"));
    // Keys go to the canvas widget, which needs the focus as it would have it in use.
    canvas->submainV->setFocus();
    QTest::keyClick(canvas->submainV, Qt::Key_I);
    EXPECT_TRUE(labelTexts(canvas->trainingsVs[0]).contains("Late")) << "I redraws the week";
    QTest::keyClick(canvas->submainV, Qt::Key_A);
    QTest::keyClick(canvas->submainV, Qt::Key_A, Qt::ControlModifier);
    // The two texts tell the plain key from the one with Ctrl. They differ in case, so the first
    // cannot satisfy the search for the second.
    EXPECT_TRUE(log.contains("nocom a"));
    EXPECT_TRUE(log.contains("Com a"));

    // An angle of -120 is one notch of a usual wheel, turned towards the user, which scrolls down.
    QWheelEvent wheel(QPointF(100, 100), canvas->mainSV->viewport()->mapToGlobal(QPointF(100, 100)), {},
                      QPoint(0, -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(canvas->mainSV->viewport(), &wheel);
    EXPECT_TRUE(log.contains("-120"));
    // The wheel is logged and must still be passed on; a handler that swallowed the event would
    // leave the bar at 0.
    EXPECT_GT(canvas->mainSV->verticalScrollBar()->value(), 0) << "the wheel scrolls the canvas";

    EXPECT_TRUE(canvas->exporttocalendarB->isEnabled()) << "the calendar export is there";
    canvas->addtestB->click();
    ASSERT_EQ(windows<addtestVC>().size(), 1u);
    // Both windows must open on the week that the canvas shows.
    EXPECT_EQ(windows<addtestVC>()[0]->selectedMicro, shownWeek);
    canvas->importweekB->click();
    ASSERT_EQ(windows<copymicroVC>().size(), 1u);
    EXPECT_EQ(windows<copymicroVC>()[0]->tocopyMicro, shownWeek);
}

TEST_F(WeekCanvas, TheSeasonScreenShowsTheWeeksNewCounts) {
    week().sessions.push_back(plannedSession(monday, 7, 0, "Gates"));
    // The session was put in by hand, so its counters are too: the season screen reads these and
    // does not count the sessions.
    week().total = {1, 1, 0, 0};
    planningVC season;
    season.show();
    QApplication::processEvents();
    // The canvas reaches the season screen through this pointer. The window is a local of the
    // test, so the pointer is cleared again at the end, before the window goes.
    state->screens.curPlanningVC = &season;
    auto* middle = child<QTableView>(&season, "middleTV");
    ASSERT_TRUE(middle);
    // The column is looked up by its identifier, so columns added before it do not break the test.
    // The -1 stays if the identifier is not found, and the check after the loop then ends the
    // test.
    int column = -1;
    for (int c = 0; c < middle->model()->columnCount(); ++c)
        if (middle->model()->headerData(c, Qt::Horizontal, planning_ui::columnIdentifierRole).toString() ==
            "idenM12")
            column = c;
    ASSERT_GE(column, 0);
    // Reads the model anew at each call, so the second check sees what the drag changed.
    auto sessionsShown = [&] { return middle->model()->index(0, column).data().toString(); };
    EXPECT_EQ(sessionsShown(), "1");
    openCanvas();
    drag(11, 12, Qt::ControlModifier);
    // The copy raises the count from 1 to 2 with no refresh by the test, so the canvas itself has
    // to tell the season screen.
    EXPECT_EQ(sessionsShown(), "2");
    state->screens.curPlanningVC = nullptr;
}

}  // namespace
}  // namespace gt
