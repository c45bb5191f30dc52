#pragma once
// The season penalty statistics: the sessions of the legacy training files gathered per
// athlete, and an athlete's clean, touch and fifty rates per session type by month and by
// place, with a total row over the chosen types, for the chart against the target line.
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/charts/combined_chart_spec.h"
#include "season/legacy_files.h"

namespace gt::season {

struct athpenTraining {
    std::string athletes;
    std::vector<std::string> sessiontype;
    std::vector<std::string> place;
    std::vector<double> date;  // seconds since 2001
    std::vector<std::int64_t> gates, touches, fifties;
};

// A "gkp" session: every name gets a session of its own.
void addTrainingSession(std::vector<athpenTraining>& alldata, const GkpSession& session);
// A "gke" session: an athlete's runs add into the session of the same date.
void addTrainingRuns(std::vector<athpenTraining>& alldata, const GkeSession& session);

// Rates in per cent to two decimals; NaN where a cell has no gates (drawn as no bar).
struct RateRow {
    std::string sessiontype;           // a type, or "Total"
    std::vector<std::string> columns;  // months (and "Total") or places
    std::vector<std::int64_t> gates, touches, fifties;
    std::vector<double> cr, tr, fr;
};
using toshowMonthly = RateRow;
using toshowbyPlace = RateRow;

inline const std::vector<std::string>& trainingSessionTypes() {
    static const std::vector<std::string> types{"Technique", "By sections", "Loops", "Full runs"};
    return types;
}

struct PenaltyTables {
    std::vector<toshowMonthly> toshow;  // the ticked types, then "Total"
    std::vector<toshowbyPlace> toshowPlaces;
    std::vector<std::string> places;  // of every athlete, in order of first appearance
    int numsess = 0;
    std::vector<int> numsessmonth;  // per place
};

// `ticked`: Technique, By sections, Loops, Full runs.
PenaltyTables buildPenaltyTables(const std::vector<athpenTraining>& alldata, const std::string& athlete,
                                 const std::array<bool, 4>& ticked);

// The month column of a date: October 0 ... September 11 (local time).
int seasonMonthColumn(double secondsSince2001);

// Labels at the integer part of a position; "" outside the list.
class PositionLabels : public AxisValueFormatter {
public:
    explicit PositionLabels(QStringList labels) : labels_(std::move(labels)) {}
    QString stringForValue(double value) const override;

private:
    QStringList labels_;
};
std::shared_ptr<PositionLabels> monthstoxAxis();
std::shared_ptr<PositionLabels> sessiontypestoxAxis();
std::shared_ptr<PositionLabels> placetypestoxAxis();

// "Months", "Year" or "Places" against the target line.
charts::CombinedChartSpec penaltyChart(const PenaltyTables& tables, const QString& mode, int labelCount,
                                       double target);

}  // namespace gt::season
