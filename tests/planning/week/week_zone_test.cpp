// Under TZ=America/New_York: the slot a coach double clicks keeps its hour in the editor and in
// the saved session, whatever zone the planner was written in.
#include <QComboBox>
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QTimeZone>

#include "week_screens_fixture.h"

namespace gt {
namespace {

class WeekInAnotherZone : public test::WeekScreens {};

TEST_F(WeekInAnotherZone, ASlotOpensAndSavesAtItsOwnHour) {
    ASSERT_EQ(QTimeZone::systemTimeZoneId(), "America/New_York");
    week().monday = test::localInstant(monday, 6);  // the week's Monday in this zone
    openCanvas();
    doubleClick(76);  // Sunday, 22:00
    auto editors = windows<newsessionVC>();
    ASSERT_EQ(editors.size(), 1u);
    newsessionVC* editor = editors[0];
    ASSERT_TRUE(editor->currentSession);
    EXPECT_EQ(editor->currentSession->trainingtimezones, "America/New_York");
    EXPECT_EQ(editor->currentSession->dayPosition, 41);
    EXPECT_EQ(editor->currentSession->dateinInts, (std::vector<std::int64_t>{2026, 3, 29}));
    EXPECT_EQ(editor->timeDP->dateTime(), QDateTime(QDate(2026, 3, 29), QTime(22, 0)));
    EXPECT_EQ(editor->gmtPUB->currentText(), "America/New_York");
    editor->titleTF->setText(QStringLiteral("Late paddle"));
    editor->saveB->click();
    ASSERT_EQ(week().sessions.size(), 1u);
    EXPECT_EQ(week().sessions[0].trainingtimeInt, (std::vector<std::int64_t>{22, 0}));
    EXPECT_EQ(planning::localDateTime(week().sessions[0].trainingtime),
              QDateTime(QDate(2026, 3, 29), QTime(22, 0)));
    EXPECT_EQ(week().sessions[0].trainingtimezones, "America/New_York");
}

}  // namespace
}  // namespace gt
