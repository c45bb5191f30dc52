/*
 * Computes the positions of the week canvas's three layouts and converts between canvas points, Qt
 * points, slot tags and clock times. The functions keep no state; each result follows from its
 * arguments and the constants of the header. Later frames are often derived from earlier ones, as
 * the day-part rows are from Monday's morning label, so moving one shifts its dependants.
 */
#include "planning/week/canvas_geometry.h"

#include <algorithm>
#include <cmath>

namespace gt::planning {

// Both edges are mapped and then subtracted, so a frame crossing the kept part shrinks only beyond
// it. With scale 0.75 and kept 45, a slot from 45 to 221 is drawn from 45 to 177, 132 wide.
QRectF toQt(const Frame& f, double parentHeight, CanvasX across) {
    const double left = across.toQt(f.x);
    return {left, parentHeight - f.y - f.h, across.toQt(f.x + f.w) - left, f.h};
}
QPointF canvasPoint(QPointF p, CanvasX across) {
    return {across.fromQt(p.x()), canvasHeight - p.y()};
}
QPointF qtPoint(QPointF p, CanvasX across) {
    return {across.toQt(p.x()), canvasHeight - p.y()};
}

CanvasX fittingX(double available, ViewWidth view) {
    // The negated comparison also catches NaN. The last test keeps the divisor below positive.
    if (!(available > 0) || available >= view.width || view.width <= view.kept) return {};
    // Rounding down keeps the drawing within the space. The week grid needs 1317 with 45 kept:
    // 1100 pixels give 1055 / 1272 = 0.8294, cut to 0.829, drawn 1099.5 wide.
    const double scale = std::floor((available - view.kept) / (view.width - view.kept) * 1000) / 1000;
    return {std::max(minimumXScale, scale), view.kept};
}

double drawnWidth(ViewWidth view, CanvasX across) {
    return across.toQt(view.width);
}

std::optional<int> positionOfTag(int tag) {
    // Tag 34 is day 3, slot 4, hence position 6 * 2 + 3 = 15. Tag 17 is refused, as there is no
    // seventh slot.
    const int day = tag / 10, slot = tag % 10;
    if (day < 1 || day > 7 || slot < 1 || slot > 6) return std::nullopt;
    return 6 * (day - 1) + (slot - 1);
}

int tagOfPosition(int position) {
    return slotTag(position / 6, position % 6);
}

Frame weekGridDayNumberFrame(int day) {
    return {45.0 + 181.0 * day, 1000, 35, 24};
}
Frame weekGridWeekdayFrame(int day) {
    return {45.0 + 181.0 * day + 36, 1000, 140, 24};
}
Frame slotFrame(int day, int slot) {
    // The steps of 181 and 125 leave gaps of 5 points between slots; a point in a gap has no tag
    // in slotTagAt.
    return {45.0 + 181.0 * day, 880.0 - 125.0 * slot, 176, 120};
}

std::optional<int> slotTagAt(QPointF p) {
    std::optional<int> found;
    for (int d = 0; d < 7; ++d)
        for (int k = 0; k < 6; ++k)
            if (slotFrame(d, k).contains(p)) found = slotTag(d, k);
    return found;
}

BoxLabels slotLabelFrames(double width) {
    const double text = width - 50;
    return {
        {0, 70, 50, 50}, {50, 96, text, 22}, {50, 74, text, 22}, {50, 52, text, 22}, {6, 0, width - 6, 50}};
}

BoxLabels timeBoxLabelFrames(double width) {
    // Four lines of 17 in the 70 points: place, title, time beside the image, the description
    // under it across the box.
    const double text = width - 50;
    return {
        {0, 20, 50, 50}, {50, 52, text, 17}, {50, 35, text, 17}, {50, 18, text, 17}, {6, 1, width - 12, 17}};
}

Frame timeGridDayNumberFrame(int day) {
    return {62.0 + 178.0 * day, 1090, 35, 24};
}
Frame timeGridWeekdayFrame(int day) {
    return {62.0 + 178.0 * day + 36, 1090, 140, 24};
}
Frame timeGridColumnFrame(int day) {
    return {62.0 + 178.0 * day, 100, 175, 990};
}
double hourLineY(double hour) {
    return 1090 - (hour - 7) * 920 / 14;
}
Frame hourLineFrame(int line) {
    const Frame column = timeGridColumnFrame(0);
    return {0, hourLineY(21 - line) - column.y - 1, 175, 2};
}
Frame hourLabelFrame(int label) {
    return {20, hourLineY(8 + 3 * label) - 10, 42, 20};
}
QString hourLabelText(int label) {
    return QString::number(8 + 3 * label) + QStringLiteral(":00");
}

Frame timeBoxFrame(double x, double hour) {
    // A frame's y is its bottom edge, so the height is subtracted to put the top on the hour.
    return {x, hourLineY(hour) - 70, 176, 70};
}

double timeAtBoxTop(double top) {
    return 7 + (1090 - top) / hourPoints;
}

QString dragTimeText(double top) {
    // Rounding the whole time to minutes first means 7:59.6 becomes 8:00 and never 7:60.
    const long long minutes = std::llround(timeAtBoxTop(top) * 60);
    // Rounds down below zero too, keeping the minutes within 0 to 59: -30 minutes gives hour -1
    // and minute 30.
    const long long hours = minutes >= 0 ? minutes / 60 : -((-minutes + 59) / 60);
    return QString::number(hours) + QLatin1Char(':') + QString::asprintf("%02lld", minutes - hours * 60);
}

Frame dayFieldFrame(int day) {
    return {20, 907.0 - 137.0 * day, 37, 133};
}
Frame morningLabelFrame(int day) {
    return {56, 907.0 - 137.0 * day + 67, 80, 66};
}
Frame afternoonLabelFrame(int day) {
    const Frame m = morningLabelFrame(day);
    return {56, m.y - m.h - 1, 80, 66};
}
Frame dayBandFrame(const Frame& m) {
    return {m.x - 36, m.y - m.h - 6, 1453, 6};
}
Frame dayPartLineFrame(const Frame& m) {
    return {m.x, m.y - 1, 1418, 1};
}

Frame headerCellFrame(const Frame& a, int cell) {
    const Frame first{a.x + a.w, a.y + a.h, 190, 22};
    if (cell == 0) return first;
    return {first.x + 190 + 2 + 37.0 * (cell - 1), first.y, 36, 22};
}

double rowY(const Frame& a, int row) {
    double y = a.y + a.h - 22;
    // Three rows make a half-day: the step into an afternoon is 23, into a new day 26, otherwise
    // 22. Six steps total 137, the same distance as between day labels, so rows and labels stay
    // aligned.
    for (int r = 2; r <= row; ++r) y -= r % 6 == 4 ? 23 : (r % 6 == 1 ? 26 : 22);
    return y;
}

Frame rowButtonFrame(const Frame& a, int row) {
    return {a.x + a.w, rowY(a, row), 190, 22};
}

Frame rowCellFrame(const Frame& a, int row, int cell) {
    const Frame b = rowButtonFrame(a, row);
    return {b.x + 190 + 2 + 37.0 * (cell - 1), b.y, 36, 22};
}

Frame groupHeaderFrame(const Frame& a, int firstCell, int lastCell) {
    const Frame first = headerCellFrame(a, firstCell), last = headerCellFrame(a, lastCell);
    // Runs from the first cell's left edge to the last one's right edge; cells 1 to 3 give 110
    // points, gaps included.
    return {first.x, first.y + first.h, last.x + last.w - first.x, 22};
}

}  // namespace gt::planning
