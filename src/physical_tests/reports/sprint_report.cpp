/*
 * Builds the pages of a sprint report from one athlete's row, with the measures drawn over time
 * instead of by lap. sprintReportGap is to be asked first: it makes sure that values and times
 * pair up by index and that there are enough of them for the figures. sprintReportPages then adds
 * the cover and the introduction and calls sectionPage for each key in list order. Measures with
 * the usual peak, drop, time and average figures share addStandardFigures; roll and phases have
 * figures of their own.
 */
#include "physical_tests/reports/sprint_report.h"

#include <algorithm>
#include <functional>

#include "core/log.h"
#include "physical_tests/reports/test_report_pages.h"
#include "physical_tests/testimport/report_figures.h"

namespace gt::tests {

// Sets the page order and supplies the keys that sectionPage compares with. An entry without a
// branch there would be drawn as "Phases".
const std::vector<QString> sprintReportSections = {
    QStringLiteral("Stroke rate"), QStringLiteral("Speed"),   QStringLiteral("Max acce"),
    QStringLiteral("Ave acce"),    QStringLiteral("Deacce"),  QStringLiteral("Acce in Deacce"),
    QStringLiteral("Force"),       QStringLiteral("Impulse"), QStringLiteral("Roll"),
    QStringLiteral("Power"),       QStringLiteral("Phases")};

namespace {

// x: seconds since the first entry of the time list.
Series overTime(const std::vector<double>& values, const std::vector<double>& times, const QString& label,
                double sign = 1) {
    Series s{{}, label};
    // Pairs stop at the shorter list. times[0] is read only inside the loop, so an empty list
    // gives an empty series. Times 12.0, 12.5 and 13.1 become x values 0, 0.5 and 1.1.
    const std::size_t k = std::min(values.size(), times.size());
    for (std::size_t i = 0; i < k; ++i) s.points.append(QPointF(times[i] - times[0], sign * values[i]));
    return s;
}

// What addStandardFigures needs for one measure. The lists are held by reference and pointer, not
// copied, so an object of this type must not outlive the row it was made from.
struct Standard {
    const std::vector<double>& values;
    const std::vector<double>& times;
    QString unit;
    // How many values at the end of the list the drop is taken over; sectionPage passes 3 for
    // stroke rate and speed and 4 for the other measures.
    std::size_t window;
    const std::vector<double>* averaged = nullptr;  // the average line's list, when not `values`
};

// The peak is searched once and used three times: its value for the text and as the base of the
// drop, its index to look up the time to peak. That index comes from `values`, so `times` must
// match it entry by entry.
void addStandardFigures(reports::ChartedPage& page, const Standard& f) {
    const Peak peak = peakOf(f.values);
    addFigure(page, {20, 150, 200, 30}, QStringLiteral("Peak: ") + shownWith(peak.value, f.unit));
    addFigure(
        page, {220, 150, 200, 30},
        QStringLiteral("Drop: ") +
            shownWith(dropOverLast(f.values, f.values.size(), f.window, peak.value), QStringLiteral(" %")));
    addFigure(
        page, {440, 150, 200, 30},
        QStringLiteral("Time to peak: ") + shownWith(timeToPeak(f.times, peak.index), QStringLiteral(" s")));
    addFigure(page, {20, 100, 200, 30},
              QStringLiteral("Average: ") + shownWith(average(f.averaged ? *f.averaged : f.values), f.unit));
}

// (end / start - 1) x 100 over the first and the last four strokes.
double startToEnd(const std::vector<double>& v) {
    // With a mean of 0.30 s at the start and 0.33 s at the end this gives 10, so growth is
    // positive. Below eight strokes the two groups overlap, and with exactly four they are the
    // same strokes and the result is 0.
    return (meanOfLast(v, 4) / meanOfFirst(v, 4) - 1) * 100;
}

reports::ChartedPage sectionPage(const testStruct& row, const QString& key, int pageNumber) {
    // The time axis of the per-stroke lists. Speed is the exception, as it comes from GPS samples
    // with their own times in speedDate.
    const auto& t = row.strokeDate;
    const QString mps2 = QStringLiteral(" m/s²");
    auto page = [&](const QString& title, const QString& note, std::vector<Series> series) {
        return chartPage(title, note, series, pageNumber);
    };
    if (key == QLatin1String("Stroke rate")) {
        auto p = page(key, QStringLiteral("Stroke frequency during the 30'' sprint test"),
                      {overTime(row.strokeRate, t, key + QStringLiteral(" (stroke/min)"))});
        addStandardFigures(p, {row.strokeRate, t, QStringLiteral(" strokes/min"), 3});
        return p;
    }
    if (key == QLatin1String("Speed")) {
        // The figures below must be given the same speedDate as this curve; the stroke times have
        // another length and would put the peak at a wrong moment.
        auto p = page(key, speedNote, {overTime(row.speed, row.speedDate, key + QStringLiteral(" (m/s)"))});
        addStandardFigures(p, {row.speed, row.speedDate, QStringLiteral(" m/s"), 3});
        return p;
    }
    if (key == QLatin1String("Max acce")) {
        auto p = page(QStringLiteral("Maximun acceleration"),
                      QStringLiteral("Maximum acceleration during each stroke"),
                      {overTime(row.maxAcce, t, QStringLiteral("Maximun acceleration (m/s²)"))});
        // Peak, drop and time to peak come from the maximum accelerations, but the average shown
        // is that of aveAcce, through the optional last member.
        addStandardFigures(p, {row.maxAcce, t, mps2, 4, &row.aveAcce});
        return p;
    }
    if (key == QLatin1String("Ave acce")) {
        auto p = page(QStringLiteral("Average acceleration"),
                      QStringLiteral("Average acceleration of each stroke"),
                      {overTime(row.aveAcce, t, QStringLiteral("Average acceleration (m/s²)"))});
        addStandardFigures(p, {row.aveAcce, t, mps2, 4});
        return p;
    }
    if (key == QLatin1String("Deacce"))
        return page(QStringLiteral("Average deacceleration"),
                    QStringLiteral("Average deacceleration during the aerial phase of each stroke."),
                    {overTime(row.avedeacce, t, QStringLiteral("Average deacceleration (m/s²)"))});
    // The deacceleration is negated here so that the two curves lie on opposite sides of zero when
    // both lists hold positive values.
    if (key == QLatin1String("Acce in Deacce"))
        return page(
            QStringLiteral("Average deacceleration"),
            QStringLiteral("Average acceleration of each stroke and average deacceleration during the aerial "
                           "phase of each stroke."),
            {overTime(row.aveAcce, t, QStringLiteral("Average acceleration (m/s²)")),
             overTime(row.avedeacce, t, QStringLiteral("Average deacceleration (m/s²)"), -1)});
    if (key == QLatin1String("Force"))
        return page(key, QStringLiteral("The resultant force applied during a stroke."),
                    {overTime(row.maxForce, t, QStringLiteral("Force (N)"))});
    if (key == QLatin1String("Impulse"))
        return page(key, QStringLiteral("Maximum resultant force applied during a stroke."),
                    {overTime(row.impulses, t, QStringLiteral("Impulse (Ns)"))});
    if (key == QLatin1String("Roll")) {
        auto p = page(key, QStringLiteral("Rolling of the boat"),
                      {overTime(row.roll, t, QStringLiteral("Roll (degrees)"))});
        addFigure(
            p, {20, 150, 250, 30},
            QStringLiteral("Average roll movement: ") + shownWith(average(row.roll), QStringLiteral("º")));
        // The sign runs opposite to startToEnd: a roll that falls from a mean of 10 to 8 gives (1
        // - 0.8) x 100 = 20, so a decrease reads as positive.
        addFigure(p, {20, 120, 250, 30},
                  QStringLiteral("Roll movement variation: ") +
                      shownWith((1 - meanOfLast(row.roll, 4) / meanOfFirst(row.roll, 4)) * 100,
                                QStringLiteral(" %")));
        return p;
    }
    if (key == QLatin1String("Power")) {
        auto p = page(key, powerNote, {overTime(row.pow, t, QStringLiteral("Power (W)"))});
        addStandardFigures(p, {row.pow, t, QStringLiteral(" W"), 4});
        return p;
    }
    // "Phases"
    auto p = page(key, phasesNote,
                  {overTime(row.waterPhase, t, QStringLiteral("Water phase (s)")),
                   overTime(row.airPhase, t, QStringLiteral("Aerial phase (s)"))});
    // Reached for "Phases" and for any unmatched key. Each phase gets one line of figures, with
    // the average on the left and its change from start to end on the right.
    addFigure(
        p, {20, 150, 200, 30},
        QStringLiteral("Average water phase: ") + shownWith(average(row.waterPhase), QStringLiteral(" s")));
    addFigure(p, {220, 150, 260, 30},
              signedPercent(QStringLiteral("Variation of the water phase: "), startToEnd(row.waterPhase)));
    addFigure(
        p, {20, 100, 200, 30},
        QStringLiteral("Average aerial phase: ") + shownWith(average(row.airPhase), QStringLiteral(" s")));
    addFigure(p, {220, 100, 260, 30},
              signedPercent(QStringLiteral("Variation of the aerial phase: "), startToEnd(row.airPhase)));
    return p;
}

}  // namespace

// The stroke rate's length is the reference for the other per-stroke lists. At least four strokes
// are asked for because the start and end means, and the widest drop window, take four values.
std::optional<QString> sprintReportGap(const testStruct& row) {
    const std::size_t n = row.strokeRate.size();
    if (n < 4) return QStringLiteral("fewer than four strokes");
    // Equal lengths matter since one index serves a value and its time: 20 stroke rates with 19
    // roll values are refused, although overTime alone would just draw the shorter curve.
    for (const auto* list : {&row.strokeDate, &row.maxAcce, &row.aveAcce, &row.avedeacce, &row.maxForce,
                             &row.impulses, &row.pow, &row.waterPhase, &row.airPhase, &row.roll})
        if (list->size() != n) return QStringLiteral("per-stroke lists of unequal lengths");
    // Three samples match the window of 3 used for the drop in speed. Speeds are compared with
    // speedDate only, as their number is independent of the stroke count.
    if (row.speed.size() < 3) return QStringLiteral("fewer than three GPS samples");
    if (row.speedDate.size() != row.speed.size())
        return QStringLiteral("GPS speeds and times of unequal lengths");
    return std::nullopt;
}

// Expects a row for which sprintReportGap gave no reason, because the figures don't check the
// lists again.
std::vector<reports::ChartedPage> sprintReportPages(const testStruct& row) {
    log(row.athlete + " " + listText(row.leftRotations).toStdString());
    std::vector<reports::ChartedPage> pages;
    pages.push_back(coverPage(row, {QStringLiteral("SPRINT TEST"), QStringLiteral("logo2022_base"), 300}));
    pages.push_back(
        introductionPage(QStringLiteral("The test consist in 30'' sprint in a straight line. Athletes are "
                                        "told to start at maximum speed and keep it "
                                        "was long as they can until the time is up.")));
    // The page number is the count of pages already made, so the cover is 0, the introduction 1,
    // the first section gets 2 and the last of the eleven gets 12. Adding a page before this loop
    // shifts them all.
    for (const QString& key : sprintReportSections)
        pages.push_back(sectionPage(row, key, static_cast<int>(pages.size())));
    return pages;
}

}  // namespace gt::tests
