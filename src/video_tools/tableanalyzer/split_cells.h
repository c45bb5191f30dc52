#pragma once
// What every cell of the two tables shows, from the state: its text, colours and team-radio
// mark. Cells hold no widgets; the screen's delegate paints these values.
//
// Split table: the identity cells (name, hand, phase) in the appearance's text colour, tinted
// blue for the selected run and green for the run compared first (green wins); the time cells
// in black on the column's traffic-light scale, trafficLightColor(p, m) with p the time's
// percentage behind the column's best and m the column's largest, the best (p = 0) green with
// violet text and a time of 0 clear. "penaltiesIncluded" adds each split's and the total's
// penalty to the time and colours by the percentages with penalties (sprint and real time take
// none); "penaltiesVisible" writes the penalty after a split or the total: "61.50 (2)".
//
// Comparison table: a row per compared run, and with two runs a third, "Difference" (first minus
// second): "+0.00" in red from 0 up, "-0.40" in green below. A split that only one run has
// shows its value and no difference.
#include <QColor>
#include <QString>

#include "video_tools/tableanalyzer/table_state.h"

namespace gt::video_tools {

struct TableCell {
    QString text;
    QColor background;  // invalid: clear
    QColor textColour;  // invalid: the table's own
    bool teamRadio = false;
    QString toolTip;  // the race the row comes from
    bool operator==(const TableCell&) const = default;
};

struct CellPrefs {
    bool penaltiesVisible = false;
    bool penaltiesIncluded = false;
    bool dark = false;  // the screen's appearance
};

// Hundredths, halves away from zero: 0.125 "0.13", -0.125 "-0.13".
QString numberText(double value);

// The race a run comes from: its event and place, and its file's name ("World Cup, Tacen - final.gkx").
QString raceOfRun(const analyzerdata& run);

TableCell splitCell(const TableAnalyzerState& st, int row, const QString& columnId, const CellPrefs& prefs);

// Rows of the comparison table: one per compared run, three for two.
int comparisonRowCount(const TableAnalyzerState& st);
TableCell comparisonCell(const TableAnalyzerState& st, int row, const QString& columnId);

// The colours the cells use.
QColor selectedRunColour();       // (20, 20, 255) at 0.25
QColor firstComparedRunColour();  // (120, 207, 92) at 0.25
QColor bestTimeColour();          // (20, 220, 20)
QColor bestTimeTextColour();      // (137, 0, 255)
QColor differenceBelowColour();   // (0, 155, 0)
QColor differenceAboveColour();   // red

}  // namespace gt::video_tools
