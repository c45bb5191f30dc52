// What the run analysis proposes for its pictures and reports and which report a session gets:
// only the exact kind "Race" with at least one run is a race, its name takes the first run's
// phase in file order, and outside text never makes a name leave its folder.
#include "analyzer/pictures/picture_names.h"

#include <gtest/gtest.h>

namespace gt::analyzer {
namespace {

splittakerdata031 session(const std::string& kind, const std::string& category,
                          std::vector<std::string> phases) {
    splittakerdata031 r{};
    r.info.session = kind;
    r.info.category = category;
    for (const std::string& p : phases) {
        athletedata031 a{};
        a.phase = p;
        r.athletes.push_back(a);
    }
    return r;
}

TEST(SessionReports, TheReportAndItsNameFollowTheSessionKind) {
    struct Case {
        const char* label;
        splittakerdata031 record;
        SessionReport report;
        QString name, resultsName;
    };
    const Case cases[] = {
        {"race with runs", session("Race", "MK1", {"SF", "F"}), SessionReport::Race, "MK1_SF_report",
         "MK1_SF_report"},
        {"race without runs", session("Race", "MK1", {}), SessionReport::Training, "Training_report",
         "Training_results"},
        {"lower case", session("race", "MK1", {"SF"}), SessionReport::Training, "Training_report",
         "Training_results"},
        {"space added", session("Race ", "MK1", {"SF"}), SessionReport::Training, "Training_report",
         "Training_results"},
        {"training", session("Training", "WK1", {"H1"}), SessionReport::Training, "Training_report",
         "Training_results"},
        {"test", session("Test", "WK1", {"H1"}), SessionReport::Training, "Training_report",
         "Training_results"},
        {"first run in file order", session("Race", "WC1", {"H2", "SF"}), SessionReport::Race,
         "WC1_H2_report", "WC1_H2_report"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(sessionReportFor(c.record), c.report);
        EXPECT_EQ(defaultReportName(c.record), c.name);
        EXPECT_EQ(defaultReportName(c.record, ReportName::TrainingResults), c.resultsName);
    }
}

TEST(SessionReports, CategoryAndPhaseCannotLeaveTheFolder) {
    const QString name = defaultReportName(session("Race", "../../etc", {"S/F"}));
    EXPECT_FALSE(name.contains(QLatin1Char('/'))) << name.toStdString();
    EXPECT_FALSE(name.startsWith(QLatin1Char('.'))) << name.toStdString();
    EXPECT_TRUE(name.endsWith(QLatin1String("S_F_report"))) << name.toStdString();
    // A name that needs nothing stays as it is, accents included.
    EXPECT_EQ(defaultReportName(session("Race", "MK1", {"Demi-finale é"})),
              QString::fromUtf8("MK1_Demi-finale é_report"));
}

TEST(ChartPictures, EachDataTypeWithAChartHasItsName) {
    const QString expected[] = {"",
                                "data_splits_graph.png",
                                "data_per_graph.png",
                                "data_accu_graph.png",
                                "data_accu_per_graph.png",
                                "",
                                "",
                                "",
                                ""};
    for (int position = 0; position < 9; ++position) {
        SCOPED_TRACE(position);
        EXPECT_EQ(chartPictureName(position), expected[position]);
    }
    EXPECT_EQ(chartPictureName(-1), QString());
}

}  // namespace
}  // namespace gt::analyzer
