#pragma once
// What every cell of the run analysis's tables shows, as a plain value the tables' delegate
// paints: its text, colours, border, marks and icons. Built from the screen's state at the
// moment a table asks; the lists the colours compare with are built once per reload.
#include <QColor>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

#include "analyzer/analyzer_state.h"
#include "analyzer/tables/colour_scales.h"

namespace gt::analyzer {

// One box of a micro-split strip (the "Details" view), in the cell's own points (x from the
// left, 90 wide in all).
struct MicroBox {
    double x = 0;
    double width = 0;
    QColor colour;  // invalid: clear
};

enum class CellKind { text, button, checkBox, colourWell, empty };

struct CellSpec {
    CellKind kind = CellKind::button;
    QString text;
    QColor background;       // invalid: clear
    QColor textColour;       // invalid: the table's own
    bool tagBorder = false;  // a tag was made on this section: a black frame
    bool strikeThrough = false;
    bool bold = false;
    bool teamRadioMark = false;  // the section has a team-radio clip
    bool commentMark = false;    // the section has a comment
    QStringList icons;           // image names, drawn from the left
    double fontSize = 14;        // points, before the zoom
    std::vector<MicroBox> microBoxes;
    bool checked = false;    // check boxes
    bool clickable = false;  // a click acts (the screen decides by table, row and column)
    bool operator==(const CellSpec&) const = default;
};

inline CellSpec cellOf(CellKind kind) {
    CellSpec c;
    c.kind = kind;
    return c;
}

// The display's settings read once per reload.
struct CellSettings {
    QString dataType = QStringLiteral("Splits");  // the data-type pop-up's title
    bool penaltiesIncluded = false;
    bool penaltiesVisible = false;
    bool raceColours = true;  // "colorMode" is "Race"
    bool dark = false;
};

struct CellContext {
    const AnalyzerState& state;
    CellSettings settings;
    TrainingColumns training;  // the training bands' lists
    // The length in seconds of a video (the duration columns), none while it is being read (the
    // cell stays empty); no function: 0.
    std::function<std::optional<double>(const Url&)> duration;
};
CellContext makeCellContext(const AnalyzerState& state, CellSettings settings,
                            std::function<std::optional<double>(const Url&)> duration = {});

inline const QString potentialName() {
    return QStringLiteral("Potential");
}
inline const QString deviationName() {
    return QStringLiteral("Standard deviation");
}
// The value the deviation row holds for a section with fewer than two counted times.
inline constexpr double noDeviation = -1;

QColor goldCellColour();
QColor selectionColour();        // the selected or first compared run
QColor secondSelectionColour();  // the second compared run

// The splits table's cell of run `row` in column `id`.
CellSpec splitsCell(const CellContext& ctx, int row, const QString& id);
// The value cells (column 1-13 of a run).
CellSpec sectionCell(const CellContext& ctx, int row, int column);
CellSpec consistencyCell(const CellContext& ctx, int row, int column);
CellSpec upstreamCell(const CellContext& ctx, int row, int k);
// The "Details" strip; false when the session's titles cannot describe micro-splits (the
// screen then falls back to section times).
bool microSplitStrip(const CellContext& ctx, int row, int section, CellSpec& out);

// The comparison and fixed-camera tables.
CellSpec comparisonCell(const CellContext& ctx, int row, const QString& id);
CellSpec fixCameraCell(const CellContext& ctx, int row, const QString& id);
// The run of the fixed-camera table's row.
int fixCameraRun(const AnalyzerState& st, int row);

// The marking tables.
CellSpec tagWordCell(const AnalyzerState& st, int row);
CellSpec tagMarkCell(const AnalyzerState& st, int row, const QString& id);
CellSpec timeLossCell(const AnalyzerState& st, int row, const QString& id);
CellSpec timeLossMarkCell(const AnalyzerState& st, const QString& id);
CellSpec timeLossReasonCell(const AnalyzerState& st, int row);
CellSpec rotationCell(const AnalyzerState& st, int row, const QString& id);
CellSpec kayakCrossCell(const AnalyzerState& st, int row);
CellSpec lineCell(const AnalyzerState& st, int row, const QString& id);

// Row counts of the tables.
int rotationRowCount(const AnalyzerState& st);
// The stroke index of rotation row r (the r-th stroke with a rotation), -1 when none.
int rotationStroke(const AnalyzerState& st, int row);
std::vector<QString> kayakCrossNames(const AnalyzerState& st);

// Text helpers of the cells.
QString timeText(double seconds);        // "%02i:%02i"
QString durationText(double seconds);    // truncated to hundredths, shortest form, "83.0"
QString firstLine(const QString& text);  // up to the first carriage return
// The columns that show a run's video length (CellContext::duration): folder and mixed sessions.
const std::vector<QString>& videoLengthColumnIds();

}  // namespace gt::analyzer
