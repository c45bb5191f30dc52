#pragma once
// The "Penalty statistics" page of the athlete season summary: the rates pie (clean, touch and
// fifty rates of the chosen runs or sessions), the gate-kind, pole and penalty-kind pies, the
// penalty probability per section, and the drill-down by which choosing a slice narrows the
// other charts. The drill-down is a value: each selection returns the redraws it asks for, in
// order, so the screen only runs them.
#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <vector>

#include "platform/charts/chart_specs.h"
#include "records/planning/planning_records.h"

namespace gt::season {

// Which runs ("Races": phases H1, H2, SF, FL) or sessions ("Trainings": Technique, By sections,
// Loops, Full runs) take part, by the sub-selection and the four boxes.
struct SessionFilter {
    QString selection;  // "Races", "Trainings", anything else: none
    std::array<bool, 4> boxes{true, true, true, true};
};

const QStringList& touchKinds();
const QStringList& fiftyReasons();

charts::PieChartSpec penaltyRatesPie(const yearsplannings_v6& season, const SessionFilter& filter);
charts::PieChartSpec gateKindPie(const yearsplannings_v6& season, const SessionFilter& filter, int penMode);
charts::PieChartSpec poleKindPie(const yearsplannings_v6& season, const SessionFilter& filter, int gateMode);
charts::PieChartSpec penaltyKindPie(const yearsplannings_v6& season, const SessionFilter& filter, int penMode,
                                    int gateMode, int poleMode);

struct PenaltyModes {
    int pen = 0;   // 0, 2, 50 (-1: no penalty, the "Clean Rate" slice)
    int gate = 0;  // 0, 1 downstream, 2 upstream
    int pole = 0;  // 0, 1 inner, 2 outer
    int kind = 0;  // 0, or a penway code
};

// The probability chart always reads the races, the boxes as phase filters; none when the
// season has no race percentages.
std::optional<charts::LineChartSpec> penaltyProbabilityChart(const yearsplannings_v6& season,
                                                             const std::array<bool, 4>& phases, int penMode,
                                                             const PenaltyModes& modes,
                                                             bool withTimePercentage);

enum class SummaryChart { TrainingShare, Rates, GateKind, Pole, PenaltyKind, Other };

struct Redraw {
    enum Builder {
        KindBreakdown,
        MonthlyBars,
        MonthlyLines,
        Probability,
        GateKindPie,
        PoleKindPie,
        PenaltyKindPie
    };
    Builder builder;
    int a = 0, b = 0, c = 0;
    friend bool operator==(const Redraw&, const Redraw&) = default;
};

class PenaltyDrillDown {
public:
    PenaltyModes modes;

    std::vector<Redraw> applyChartSelection(SummaryChart chart, const QString& label);
    std::vector<Redraw> clearChartSelection(SummaryChart chart);
    // The page chosen: penalty, gate and pole modes back to 0.
    void resetForPage();

private:
    // A new penalty mode names the other vocabulary: the kind filter goes with the old one.
    void setPenMode(int mode);
};

}  // namespace gt::season
