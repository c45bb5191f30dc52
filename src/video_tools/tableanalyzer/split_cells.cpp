/*
 * Turns one run and one column identifier into the text, colours and marks of a split table cell.
 * splitCell decodes the identifier with columnKeyOf, answers the name, hand and phase columns
 * itself and gets the others from timeValue, which returns nothing when the run has no such time.
 * The percentages and scale ends must already be stored in the state, as they are looked up here
 * and not worked out.
 */
#include "video_tools/tableanalyzer/split_cells.h"

#include <QStringList>
#include <QUrl>

#include "core/values.h"
#include "records/analysis/derived_values.h"
#include "reports/report_values.h"
#include "video_tools/tableanalyzer/split_columns.h"

namespace gt::video_tools {

namespace {

// Takes red, green and blue from 0 to 255 but alpha from 0 to 1.
QColor rgb(int r, int g, int b, double alpha = 1.0) {
    return QColor::fromRgbF(r / 255.0, g / 255.0, b / 255.0, alpha);
}

// The value, penalty, percentage and scale end of a time column; none for a column the run
// holds no value of.
struct TimeValue {
    double time = 0;
    std::optional<std::int64_t> penalty;  // written with "penaltiesVisible"
    double percent = 0;
    double end = 0;
};

// Reads entry k if the list reaches that far, so lists shorter than the table's columns give no
// value instead of an access past their end.
template <class T>
std::optional<T> entry(const std::vector<T>& list, std::size_t k) {
    return k < list.size() ? std::optional<T>(list[k]) : std::nullopt;
}

std::optional<TimeValue> timeValue(const TableAnalyzerState& st, const sectionmaindata& s, ColumnKey key,
                                   const CellPrefs& prefs) {
    const bool withPens = prefs.penaltiesIncluded;
    TimeValue v;
    switch (key.kind) {
        case ColumnKey::split: {
            const std::size_t k = std::size_t(key.section) - 1;
            // The time decides whether the cell has a value. A missing penalty, percentage or
            // scale end counts as 0.
            const auto time = entry(s.times, k);
            if (!time) return std::nullopt;
            const std::int64_t pen = entry(s.pens, k).value_or(0);
            // With penalties included, a split of 61.50 with penalty 2 becomes 63.50. The penalty
            // is also kept apart, so that it can be written in brackets whether it was added or
            // not.
            v.time = *time + (withPens ? double(pen) : 0.0);
            v.penalty = pen;
            v.percent = entry(withPens ? s.pertimesandpen : s.pertimes, k).value_or(0.0);
            v.end = entry(st.maxredper.sections, k).value_or(0.0);
            return v;
        }
        case ColumnKey::total:
            v.time = s.totaltime + (withPens ? double(s.totalpen) : 0.0);
            v.penalty = s.totalpen;
            v.percent = withPens ? s.totalpertimeandpen : s.totalpertime;
            v.end = st.maxredper.total;
            return v;
        case ColumnKey::sprint:
            if (!hasSprintTime(s)) return std::nullopt;
            v.time = s.sprinttime;
            v.percent = s.sprintpertime;
            v.end = st.maxredper.sprint;
            return v;
        case ColumnKey::real:
            // A run not timed by the officials has no real time, not one of 0.00.
            if (!(s.realtime > 0)) return std::nullopt;
            v.time = s.realtime;
            v.percent = s.realpertime;
            v.end = st.maxredper.real;
            return v;
        default:
            return std::nullopt;
    }
}

}  // namespace

QColor selectedRunColour() {
    return rgb(20, 20, 255, 0.25);
}
QColor firstComparedRunColour() {
    return rgb(120, 207, 92, 0.25);
}
QColor bestTimeColour() {
    return rgb(20, 220, 20);
}
QColor bestTimeTextColour() {
    return rgb(137, 0, 255);
}
QColor differenceBelowColour() {
    return rgb(0, 155, 0);
}
QColor differenceAboveColour() {
    return QColor(Qt::red);
}

QString numberText(double value) {
    return twoDecimalString(value);
}

// Joins what is known and leaves out empty parts without stray separators. Event "Cup", no
// location and file "final.gkx" give "Cup - final.gkx", and the file name stands alone when the
// first two are both empty.
QString raceOfRun(const analyzerdata& run) {
    QStringList race;
    for (const std::string& part : {run.event, run.location})
        if (!part.empty()) race << QString::fromStdString(part);
    const QString file = QUrl(QString::fromStdString(run.fileURL.text)).fileName();
    QString text = race.join(QStringLiteral(", "));
    if (!file.isEmpty()) text += (text.isEmpty() ? QString() : QStringLiteral(" - ")) + file;
    return text;
}

TableCell splitCell(const TableAnalyzerState& st, int row, const QString& columnId, const CellPrefs& prefs) {
    TableCell cell;
    if (!st.validRun(row)) return cell;
    const analyzerdata& run = st.alldata[std::size_t(row)];
    const ColumnKey key = columnKeyOf(columnId);
    if (key.kind == ColumnKey::name || key.kind == ColumnKey::hand || key.kind == ColumnKey::phase) {
        const std::string& text = key.kind == ColumnKey::name   ? run.name
                                  : key.kind == ColumnKey::hand ? run.hand
                                                                : run.phase;
        cell.text = QString::fromStdString(text);
        // Runs of several races look alike (the same athlete in each): the name cells name the race.
        cell.toolTip = raceOfRun(run);
        cell.textColour = prefs.dark ? QColor::fromRgbF(0.9, 0.9, 0.9) : QColor(Qt::black);
        // The run compared first is tested last, so its colour replaces the blue when both tests
        // match the same row.
        if (st.selectedAthlete == row) cell.background = selectedRunColour();
        if (st.compIndex1 == row) cell.background = firstComparedRunColour();
        return cell;
    }
    const sectionmaindata& s = run.sectioninfo;
    const std::optional<TimeValue> v = timeValue(st, s, key, prefs);
    if (!v) return cell;
    cell.text = numberText(v->time);
    const bool showsPenalty =
        prefs.penaltiesVisible && (key.kind == ColumnKey::split || key.kind == ColumnKey::total);
    // Reading the penalty without a test relies on timeValue, which sets it for split and total
    // columns, the two kinds that showsPenalty lets through.
    if (showsPenalty) cell.text += QStringLiteral(" (%1)").arg(*v->penalty);
    cell.textColour = QColor(Qt::black);
    // The best run's time is divided by itself, so its percentage is exactly 0 and the plain
    // comparison finds it. Runs with equal best times are all marked.
    if (v->percent == 0) {
        cell.background = bestTimeColour();
        cell.textColour = bestTimeTextColour();
    } else {
        cell.background = trafficLightColor(v->percent, v->end);
    }
    // This has to follow the colouring above, which would otherwise give a background to a split
    // that was not taken. The text stays, so the cell reads "0.00".
    if (v->time == 0) cell.background = QColor();
    if (key.kind == ColumnKey::split) {
        const auto clip = entry(s.teamradio, std::size_t(key.section) - 1);
        cell.teamRadio = clip && !clip->empty();
    }
    return cell;
}

}  // namespace gt::video_tools
