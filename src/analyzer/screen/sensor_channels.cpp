#include "analyzer/screen/sensor_channels.h"

#include <array>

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

std::vector<ChannelPlace> placeChannelButtons(const std::vector<double>& fittedWidths, double rowWidth) {
    std::vector<ChannelPlace> places;
    double x = 100, y = 23;
    for (double w : fittedWidths) {
        places.push_back({x, y});
        if (rowWidth < x + w + 130) {
            x = 100;
            y = 0;
        } else {
            x += w + 10;
        }
    }
    return places;
}

std::vector<double> normalizedMaxima() {
    return {0.5, 0.5, 0.5, 2.1, 2.1, 2.1, 0.35, 0.79, 0.79};
}

int datatypeForIndex(int index) {
    return index <= 0 ? 0 : index - 1;
}

bool detailsAvailable(const std::optional<splittakerdata031>& record) {
    if (!record || record->info.session == "??") return true;
    const auto& titles = record->info.splitTitles;
    return !titles.empty() && titles.front().find('-') != std::string::npos;
}

double rotationSeekSeconds(double strokeTimestamp, double startdate, double rotationTime) {
    return strokeTimestamp - startdate - rotationTime;
}

}  // namespace gt::analyzer
