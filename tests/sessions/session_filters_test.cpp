// The rebuild of the shown list and the watched marks.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "app/preferences/preferences.h"
#include "session_rows.h"
#include "sessions/session_filters.h"
#include "sessions/session_table_model.h"
#include "sessions/watched_marks.h"

namespace gt::test {
namespace {

// Keeps the row order, so comparing its result with a list checks both which sessions were kept
// and how they were sorted.
QStringList placesOf(const std::vector<eventdataRef>& rows) {
    QStringList out;
    for (const auto& r : rows) out << r->locationplace;
    return out;
}

// Uses a new filter for each call, so no case can be affected by the rows or criteria of the one
// before.
std::vector<eventdataRef> filtered(const std::vector<eventdataRef>& rows, const SessionCriteria& c) {
    SessionFilter f;
    f.setRows(rows);
    return f.apply(c);
}

TEST(SessionFiltersTest, NoCriterionKeepsEverySessionOldestFirstEqualDatesInOrder) {
    const double d = localSeconds2001(2024, 5, 1);
    // C and D share the latest date and are given with A between them. Sorting must move B and A
    // to the front and still leave C ahead of D.
    const std::vector<eventdataRef> rows{rowOf({d + 10, "C"}), rowOf({d, "A"}), rowOf({d + 10, "D"}),
                                         rowOf({d - 5, "B"})};
    EXPECT_EQ(placesOf(filtered(rows, {})), (QStringList{"B", "A", "C", "D"}));
}

// The expected lists are oldest first, so March23 comes before March24 although the rows are given
// the other way round.
TEST(SessionFiltersTest, YearAndMonthCompareTheWholeTextOfTheLocalDate) {
    const std::vector<eventdataRef> rows{rowOf({localSeconds2001(2024, 3, 9), "March24"}),
                                         rowOf({localSeconds2001(2023, 3, 9), "March23"}),
                                         rowOf({localSeconds2001(2024, 12, 31, 23), "Dec24"})};
    struct Case {
        QString year, month;
        QStringList kept;
    };
    // "24" keeps nothing, so a part of the year is no match, and " 2024" shows that blanks are not
    // trimmed. Months are compared without a leading zero: "3" finds both March rows and "03"
    // finds none. An empty text sets no condition.
    const std::vector<Case> cases{{"2024", "", {"March24", "Dec24"}},
                                  {"24", "", {}},
                                  {" 2024", "", {}},
                                  {"", "3", {"March23", "March24"}},
                                  {"", "03", {}},
                                  {"2024", "3", {"March24"}},
                                  {"", "12", {"Dec24"}}};
    for (const Case& c : cases) {
        SessionCriteria crit;
        crit.year = c.year;
        crit.month = c.month;
        EXPECT_EQ(placesOf(filtered(rows, crit)), c.kept)
            << c.year.toStdString() << "/" << c.month.toStdString();
    }
}

TEST(SessionFiltersTest, TextSearchesIgnoreCaseOnBothSides) {
    const std::vector<eventdataRef> rows{rowOf({1, "Augsburg"}), rowOf({2, "AUGSBURG"}), rowOf({3, "Tacen"}),
                                         rowOf({4, "Straße"})};
    SessionCriteria c;
    c.location = "aug";
    EXPECT_EQ(placesOf(filtered(rows, c)), (QStringList{"Augsburg", "AUGSBURG"}));
    c.location = "STRASSE";  // full case mapping: ß upper-cases to SS
    EXPECT_EQ(placesOf(filtered(rows, c)), (QStringList{"Straße"}));
    // A place written with a decomposed accent is found by the composed letter, and back.
    const std::vector<eventdataRef> cafes{rowOf({1, QString::fromUtf8("Cafe\u0301 Wehr")}),
                                          rowOf({2, "Cafe"})};
    // The search holds the single letter É, while the row holds an e followed by a combining
    // accent. They match only if both are brought to one form as well as one case. The plain
    // "Cafe" row must stay out, hence the count of 1.
    c.location = QString::fromUtf8("CAF\u00C9");
    EXPECT_EQ(filtered(cafes, c).size(), 1u);
}

TEST(SessionFiltersTest, CommentsBoatMotionAndWatchedNarrowTogether) {
    RowSpec a{1, "A"}, b{2, "B"}, c{3, "C"};
    a.comments = "Good lines at gate 5";
    a.bm = true;
    a.watched = "Yes";
    b.comments = "gate 5 missed";
    b.fix = true;
    c.comments = "rain";
    const std::vector<eventdataRef> rows{rowOf(a), rowOf(b), rowOf(c)};
    struct Case {
        QString comments, bm;
        int watched;
        QStringList kept;
    };
    // A bm of "-" and a watchedSegment of 2 set no condition. Segment 0 keeps the watched sessions
    // and 1 the others. The last case joins two conditions: "gate" alone would find A and B, but A
    // is watched, so only B is left.
    const std::vector<Case> cases{{"GATE 5", "-", 2, {"A", "B"}}, {"", "BM", 2, {"A"}},
                                  {"", "Fix", 2, {"B"}},          {"", "-", 0, {"A"}},
                                  {"", "-", 1, {"B", "C"}},       {"gate", "-", 1, {"B"}}};
    for (const Case& k : cases) {
        SessionCriteria crit;
        crit.comments = k.comments;
        crit.bm = k.bm;
        crit.watchedSegment = k.watched;
        EXPECT_EQ(placesOf(filtered(rows, crit)), k.kept)
            << k.comments.toStdString() << k.bm.toStdString() << k.watched;
    }
}

TEST(SessionFiltersTest, TagEntriesUseTheSharedRuleOnEachRun) {
    // Each inner list of tags belongs to one run, so Mixed has two runs and the other tagged rows
    // have one.
    RowSpec t{1, "T"}, u{2, "U"}, tNoNames{3, "TnoNames"}, x{4, "X"}, z{5, "Z"}, mixed{6, "Mixed"},
        none{7, "None"};
    t.tags = {{"T"}};
    u.tags = {{"U"}};
    tNoNames.tags = {{"T"}};
    // With the athletes emptied but the tags kept, this row must still be found, so tag matching
    // may not depend on there being a name.
    tNoNames.athletes = {};
    x.tags = {{"X"}};
    z.tags = {{"Z"}};
    mixed.tags = {{"X"}, {"T", "Z"}};  // one run excluded, another selected
    const std::vector<eventdataRef> rows{rowOf(t), rowOf(u),     rowOf(tNoNames), rowOf(x),
                                         rowOf(z), rowOf(mixed), rowOf(none)};

    SessionCriteria mustT;
    // The first flag marks a tag as required and the second as excluded.
    mustT.tags = {{"T", true, false}};
    EXPECT_EQ(placesOf(filtered(rows, mustT)), (QStringList{"T", "TnoNames", "Mixed"}));

    SessionCriteria excludeXY;
    // Exclusion works run by run. X drops out because its only run has the tag, while Mixed stays
    // through its second run, which has neither X nor Y. None, for which no tags are set here, is
    // not kept either.
    excludeXY.tags = {{"X", false, true}, {"Y", false, true}};
    EXPECT_EQ(placesOf(filtered(rows, excludeXY)), (QStringList{"T", "U", "TnoNames", "Z", "Mixed"}));

    SessionCriteria plainZ;
    // With neither flag set the tag still selects: only sessions having a run with Z remain.
    plainZ.tags = {{"Z", false, false}};
    EXPECT_EQ(placesOf(filtered(rows, plainZ)), (QStringList{"Z", "Mixed"}));
}

TEST(SessionFiltersTest, TheListCanBeLoosenedAgainAfterNarrowing) {
    // One filter serves both calls here, unlike in filtered. The second apply has to start from
    // the rows given to setRows and not from the single row the first one left.
    SessionFilter f;
    f.setRows({rowOf({1, "Augsburg"}), rowOf({2, "Tacen"})});
    SessionCriteria c;
    c.location = "tac";
    EXPECT_EQ(placesOf(f.apply(c)), QStringList{"Tacen"});
    c.location.clear();
    EXPECT_EQ(placesOf(f.apply(c)).size(), 2);
}

// The two dates sit on either side of a new year. By ISO weeks, 30 December 2024 belongs to 2025
// and 2 January 2021 to 2020, so a week-based year would print 2025.12.30 and 2020.01.02.
TEST(SessionDateCellTest, CalendarYearNotTheWeekNumberingYear) {
    EXPECT_EQ(sessionDateCellText(localSeconds2001(2024, 12, 30)), "2024.12.30");
    EXPECT_EQ(sessionDateCellText(localSeconds2001(2021, 1, 2)), "2021.01.02");
    EXPECT_EQ(sessionDateCellText(localSeconds2001(2021, 1, 2, 0, 0.25)), "2021.01.02");  // local midnight
}

TEST(SessionTableModelTest, ColumnsByIdentifierWithDateAndLocationFirst) {
    RowSpec s{localSeconds2001(2024, 6, 1), "Tacen"};
    s.bm = true;
    std::vector<eventdataRef> rows{rowOf(s)};
    rows[0]->techniquetype = "Normal";
    SessionTableModel model;
    model.setRows(&rows);
    EXPECT_EQ(SessionTableModel::column("idenDate"), 0);
    EXPECT_EQ(SessionTableModel::column("idenLocation"), 1);
    // Finds the column by its identifier on every call, so apart from the two positions checked
    // above the test does not depend on column order.
    auto cell = [&](const char* id, int role = Qt::DisplayRole) {
        return model.data(model.index(0, SessionTableModel::column(id)), role);
    };
    EXPECT_EQ(cell("idenDate").toString(), "2024.06.01");
    EXPECT_EQ(cell("idenLocation").toString(), "Tacen");
    EXPECT_EQ(cell("idType").toString(), "");  // "Normal" shows empty
    EXPECT_TRUE(cell("idenBM", SessionTableModel::BoatMotionRole).toBool());
    EXPECT_FALSE(cell("idenBM", SessionTableModel::FixCamsRole).toBool());
    EXPECT_FALSE(cell("idCourse", SessionTableModel::HasCourseRole).toBool());
    // The row is changed after setRows and the model is not told. The next data call must see the
    // new course, so the answer has to come from the row itself and not from a value saved
    // earlier.
    rows[0]->course = "png";
    EXPECT_TRUE(cell("idCourse", SessionTableModel::HasCourseRole).toBool());
}

// When the wanted widths exceed the room, the narrow columns keep theirs and the wide ones are cut
// to a common width. For 80, 300, 200 and 40 in 400, the 80 and 40 stay and the other two share
// 280, which is 140 each.
TEST(SessionColumnsTest, WidthsFillTheRoomAndOnlyTheWidestGiveWay) {
    struct Case {
        const char* what;
        // Both lists have one entry per column, in the same order. A least width wins over the
        // equal share: with 80, 300 and 300 in 400 the share would be 160, but a least of 200
        // holds the second column there and leaves 120 for the third.
        std::vector<int> wanted, least;
        // The result can be wider than this: least widths of 80, 100, 60 and 40 add up to 280 and
        // are returned unchanged for a room of 200.
        int room;
        std::vector<int> widths;
    };
    const Case cases[] = {
        {"all fit: the room left is shared out", {50, 60}, {50, 60}, 130, {60, 70}},
        {"a remainder goes to the first columns", {10, 10, 10}, {10, 10, 10}, 32, {11, 11, 10}},
        {"exactly the room", {80, 120}, {40, 40}, 200, {80, 120}},
        {"too wide: the two long ones share what is left",
         {80, 300, 200, 40},
         {80, 60, 60, 40},
         400,
         {80, 140, 140, 40}},
        {"a pixel over the shared width goes to the first cut one",
         {80, 300, 200, 40},
         {80, 60, 60, 40},
         401,
         {80, 141, 140, 40}},
        {"the narrow columns keep their texts", {100, 500, 90}, {50, 50, 50}, 400, {100, 210, 90}},
        {"a column stops at its least and the others give more",
         {80, 300, 300},
         {80, 200, 50},
         400,
         {80, 200, 120}},
        {"even the least widths do not fit: those",
         {80, 300, 60, 40},
         {80, 100, 60, 40},
         200,
         {80, 100, 60, 40}},
        {"a least above the wanted width counts", {10, 10}, {30, 10}, 40, {30, 10}},
        {"no room at all", {10, 10}, {0, 0}, 0, {0, 0}},
        {"no columns", {}, {}, 100, {}},
    };
    for (const Case& c : cases) EXPECT_EQ(fitColumnWidths(c.wanted, c.least, c.room), c.widths) << c.what;
}

TEST(WatchedMarksTest, MarkingAllShownKeepsTheMarksOfHiddenSessions) {
    const double hiddenDate = 100.25, shownDate = 200.5;
    std::vector<double> watched{hiddenDate};
    const eventdataRef hidden = rowOf({hiddenDate, "Hidden"});
    const eventdataRef shown = rowOf({shownDate, "Shown"}), twin = rowOf({shownDate, "Twin"});
    // Sets the mark on each row from the list of dates. Marks go by date alone, so the two rows
    // dated 200.5 are marked and unmarked as one.
    applyWatchedMarks({hidden, shown, twin}, watched);
    EXPECT_EQ(hidden->watched, "Yes");
    EXPECT_EQ(shown->watched, "No");

    // The title passed in decides the action, and the returned title names the opposite one for
    // the next call. The list is changed in place, and 100.25 must survive although its session is
    // not among the rows given.
    QString title = toggleAllWatchedMarks(markAllTitle, watched, {shown, twin});
    EXPECT_EQ(title, unmarkAllTitle);
    EXPECT_EQ(watched, (std::vector<double>{hiddenDate, shownDate}));  // the twin date is listed once
    EXPECT_EQ(twin->watched, "Yes");

    // Unmarking removes only the dates of the rows passed, so 200.5 goes and 100.25 stays.
    title = toggleAllWatchedMarks(title, watched, {shown});
    EXPECT_EQ(title, markAllTitle);
    EXPECT_EQ(watched, (std::vector<double>{hiddenDate}));
    EXPECT_EQ(shown->watched, "No");
    EXPECT_EQ(hidden->watched, "Yes");

    // Nothing shown: the title still alternates and the list is unchanged.
    EXPECT_EQ(toggleAllWatchedMarks(markAllTitle, watched, {}), unmarkAllTitle);
    EXPECT_EQ(watched, (std::vector<double>{hiddenDate}));
}

TEST(WatchedMarksTest, FractionalDatesSurviveThePreference) {
    QTemporaryDir tmp;
    const QString ini = tmp.filePath("prefs.ini");
    // The first two dates lie in the same second, so storing whole seconds would not be enough.
    // Six significant digits, the QString::number default, would also lose them: 757382400.125
    // would turn into 7.57382e+08.
    const std::vector<double> dates{757382400.125, 757382400.75, 12.000001};
    Preferences(ini).setDateList(pref::watchedfiles, dates);
    // A second Preferences object on the same ini file does the reading, so the dates must pass
    // through storage and not just through the first object's memory.
    const std::vector<double> back = Preferences(ini).dateList(pref::watchedfiles);
    ASSERT_EQ(back.size(), dates.size());
    for (std::size_t i = 0; i < dates.size(); ++i) EXPECT_TRUE(isWatchedDate(dates[i], back)) << i;
}

}  // namespace
}  // namespace gt::test
