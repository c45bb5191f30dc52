/*
 * Gives the sensor chart's buttons their titles, colours and places, and holds small lookups for
 * the splits table and the video position. A button's state moves on through nextChannelState and
 * then picks the colour in channelColor. Placement tries the drawn layout first and packs the
 * buttons again through wrapIntoRows only when that needs more than two rows.
 */
#include "analyzer/screen/sensor_channels.h"

#include <algorithm>
#include <array>

#include "analyzer/screen/row_wrap.h"

namespace gt::analyzer {

namespace {
constexpr int sbmTag = 9;
}

QString channelTitle(int tag) {
    static const std::array<const char*, 13> titles{
        " X acce  ", " Y acce  ", " Z acce  ", " X rot  ", " Y rot  ", " Z rot  ", " Pitch  ",
        " Roll  ",   " Yaw  ",    " sbm  ",    " |a|  ",   " |v|  ",   " Gx  "};
    if (tag < 0 || tag >= static_cast<int>(titles.size())) return {};
    return QString::fromLatin1(titles[static_cast<std::size_t>(tag)]);
}

QColor channelColor(int tag, int state, bool clicked) {
    const bool sbm = tag == sbmTag;
    switch (state) {
        case 1:
            return sbm ? QColor(233, 0, 0) : QColor(139, 194, 255);
        case 2:
            return sbm ? QColor(233, 147, 147) : QColor(220, 102, 102);
        default:
            return (sbm && clicked) ? QColor(233, 147, 147) : QColor(220, 220, 220);
    }
}

int nextChannelState(int state) {
    if (state == 0) return 1;
    if (state == 1) return 2;
    return 0;
}

ChannelRows placeChannelButtons(const std::vector<double>& fittedWidths, double rowWidth) {
    constexpr double rowStep = 23, gap = 10, drawnIndent = 100;
    // As drawn: from x 100, a row full when the next button would come within 130 of its end.
    std::vector<RowPlace> places;
    double x = drawnIndent;
    int row = 0;
    for (std::size_t k = 0; k < fittedWidths.size(); ++k) {
        const double w = fittedWidths[k];
        places.push_back({x, row});
        if (rowWidth < x + w + 130) {
            // No row is opened after the last button, so row + 1 is the number of rows really
            // used.
            if (k + 1 < fittedWidths.size()) ++row;
            x = drawnIndent;
        } else {
            x += w + gap;
        }
    }
    int count = row + 1;
    // More than two rows so: from the bar's left edge, each row taking the buttons that fit whole.
    if (count > 2) {
        // Seven buttons 80 wide in a row of 440: the drawn layout holds three a row (x 100, 190,
        // 280) and needs three rows. From x 10 with a right margin of 10, four fit in a row, so
        // two rows are enough and the bar stays 4 + 2 * 23 = 50 high.
        places = wrapIntoRows(fittedWidths, rowWidth, gap, gap, gap);
        count = places.back().row + 1;
    }
    const int shown = std::max(2, count);
    ChannelRows out;
    out.barHeight = 4 + rowStep * shown;
    // Row 0 gets the largest y because y counts upward from the bottom of the bar.
    for (const RowPlace& p : places) out.places.push_back({p.x, rowStep * (shown - 1 - p.row)});
    return out;
}

std::vector<double> normalizedMaxima() {
    return {0.5, 0.5, 0.5, 2.1, 2.1, 2.1, 0.35, 0.79, 0.79};
}

int datatypeForIndex(int index) {
    return index <= 0 ? 0 : index - 1;
}

bool detailsAvailable(const std::optional<splittakerdata031>& record) {
    // Having no record at all counts as available too, and is tested first because the rest reads
    // the record.
    if (!record || record->info.session == "??") return true;
    const auto& titles = record->info.splitTitles;
    return !titles.empty() && titles.front().find('-') != std::string::npos;
}

double rotationSeekSeconds(double strokeTimestamp, double startdate, double rotationTime) {
    return strokeTimestamp - startdate - rotationTime;
}

}  // namespace gt::analyzer
