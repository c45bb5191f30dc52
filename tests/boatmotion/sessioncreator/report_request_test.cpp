// What the report button asks of the training report.
#include <gtest/gtest.h>

#include "boatmotion/sessioncreator/training_report_request.h"

namespace {

using namespace gt::boatmotion;
namespace fs = std::filesystem;

// Builds fifteen column flags and sets the ones at the given indices. An index must lie in 0..14,
// since operator[] does not check it; an empty list leaves no column chosen.
std::vector<bool> only(std::initializer_list<int> on) {
    std::vector<bool> v(15, false);
    for (int i : on) v[static_cast<std::size_t>(i)] = true;
    return v;
}

TEST(TrainingReportRequest, RepetitionsPerSetAsTyped) {
    struct Case {
        const char* text;
        int reps;
    };
    // The whole text must be an integer that fits an int. A sign is accepted, but a space at
    // either end, a decimal point or 99999999999, too big for 32 bits, gives 0.
    for (const Case& c : {Case{"5", 5}, Case{"+3", 3}, Case{"-2", -2}, Case{" 5", 0}, Case{"5.0", 0},
                          Case{"abc", 0}, Case{"", 0}, Case{"99999999999", 0}, Case{"5 ", 0}}) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(repsPerSetOf(QString::fromLatin1(c.text)), c.reps);
    }
}

TEST(TrainingReportRequest, BothMakesThePlainThenThePerKilogramReport) {
    // The empty title and subtitle are replaced by defaults, checked next. Flags 0, 3 and 13
    // become three columns in index order.
    const auto r = trainingReportRequest("", "", "", "4", only({0, 3, 13}), WeightNormalization::both,
                                         fs::path("/data/F/s.bms"), "K1 test");
    EXPECT_EQ(r.title, "Report");
    EXPECT_EQ(r.subtitle, "Beta version");
    EXPECT_EQ(r.repsPerSet, 4);
    ASSERT_EQ(r.files.size(), 2u);
    EXPECT_EQ(r.files[0].location, fs::path("/data/F/Training report_K1 test.pdf"));
    EXPECT_EQ(r.files[0].columns,
              (std::vector<std::string>{"Average SR", "Average Impulse [Ns]", "Start HR [BPM]"}));
    EXPECT_EQ(r.files[1].location, fs::path("/data/F/Training report_K1 test_WN.pdf"));
    // Impulse changes its unit to Ns/kg here, while rate and heart rate keep their names.
    EXPECT_EQ(r.files[1].columns,
              (std::vector<std::string>{"Average SR", "Average Impulse [Ns/kg]", "Start HR [BPM]"}));
}

TEST(TrainingReportRequest, OneFileForNormalAndForWeightNormalized) {
    const auto wn = trainingReportRequest("T", "S", "E", "", only({9}), WeightNormalization::weightNormalized,
                                          fs::path("/F/s.bms"), "K1 test");
    ASSERT_EQ(wn.files.size(), 1u);
    // A single weight-normalized report has no _WN suffix; the suffix tells two files apart when
    // both are made.
    EXPECT_EQ(wn.files[0].location, fs::path("/F/Training report_K1 test.pdf"));
    EXPECT_EQ(wn.files[0].columns, (std::vector<std::string>{"Average Power [W/kg]"}));
    EXPECT_EQ(wn.title, "T");
    EXPECT_EQ(wn.explanation, "E");
    // No flag set still yields one file, with an empty column list. The slash in "A/B" would name
    // a subfolder if it reached the path unchanged.
    const auto plain = trainingReportRequest("T", "S", "", "0", only({}), WeightNormalization::normal,
                                             fs::path("/F/s.bms"), "A/B");
    ASSERT_EQ(plain.files.size(), 1u);
    EXPECT_TRUE(plain.files[0].columns.empty());
    // A name from the recorder never leaves the folder.
    EXPECT_EQ(plain.files[0].location.parent_path(), fs::path("/F"));
}

}  // namespace
