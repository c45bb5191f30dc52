/*
 * Builds the pages of a figure-eight report from one athlete's row. eightReportGap is to be asked
 * first, since the page code reads several lists by lap number without checking their length.
 * eightReportPages then makes the cover and the introduction and calls sectionPage once for each
 * key, in list order. Each section turns its lists into series with perLap, and some sections
 * place computed figures on the page too.
 */
#include "physical_tests/reports/eight_report.h"

#include <algorithm>

#include "core/log.h"
#include "physical_tests/reports/test_report_pages.h"
#include "physical_tests/testimport/report_figures.h"

namespace gt::tests {

// The order here is the page order, and each text is also the key that sectionPage compares with.
// A key that matches no branch there ends up as the "Phases" page, so a new entry needs its own
// branch.
const std::vector<QString> eightTestReportSections = {
    QStringLiteral("Times"),          QStringLiteral("Stroke rate"), QStringLiteral("Speed"),
    QStringLiteral("Max acce"),       QStringLiteral("Ave acce"),    QStringLiteral("Deacce"),
    QStringLiteral("Acce in Deacce"), QStringLiteral("Max force"),   QStringLiteral("Straight Time"),
    QStringLiteral("Rotations"),      QStringLiteral("Rotations 2"), QStringLiteral("Roll"),
    QStringLiteral("Power"),          QStringLiteral("Phases")};

namespace {

// x: the lap number from 1. `count` limits the values charted (the lap times stop at the lap count).
Series perLap(const std::vector<double>& values, const QString& label, double sign = 1,
              std::size_t count = std::size_t(-1)) {
    // The default count is the largest size_t, so the list length alone sets the limit. Values 60,
    // 62, 65 with a count of 2 give the points (1, 60) and (2, 62); a sign of -1 mirrors the curve
    // about zero.
    Series s{{}, label};
    for (std::size_t i = 0; i < std::min(count, values.size()); ++i)
        s.points.append(QPointF(double(i + 1), sign * values[i]));
    return s;
}

// Average, average change and total change of a per-lap measure.
void addVariations(reports::ChartedPage& p, const std::vector<double>& v, std::size_t laps,
                   const QString& average, const QString& unit) {
    // The parameter `average` hides the function of that name, hence the tests:: qualifier. The
    // first two figures use the whole list, while the total change is also given the lap count.
    addFigure(p, {20, 100, 240, 30}, average + shownWith(tests::average(v), unit));
    addFigure(p, {240, 100, 160, 30},
              QStringLiteral("Average variation: ") +
                  shownWith(tests::average(changeList(v)), QStringLiteral(" %")));
    addFigure(p, {420, 100, 200, 30},
              QStringLiteral("Total variation: ") + shownWith(totalChange(v, laps), QStringLiteral(" %")));
}

// Makes the page for one key. `laps` must have passed eightReportGap for this row, because the lap
// loops index the lists directly.
reports::ChartedPage sectionPage(const testStruct& row, const QString& key, std::size_t laps) {
    // These pages are made without a page number, which is what the empty optional stands for.
    auto page = [](const QString& title, const QString& note, std::vector<Series> series) {
        return chartPage(title, note, series, std::nullopt);
    };
    if (key == QLatin1String("Times")) {
        auto p = page(key, QStringLiteral("Amount of time in each lap."),
                      {perLap(row.splits, QStringLiteral("Lap times (s)"), 1, laps)});
        // Each lap's text sits 23 units below the one before: lap 1 at 170, lap 2 at 147, lap 4 at
        // 101.
        for (std::size_t k = 1; k <= laps; ++k)
            addFigure(p, {50, 170 - 23.0 * double(k - 1), 100, 22},
                      QStringLiteral("Lap %1: ").arg(k) + shownWith(row.splits[k - 1], QStringLiteral(" s")));
        // Only the first `laps` splits enter the increases, matching the curve: with 5 splits and
        // 4 laps the fifth is left out. The iterator range needs at least `laps` splits. The total
        // time comes from the row and isn't summed here.
        const std::vector<double> charted(row.splits.begin(), row.splits.begin() + std::ptrdiff_t(laps));
        addFigure(p, {220, 160, 200, 30},
                  QStringLiteral("Total time: ") + shownWith(row.totalTime, QStringLiteral(" s")));
        addFigure(p, {220, 120, 200, 30},
                  QStringLiteral("Average increase: ") +
                      shownWith(average(changeList(charted)), QStringLiteral(" %")));
        addFigure(
            p, {220, 80, 200, 30},
            QStringLiteral("Total increase: ") + shownWith(totalChange(charted, laps), QStringLiteral(" %")));
        return p;
    }
    if (key == QLatin1String("Stroke rate")) {
        // No count is passed, so the curve shows every stored stroke rate, while the texts below
        // stop at the lap count.
        auto p = page(key, QStringLiteral("Stroke frequency on each lap"),
                      {perLap(row.strokeRate, key + QStringLiteral(" (stroke/min)"))});
        // Laps are laid out in a row, 105 units apart with boxes 100 wide: lap 1 at x 20, lap 2 at
        // 125, lap 3 at 230.
        for (std::size_t k = 1; k <= laps; ++k)
            addFigure(p, {20 + 105.0 * double(k - 1), 150, 100, 30},
                      QStringLiteral("Lap %1: ").arg(k) + shown(row.strokeRate[k - 1]));
        addVariations(p, row.strokeRate, laps, QStringLiteral("Average strokerate: "),
                      QStringLiteral(" stroke/min"));
        return p;
    }
    if (key == QLatin1String("Speed"))
        return page(key, speedNote, {perLap(row.speed, QStringLiteral("Speed (m/s)"))});
    if (key == QLatin1String("Max acce"))
        return page(QStringLiteral("Maximun acceleration"),
                    QStringLiteral("Maximum acceleration on each lap. Middle strokes are considered."),
                    {perLap(row.maxAcce, QStringLiteral("Maximun acceleration (m/s2)"))});
    if (key == QLatin1String("Ave acce")) {
        log(row.athlete + " " + listText(row.aveAcce).toStdString());
        auto p = page(QStringLiteral("Average acceleration"),
                      QStringLiteral("Average acceleration on each lap. Middle strokes are considered."),
                      {perLap(row.aveAcce, QStringLiteral("Average acceleration (m/s2)"))});
        addVariations(p, row.aveAcce, laps, QStringLiteral("Average acceleration: "),
                      QStringLiteral(" m/s2"));
        return p;
    }
    if (key == QLatin1String("Deacce")) {
        auto p = page(QStringLiteral("Average deacceleration"),
                      QStringLiteral("Average deacceleration on each lap. Middle strokes are considered."),
                      {perLap(row.avedeacce, QStringLiteral("Average deacceleration (m/s2)"))});
        addVariations(p, row.avedeacce, laps, QStringLiteral("Average acceleration: "),
                      QStringLiteral(" m/s2"));
        return p;
    }
    // The deacceleration is negated for this chart, so values stored as positive run below zero
    // and don't overlap the accelerations. The "Deacce" page draws the same list with its own
    // sign.
    if (key == QLatin1String("Acce in Deacce"))
        return page(QStringLiteral("Average accelerations"),
                    QStringLiteral(
                        "Average acceleration and of deacceleration each stroke and average deacceleration "
                        "during the aerial phase of each stroke."),
                    {perLap(row.aveAcce, QStringLiteral("Average acceleration (m/s²)")),
                     perLap(row.avedeacce, QStringLiteral("Average deacceleration (m/s²)"), -1)});
    if (key == QLatin1String("Max force"))
        return page(QStringLiteral("Maximun force"),
                    QStringLiteral("Maximum force on each lap. Middle strokes are considered."),
                    {perLap(row.maxForce, QStringLiteral("Maximun force (N)"))});
    if (key == QLatin1String("Straight Time"))
        return page(key, QStringLiteral("Amount of time in straight line in each lap."),
                    {perLap(row.straightTime, QStringLiteral("Straight Time (s)"))});
    if (key == QLatin1String("Rotations"))
        return page(key, QStringLiteral("Amount of time in rotation in each lap."),
                    {perLap(row.leftRotationsTime, QStringLiteral("Left rotation time (s)")),
                     perLap(row.rightRotationsTime, QStringLiteral("Right rotation time (s)"))});
    // These lists hold a value for each turn, so x counts turns here and the two curves may differ
    // in length.
    if (key == QLatin1String("Rotations 2"))
        return page(key, QStringLiteral("Maximum rotational speed of each turn."),
                    {perLap(row.leftRotations, QStringLiteral("Left rotation peak speed (rad/s)")),
                     perLap(row.rightRotations, QStringLiteral("Right rotation peak speed (rad/s)"))});
    if (key == QLatin1String("Roll"))
        return page(key, QStringLiteral("Average roll movement of each lap"),
                    {perLap(row.roll, QStringLiteral("Roll (degrees)"))});
    if (key == QLatin1String("Power"))
        return page(key, powerNote, {perLap(row.pow, QStringLiteral("Power (W)"))});
    // "Phases"
    auto p = page(key, phasesNote,
                  {perLap(row.waterPhase, QStringLiteral("Water phase (s)")),
                   perLap(row.airPhase, QStringLiteral("Aerial phase (s)"))});
    // Reached for "Phases" and for any key not matched above. Both changes depend on the phase
    // lists covering the lap count, which eightReportGap checks.
    addFigure(p, {20, 150, 200, 30},
              signedPercent(QStringLiteral("Water phase variation: "), totalChange(row.waterPhase, laps)));
    addFigure(p, {20, 100, 200, 30},
              signedPercent(QStringLiteral("Aerial phase variation: "), totalChange(row.airPhase, laps)));
    return p;
}

}  // namespace

std::optional<QString> eightReportGap(const testStruct& row, int laps) {
    // This test has to come before the cast: a negative count would turn into a huge unsigned
    // number.
    if (laps < 1) return QStringLiteral("no lap to report");
    const auto n = static_cast<std::size_t>(laps);
    // These are the lists read by lap number or passed on with the lap count. The others are only
    // charted through perLap, which stops at their end, so a short or empty one gives a shorter
    // curve and no gap. With 4 laps and 3 aerial phases the answer is "fewer than 4 laps of data".
    for (const auto* list :
         {&row.splits, &row.strokeRate, &row.aveAcce, &row.avedeacce, &row.waterPhase, &row.airPhase})
        if (list->size() < n) return QStringLiteral("fewer than %1 laps of data").arg(laps);
    return std::nullopt;
}

// Expects a row and lap count for which eightReportGap gave no reason; `distance` is used only in
// the introduction's text.
std::vector<reports::ChartedPage> eightReportPages(const testStruct& row, int laps, int distance) {
    log(row.athlete + " " + listText(row.leftRotations).toStdString());
    std::vector<reports::ChartedPage> pages;
    pages.push_back(coverPage(row, {QStringLiteral("8 TEST"), QStringLiteral("logo2021"), 400}));
    pages.push_back(
        introductionPage(QStringLiteral("The test consist in doing %1 laps around two gated separated by %2 "
                                        "meters. Athletes are told to start at maximum speed and keep it was "
                                        "long as they can until the time is up.")
                             .arg(laps)
                             .arg(distance)));
    // Fourteen keys after the cover and the introduction make sixteen pages.
    for (const QString& key : eightTestReportSections)
        pages.push_back(sectionPage(row, key, std::size_t(laps)));
    return pages;
}

}  // namespace gt::tests
