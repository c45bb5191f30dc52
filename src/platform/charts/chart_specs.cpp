/*
 * Holds the calculations behind the chart specs: font sizes, axis label positions, curve points
 * and the styled text in the middle of a pie. The functions are independent of each other and keep
 * no state; each turns plain values into plain values.
 */
#include "platform/charts/chart_specs.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <cmath>

#include "platform/fonts/font_table.h"

namespace gt::charts {

QFont chartFont(const QFont& font) {
    // A font sized in pixels reports -1 points and needs no conversion.
    if (font.pointSizeF() <= 0) return font;
    const QScreen* screen = QGuiApplication::primaryScreen();
    const double dpi = screen ? screen->logicalDotsPerInchY() : 96;
    QFont scaled = font;
    // Qt turns points into pixels by dpi / 72, and this factor cancels that: at 96 dpi size 10
    // becomes 7.5 points, which Qt draws 10 pixels high.
    scaled.setPointSizeF(font.pointSizeF() * 72.0 / dpi);
    return scaled;
}

std::vector<double> axisTicks(double min, double max, int labelCount, double granularity) {
    std::vector<double> ticks;
    if (!std::isfinite(min) || !std::isfinite(max) || max < min) return ticks;
    const double range = max - min;
    if (range == 0) return {min};
    double interval = range / std::max(1, labelCount);
    const double magnitude = std::pow(10.0, std::floor(std::log10(interval)));
    const double digit = std::floor(interval / magnitude + 1e-9);
    // The step keeps only its leading digit, and a digit above 5 moves up to the next power of
    // ten. For 0 to 40 and six labels, 6.67 becomes 10 and gives 0, 10, 20, 30, 40; a raw step of
    // 3.33 becomes 3.
    interval = digit > 5 ? 10 * magnitude : digit * magnitude;
    if (granularity > 0 && interval < granularity) interval = granularity;
    // Ticks are multiples of the step, not offsets from min: min 7 with step 10 starts at 10.
    const double first = std::ceil(min / interval - 1e-9) * interval;
    for (int i = 0; i < 1000; ++i) {
        double v = first + i * interval;
        if (v > max + interval * 1e-9) break;
        if (std::fabs(v) < interval * 1e-9) v = 0;  // no "-0"
        ticks.push_back(v);
    }
    return ticks;
}

QList<QPointF> sampleHorizontalBezier(const QList<QPointF>& points, int perSegment) {
    if (points.size() < 2) return points;
    const int steps = std::max(1, perSegment);
    QList<QPointF> out;
    out.reserve((points.size() - 1) * steps + 1);
    for (qsizetype i = 0; i + 1 < points.size(); ++i) {
        const QPointF p0 = points[i];
        const QPointF p1 = points[i + 1];
        const double xm = p0.x() + (p1.x() - p0.x()) / 2;
        const QPointF c0(xm, p0.y());
        const QPointF c1(xm, p1.y());
        // t stops short of 1 because a segment's end is the next one's start; only the last point
        // is added after the loop. Three points at 32 samples give 65. From (0, 0) to (10, 4), t =
        // 0.25 gives about (2.97, 0.63), still nearly level.
        for (int k = 0; k < steps; ++k) {
            const double t = static_cast<double>(k) / steps;
            const double u = 1 - t;
            out.append(u * u * u * p0 + 3 * u * u * t * c0 + 3 * u * t * t * c1 + t * t * t * p1);
        }
    }
    out.append(points.back());
    return out;
}

CentreText analysisCentreText(const QString& text, double wholeSize, double partSize, int middleStart,
                              int middleShorten) {
    const int length = static_cast<int>(text.size());
    CentreText centre;
    centre.text = text;
    const QColor grey(128, 128, 128);
    centre.runs.push_back(
        {0, length, fonts::productFont(QStringLiteral("HelveticaNeue-Light"), wholeSize), std::nullopt});
    // The order of the runs matters, as they overlap. For 30 characters and the defaults, grey
    // covers 11 to 28 and the last run 15 to 29, so grey remains on 11 to 14. For 10 characters
    // this run has length 0 and the last one covers the whole text.
    centre.runs.push_back({middleStart, std::max(0, length - middleShorten),
                           fonts::productFont(QStringLiteral("HelveticaNeue-Light"), partSize), grey});
    centre.runs.push_back({std::max(0, length - 15), std::min(15, length),
                           fonts::productFont(QStringLiteral("HelveticaNeue-LightItalic"), partSize),
                           QColor(51, 181, 229)});
    return centre;
}

}  // namespace gt::charts
