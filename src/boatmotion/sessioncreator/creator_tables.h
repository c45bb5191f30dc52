#pragma once
// The fixed vocabulary of the session creator "sbmCreator": its nine chart series and their
// colours, the report types, the weight-normalisation choices, the fifteen report options with
// their column labels, the seven prebuilt interval sessions and the quick-help rows. Every text
// is shown to the coach or written into a report exactly as it stands here.
#include <QColor>
#include <QString>
#include <QStringList>
#include <map>
#include <vector>

#include "records/sensors/sensor_samples.h"

namespace gt::boatmotion {

// "X acce", "Y acce", "Z acce", "X rot", "Y rot", "Z rot", "Pitch", "Roll", "Yaw".
const QStringList& creatorSeriesTitles();
// The line colour of each series title, and of the screen's other keys ("video", "Gx", "Gy",
// "Gz", "HR", "sbm"): 15 entries; an unknown key gives black.
const std::map<QString, QColor>& creatorValueColors();
QColor creatorValueColor(const QString& key);

// The value a series draws for one sample: the accelerations change sign, the rotation rates
// and the attitude are drawn as stored. An unknown title gives 0.
double creatorSeriesValue(int seriesIndex, const boatmotionrawdata_v5& sample);
int creatorSeriesIndex(const QString& title);  // -1 when unknown

const QStringList& creatorReportTypes();          // "Intervals", "8 test", "Brantel test"
const QStringList& weightNormalizationChoices();  // "Normal", "Weight normalized", "Both"

struct ReportOption {
    QString title;       // the checkbox
    QString toAddName;   // the column label of absolute values
    QString toAddNameN;  // the column label of weight-normalised values
};
const std::vector<ReportOption>& creatorReportOptions();  // 15, the heart-rate ones last
inline constexpr int startHrOption = 13;
inline constexpr int endHrOption = 14;

struct prebuiltStruct {
    QString name;  // the pop-up item
    int repsPerSet = 0;
    QString title;
    QString subtitle;
    QString comments;
};
const std::vector<prebuiltStruct>& creatorPrebuiltIntervals();  // 7

// The keys as this platform names them: the Command chords are Ctrl chords here.
struct QuickHelpRow {
    QString key;
    QString meaning;
};
const std::vector<QuickHelpRow>& creatorQuickHelpRows();  // 6

}  // namespace gt::boatmotion
