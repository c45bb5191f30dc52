// The columns of the time-trial list and their cells: headers from the gate row, section times
// as differences of marks, upstream and roll times, the typed total.
#include <gtest/gtest.h>

#include "crosstaker/time_trial_columns.h"
#include "crosstaker/time_trial_marking.h"

namespace gt::crosstaker {
namespace {

CMTime at(double seconds) {
    return {static_cast<std::int64_t>(seconds * 1000 + 0.5), 1000, CMTime::Valid, 0};
}

std::vector<std::string> headers(const std::vector<TimeTrialColumn>& columns) {
    std::vector<std::string> out;
    for (const auto& c : columns) out.push_back(c.title.toStdString());
    return out;
}

TEST(TimeTrialColumns, HeadersFollowTheGateRow) {
    struct Case {
        const char* name;
        std::int64_t gates, roll;
        std::vector<std::int64_t> upGates;
        std::vector<std::string> headers;
    } cases[] = {
        {"default row",
         8,
         6,
         {},
         {"Name", "S-1", "1-2", "2-3", "3-4", "4-5", "5-6", "Roll", "Roll-7", "7-8", "8-F", "Total"}},
        {"gate 7 upstream",
         8,
         6,
         {7},
         {"Name", "S-1", "1-2", "2-3", "3-4", "4-5", "5-6", "Roll", "Roll-7", "7-8", "Up 8", "8-F", "Total"}},
        {"gate 2 upstream",
         8,
         6,
         {2},
         {"Name", "S-1", "1-2", "Up 2", "2-3", "3-4", "4-5", "5-6", "Roll", "Roll-7", "7-8", "8-F", "Total"}},
        {"no roll", 6, 10, {}, {"Name", "S-1", "1-2", "2-3", "3-4", "4-5", "5-6", "6-F", "Total"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(headers(timeTrialColumns(gateRow(c.gates, c.roll, c.upGates))), c.headers);
    }
    EXPECT_TRUE(timeTrialColumns({}).empty());
}

TEST(TimeTrialColumns, IdentifiersAndWidths) {
    const auto columns = timeTrialColumns(gateRow(8, 6, {7}));
    std::vector<std::string> ids;
    for (const auto& c : columns) ids.push_back(c.identifier.toStdString());
    EXPECT_EQ(ids, (std::vector<std::string>{"idName", "idS1", "idS2", "idS3", "idS4", "idS5", "idS6",
                                             "idRoll", "idS7", "idS8", "idUp8", "idS9", "idTotal"}));
    EXPECT_EQ(columns.front().width, 100);
    EXPECT_EQ(columns.back().width, 50);
    EXPECT_EQ(columns[1].width, 40);
}

TEST(TimeTrialColumns, CellsOfAMarkedRun) {
    // Gate 7 upstream on the default row: S 1 2 3 4 5 6 Roll 7 8 F.
    const auto row = gateRow(8, 6, {7});
    ttdata030 run = emptyTimeTrialRun();
    run.athlete = "Ana";
    run.time = 12.5;
    run.splittimes = splitTimeTemplate(row);
    std::int64_t cs = 0;
    const double marks[] = {10.0, 12.5, 15.0, 17.25, 20.0, 22.0, 24.0, 25.0, 27.5, 30.0, 34.125, 36.0, 40.0};
    for (double t : marks) markNextGate(run, cs, row, at(t));
    ASSERT_EQ(cs, 0);

    struct Case {
        const char* id;
        const char* text;
    } cases[] = {
        {"idName", "Ana"}, {"idTotal", "12.50"}, {"idS1", "2.50"},
        {"idS4", "2.75"},  {"idRoll", "2.50"},  // 25.0 to 27.5
        {"idS7", "1.00"},                       // gate 6 at 24.0 to the roll's start at 25.0
        {"idS8", "2.50"},                       // the roll's end at 27.5 to gate 7's entry at 30.0
        {"idUp8", "4.13"},                      // gate 7 in at 30.0, out at 34.125 (halves away from zero)
        {"idS9", "1.88"},                       // gate 7's exit at 34.125 to gate 8 at 36.0
        {"idS0", "0.00"},  {"idUp3", ""},       // a plain gate has no upstream record
        {"idOther", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(timeTrialCell(run, QString::fromLatin1(c.id), row).toStdString(), c.text);
    }
}

TEST(TimeTrialColumns, IncompleteMarksGiveNegativeOrEmptyCells) {
    const auto row = gateRow(8, 6, {7});
    ttdata030 run = emptyTimeTrialRun();
    run.splittimes = splitTimeTemplate(row);
    std::int64_t cs = 0;
    for (double t : {10.0, 12.0, 14.0}) markNextGate(run, cs, row, at(t));  // S, 1, 2
    EXPECT_EQ(timeTrialCell(run, QStringLiteral("idS3"), row), QStringLiteral("-14.00")) << "end not marked";
    EXPECT_EQ(timeTrialCell(run, QStringLiteral("idRoll"), row), QString());
    // Into gate 7 without coming out: the upstream cell stays empty.
    cs = 8;
    run.splittimes[7] = {at(20.0), at(21.0)};
    markNextGate(run, cs, row, at(22.0));
    EXPECT_EQ(timeTrialCell(run, QStringLiteral("idUp8"), row), QString());
    // A stretch whose start is not marked shows the full time of its end.
    ttdata030 late = emptyTimeTrialRun();
    late.splittimes = splitTimeTemplate(row);
    late.splittimes[2][0] = at(8.0);
    EXPECT_EQ(timeTrialCell(late, QStringLiteral("idS2"), row), QStringLiteral("8.00"));
}

}  // namespace
}  // namespace gt::crosstaker
