/*
 * Counts the penalties of the chosen runs or sessions into pie slices and a line per section, and
 * keeps the modes that narrow those charts. The gate, pole and kind pies share one path:
 * takingPart picks the section lists, forEachPenalty walks their records and addShare turns
 * counters into slices. The rates pie reads per-run totals instead. PenaltyDrillDown draws
 * nothing: it updates its modes, then returns redraws. The chart functions don't look at that
 * state, so modes must reach them as arguments.
 */
#include "season/penalty_statistics.h"

#include <cmath>

#include "core/log.h"
#include "season/penalty_seconds.h"
#include "season/season_in_view.h"

namespace gt::season {

const QStringList& touchKinds() {
    static const QStringList v{"Front boat", "Middle boat", "Paddle", "Head", "Body", "Arms"};
    return v;
}
const QStringList& fiftyReasons() {
    static const QStringList v{"Give up", "No head", "No boat", "Wrong way"};
    return v;
}

namespace {

// The position is the link to a filter box: boxes[0] stands for H1, boxes[3] for FL. Reordering
// names would make a box switch another phase.
const char* raceNames[] = {"H1", "H2", "SF", "FL"};
const char* trainingNames[] = {"Technique", "By sections", "Loops", "Full runs"};

bool boxTakes(const std::array<bool, 4>& boxes, const char* const names[], const std::string& text) {
    for (int b = 0; b < 4; ++b)
        if (boxes[b] && text == names[b]) return true;
    return false;
}

// The section records of every taking-part run or session.
std::vector<const std::vector<pendata015>*> takingPart(const yearsplannings_v6& season,
                                                       const SessionFilter& f) {
    // Holds pointers into the season, not copies, so the result is valid while the season lives
    // and its pendetails vectors are not resized.
    std::vector<const std::vector<pendata015>*> out;
    if (f.selection == QLatin1String("Races")) {
        const racedataplanning_v3& r = season.statisticsdata.racedata;
        for (std::size_t i = 0; i < r.phase.size() && i < r.pendetails.size(); ++i)
            if (boxTakes(f.boxes, raceNames, r.phase[i])) out.push_back(&r.pendetails[i]);
    } else if (f.selection == QLatin1String("Trainings")) {
        const penaltydataplanning_v1& p = season.statisticsdata.pendata;
        for (std::size_t i = 0; i < p.event.size() && i < p.pendetails.size(); ++i)
            if (boxTakes(f.boxes, trainingNames, p.event[i])) out.push_back(&p.pendetails[i]);
    }
    return out;
}

// Codes as the charts below read them: gatekind 1 down, 2 up; penkind 1 touch, 2 fifty; polekind 1
// inner, 2 outer. penway is a 1-based place in touchKinds or fiftyReasons, and penkind decides
// which.
struct Penalty {
    std::int64_t gatekind, penkind, polekind, penway;
};

// Joins the four parallel columns of a section into records and passes the section index k along
// for the probability chart. Columns of 3, 3, 2 and 3 entries give 2 records.
template <class F>
void forEachPenalty(const std::vector<pendata015>& sections, F&& f) {
    for (std::size_t k = 0; k < sections.size(); ++k) {
        const pendata015& s = sections[k];
        const std::size_t n =
            std::min({s.gatekind.size(), s.penkind.size(), s.polekind.size(), s.penway.size()});
        for (std::size_t j = 0; j < n; ++j)
            f(k, Penalty{s.gatekind[j], s.penkind[j], s.polekind[j], s.penway[j]});
    }
}

// Maps the mode to the stored code: 2 to penkind 1, 50 to penkind 2. Mode 0 also lets other codes
// through, while -1 fits nothing, which leaves the gate pie without counts for the clean slice.
bool typeFits(int penMode, std::int64_t penkind) {
    return penMode == 0 || (penMode == 2 && penkind == 1) || (penMode == 50 && penkind == 2);
}

// A share that comes out as NaN or infinite, as a division by a zero total would, adds no slice,
// so callers need not test their totals first.
void addShare(std::vector<charts::PieSlice>& slices, double count, double total, const QString& label,
              QColor c) {
    const double v = share(count, total);
    if (std::isfinite(v)) slices.push_back({v, label, c});
}

}  // namespace

charts::PieChartSpec penaltyRatesPie(const yearsplannings_v6& season, const SessionFilter& f) {
    double t = 0, fifty = 0, g = 0;
    if (f.selection == QLatin1String("Races")) {
        const racedataplanning_v3& r = season.statisticsdata.racedata;
        for (std::size_t i = 0; i < r.phase.size() && i < r.penalties.size() && i < r.gates.size(); ++i) {
            if (!boxTakes(f.boxes, raceNames, r.phase[i])) continue;
            // Seconds are summed and split run by run: 2, 50 and 2 give 54, so 1 fifty and 2
            // touches. Adding runs up first would change the counts: two runs of 26 seconds are 13
            // touches each, but 52 seconds read as 1 fifty and 1 touch.
            std::int64_t s = 0;
            for (auto v : r.penalties[i]) s += v;
            const PenaltySplit split = penalty_seconds(s);
            t += double(split.touches);
            fifty += double(split.fifties);
            g += double(r.gates[i]);
        }
    } else if (f.selection == QLatin1String("Trainings")) {
        const penaltydataplanning_v1& p = season.statisticsdata.pendata;
        const std::size_t n = std::min({p.event.size(), p.touches.size(), p.fifties.size(), p.gates.size()});
        for (std::size_t i = 0; i < n; ++i) {
            if (!boxTakes(f.boxes, trainingNames, p.event[i])) continue;
            t += double(p.touches[i]);
            fifty += double(p.fifties[i]);
            g += double(p.gates[i]);
        }
    }
    std::vector<charts::PieSlice> slices;
    // A penalty uses up one gate here: with 100 gates, 6 touches and 1 fifty, 93 are left as
    // clean.
    addShare(slices, g - t - fifty, g, "Clean Rate", {49, 151, 18});
    addShare(slices, t, g, "2 Rate", {200, 189, 31});
    addShare(slices, fifty, g, "50 Rate", {213, 33, 33});
    return summaryPie(std::move(slices));
}

charts::PieChartSpec gateKindPie(const yearsplannings_v6& season, const SessionFilter& f, int penMode) {
    double up = 0, down = 0;
    for (const auto* sections : takingPart(season, f))
        forEachPenalty(*sections, [&](std::size_t, const Penalty& p) {
            if (!typeFits(penMode, p.penkind)) return;
            // Gates with another code enter neither counter nor the total: 3 up, 1 down and 2 of
            // code 0 give shares of 3 in 4 and 1 in 4.
            if (p.gatekind == 2)
                ++up;
            else if (p.gatekind == 1)
                ++down;
        });
    std::vector<charts::PieSlice> slices;
    addShare(slices, up, up + down, "Ups", {213, 33, 33});
    addShare(slices, down, up + down, "Downs", {49, 151, 18});
    return summaryPie(std::move(slices));
}

charts::PieChartSpec poleKindPie(const yearsplannings_v6& season, const SessionFilter& f, int gateMode) {
    double inner = 0, outer = 0;
    for (const auto* sections : takingPart(season, f))
        forEachPenalty(*sections, [&](std::size_t, const Penalty& p) {
            // Gate mode 0 takes all gates. No penalty mode is applied, so touches and fifties are
            // counted together in this pie.
            if (gateMode != 0 && p.gatekind != gateMode) return;
            if (p.polekind == 1)
                ++inner;
            else if (p.polekind == 2)
                ++outer;
        });
    std::vector<charts::PieSlice> slices;
    addShare(slices, inner, inner + outer, "Inner pole", {204, 204, 10});
    addShare(slices, outer, inner + outer, "Outer pole", {255, 153, 51});
    return summaryPie(std::move(slices));
}

charts::PieChartSpec penaltyKindPie(const yearsplannings_v6& season, const SessionFilter& f, int penMode,
                                    int gateMode, int poleMode) {
    // Indexed by kind, like the vocabulary, so there must be at least as many colours as
    // touchKinds has entries; a seventh kind without a colour would read past the end.
    static const QColor colors[] = {{128, 162, 255}, {58, 98, 206},   {120, 120, 120},
                                    {178, 102, 255}, {255, 102, 189}, {255, 122, 122}};
    // The penway code has a meaning only once the penalty type is known, so modes 0 and -1 give an
    // empty pie rather than a mix of both vocabularies.
    if (penMode != 2 && penMode != 50) return summaryPie({});
    const QStringList& vocabulary = penMode == 2 ? touchKinds() : fiftyReasons();
    const std::int64_t penkind = penMode == 2 ? 1 : 2;
    std::vector<double> c(std::size_t(vocabulary.size()), 0.0);
    for (const auto* sections : takingPart(season, f))
        forEachPenalty(*sections, [&](std::size_t, const Penalty& p) {
            if (p.penkind != penkind || (gateMode != 0 && p.gatekind != gateMode) ||
                (poleMode != 0 && p.polekind != poleMode))
                return;
            // The range test guards the write into c: code 5 is "Body" for a touch but has no
            // entry among the four fifty reasons.
            if (p.penway >= 1 && p.penway <= vocabulary.size()) ++c[std::size_t(p.penway - 1)];
        });
    double total = 0;
    for (double v : c) total += v;
    std::vector<charts::PieSlice> slices;
    // Kinds that did not occur are left out, yet k still picks the colour, so a kind keeps its
    // colour whichever others are present.
    for (std::size_t k = 0; k < c.size(); ++k)
        if (c[k] > 0) addShare(slices, c[k], total, vocabulary[qsizetype(k)], colors[k]);
    return summaryPie(std::move(slices));
}

std::optional<charts::LineChartSpec> penaltyProbabilityChart(const yearsplannings_v6& season,
                                                             const std::array<bool, 4>& phases, int penMode,
                                                             const PenaltyModes& m, bool withTimePercentage) {
    const racedataplanning_v3& r = season.statisticsdata.racedata;
    if (r.percentajes.empty()) return std::nullopt;
    // The first race sets the number of sections for the whole chart; penalties in later sections
    // are dropped by the k >= n test below.
    const std::size_t n = r.percentajes.front().size();
    std::vector<double> counts(n, 0.0);
    for (std::size_t i = 0; i < r.pendetails.size() && i < r.phase.size(); ++i) {
        if (!boxTakes(phases, raceNames, r.phase[i])) continue;
        forEachPenalty(r.pendetails[i], [&](std::size_t k, const Penalty& p) {
            const bool type = p.penkind == 2   ? (penMode == 0 || penMode == 50)
                              : p.penkind == 1 ? (penMode == 0 || penMode == 2)
                                               : penMode == 0;
            if (!type || k >= n) return;
            if ((m.gate == 0 || m.gate == p.gatekind) && (m.pole == 0 || m.pole == p.polekind) &&
                (m.kind == 0 || m.kind == p.penway))
                ++counts[k];
        });
    }
    QString line = QStringLiteral("pens");
    double total = 0;
    // The total is gathered in the same loop as the log text, so this loop has to stay even if the
    // logging goes.
    for (double c : counts) total += c, line += ' ' + QString::number(c);
    log(QStringLiteral("selected pen kind %1").arg(m.kind));
    log(line);

    charts::LineChartSpec spec;
    charts::LineDataSet prob;
    prob.label = QStringLiteral("Penalty probability");
    prob.color = QColor(255, 0, 0);
    prob.width = 2.5;
    prob.horizontalBezier = true;
    // A point is the section's part of the counted penalties, not a chance per gate: counts 1, 3
    // and 0 plot as 25, 75 and 0. A zero total leaves the set without points.
    if (total > 0)
        for (std::size_t k = 0; k < n; ++k) prob.points.append({double(k + 1), counts[k] * 100.0 / total});
    spec.dataSets.push_back(prob);
    if (withTimePercentage) {
        std::vector<double> sums(n, 0.0);
        int races = 0;
        for (std::size_t i = 0; i < r.phase.size() && i < r.percentajes.size(); ++i) {
            if (!boxTakes(phases, raceNames, r.phase[i])) continue;
            for (std::size_t k = 0; k < n && k < r.percentajes[i].size(); ++k) sums[k] += r.percentajes[i][k];
            ++races;
        }
        charts::LineDataSet time;
        time.label = QStringLiteral("Time percentage");
        time.color = QColor(0, 0, 0, 178);
        time.width = 2.5;
        time.horizontalBezier = true;
        time.rightAxis = true;
        if (races > 0)
            for (std::size_t k = 0; k < n; ++k) time.points.append({double(k + 1), sums[k] / races});
        spec.dataSets.push_back(time);
    }
    spec.xAxis.formatter = std::make_shared<stringToAxis>();
    spec.xAxis.granularity = 1;
    spec.leftAxis.formatter = std::make_shared<YAxisPercentageValueFormatter>();
    spec.rightAxis.formatter = std::make_shared<YAxisPercentageValueFormatter>();
    // A chart as low as this one: Qt Charts would cut every percentage label to "...".
    spec.leftAxis.truncateLabels = false;
    spec.rightAxis.truncateLabels = false;
    spec.legend = true;
    return spec;
}

void PenaltyDrillDown::setPenMode(int mode) {
    // Must compare before modes.pen is overwritten. Kind 4 is "Head" among touches but "Wrong way"
    // among fifties, so it can't outlive a change of mode; choosing the same mode again keeps it.
    if (mode != modes.pen) modes.kind = 0;
    modes.pen = mode;
}

void PenaltyDrillDown::resetForPage() {
    setPenMode(0);
    modes.gate = 0;
    modes.pole = 0;
}

// The lists are built after the modes are updated, so they carry the new choice. For
// PenaltyKindPie, a, b and c are the penalty, gate and pole modes.
std::vector<Redraw> PenaltyDrillDown::applyChartSelection(SummaryChart chart, const QString& label) {
    using R = Redraw;
    switch (chart) {
        case SummaryChart::TrainingShare: {
            static const QStringList kinds{"WW", "FW", "GYM"};
            const int k = int(kinds.indexOf(label)) + 1;
            // An unknown label makes indexOf give -1 and k 0, which as a filter would mean all
            // kinds; returning here avoids that redraw. "FW" gives 2.
            if (k == 0) return {};
            log("Do " + label);
            return {{R::KindBreakdown, k}, {R::MonthlyBars, k}, {R::MonthlyLines, k}};
        }
        case SummaryChart::Rates:
            log("Do racesOverview1V" + label);
            if (label == QLatin1String("Clean Rate")) return {{R::GateKindPie, -1}};
            if (label == QLatin1String("2 Rate")) {
                setPenMode(2);
                return {{R::Probability, 2},
                        {R::GateKindPie, 2},
                        {R::PoleKindPie, 0},
                        {R::PenaltyKindPie, 2, modes.gate, modes.pole}};
            }
            if (label == QLatin1String("50 Rate")) {
                setPenMode(50);
                return {{R::Probability, 50},
                        {R::GateKindPie, 50},
                        {R::PenaltyKindPie, 50, modes.gate, modes.pole}};
            }
            return {};
        case SummaryChart::GateKind:
            if (label == QLatin1String("Ups") || label == QLatin1String("Downs")) {
                modes.gate = label == QLatin1String("Ups") ? 2 : 1;
                return {{R::PoleKindPie, modes.gate},
                        {R::PenaltyKindPie, modes.pen, modes.gate, modes.pole},
                        {R::Probability, modes.pen}};
            }
            return {{R::Probability, modes.pen}};
        case SummaryChart::Pole:
            if (label == QLatin1String("Inner pole") || label == QLatin1String("Outer pole")) {
                modes.pole = label == QLatin1String("Inner pole") ? 1 : 2;
                return {{R::PenaltyKindPie, modes.pen, modes.gate, modes.pole}, {R::Probability, modes.pen}};
            }
            return {{R::Probability, modes.pen}};
        case SummaryChart::PenaltyKind: {
            qsizetype code = touchKinds().indexOf(label);
            // No label occurs in both vocabularies, so trying one after the other is unambiguous:
            // "Body" gives kind 5, "No boat" gives 3. An unknown label leaves the earlier kind in
            // force.
            if (code < 0) code = fiftyReasons().indexOf(label);
            if (code >= 0) modes.kind = int(code) + 1;
            log(label + " selected pen kind " + QString::number(modes.kind));
            return {{R::Probability, modes.pen}};
        }
        case SummaryChart::Other:
            break;
    }
    return {};
}

// Takes back the cleared chart's own mode: clearing the gate choice keeps the penalty and pole
// modes in the redraws. TrainingShare resets the page instead.
std::vector<Redraw> PenaltyDrillDown::clearChartSelection(SummaryChart chart) {
    using R = Redraw;
    switch (chart) {
        case SummaryChart::TrainingShare:
            resetForPage();
            return {{R::KindBreakdown, 0}, {R::MonthlyBars, 0}, {R::MonthlyLines, 0}};
        case SummaryChart::Rates:
            setPenMode(0);
            return {{R::Probability, 0}, {R::GateKindPie, 0}, {R::PenaltyKindPie, 0, 0, 0}};
        case SummaryChart::GateKind:
            modes.gate = 0;
            return {{R::PoleKindPie, 0},
                    {R::PenaltyKindPie, modes.pen, 0, modes.pole},
                    {R::Probability, modes.pen}};
        case SummaryChart::Pole:
            modes.pole = 0;
            return {{R::PenaltyKindPie, modes.pen, modes.gate, 0}, {R::Probability, modes.pen}};
        case SummaryChart::PenaltyKind:
            modes.kind = 0;
            return {{R::Probability, modes.pen}};
        case SummaryChart::Other:
            break;
    }
    return {};
}

}  // namespace gt::season
