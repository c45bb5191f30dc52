#include <gtest/gtest.h>

#include <QDateTime>
#include <QTime>

#include "planning/season_view.h"
#include "planning/week_selection.h"

namespace {

using namespace gt::planning;

double at2001(const QDateTime& t) {
    return static_cast<double>(t.toSecsSinceEpoch()) - 978307200.0;
}

// 52 weeks starting on Monday 2025-01-06, each stored at 06:00 local time (across both DST
// changes of the machine's zone).
gt::yearsplannings_v6 season() {
    gt::yearsplannings_v6 s{};
    const QDate first(2025, 1, 6);
    for (int i = 0; i < weeksPerSeason; ++i) {
        gt::microsplanning_v5 w{};
        w.number = i + 1;
        w.monday = at2001(QDateTime(first.addDays(7 * i), QTime(6, 0)));
        s.micros.push_back(w);
    }
    return s;
}

TEST(WeekSelectionTest, PickedDatesChooseTheirWeek) {
    const auto s = season();
    EXPECT_EQ(weekForDate(&s, s.micros[4].monday), 3);  // a stored Monday: the week before
    EXPECT_EQ(weekForDate(&s, s.micros[4].monday + 1), 4);
    EXPECT_EQ(weekForDate(&s, s.micros[0].monday - 1), std::nullopt);
    EXPECT_EQ(weekForDate(&s, s.micros[51].monday + 1), std::nullopt);  // after the last Monday
    EXPECT_EQ(weekForDate(nullptr, 0), std::nullopt);

    // A clicked day stands for its noon: every day of a week, the Monday included, chooses it.
    for (int week : {0, 12, 30, 43}) {
        for (int day = 0; day < 7; ++day) {
            const QDate d = QDate(2025, 1, 6).addDays(7 * week + day);
            EXPECT_EQ(weekForDate(&s, pickedDayInstant(d)), week) << d.toString().toStdString();
        }
    }
}

TEST(WeekSelectionTest, MovesStayWithinTheSeason) {
    struct Case {
        int from, step, to;
    };
    for (const Case c :
         {Case{0, -1, 0}, Case{51, 1, 51}, Case{10, 1, 11}, Case{10, -1, 9}, Case{-1, 1, 0}, Case{-1, -1, 0}})
        EXPECT_EQ(movedWeek(c.from, c.step), c.to) << c.from << " " << c.step;
}

}  // namespace
