#pragma once
// What the boat-motion analyzer charts: its loaded recordings as chart columns (built once, on
// the loading thread) and the data sets of a redraw.
//
// A recording's columns: the time in seconds from its first sample, the nine series as drawn
// ("X acce" ... "Z acce": minus the acceleration, in g; "X rot" ... "Z rot": rotation rate in
// degrees per second; "Pitch", "Roll", "Yaw": attitude in degrees), and the three raw values the
// sample search compares exactly ("z rot raw", "roll raw", "pitch raw").
//
// Each y axis is symmetric about 0 and fits every data set drawn on it (-1 to 1 with none), so
// no series is clipped by the one drawn after it.
#include <QColor>
#include <QString>
#include <QStringList>
#include <filesystem>
#include <string>
#include <vector>

#include "kit/boatmotion/axis_ranges.h"
#include "kit/boatmotion/motion_series.h"
#include "records/sensors/boat_motion_recording.h"

namespace gt::boatmotion {

// "X acce", "Y acce", "Z acce", "X rot", "Y rot", "Z rot", "Pitch", "Roll", "Yaw".
const QStringList& analyzerSeriesTitles();
// The colour of a series title (and of the other keys of the screen's palette); black when unknown.
QColor analyzerSeriesColor(const QString& title);

inline constexpr const char* rawRotationZColumn = "z rot raw";
inline constexpr const char* rawRollColumn = "roll raw";
inline constexpr const char* rawPitchColumn = "pitch raw";

// One loaded recording.
struct AnalyzerRecording {
    std::string name;  // the file name without its extension, as text (valid UTF-8)
    std::filesystem::path url;
    bool shows = false;
    double firstTimestamp = 0;  // seconds since 1970 of the first sample
    MotionSeries series;

    std::size_t sampleCount() const { return series.size(); }
    // Last sample's time minus the first's; 0 without samples.
    double duration() const;
};

AnalyzerRecording analyzerRecording(const std::filesystem::path& file, const bmrawdata_v5& recording);

// The title, and with more than one recording loaded a space and the recording's name.
QString analyzerLabel(const QString& title, const std::string& name, std::size_t loadedCount);

struct AnalyzerDataSet {
    Column x;
    Column y;
    QString label;
    QColor color;
    bool rightAxis = false;
};

struct AnalyzerChartData {
    std::vector<AnalyzerDataSet> sets;
    AxisBounds left;
    AxisBounds right;
};

// The data sets of every shown recording (in load order) and every series whose state is 1
// (left axis) or 2 (right axis), in title order; `states` holds one state per title.
AnalyzerChartData analyzerChartData(const std::vector<AnalyzerRecording>& recordings,
                                    const std::vector<int>& states);

}  // namespace gt::boatmotion
