// The week planner's logic: canvas frames, the drop, the blank record, kind looks, the load
// chart's window, the session form both ways, totals and order, gym workouts and the week copy.
// Runs under TZ=Europe/Berlin, so weeks around the end of March cross the change to summer time.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <tuple>

#include "planning/week/canvas_geometry.h"
#include "planning/week/gym.h"
#include "planning/week/session_form.h"
#include "planning/week/week_chart.h"
#include "planning/week/week_copy.h"
#include "planning/week/week_sessions.h"
#include "planning/week/week_totals.h"
#include "planning_fixture.h"
#include "support/log_capture.h"

namespace gt::planning {
namespace {

// The start time is stored before setSessionDateLists runs, because the date and time lists are
// read off it. Hour and position are independent here: a test may put a 7:00 session into position
// 3. The 42 zeros give tests room to set any flag they use by index without growing the list.
sessioninmicro_v5 sessionAt(const QDate& day, int hour, int minute, int position,
                            const std::string& title = "Run") {
    sessioninmicro_v5 s{};
    s.trainingtime = secondsSince2001(QDateTime(day, QTime(hour, minute)));
    setSessionDateLists(s);
    s.trainingtimezones = "Europe/Berlin";
    s.titleanddes = {title, "", ""};
    s.data.assign(42, 0.0);
    s.dayPosition = position;
    return s;
}

// Reads the stored instant back as local wall-clock time, so expectations can be written as dates
// and hours and stay right on both sides of the change to summer time.
QDateTime startOf(const sessioninmicro_v5& s) {
    return localDateTime(s.trainingtime);
}

// ---- Geometry, in canvas points with y up (toQt flips once: y_qt = 1124 - y - h) ---------

TEST(CanvasGeometryYUp, SlotsTagsAndPositions) {
    // A position counts six slots a day from 0, a tag is day and slot from 1 written as two
    // digits. Position 13 = 2 * 6 + 1 is day 3, slot 2, so tag 32; the last, 41 = 6 * 6 + 5, is
    // tag 76.
    EXPECT_EQ(tagOfPosition(13), 32);  // Wednesday's second slot
    EXPECT_EQ(positionOfTag(32), 13);
    EXPECT_EQ(positionOfTag(76), 41);
    // Slot digits run 1 to 6 and day digits 1 to 7. 10, 17 and 77 have a slot digit outside that
    // range, 80 fails on both, and 0 and -11 must not be turned into a position by plain division.
    for (int bad : {10, 17, 80, 0, -11, 77}) EXPECT_FALSE(positionOfTag(bad)) << bad;
    // Columns are 181 apart (176 wide and a gap of 5) and rows 125 apart (120 high and a gap of
    // 5): 45 + 2 * 181 = 407, and 880 - 125 = 755. Flipped, the upper edge is 1124 - 755 - 120 =
    // 249.
    EXPECT_EQ(slotFrame(2, 1), (Frame{407, 755, 176, 120}));
    EXPECT_EQ(toQt(slotFrame(2, 1)), QRectF(407, 249, 176, 120));
    EXPECT_EQ(slotFrame(0, 0).top(), 1000);
    EXPECT_EQ(slotFrame(0, 5), (Frame{45, 255, 176, 120}));
    EXPECT_EQ(slotTagAt({50, 950}), 11);
    // Sunday's column starts at 45 + 6 * 181 = 1131 and the sixth row spans 255 to 375, so this
    // point lies just inside the last slot.
    EXPECT_EQ(slotTagAt({1140, 260}), 76);
    // Monday's column ends at 221 and Tuesday's starts at 226. A point in the gap names no slot,
    // so a caller has to handle the empty result.
    EXPECT_FALSE(slotTagAt({223, 950}));  // between Monday and Tuesday
    EXPECT_FALSE(slotTagAt({50, 1010}));  // above the slots
    EXPECT_EQ(canvasPoint(QPointF(10, 1124)), QPointF(10, 0));
}

TEST(CanvasGeometryYUp, TimeGridBoxesAndTheDraggedTime) {
    // A box is 70 high and hangs from its hour: 7:00 is at 1090, so its lower edge is 1020. The
    // scale is 920 / 14, about 65.71 points an hour, which puts 21:00 at 170 and 20:00 at about
    // 235.71, 70 above the 165.71 expected below.
    EXPECT_EQ(timeBoxFrame(62, 7).y, 1020);
    EXPECT_EQ(timeBoxFrame(62, 7).top(), 1090);
    EXPECT_NEAR(timeBoxFrame(62, 20).y, 165.71, 0.01);
    EXPECT_EQ(timeBoxFrame(62, 21).y, 100);
    EXPECT_GE(timeBoxFrame(62, 22).y, 0) << "the last slot's 22:00 on the canvas";
    // Lines, labels and boxes on one scale: each box's top on its hour's line, each label
    // centred on its line.
    const Frame column = timeGridColumnFrame(0);
    for (int hour = 7; hour <= 21; ++hour) {
        const Frame line = hourLineFrame(21 - hour);
        EXPECT_NEAR(column.y + line.y + line.h / 2, timeBoxFrame(62, hour).top(), 1e-9) << hour;
    }
    // There is a label at every third hour from 8:00, so label j belongs to hour 8 + 3 * j: 8, 11,
    // 14, 17 and 20.
    for (int j = 0; j <= 4; ++j) {
        const Frame line = hourLineFrame(21 - (8 + 3 * j));
        EXPECT_NEAR(hourLabelFrame(j).y + hourLabelFrame(j).h / 2, column.y + line.y + line.h / 2, 1e-9) << j;
    }
    EXPECT_EQ(timeGridColumnFrame(6), (Frame{1130, 100, 175, 990}));
    EXPECT_EQ(hourLabelText(0), "8:00");
    EXPECT_EQ(hourLabelText(4), "20:00");
    // The input is the dragged box's top edge, since that edge marks the start time. For 630 this
    // gives (1090 - 630) / (920 / 14) = 7 hours after 7:00, so 14:00; for 1550 it gives 7 hours
    // before, so 0:00.
    struct Case {
        double top;
        const char* text;
    } drags[] = {
        {1090, "7:00"},
        {170, "21:00"},
        {630, "14:00"},
        {630.4, "14:00"},  // a pixel's rounding off the line still reads the line's time
        {1090 - hourPoints / 4, "7:15"},
        {1550, "0:00"},  // above the 7 o'clock line: earlier hours
    };
    // c.text is a char pointer, but dragTimeText's result is compared with it by content, not by
    // address.
    for (const Case& c : drags) EXPECT_EQ(dragTimeText(c.top), c.text) << c.top;
}

TEST(CanvasGeometryYUp, DayPartsTable) {
    // Monday's morning label is the anchor of the whole table: rows, header cells, bands and lines
    // are all placed relative to it, so a shift of this frame moves them together.
    const Frame anchor = morningLabelFrame(0);
    EXPECT_EQ(anchor, (Frame{56, 974, 80, 66}));
    EXPECT_EQ(afternoonLabelFrame(0), (Frame{56, 907, 80, 66}));
    EXPECT_EQ(dayFieldFrame(1), (Frame{20, 770, 37, 133}));
    // The six steps are whole points, not an even division: 22 each, except 23 between the third
    // and fourth row, where the morning half passes into the afternoon half. That is why they are
    // listed instead of computed.
    const double monday[] = {1018, 996, 974, 951, 929, 907};
    for (int r = 1; r <= 6; ++r) EXPECT_EQ(rowY(anchor, r), monday[r - 1]) << r;
    // Rows count on through the week from 1, six a day, and a day is 137 high. Row 7 is therefore
    // Monday's first row less 137, and row 42 is Monday's sixth less 6 * 137.
    EXPECT_EQ(rowY(anchor, 7), 1018 - 137);
    EXPECT_EQ(rowY(anchor, 42), 907 - 137 * 6);
    // Cell 0 is the wide one, 190 from the label's right edge at 56 + 80 = 136. After a gap of 2
    // the narrow cells start at 328, 37 apart, so cell n is at 328 + 37 * (n - 1).
    EXPECT_EQ(headerCellFrame(anchor, 0), (Frame{136, 1040, 190, 22}));
    EXPECT_EQ(headerCellFrame(anchor, 1).x, 328);
    EXPECT_EQ(headerCellFrame(anchor, 31).x, 328 + 37 * 30);
    // Both ends count: 14 to 28 is 15 columns, 15 * 37 = 555, less 1 for the gap after the last.
    // The group row sits one header height of 22 above the cells, at 1040 + 22.
    EXPECT_EQ(groupHeaderFrame(anchor, 14, 28).w, 554);  // "DRY SESSIONS"
    EXPECT_EQ(groupHeaderFrame(anchor, 14, 28).y, 1062);
    EXPECT_EQ(dayBandFrame(anchor), (Frame{20, 902, 1453, 6}));
    EXPECT_EQ(dayPartLineFrame(anchor), (Frame{56, 973, 1418, 1}));
    EXPECT_EQ(rowCellFrame(anchor, 1, 1).x, 328);
}

// A window narrower than a view draws the canvas narrower, its left part as laid out, down to
// a floor; a point of the narrowed canvas is the same canvas point, so the hit tests keep naming
// the same slots.
TEST(CanvasGeometryYUp, NarrowerCanvas) {
    // The scale applies only to what lies right of the kept strip. For the week grid at 1236 it is
    // (1236 - 45) / (1317 - 45) = 0.9363, expected as exactly 0.936; the drawing is then 45 + 1272
    // * 0.936 = 1235.6 wide and still fits.
    struct Case {
        double available;
        ViewWidth view;
        double scale;
    } cases[] = {
        {0, weekGridWidth, 1},                    // not laid out yet
        {1500, weekGridWidth, 1},                 // room to spare: never wider
        {weekGridWidth.width, weekGridWidth, 1},  // just fits
        {1236, weekGridWidth, 0.936},             // a 1280 window: (1236 - 45) / (1317 - 45)
        {1236, timeGridWidth, 0.936},             // the same window on the timeline
        {1236, dayPartsWidth, 0.815},             // and in the day parts
        {700, weekGridWidth, minimumXScale},      // too narrow: the floor, and it scrolls
    };
    for (const Case& c : cases) {
        const CanvasX across = fittingX(c.available, c.view);
        EXPECT_DOUBLE_EQ(across.scale, c.scale) << c.available << " for " << c.view.width;
        // A point halfway into the kept strip must come out unchanged at each scale, which fails
        // if the whole canvas were scaled from 0.
        EXPECT_EQ(across.toQt(c.view.kept * 0.5), c.view.kept * 0.5) << "the left part as laid out";
        // Two cases are left out: at width 0 there is nothing to fit yet, and at the floor the
        // drawing is meant to be wider than the window and scroll.
        if (c.available > 0 && c.scale > minimumXScale) {
            EXPECT_LE(drawnWidth(c.view, across), c.available);
        }
    }
    const CanvasX across = fittingX(1236, weekGridWidth);
    for (int d = 0; d < 7; ++d) {
        // The bottom row is used because a mistake in the height as well as in the width would
        // show there. The centre goes from Qt to canvas and back with the same CanvasX; using a
        // different one for drawing and for hits would name the wrong slot.
        const QRectF slot = toQt(slotFrame(d, 5), canvasHeight, across);
        EXPECT_LE(slot.right(), 1236);
        EXPECT_EQ(slotTagAt(canvasPoint(slot.center(), across)), slotTag(d, 5)) << d;
        EXPECT_DOUBLE_EQ(qtPoint(canvasPoint(slot.center(), across), across).x(), slot.center().x());
    }
}

// A box's texts each have a line of their own inside the box, for the laid-out width and a
// narrower one; the image keeps its 50 points.
TEST(CanvasGeometryYUp, BoxLabelsKeepApart) {
    for (double width : {176.0, 132.0}) {
        // The height travels with the frames because a slot is 120 high and a time box 70, and
        // toQt needs the height of the view it flips in.
        for (const auto& [name, labels, height] : {std::tuple{"slot", slotLabelFrames(width), 120.0},
                                                   std::tuple{"box", timeBoxLabelFrames(width), 70.0}}) {
            SCOPED_TRACE(testing::Message() << name << " " << width);
            const Frame texts[] = {labels.place, labels.title, labels.time, labels.description};
            EXPECT_EQ(labels.image.w, 50);
            for (std::size_t i = 0; i < std::size(texts); ++i) {
                EXPECT_GE(texts[i].x, 0);
                EXPECT_GE(texts[i].y, 0);
                EXPECT_LE(texts[i].x + texts[i].w, width);
                EXPECT_LE(texts[i].top(), height);
                EXPECT_GE(texts[i].h, 17) << "a line of the 14-pixel bold type";
                // Starting at i + 1 tests each pair once and never a text against itself.
                // QRectF::intersects is false for rectangles that only share an edge, so texts may
                // touch but not overlap.
                for (std::size_t j = i + 1; j < std::size(texts); ++j)
                    EXPECT_FALSE(toQt(texts[i], height).intersects(toQt(texts[j], height))) << i << " " << j;
                // With y up, the image's y is its lower edge. A text clears the image if it starts
                // at or right of its right edge, or if its own top is no higher than that lower
                // edge.
                const bool besideImage =
                    texts[i].x >= labels.image.x + labels.image.w || texts[i].top() <= labels.image.y;
                EXPECT_TRUE(besideImage) << i;
            }
        }
    }
    // At the full width of 176 the title begins right where the 50-point image ends and takes the
    // remaining 126. The description lies below, so it may use nearly the whole width: 6 + 170 =
    // 176.
    EXPECT_EQ(slotLabelFrames().title, (Frame{50, 74, 126, 22}));
    EXPECT_EQ(slotLabelFrames().description, (Frame{6, 0, 170, 50}));
}

// ---- The drop -----------------------------------------------------------------------------

TEST(WeekDrop, MovesOrCopiesTheSlotsSessions) {
    const QDate monday(2026, 5, 4);
    // Days and hours are the expected shift. From tag 11 to 33 is two days and two slots, and a
    // slot is worth three hours, so 7:00 on Monday becomes 13:00 on Wednesday.
    struct Case {
        const char* name;
        int from, to;
        bool copy;
        int count;
        int days, hours;
    } cases[] = {
        {"Monday top to Wednesday third", 11, 33, false, 1, 2, 6},
        {"the same with Ctrl", 11, 33, true, 1, 2, 6},
        {"back to an earlier day and slot", 33, 11, false, 0, 0, 0},  // nothing in slot 33
        {"onto its own slot", 11, 11, false, 1, 0, 0},
    };
    for (const Case& c : cases) {
        // Each case gets a fresh week, since a drop changes the sessions in place and one case
        // would otherwise feed the next.
        microsplanning_v5 week = test::plannedWeek(monday, 19);
        week.sessions.push_back(sessionAt(monday, 7, 0, 0));
        // Position 7 is tag 22, which no case drags from or drops on. It is there to show that a
        // drop touches just the sessions of its source slot.
        week.sessions.push_back(sessionAt(monday.addDays(1), 10, 0, 7, "Other"));
        const QDateTime before = startOf(week.sessions[0]);
        EXPECT_EQ(dropSessions(week, c.from, c.to, c.copy), c.count) << c.name;
        // A copy is appended at the end, while a move edits the session where it stands, so the
        // changed one is found at a different index and only copying makes the week longer.
        const sessioninmicro_v5& moved = c.copy ? week.sessions.back() : week.sessions[0];
        ASSERT_EQ(week.sessions.size(), c.copy ? 3u : 2u) << c.name;
        if (c.count == 0) {
            EXPECT_EQ(startOf(week.sessions[0]), before) << c.name;
            continue;
        }
        const QDateTime expected = before.addDays(c.days).addSecs(3600 * c.hours);
        EXPECT_EQ(startOf(moved), expected) << c.name;
        EXPECT_EQ(moved.dayPosition, positionOfTag(c.to)) << c.name;
        // The date and time lists repeat what the start time says and must be rewritten with it. A
        // drop that changed only the instant would leave them on the old day.
        EXPECT_EQ(moved.dateinInts,
                  (std::vector<std::int64_t>{expected.date().year(), expected.date().month(),
                                             expected.date().day()}));
        EXPECT_EQ(moved.trainingtimeInt, (std::vector<std::int64_t>{expected.time().hour(), 0})) << c.name;
        if (c.copy) {
            EXPECT_EQ(startOf(week.sessions[0]), before) << "the original stays";
        }
        EXPECT_EQ(week.sessions[1].dayPosition, 7) << "other slots stay";
    }
}

TEST(WeekDrop, NegativeStepsTwoSessionsAndTheSpringChange) {
    // The week of 23 March 2026 holds the change to summer time (Sunday 29 March, Berlin).
    const QDate monday(2026, 3, 23);
    microsplanning_v5 week = test::plannedWeek(monday, 12);
    week.sessions.push_back(sessionAt(monday.addDays(5), 16, 30, 33));  // Saturday 16:30, slot 4
    week.sessions.push_back(sessionAt(monday.addDays(5), 17, 0, 33, "Second"));
    // From tag 64 to 71 is one day later and three slots earlier, so nine hours back: 16:30
    // becomes 7:30 and 17:00 becomes 8:00. Only 14 real hours lie between Saturday 16:30 and
    // Sunday 7:30, so adding 15 hours in seconds would end at 8:30; the shift has to be made in
    // local time.
    EXPECT_EQ(dropSessions(week, 64, 71, true), 2);  // copies, to Sunday's top slot
    ASSERT_EQ(week.sessions.size(), 4u);
    EXPECT_EQ(startOf(week.sessions[2]), QDateTime(QDate(2026, 3, 29), QTime(7, 30)));
    // Copies are appended in the order of their originals, so the second session stays second.
    EXPECT_EQ(week.sessions[3].titleanddes[0], "Second");
    EXPECT_EQ(week.sessions[3].trainingtimeInt, (std::vector<std::int64_t>{8, 0}));
    EXPECT_EQ(week.sessions[2].dateinInts, (std::vector<std::int64_t>{2026, 3, 29}));
    EXPECT_EQ(week.sessions[0].dayPosition, 33) << "copied from, kept";
    // 99 and 5 are no slot tags. An unknown target or source moves nothing and is reported as 0,
    // even though slot 64 still holds two sessions.
    EXPECT_EQ(dropSessions(week, 64, 99, false), 0);
    EXPECT_EQ(dropSessions(week, 5, 11, false), 0);
}

TEST(WeekDrop, OnlyCtrlAloneCopies) {
    EXPECT_TRUE(copiesOnDrop(Qt::ControlModifier));
    // The keypad bit tells where a key came from and is not a held key, so it is ignored. Shift,
    // Alt or Meta change the gesture, and with them the drop is a move.
    EXPECT_TRUE(copiesOnDrop(Qt::ControlModifier | Qt::KeypadModifier));
    for (Qt::KeyboardModifiers m :
         {Qt::KeyboardModifiers(Qt::NoModifier), Qt::ControlModifier | Qt::ShiftModifier,
          Qt::ControlModifier | Qt::AltModifier, Qt::KeyboardModifiers(Qt::MetaModifier),
          Qt::KeyboardModifiers(Qt::ShiftModifier)})
        EXPECT_FALSE(copiesOnDrop(m)) << m.toInt();
}

TEST(WeekSlots, BlankRecordAndTheSessionOfASlot) {
    const QDate monday(2026, 3, 23);
    // Tag 76 is Sunday's sixth slot: six days after Monday, and 7:00 plus 5 * 3 hours is 22:00.
    // The hour must hold on the wall clock although that Sunday is only 23 hours long.
    const sessioninmicro_v5 blank = blankSlotSession(test::localInstant(monday, 6), 76);
    EXPECT_EQ(startOf(blank), QDateTime(QDate(2026, 3, 29), QTime(22, 0)));  // after the change
    EXPECT_EQ(blank.dayPosition, 41);
    EXPECT_EQ(blank.dateinInts, (std::vector<std::int64_t>{2026, 3, 29}));
    EXPECT_EQ(blank.trainingtimeInt, (std::vector<std::int64_t>{22, 0}));
    EXPECT_EQ(blank.trainingtimezones, "Europe/Berlin");
    EXPECT_EQ(blank.titleanddes, (std::vector<std::string>{"", "", ""}));
    // The record starts with its full 42 values and three texts, so code that sets a flag by index
    // finds a place to write to.
    EXPECT_EQ(blank.data, std::vector<double>(42, 0.0));

    microsplanning_v5 week = test::plannedWeek(monday, 12);
    EXPECT_EQ(slotSessionIndex(week, 3), -1);
    // Two sessions share position 3 with another slot's session between them, so the result 2
    // cannot come from taking the first match or from counting matches. An empty slot gives -1,
    // which must be checked before indexing.
    week.sessions = {sessionAt(monday, 7, 0, 3), sessionAt(monday, 8, 0, 4), sessionAt(monday, 9, 0, 3)};
    EXPECT_EQ(slotSessionIndex(week, 3), 2) << "the last one in the slot";
}

TEST(WeekSlots, KindLook) {
    // Several flags can be set at once, so the cases fix which one wins: 22 before 19, 12 before
    // 11, and 11 before 22. With no flag set the look falls back to the gym image.
    struct Case {
        std::vector<int> flags;
        const char* image;
        Rgba colour;
    } cases[] = {
        {{22, 19}, "running", {255, 200, 50, 1}},
        {{21}, "core", {255, 200, 50, 1}},
        {{}, "gym", {255, 200, 50, 1}},
        {{19}, "stretching", {255, 200, 50, 1}},
        {{11, 12}, "flatwater", {145, 230, 255, 1}},
        {{11, 22}, "slalom", {32, 154, 200, 1}},
    };
    for (const Case& c : cases) {
        sessioninmicro_v5 s = sessionAt(QDate(2026, 5, 4), 7, 0, 0);
        for (int f : c.flags) s.data[static_cast<std::size_t>(f)] = 1;
        EXPECT_STREQ(sessionLook(s).image, c.image);
        EXPECT_EQ(sessionLook(s).colour, c.colour) << c.image;
    }
    // A list of two values ends long before the kind flags, and titleanddes is empty. Absent
    // entries must read as not set or as empty text instead of being indexed past the end.
    sessioninmicro_v5 shortList{};
    shortList.data = {1, 2};
    EXPECT_STREQ(sessionLook(shortList).image, "gym");
    EXPECT_EQ(sessionText(shortList, 1), "");
}

// ---- The load chart ---------------------------------------------------------------------------

TEST(WeekChart, WindowAndOneColourPerBar) {
    // The window is two weeks either side of the chosen one. At the start it slides to stay five
    // wide, so weeks 0 and 1 give the same list; at the end it is cut, so week 50 gives 48 to 51
    // and week 51 just three.
    EXPECT_EQ(chartWeeks(0), (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(chartWeeks(1), (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(chartWeeks(20), (std::vector<int>{18, 19, 20, 21, 22}));
    EXPECT_EQ(chartWeeks(50), (std::vector<int>{48, 49, 50, 51}));
    EXPECT_EQ(chartWeeks(51), (std::vector<int>{49, 50, 51}));
    EXPECT_EQ(chartWeeks(8, 10), (std::vector<int>{6, 7, 8, 9})) << "a short season shows what it has";

    yearsplannings_v6 season = test::plannedSeason(2026);
    // The event picks the colour: the Olympic Games red, an empty event grey, the ICF race the
    // usual blue. Opacity is separate: the chosen week, 0 here, is drawn at 1 and the other bars
    // at 0.5.
    season.micros[1].event = "Olympic Games";
    season.micros[2].event = "";
    season.micros[3].event = "ICF Race";
    season.micros[0].percentaje = 80;
    const std::vector<WeekBar> bars = weekChartBars(&season, 0);
    ASSERT_EQ(bars.size(), 5u);
    EXPECT_EQ(bars[0], (WeekBar{0, 80, {149, 213, 255, 1}}));
    EXPECT_EQ(bars[1].colour, (Rgba{205, 63, 63, 0.5}));
    EXPECT_EQ(bars[2].colour, (Rgba{200, 200, 200, 0.5}));
    EXPECT_EQ(bars[3].colour, (Rgba{149, 213, 255, 0.5}));
    EXPECT_EQ(weekChartBars(&season, 50).size(), 4u);
    EXPECT_TRUE(weekChartBars(nullptr, 3).empty());
}

// ---- The session form ----------------------------------------------------------------------

TEST(SessionForm, OpensAStoredSession) {
    // Each choice is a flag's index less a fixed offset: zones by 3, dry goals by 13, gym kinds by
    // 24, so slot 8 is R5, 20 is goal 7 and 26 is kind 2. Where two flags of a group are set the
    // higher index wins, but for the environment 11 beats 12, and neither means dry.
    struct Case {
        const char* name;
        std::vector<int> flags;
        int environment, rhythm, dryGoal, gymKind;
    } cases[] = {
        {"flat water, slots 5 and 8: R5", {12, 5, 8}, 1, 5, 0, 0},
        {"flat water, slot 4: R1", {12, 4}, 1, 1, 0, 0},
        {"flat water, no zone", {12}, 1, noRhythm, 0, 0},
        {"white and flat water", {11, 12, 4}, 0, 1, 0, 0},
        {"white water keeps its zone", {11, 5}, 0, 2, 0, 0},
        {"dry 14 and 20", {14, 20, 26}, 2, noRhythm, 7, 2},
        {"dry without a goal", {}, 2, noRhythm, 0, 0},
    };
    for (const Case& c : cases) {
        sessioninmicro_v5 s = sessionAt(QDate(2026, 5, 4), 7, 0, 0);
        for (int f : c.flags) s.data[static_cast<std::size_t>(f)] = 1;
        const SessionForm form = formFromSession(s);
        EXPECT_EQ(form.environment, c.environment) << c.name;
        EXPECT_EQ(form.rhythm, c.rhythm) << c.name;
        EXPECT_EQ(form.dryGoal, c.dryGoal) << c.name;
        EXPECT_EQ(form.gymKind, c.gymKind) << c.name;
    }
    sessioninmicro_v5 s = sessionAt(QDate(2026, 5, 4), 7, 0, 0);
    // Slots 28, 29 and 30 hold volume, intensity and TS, shown as text with at least one decimal;
    // 0 and 1 hold the bt and ttf ratings as numbers.
    s.data[28] = 2, s.data[29] = 1.5, s.data[30] = 3, s.data[0] = 3, s.data[1] = 0;
    const SessionForm form = formFromSession(s);
    EXPECT_EQ(form.volume, "2.0");
    EXPECT_EQ(form.intensity, "1.5");
    EXPECT_EQ(form.ts, "3.0");
    EXPECT_EQ(form.bt, 3);
    EXPECT_EQ(form.ttf, 1) << "a stored 0 shows as the stepper's least";
    SessionForm coordination;
    // For a dry session the goal names the type, so a type text left over from another
    // environment, here "x", is passed over.
    coordination.environment = 2, coordination.type = "x", coordination.dryGoal = 7;
    EXPECT_EQ(formTypeText(coordination), "Coordination");

    // A record with no lists at all still has to open: without flags it counts as dry, and missing
    // texts and numbers show as empty and 0.0.
    sessioninmicro_v5 empty{};
    const SessionForm bare = formFromSession(empty);
    EXPECT_EQ(bare.environment, 2);
    EXPECT_EQ(bare.title, "");
    EXPECT_EQ(bare.volume, "0.0");
}

TEST(SessionForm, SavesIntoTheRecord) {
    sessioninmicro_v5 s = blankSlotSession(test::localInstant(QDate(2026, 5, 4), 6), 11);
    s.data[35] = 9;  // later slots are carried along
    SessionForm form;
    form.environment = 0;
    form.type = "Loops";
    form.description = "Gates 1-12";
    form.rhythm = 2;
    form.bt = 3, form.ttf = 2, form.rp = 4;
    form.volume = "1.5", form.intensity = "2", form.ts = "3";
    // The new time differs from the slot's own 7:00. The time lists follow it, but dayPosition
    // stays 0 below: editing the hour does not move a session to another slot.
    form.time = secondsSince2001(QDateTime(QDate(2026, 5, 4), QTime(18, 30)));
    form.timeZone = "America/New_York";
    ASSERT_EQ(saveFormIntoSession(s, form), FormField::none);
    EXPECT_EQ(s.titleanddes, (std::vector<std::string>{"Loops", "Gates 1-12", "Loops"}));
    // All slots up to 30 are compared, so a stray flag fails as well as a missing one. Environment
    // 0 sets slot 11, zone 2 sets slot 3 + 2 = 5, and the three ratings go to 0, 1 and 2.
    for (std::size_t i = 0; i <= 30; ++i) {
        const double expected = i == 0                ? 3
                                : i == 1              ? 2
                                : i == 2              ? 4
                                : (i == 5 || i == 11) ? 1
                                : i == 28             ? 1.5
                                : i == 29             ? 2
                                : i == 30             ? 3
                                                      : 0;
        EXPECT_EQ(s.data[i], expected) << i;
    }
    EXPECT_EQ(s.data[35], 9);
    EXPECT_EQ(s.trainingtimeInt, (std::vector<std::int64_t>{18, 30}));
    EXPECT_EQ(s.trainingtimezones, "America/New_York");
    EXPECT_EQ(s.dayPosition, 0);
    EXPECT_EQ(s.dateinInts, (std::vector<std::int64_t>{2026, 5, 4}));

    // A dry session without a title takes its goal as title and type.
    SessionForm dry;
    // The same record is saved over again, so the earlier flags 5 and 11 and the ratings must be
    // cleared first. Goal 7 sets slot 20 and gym kind 1 sets slot 25; the zone 3 left in the form
    // must not set slot 6, because a dry session has none.
    dry.environment = 2, dry.dryGoal = 7, dry.gymKind = 1, dry.rhythm = 3;
    ASSERT_EQ(saveFormIntoSession(s, dry), FormField::none);
    EXPECT_EQ(s.titleanddes[0], "Coordination");
    EXPECT_EQ(s.titleanddes[2], "Coordination");
    for (std::size_t i = 0; i <= 27; ++i) EXPECT_EQ(s.data[i], (i == 20 || i == 25) ? 1 : 0) << i;

    // Flat water without a zone: no zone flag, no focus ratings.
    SessionForm flat;
    flat.environment = 1, flat.bt = 4;
    ASSERT_EQ(saveFormIntoSession(s, flat), FormField::none);
    for (std::size_t i = 0; i <= 27; ++i) EXPECT_EQ(s.data[i], i == 12 ? 1 : 0) << i;
}

TEST(SessionForm, RefusesWhatIsNoFiniteNumber) {
    // Intensity is checked before volume, so "abc" with "x" reports intensity. "nan" and "inf" can
    // parse as doubles but are not finite, 1e999 is beyond a double's range, and "3 " shows that
    // the whole text has to be used up.
    struct Case {
        const char *intensity, *volume, *ts;
        FormField refused;
    } cases[] = {
        {"abc", "x", "1", FormField::intensity}, {"2", "", "1", FormField::volume},
        {"nan", "1", "1", FormField::intensity}, {"1", "inf", "1", FormField::volume},
        {"1", "1", "1e999", FormField::ts},      {"1", "1", "3 ", FormField::ts},
    };
    for (const Case& c : cases) {
        sessioninmicro_v5 s = blankSlotSession(test::localInstant(QDate(2026, 5, 4), 6), 11);
        const sessioninmicro_v5 before = s;
        SessionForm form;
        form.intensity = c.intensity, form.volume = c.volume, form.ts = c.ts;
        EXPECT_EQ(saveFormIntoSession(s, form), c.refused) << c.intensity << " " << c.volume << " " << c.ts;
        // All three numbers are checked before anything is written, so a refused form leaves the
        // record as it was and no half-saved session can arise.
        EXPECT_EQ(s.data, before.data);
        EXPECT_EQ(s.titleanddes, before.titleanddes);
    }
}

TEST(SessionForm, ResavingUnchangedKeepsGymKindAndWhiteWaterZone) {
    for (std::vector<int> flags :
         {std::vector<int>{11, 9}, std::vector<int>{27, 16}, std::vector<int>{12, 3}}) {
        sessioninmicro_v5 s = sessionAt(QDate(2026, 5, 4), 10, 0, 1);
        for (int f : flags) s.data[static_cast<std::size_t>(f)] = 1;
        // The form lifts a stored rating of 0 to 1, so the white water record gets ratings of at
        // least 1 to come back equal. The other two keep 0 and must not receive the form's least
        // value on saving.
        s.data[0] = flags[0] == 11 ? 2 : 0;
        s.data[1] = s.data[2] = flags[0] == 11 ? 1 : 0;
        // These values pass through the form's text and back. With 1.25 and 3.75 a text cut to one
        // decimal would fail the comparison.
        s.data[28] = 1.25, s.data[29] = 3, s.data[30] = 3.75;
        const std::vector<double> before = s.data;
        ASSERT_EQ(saveFormIntoSession(s, formFromSession(s)), FormField::none);
        EXPECT_EQ(s.data, before) << flags[0];
    }
}

// ---- Totals and order ---------------------------------------------------------------------

TEST(WeekTotals, CountsMeansAndTheWeeksTS) {
    microsplanning_v5 week = test::plannedWeek(QDate(2026, 5, 4), 19);
    // Sets single slots on an otherwise zero session, so each expected total can be followed from
    // the index and value pairs given below.
    auto with = [](std::initializer_list<std::pair<int, double>> values) {
        sessioninmicro_v5 s = sessionAt(QDate(2026, 5, 4), 7, 0, 0);
        for (auto [i, v] : values) s.data[static_cast<std::size_t>(i)] = v;
        return s;
    };
    week.sessions = {with({{11, 1}, {29, 2}, {28, 2}, {30, 6}, {0, 3}}), with({{11, 1}, {29, 0}, {28, 3}}),
                     with({{12, 1}, {29, 4}}), with({{25, 1}})};
    test::LogCapture log;
    EXPECT_EQ(recomputeWeekTotals(week), 6);
    // The counts are all sessions, then those flagged 11, 12 and 25. The second session's
    // intensity of 0 is left out of the mean: (2 + 4) / 2 = 3, where dividing by three would give
    // 2.
    EXPECT_EQ(week.total, (std::vector<std::int64_t>{4, 2, 1, 1}));
    EXPECT_EQ(week.totalq[1], 3) << "the mean of the intensities that are not 0";
    // The product is the TS sum 6, the volume sum 2 + 3 = 5 and the 4 sessions, over 100, so 1.2.
    // The next week has the same sums but two sessions, which halves it to 0.6 and shows that the
    // count is a factor.
    EXPECT_DOUBLE_EQ(week.totalq[2], 6 * 5 * 4 / 100.0);
    EXPECT_EQ(week.totalq[0], 5);
    EXPECT_EQ(week.totalq[3], 3);
    EXPECT_EQ(week.totalq[4], 0);

    microsplanning_v5 twoCounted = test::plannedWeek(QDate(2026, 5, 4), 19);
    twoCounted.sessions = {with({{11, 1}, {28, 2}, {30, 6}}), with({{12, 1}, {28, 3}})};
    recomputeWeekTotals(twoCounted);
    EXPECT_DOUBLE_EQ(twoCounted.totalq[2], 0.6);

    microsplanning_v5 shortLists = test::plannedWeek(QDate(2026, 5, 4), 19);
    // A stored week may have short lists. The old 7 must be replaced, not added to, and the lists
    // brought to four and six entries before they are written; the stub's data ends at slot 11, so
    // its later values count as 0.
    shortLists.total = {7};
    shortLists.totalq = {};
    sessioninmicro_v5 stub{};
    stub.data = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1};
    shortLists.sessions = {stub};
    recomputeWeekTotals(shortLists);
    EXPECT_EQ(shortLists.total, (std::vector<std::int64_t>{1, 1, 0, 0}));
    EXPECT_EQ(shortLists.totalq.size(), 6u);
}

TEST(WeekTotals, OrderByMonthDayAndHour) {
    microsplanning_v5 week = test::plannedWeek(QDate(2026, 5, 4), 19);
    week.sessions = {sessionAt(QDate(2026, 5, 7), 9, 0, 0, "a"), sessionAt(QDate(2026, 5, 6), 16, 0, 0, "b"),
                     sessionAt(QDate(2026, 5, 6), 7, 0, 0, "c"), sessionAt(QDate(2026, 5, 6), 10, 45, 0, "d"),
                     sessionAt(QDate(2026, 5, 6), 10, 5, 0, "e")};
    // Only month, day and hour are compared, so sessions with equal keys must keep their order,
    // which takes a stable sort: c at 7, d and e at 10, b at 16, then a on the next day.
    sortWeekSessions(week);
    std::string order;
    for (const auto& s : week.sessions) order += s.titleanddes[0];
    EXPECT_EQ(order, "cdeba") << "10:45 and 10:05 keep their order";

    microsplanning_v5 newYear = test::plannedWeek(QDate(2025, 12, 29), 1);
    newYear.sessions = {sessionAt(QDate(2025, 12, 30), 7, 0, 0, "Dec"),
                        sessionAt(QDate(2026, 1, 2), 7, 0, 0, "Jan")};
    sortWeekSessions(newYear);
    // The year is no part of the key: month 1 sorts before month 12, so in a week across New Year
    // the January session comes first.
    EXPECT_EQ(newYear.sessions[0].titleanddes[0], "Jan");
}

// ---- Gym ---------------------------------------------------------------------------------------

TEST(Gym, OneRepetitionMaximum) {
    test::LogCapture log;
    // The result is weight * reps^0.1, rounded to two decimals: 100 * 5^0.1 = 117.46. The Brzycki
    // value, 100 * 36 / (37 - 5) = 112.5, goes to the log and is not returned.
    EXPECT_DOUBLE_EQ(estimateOneRepMax(5, 100), 117.46);
    EXPECT_TRUE(log.contains("Brzycki estimation 112.500000"));
    EXPECT_DOUBLE_EQ(estimateOneRepMax(1, 80), 80);
    EXPECT_DOUBLE_EQ(estimateOneRepMax(15, 60), 78.66);
    EXPECT_TRUE(log.contains("First estimation 0.000000"));
    // No repetitions give 0^0.1 = 0. A negative count has no real tenth root and gives NaN, so
    // callers must keep such input out or test the result.
    EXPECT_DOUBLE_EQ(estimateOneRepMax(0, 60), 0);
    EXPECT_TRUE(std::isnan(estimateOneRepMax(-3, 60)));
}

TEST(Gym, AddingExercises) {
    // One record is carried through all the cases, so their order matters: the second "Squats" is
    // refused because the first was accepted. Names are compared by exact case, and "squats" is a
    // new exercise.
    gymdataplanning_v1 w{};
    struct Case {
        const char *name, *sets, *reps, *weight;
        ExerciseRefusal result;
    } cases[] = {
        {"Squats", "3", "5", "100", ExerciseRefusal::none},
        {"Squats", "4", "5", "100", ExerciseRefusal::alreadyListed},
        {"squats", "2", "1", "80", ExerciseRefusal::none},
        {"", "3", "5", "100", ExerciseRefusal::emptyName},
        {"Bench", "2.5", "5", "100", ExerciseRefusal::sets},
        {"Bench", "3", "-3", "100", ExerciseRefusal::repetitions},
        {"Bench", "3", "5", "abc", ExerciseRefusal::weight},
        {"Bench", "3", "5", "nan", ExerciseRefusal::weight},
        {"Bench", "3", "2", "1e308", ExerciseRefusal::weight},  // its estimate overflows
        {"Bench", "+3", "0", "60", ExerciseRefusal::none},
    };
    for (const Case& c : cases)
        EXPECT_EQ(addExercise(w, c.name, c.sets, c.reps, c.weight), c.result)
            << c.name << c.sets << c.reps << c.weight;
    // A refused exercise must leave every list alone. The lists run in parallel by index, and one
    // extra entry in any of them would pair later names with the wrong numbers.
    EXPECT_EQ(w.exercise, (std::vector<std::string>{"Squats", "squats", "Bench"}));
    EXPECT_EQ(w.sets, (std::vector<std::int64_t>{3, 2, 3}));
    EXPECT_EQ(w.maxweight, (std::vector<double>{117.46, 80, 0}));
    for (double m : w.maxweight) EXPECT_TRUE(std::isfinite(m));
}

TEST(Gym, SuggestionsLookupAndStore) {
    planningdatac_v6 planning{};
    planning.athletes.push_back(test::plannedAthlete("Ana", {2025, 2026}));
    auto& seasons = planning.athletes[0].year;
    seasons[0].gymdata.push_back({10, {"Squats", "Deadlift"}, {3, 3}, {5, 5}, {100, 120}, {117.46, 140}});
    seasons[1].gymdata.push_back({20, {"Deadlift", "Dips"}, {3, 3}, {5, 5}, {100, 120}, {117.46, 140}});
    // The five fixed names come first, then those from the athlete's records in all seasons, in
    // the order found and without repeats: Squats is already there and Deadlift is in both
    // seasons. An athlete index out of range leaves the five.
    EXPECT_EQ(exerciseSuggestions(planning, 0),
              (std::vector<std::string>{"Bench", "Bench Pull", "Pull Ups", "Squats",
                                        "Single Arm Dumbbell Row", "Deadlift", "Dips"}));
    EXPECT_EQ(exerciseSuggestions(planning, 5).size(), 5u);

    yearsplannings_v6& season = seasons[1];
    // A second record with date 20 makes the lookup ambiguous on purpose: the later one is the one
    // found.
    season.gymdata.push_back({20, {"Later"}, {1}, {1}, {1}, {1}});
    ASSERT_TRUE(gymRecordAt(season, 20));
    EXPECT_EQ(gymRecordAt(season, 20)->exercise[0], "Later");
    EXPECT_FALSE(gymRecordAt(season, 21));

    gymdataplanning_v1 moved{30, {"Moved"}, {1}, {1}, {1}, {1}};
    // The old date finds the record to replace, again the last with that date, and the new one
    // takes its place with date 30. The count stays 2; looking up by the new date would find
    // nothing to replace.
    storeGymRecord(season, moved, true, 20);  // the session moved from 20 to 30
    ASSERT_EQ(season.gymdata.size(), 2u);
    EXPECT_EQ(season.gymdata[1].exercise[0], "Moved");
    EXPECT_EQ(season.gymdata[0].date, 20) << "an older record of that date stays";
    // With false there is no earlier record to replace, so the new one is appended and the count
    // grows to 3.
    storeGymRecord(season, {40, {"New"}, {1}, {1}, {1}, {1}}, false, 0);
    EXPECT_EQ(season.gymdata.size(), 3u);
}

// ---- Week copy -----------------------------------------------------------------------------------

TEST(WeekCopy, MovesToTheTargetWeeksDays) {
    planningdatac_v6 planning{};
    planning.athletes.push_back(test::plannedAthlete("Ana", {2026, 2025}));
    planning.athletes.push_back(test::plannedAthlete("Jan", {2024}));
    auto& season = planning.athletes[0].year[0];
    // Sets flag 11 so that the target's second count shows whether its totals were worked out
    // again after the copy. The day comes from the week's own Monday, which keeps the sessions
    // inside their weeks.
    auto put = [](microsplanning_v5& week, int dayOffset, int hour) {
        const QDate day = localDateTime(week.monday).date().addDays(dayOffset);
        sessioninmicro_v5 s = sessionAt(day, hour, 0, 6 * dayOffset);
        s.data[11] = 1;
        week.sessions.push_back(s);
    };
    put(season.micros[2], 1, 7);    // week 3, Tuesday
    put(season.micros[6], 2, 18);   // week 7, Wednesday
    put(season.micros[11], 5, 18);  // week 12: Saturday 28 March 2026, the day before the change
    put(planning.athletes[0].year[1].micros[4], 0, 9);  // 2025's week 5

    // The shift is the distance between the two Mondays, so weekday and wall-clock time stay:
    // Tuesday 20 January becomes Tuesday 3 February. Over the change, Saturday 18:00 must stay
    // 18:00; seven times 24 hours would give 19:00.
    struct Case {
        const char* name;
        WeekPlace from, to;
        int days;
        QDateTime start;
    } cases[] = {
        {"week 3 to week 5", {0, 0, 2}, {0, 0, 4}, 14, QDateTime(QDate(2026, 2, 3), QTime(7, 0))},
        {"week 7 to week 5", {0, 0, 6}, {0, 0, 4}, -14, QDateTime(QDate(2026, 2, 4), QTime(18, 0))},
        {"over the change to summer time",
         {0, 0, 11},
         {0, 0, 12},
         7,
         QDateTime(QDate(2026, 4, 4), QTime(18, 0))},
        {"another season's week 5", {0, 1, 4}, {0, 0, 4}, 364, QDateTime(QDate(2026, 2, 2), QTime(9, 0))},
    };
    // The cases share one plan, and three of them copy into week 5. One session in the target
    // after each shows that a copy replaces what was there instead of adding to it.
    for (const Case& c : cases) {
        const std::optional<int> days = copyWeek(planning, c.from, c.to);
        ASSERT_TRUE(days) << c.name;
        const microsplanning_v5& target = season.micros[static_cast<std::size_t>(c.to.week)];
        // The expected distance is taken from the stored Mondays as dates, so a day of 23 hours in
        // between does not shorten the count.
        const int daysBetween =
            static_cast<int>(localDateTime(planning.athletes[0]
                                               .year[static_cast<std::size_t>(c.from.season)]
                                               .micros[static_cast<std::size_t>(c.from.week)]
                                               .monday)
                                 .date()
                                 .daysTo(localDateTime(target.monday).date()));
        EXPECT_EQ(*days, daysBetween) << c.name;
        ASSERT_EQ(target.sessions.size(), 1u) << c.name;
        EXPECT_EQ(startOf(target.sessions[0]), c.start) << c.name;
        EXPECT_EQ(
            target.sessions[0].dateinInts,
            (std::vector<std::int64_t>{c.start.date().year(), c.start.date().month(), c.start.date().day()}))
            << c.name;
        EXPECT_EQ(target.sessions[0].trainingtimeInt, (std::vector<std::int64_t>{c.start.time().hour(), 0}))
            << c.name;
        EXPECT_EQ(target.total[1], 1) << c.name;
    }
    EXPECT_EQ(season.micros[2].sessions.size(), 1u) << "the source stays";

    // Source and target are the same list here, so emptying the target before reading the source
    // would lose the sessions. The list is kept beforehand to compare with; the result is a shift
    // of 0 days, which is a success and not the empty result.
    const std::vector<sessioninmicro_v5> before = season.micros[6].sessions;
    EXPECT_EQ(copyWeek(planning, {0, 0, 6}, {0, 0, 6}), 0);
    ASSERT_EQ(season.micros[6].sessions.size(), 1u);
    EXPECT_EQ(season.micros[6].sessions[0].trainingtime, before[0].trainingtime);

    EXPECT_TRUE(copyWeek(planning, {1, 0, 20}, {0, 0, 6})) << "an empty week empties the target";
    EXPECT_TRUE(season.micros[6].sessions.empty());
    // A place that does not exist gives no value, unlike a copy over 0 days. Week indexes run from
    // 0 to 51, so 52 is the first beyond the season.
    EXPECT_FALSE(copyWeek(planning, {1, 1, 0}, {0, 0, 6})) << "Jan has no second season";
    EXPECT_FALSE(copyWeek(planning, {0, 0, 2}, {0, 0, 52}));
}

}  // namespace
}  // namespace gt::planning
