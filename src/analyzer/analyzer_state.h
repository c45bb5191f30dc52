#pragma once
// Everything the run-analysis screen holds besides its widgets: the session, the selection, the
// modes, the times, the sensor display, the marks, the drawing and the column sets of its
// tables. A plain value with its construction values, so the screen's logic can be tested
// without a window. Every concern of the screen reads and writes the same state.
#include <QColor>
#include <QImage>
#include <QPointF>
#include <QSizeF>
#include <QString>
#include <QUrl>
#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "records/analysis/analyzerdata.h"
#include "records/analysis/customData020.h"
#include "records/analysis/splittakerdata031.h"
#include "records/analysis/timeloss031.h"
#include "records/coding/coding.h"
#include "records/rankings/comparison_records.h"

namespace gt::analyzer {

// One column of a run table: its identifier (the key of cells and sorting), its header title
// and its width in points. Headers are centred.
struct ColumnSpec {
    QString id;
    QString title;
    double width = 0;
    bool operator==(const ColumnSpec&) const = default;
};

// One row of the line-detection table: the body-pose lines found in one athlete's video of
// one camera. `checked` stands for the row's check box (the table draws it as a check cell).
struct lineDecStruct {
    QString athlete;
    QString cam;
    std::vector<std::vector<QPointF>> points;
    QSizeF originalSize;
    QColor color;
    bool checked = false;
};
// Field by field; a not-a-number coordinate never equals anything.
bool operator==(const lineDecStruct& a, const lineDecStruct& b);

// Fixed vocabularies of the screen.
inline const std::vector<QString>& dataTypes() {
    static const std::vector<QString> v{
        "Race info", "Splits",    "Percentages", "Accumulated Times", "Accumulated Percentages",
        "Details",   "Upstreams", "Fix cameras"};
    return v;
}
inline const std::vector<QString>& timelossGateDetUps() {
    static const std::vector<QString> v{"Right", "Left", "S right", "S left"};
    return v;
}
inline const std::vector<QString>& timelossGateDetDowns() {
    static const std::vector<QString> v{"Forward", "Spin"};
    return v;
}
inline const std::vector<QString>& timelossGateDetNogs() {
    static const std::vector<QString> v{"-"};
    return v;
}
inline const std::vector<QString>& timelossStyles() {
    static const std::vector<QString> v{"Paddling", "Draw", "Sweep", "Backstroke", "Crossbow", "Punt"};
    return v;
}
inline const std::vector<QString>& timelossWaterFeatures() {
    static const std::vector<QString> v{"Eddy", "Current", "Stopper", "Wave"};
    return v;
}
inline const std::vector<QString>& graphChoices() {
    static const std::vector<QString> v{"Times", "BM", "WM", "BM+WM"};
    return v;
}
inline const std::vector<QString>& lineOptions() {
    static const std::vector<QString> v{"1 point", "3 points", "Arrows"};
    return v;
}
// The sensor series the display walks: the video, then the 13 channels of the channel buttons.
inline const std::vector<QString>& sensorValueNames() {
    static const std::vector<QString> v{"video", "xacce", "yacce", "zacce", "xrot", "yrot", "zrot",
                                        "pitch", "roll",  "yaw",   "sbm",   "|a|",  "|v|",  "Gx"};
    return v;
}
// The colour of each series (17 entries: "Gy", "Gz" and "HR" have a colour but no series).
const std::map<QString, QColor>& valueColor();

inline constexpr int sensorChannelCount = 13;
inline constexpr int markSlotCount = 10;

// Seconds since 1 January 2001 of the present moment.
double nowSince2001();

struct AnalyzerState {
    AnalyzerState();

    // Session and files.
    std::vector<analyzerdata> alldata;
    std::vector<analyzerdata> savalldata;
    std::vector<analyzerdata> alldataForCustom;  // never changed after construction
    std::vector<QString> sectiontitles;
    std::optional<QUrl> fromsessionURL;
    std::optional<QUrl> folderpath;
    std::int64_t totalsplits = 7;
    bool isFromApp = false;
    QByteArray coursedata;
    QByteArray pdfdato;
    double curfiledate = 0;  // seconds since 2001, the moment of construction
    QString techtype = QStringLiteral("Normal");
    QString trainingType = QStringLiteral("By sections");
    bool hasimported = false;
    std::optional<QUrl> currentFileURL;
    std::optional<splittakerdata031> currentGKXdata;
    bool multiImport = false;
    bool wantsRandom = false;
    bool isTagMode = false;
    bool importedMoreThan1GKX = false;
    std::vector<QString> crossAthletestoshowintable;
    std::vector<double> maxredper = std::vector<double>(14, 0.0);
    std::vector<double> maxredmicroper;

    // Selection, comparison and table modes.
    int datatype = 0;
    int selectedAthlete = -1;
    int selectedSection = 1;
    bool iscomparing = false;
    int i = 0;  // never changed after construction
    bool isselectingcomparison = false;
    bool minfirst = true;
    int preAthl = 0;
    int selectedFix = -1;
    int compIndex1 = 0;
    int compIndex2 = 0;
    std::vector<compStruct> compData;
    int selectedTag = -1;
    int sStartOrEnd = 0;
    int selectedTimeLoss = -1;
    int selectedtimelosstag = -1;
    int viewchoice = 0;
    int index1 = 0;
    bool hasHiddedNoTimers = false;
    bool showsPotential = false;
    bool showsSD = false;
    bool isMulti21 = false;

    // Times and synchronisation. A start is "known" once the playback has read it from the
    // video; 0 is a possible value, so it cannot tell.
    float rt = 1.0f;
    double startdate = 0;
    bool startdateKnown = false;
    double startdate2 = 0;
    bool startdate2Known = false;
    double startfixdate = 0;
    bool hasfixdate = false;
    double starttimeinterval = 0;  // never changed after construction
    double videoTagTimeDiff = 0;
    double syncCorrection = 0;
    std::vector<CMTime> markCMTimes;
    std::vector<CMTime> markCompCMTimes;
    std::vector<double> reftimes;
    std::vector<CMTime> rAnaCMTimes;
    double oldSliderValue = 0;
    std::vector<CMTime> startCMtimes;
    std::vector<CMTime> endCMtimes;
    std::vector<CMTime> lastTime;

    // Modes and flags.
    bool isfullview = false;
    bool overlayMode = false;
    bool ischartvisible = false;
    bool isFliped = false;
    bool isCustomExport = false;
    bool isDragginView = false;
    bool hasdragged = false;
    bool isEditingText = false;

    // Sensor display. `bmcontrolBsState`: 0, 1 or 2 per channel button, by tag; 14 entries,
    // never shortened.
    std::vector<double> maxNormalizedBMvalues;
    std::vector<int> bmcontrolBsState = std::vector<int>(14, 0);
    std::vector<QString> values = sensorValueNames();
    double zoomFactor = 1.0;

    // Marks of the open run.
    std::vector<timeloss031> curtimelosses;
    std::vector<customData020> curCustomData;
    std::vector<lineDecStruct> linedetectiondata;

    // Media.
    QString videoname1;
    QString videoname2;

    // Drawing and line detection.
    std::optional<QPointF> startpoint;
    std::optional<QPointF> endpoint;
    std::optional<QPointF> previousPoint;
    int drawingStyle = -1;
    QColor currentDrawingColor = QColor(0, 122, 255);
    std::vector<QImage> cgImages;
    std::vector<std::vector<QPointF>> pointsPerImage;
    std::optional<QSizeF> lineImgSize;  // never changed after construction

    // The run tables' columns, in table order, and the splits table's width.
    std::vector<ColumnSpec> splitsColumns;
    std::vector<ColumnSpec> comparisonColumns;
    std::vector<ColumnSpec> fixcamerasColumns;
    std::vector<double> tableWidths;
    double splitsTableWidth = 0;
};

// The analysis an empty screen holds: every descriptive text "??", 25 gates, no runs, dated now.
splittakerdata031 placeholderAnalysis(double now);

// Ten zero media times: the mark slots of a run.
std::vector<CMTime> zeroMarks();

}  // namespace gt::analyzer
