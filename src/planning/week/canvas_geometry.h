#pragma once
// Where everything of the week canvas stands. Frames are in canvas points with the y axis
// pointing up (the origin at the canvas's bottom-left corner), as the planner's layout is drawn;
// a frame inside another (a label in a slot) is in its parent's own y-up points. `toQt` is the
// one place that turns a frame into Qt's top-down geometry.
//
// A window narrower than the layout draws the canvas narrower (`CanvasX`): the view's left part
// as laid out, everything right of it narrowed by one scale (at most 1), heights and y as laid
// out, so the seven days stay side by side without scrolling sideways. Hit tests stay in canvas
// points; `canvasPoint` undoes the narrowing.
#include <QPointF>
#include <QRectF>
#include <QString>
#include <optional>

namespace gt::planning {

inline constexpr double canvasWidth = 1500;
inline constexpr double canvasHeight = 1124;

struct Frame {
    double x = 0, y = 0, w = 0, h = 0;
    double top() const { return y + h; }
    bool contains(QPointF p) const { return p.x() >= x && p.x() <= x + w && p.y() >= y && p.y() <= y + h; }
    bool operator==(const Frame&) const = default;
};

// How the canvas is drawn across: the points left of `kept` as laid out, those right of it
// `scale` times as far apart.
struct CanvasX {
    double scale = 1;
    double kept = 0;
    double toQt(double x) const { return x <= kept ? x : kept + (x - kept) * scale; }
    double fromQt(double x) const { return x <= kept ? x : kept + (x - kept) / scale; }
    bool operator==(const CanvasX&) const = default;
};

// The frame in a parent `parentHeight` high, top-down: y_qt = parentHeight - y - h, across as
// `across` draws the parent.
QRectF toQt(const Frame& f, double parentHeight = canvasHeight, CanvasX across = {});
// A top-down point of the canvas widget in canvas points (y up), and back.
QPointF canvasPoint(QPointF qtPoint, CanvasX across = {});
QPointF qtPoint(QPointF canvasPoint, CanvasX across = {});

// A view across the canvas: the points it needs (its rightmost frame and a margin) and the left
// part kept as laid out (the margin, the hours, the day-part names).
struct ViewWidth {
    double width, kept;
};
inline constexpr ViewWidth weekGridWidth{45 + 181 * 6 + 176 + 10, 45};
inline constexpr ViewWidth timeGridWidth{62 + 178 * 6 + 176 + 10, 62};
inline constexpr ViewWidth dayPartsWidth{1475 + 10, 136};
// Below this the canvas keeps its size and scrolls sideways: the tiles' texts need the room.
inline constexpr double minimumXScale = 0.75;
// The drawing that fits `view` into `available` pixels: as laid out when it fits, else the
// largest scale that does (rounded down to a thousandth), never below minimumXScale.
CanvasX fittingX(double available, ViewWidth view);
// The pixels `view` takes drawn so.
double drawnWidth(ViewWidth view, CanvasX across);

// ---- Slots: day d (0 Monday .. 6 Sunday), slot k (0 top .. 5 bottom) ------------------------
inline constexpr int slotTag(int day, int slot) {
    return 11 + 10 * day + slot;
}
inline constexpr int slotPosition(int day, int slot) {
    return 6 * day + slot;
}
// Tag 11..76 (day digit 1..7, slot digit 1..6) to its position 0..41; none for anything else.
std::optional<int> positionOfTag(int tag);
int tagOfPosition(int position);  // position 0..41
// The start hour of slot k: 7 + 3k.
inline constexpr int slotHour(int slot) {
    return 7 + 3 * slot;
}

// ---- Week grid --------------------------------------------------------------------------------
Frame weekGridDayNumberFrame(int day);  // (45 + 181d, 1000) 35 x 24
Frame weekGridWeekdayFrame(int day);    // 36 points right of it, 140 x 24
Frame slotFrame(int day, int slot);     // (45 + 181d, 880 - 125k) 176 x 120
// The slot's tag under a canvas point; where frames overlap the last in position order wins.
std::optional<int> slotTagAt(QPointF canvasPoint);

// Inside a slot (176 x 120) and inside a time-grid box (176 x 70), for a box `width` across:
// the image keeps its 50 points at the left, the texts take the rest. A slot's description has
// the 50 points under the time; a box has one line for each of its four texts.
struct BoxLabels {
    Frame image, place, title, time, description;
};
BoxLabels slotLabelFrames(double width = 176);
BoxLabels timeBoxLabelFrames(double width = 176);

// ---- Time grid --------------------------------------------------------------------------------
Frame timeGridDayNumberFrame(int day);  // (62 + 178d, 1090) 35 x 24
Frame timeGridWeekdayFrame(int day);
Frame timeGridColumnFrame(int day);  // (62 + 178d, 100) 175 x 990
// One scale for the lines, their labels, the boxes and the dragged time: the column's head
// (y 1090) is 7:00 and an hour is 920 / 14 points lower, so 21:00 is at y 170 and a 22:00
// session still lies on the canvas.
inline constexpr double hourPoints = 920.0 / 14;
double hourLineY(double hour);     // 1090 - (hour - 7) * hourPoints, in canvas points
Frame hourLineFrame(int line);     // in the column, line i of hour 21 - i, 175 x 2 centred on it
Frame hourLabelFrame(int label);   // (20, ...) 42 x 20 centred on the line of hour 8 + 3j, j 0..4
QString hourLabelText(int label);  // "8:00" .. "20:00"
// A box starting at `hour` in the column at `x`: its top at the hour's line, 176 x 70.
Frame timeBoxFrame(double x, double hour);
// The time a dragged box's top edge stands for, on the same scale, unbounded.
double timeAtBoxTop(double top);
// "H:MM" of that time, to the nearest minute.
QString dragTimeText(double top);

// ---- Day-parts view ---------------------------------------------------------------------------
Frame dayFieldFrame(int day);        // (20, 907 - 137k) 37 x 133
Frame morningLabelFrame(int day);    // (56, 974 - 137k) 80 x 66
Frame afternoonLabelFrame(int day);  // (56, 907 - 137k) 80 x 66
// The two lines of a day, from its morning label: the band under the afternoon and the line
// between morning and afternoon.
Frame dayBandFrame(const Frame& morning);
Frame dayPartLineFrame(const Frame& morning);
// Header cell i (0 "Training description" .. 31 "TS") from the anchor (Monday's morning label).
Frame headerCellFrame(const Frame& anchor, int cell);
// Row r (1..42): its button and its cell c (1..31).
double rowY(const Frame& anchor, int row);
Frame rowButtonFrame(const Frame& anchor, int row);
Frame rowCellFrame(const Frame& anchor, int row, int cell);
// A group header over header cells first..last (1-based), 22 high, above them.
Frame groupHeaderFrame(const Frame& anchor, int firstCell, int lastCell);

}  // namespace gt::planning
