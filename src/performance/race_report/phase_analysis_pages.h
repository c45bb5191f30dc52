#pragma once
// A page per race of the event: the run's place and times, its distance to the phase's
// reference times, every run of the race with its section times (continued on further pages
// when long, scaled to the page when wide), and the run analysis charts.
#include <QColor>
#include <QString>
#include <vector>

#include "performance/race_report/race_report_frame.h"

namespace gt::race_reports {

// "Heats 1 Analysis" ... "Final Analysis"; "" for another phase.
QString phaseTitle(const std::string& phase);
// The label of reference time i: "1st Time:", "3rd Time:", "10th Time:" (a semifinal's or
// second heat's third one, and any fourth one, "Q Time:"), "5th Time:" and on after that.
QString referenceLabel(std::size_t i, const std::string& phase);
// A difference to a reference: "-1.50" green, "+2.25" red, exactly 0 "-0.00" green.
struct SignedDifference {
    QString text;
    QColor colour;
};
SignedDifference signedDifference(double d);

// The runs of the race in table order: by position, equal positions in file order.
std::vector<const athletedata031*> raceRuns(const performanceracesstatisticStruct& race);

std::vector<ChartedPage> phaseAnalysisPages(const RaceReportContext& context);

}  // namespace gt::race_reports
