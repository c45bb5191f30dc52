/*
 * Supplies the analyzer's starting values and the equality of its drawn lines. Dates are seconds
 * since the start of 2001 in UTC, and unset marks are valid times of zero.
 */
#include "analyzer/analyzer_state.h"

#include <QDateTime>
#include <cmath>

namespace gt::analyzer {

namespace {

// The sizes are compared first, so the indexing below stays in range. Coordinates are compared one
// by one because QPointF's own == is fuzzy and would miss very small moves.
bool samePoints(const std::vector<std::vector<QPointF>>& a, const std::vector<std::vector<QPointF>>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t l = 0; l < a.size(); ++l) {
        if (a[l].size() != b[l].size()) return false;
        for (std::size_t p = 0; p < a[l].size(); ++p)
            // Plain comparison: a NaN coordinate is never equal, not even to itself.
            if (!(a[l][p].x() == b[l][p].x()) || !(a[l][p].y() == b[l][p].y())) return false;
    }
    return true;
}

}  // namespace

bool operator==(const lineDecStruct& a, const lineDecStruct& b) {
    return a.athlete == b.athlete && a.cam == b.cam && samePoints(a.points, b.points) &&
           a.originalSize.width() == b.originalSize.width() &&
           a.originalSize.height() == b.originalSize.height() && a.color == b.color && a.checked == b.checked;
}

// Some keys share a colour, such as yaw and Gz, so a colour cannot be traced back to its key. The
// map is const: look keys up with find or at.
const std::map<QString, QColor>& valueColor() {
    // The desktop's named colours, as the light appearance draws them.
    static const std::map<QString, QColor> colors{
        {"video", QColor(0, 0, 0)},      {"xacce", QColor(255, 45, 85)},  {"yacce", QColor(0, 122, 255)},
        {"zacce", QColor(89, 173, 196)}, {"xrot", QColor(128, 0, 128)},   {"yrot", QColor(255, 204, 0)},
        {"zrot", QColor(40, 205, 65)},   {"pitch", QColor(153, 102, 51)}, {"roll", QColor(255, 149, 0)},
        {"yaw", QColor(85, 190, 240)},   {"Gx", QColor(0, 255, 0)},       {"Gy", QColor(0, 199, 190)},
        {"Gz", QColor(85, 190, 240)},    {"HR", QColor(255, 0, 0)},       {"sbm", QColor(170, 170, 170)},
        {"|a|", QColor(88, 86, 214)},    {"|v|", QColor(255, 128, 0)},
    };
    return colors;
}

double nowSince2001() {
    // Computed once, on the first call. Midnight UTC on 2 January 2001 would give 86400.0.
    static const qint64 reference = QDateTime(QDate(2001, 1, 1), QTime(0, 0), Qt::UTC).toMSecsSinceEpoch();
    return static_cast<double>(QDateTime::currentMSecsSinceEpoch() - reference) / 1000.0;
}

std::vector<CMTime> zeroMarks() {
    // Value 0 over timescale 1 is zero seconds; every slot exists from the start and can be
    // indexed before a mark is set.
    return std::vector<CMTime>(markSlotCount, CMTime{0, 1, CMTime::Valid, 0});
}

AnalyzerState::AnalyzerState() : curfiledate(nowSince2001()), lastTime(2, CMTime{0, 1, CMTime::Valid, 0}) {}

// The caller passes the time in, so both dates are exactly equal.
splittakerdata031 placeholderAnalysis(double now) {
    splittakerdata031 r{};
    auto& info = r.info;
    info.date = now;
    info.lastSavedDate = now;
    // Goes through pointers so that one assignment sets all eight texts in the record itself.
    for (std::string* text : {&info.place, &info.title, &info.session, &info.event, &info.techniquetype,
                              &info.category, &info.watertype, &info.comments})
        *text = "??";
    info.gates = 25;
    info.totalsplits = 0;
    info.perfectRun = 0;
    r.crossracedata = emptyCrossdata030();
    return r;
}

}  // namespace gt::analyzer
