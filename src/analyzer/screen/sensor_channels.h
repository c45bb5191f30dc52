#pragma once
// The sensor chart's channel buttons and the data-type choice of the splits table.
#include <QColor>
#include <QString>
#include <optional>
#include <vector>

#include "records/analysis/splittakerdata031.h"

namespace gt::analyzer {

// " X acce  " ... " Gx  ": one leading blank and two trailing blanks, by tag 0 to 12.
QString channelTitle(int tag);
// The layer colour of a channel button in `state` (0, 1 or 2). `clicked`: the state was
// reached by a click (a click back to 0 leaves the sbm button pale red, not grey).
QColor channelColor(int tag, int state, bool clicked);
// 0 -> 1 -> 2 -> 0.
int nextChannelState(int state);

// Places buttons of the given fitted widths in a bar `rowWidth` wide: the first at (100, 23),
// each next one 10 to the right, or at (100, 0) when the row has no room for it (bottom-left
// coordinates of a bar 50 high). A bar too narrow for two such rows (a 1280-wide screen gives it
// about 440) fills its rows from its left edge, each button whole, and grows by 23 for each row
// more, the first row still at the top.
struct ChannelPlace {
    double x, y;
};
struct ChannelRows {
    std::vector<ChannelPlace> places;
    double barHeight = 50;
};
ChannelRows placeChannelButtons(const std::vector<double>& fittedWidths, double rowWidth);

// The nine per-channel maxima of the normalised sensor display.
std::vector<double> normalizedMaxima();

// The data type the splits table shows for the pop-up's index: "Race info" and "Splits" both 0.
int datatypeForIndex(int index);
// Whether the "Details" view can be shown for the open record: always for the empty screen's
// placeholder (session "??"), otherwise only when the first split title holds a "-".
bool detailsAvailable(const std::optional<splittakerdata031>& record);

// Where a smart-boat rotation starts on the main video, in seconds.
double rotationSeekSeconds(double strokeTimestamp, double startdate, double rotationTime);

}  // namespace gt::analyzer
