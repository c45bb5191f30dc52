// The cells of the comparison, fixed-camera, marking, rotation, kayak-cross and line tables.
#include <algorithm>

#include "analyzer/tables/cell_values.h"
#include "analyzer/tables/table_columns.h"
#include "core/values.h"

namespace gt::analyzer {

namespace {

QString qs(const std::string& s) {
    return QString::fromStdString(s);
}

CellSpec textField(const QString& text) {
    CellSpec c;
    c.kind = CellKind::text;
    c.text = text;
    return c;
}
// Clickable from the start, which lets a click through to cellClicked. A caller that wants an
// inactive button has to clear the flag, as fixCameraCell does.
CellSpec button(const QString& text) {
    CellSpec c;
    c.kind = CellKind::button;
    c.text = text;
    c.clickable = true;
    return c;
}
// A missing mark and one whose time value is 0 both read "-", so a mark set at the very start of a
// video looks unset.
QString markSeconds(const std::vector<CMTime>& marks, std::size_t k) {
    if (k >= marks.size() || marks[k].value == 0) return QStringLiteral("-");
    return twoDecimalString(marks[k].seconds());
}

}  // namespace

// Rows 0 and 1 are the two compared runs and row 2 is their difference. The chain below fills
// either the text or signedValue, and numbers are formatted in one place at the end.
CellSpec comparisonCell(const CellContext& ctx, int row, const QString& id) {
    const AnalyzerState& st = ctx.state;
    if (st.compData.empty() || row < 0 || std::size_t(row) >= st.compData.size())
        return cellOf(CellKind::empty);
    const compStruct& e = st.compData[std::size_t(row)];
    CellSpec c = textField({});
    c.fontSize = 14 * st.zoomFactor;
    std::optional<double> signedValue;
    // Sections count from 1 and upstreams from 0: "idS3" reads splits[2], while "idUp0" reads
    // ups[0]. A section within totalsplits but absent from the run counts as 0, whereas an absent
    // upstream shows "-".
    const int n = numberAfter(id, QStringLiteral("idS"));
    const int k = numberAfter(id, QStringLiteral("idUp"));
    if (id == QLatin1String("idName") || id == QLatin1String("idMultiName") ||
        id == QLatin1String("idFolderName"))
        c.text = qs(e.name);
    else if (id == QLatin1String("idPhase") || id == QLatin1String("idMultiPhase") ||
             id == QLatin1String("idFolderPhase"))
        c.text = qs(e.run);
    else if (n >= 1 && n <= st.totalsplits)
        signedValue = std::size_t(n - 1) < e.splits.size() ? e.splits[std::size_t(n - 1)] : 0.0;
    else if (k >= 0) {
        if (std::size_t(k) < e.ups.size())
            signedValue = e.ups[std::size_t(k)].time;
        else
            c.text = QStringLiteral("-");
    } else if (id == QLatin1String("idTotal") || id == QLatin1String("idTotal Time"))
        signedValue = e.totaltime;
    else if (id == QLatin1String("idReal") || id == QLatin1String("idRealTime"))
        signedValue = e.realtime;
    else if (id == QLatin1String("idxTime"))
        signedValue = e.xTime;
    else if (id == QLatin1String("idSprint")) {
        // A run without an official time has no sprint, nor a difference of sprints.
        auto measured = [](const compStruct& r) { return r.realtime > 0 && r.sprint >= 0; };
        // The difference row is judged by the two runs, because its own times may rightly be
        // negative: 95.2 against 96.0 gives -0.8, which would fail the test for an official time.
        // Row 2 exists only when compData has three entries, so both indexes are valid.
        const bool known = row < 2 ? measured(e) : measured(st.compData[0]) && measured(st.compData[1]);
        if (known)
            signedValue = e.sprint;
        else
            c.text = QStringLiteral("-");
    } else if (id == QLatin1String("idMultiEvent") || id == QLatin1String("idMultiLocation") ||
               id == QLatin1String("idFolderEvent") || id == QLatin1String("idFolderLocation"))
        c.text = QStringLiteral("-");
    if (signedValue) {
        c.text = twoDecimalString(*signedValue);
        // Only the difference row is coloured. A difference of 0.35 reads "+0.35" in red; zero and
        // negative ones stay green, with the minus sign coming from the number itself.
        if (row == 2) {
            c.textColour = QColor(39, 180, 18);
            if (*signedValue > 0) {
                c.text = QLatin1Char('+') + c.text;
                c.textColour = QColor(180, 18, 18);
            }
        }
    }
    return c;
}

// Maps a row of the fixed-camera table to an index in alldata. Drawing and clicking both use it,
// so the camera shown is the camera opened. The result may be out of range, for instance negative
// when no athlete is selected, and the caller has to check it.
int fixCameraRun(const AnalyzerState& st, int row) {
    if (!st.iscomparing) return st.selectedAthlete;
    return row == 0 ? st.compIndex1 : row == 1 ? st.compIndex2 : 0;
}

CellSpec fixCameraCell(const CellContext& ctx, int row, const QString& id) {
    const AnalyzerState& st = ctx.state;
    const int run = fixCameraRun(st, row);
    const bool known = run >= 0 && std::size_t(run) < st.alldata.size();
    if (id == QLatin1String("idName")) {
        CellSpec c = textField({});
        // The comparison entry's name is preferred, and the run's own name serves when there is no
        // entry for the row.
        if (row >= 0 && std::size_t(row) < st.compData.size())
            c.text = qs(st.compData[std::size_t(row)].name);
        else if (known)
            c.text = qs(st.alldata[std::size_t(run)].name);
        return c;
    }
    CellSpec c = button(QStringLiteral("-"));
    // The cell stays an inactive "-" unless the run has that camera. With two fixed cameras "idC2"
    // becomes a clickable "C2", and "idC3" keeps the dash.
    c.clickable = false;
    c.fontSize = 14 * st.zoomFactor;
    if (!known) return c;
    const int n = numberAfter(id, QStringLiteral("idC"));
    if (n >= 1 && std::size_t(n) <= st.alldata[std::size_t(run)].fixcameras.size()) {
        c.text = QStringLiteral("C%1").arg(n);
        c.clickable = true;
    }
    return c;
}

// ---- marking tables -------------------------------------------------------------------------

CellSpec tagWordCell(const AnalyzerState& st, int row) {
    // Checked here as well as in the row count, because the selection can change between the count
    // and the painting of a cell.
    if (st.selectedTag < 0 || std::size_t(st.selectedTag) >= st.curCustomData.size()) return textField({});
    const auto& words = st.curCustomData[std::size_t(st.selectedTag)].tags;
    return textField(row >= 0 && std::size_t(row) < words.size() ? qs(words[std::size_t(row)]) : QString());
}

// The row must be a valid index, which rowOf ensures for the table. The mark's first time is its
// start and the second its end.
CellSpec tagMarkCell(const AnalyzerState& st, int row, const QString& id) {
    const customData020& m = st.curCustomData[std::size_t(row)];
    CellSpec c = button({});
    const bool selected = st.selectedTag == row;
    if (id == QLatin1String("tagID")) {
        c.text = QString::number(row + 1);
        if (selected) c.background = selectionColour();
    } else if (id == QLatin1String("startID")) {
        c.text = markSeconds(m.cmTimes, 0);
        // Start and end are highlighted one at a time by sStartOrEnd, 0 or 1, while the number
        // cell is highlighted whenever its mark is selected.
        if (selected && st.sStartOrEnd == 0) c.background = selectionColour();
    } else if (id == QLatin1String("endID")) {
        c.text = markSeconds(m.cmTimes, 1);
        if (selected && st.sStartOrEnd == 1) c.background = selectionColour();
    }
    return c;
}

CellSpec timeLossCell(const AnalyzerState& st, int row, const QString& id) {
    const timeloss031& t = st.curtimelosses[std::size_t(row)];
    CellSpec c = button({});
    if (id == QLatin1String("numID"))
        c.text = QString::number(row + 1);
    else if (id == QLatin1String("timelossID"))
        c.text =
            t.timelossper == 0 ? QStringLiteral("ND") : twoDecimalString(t.timelossper) + QLatin1Char('%');
    else if (id == QLatin1String("versusID"))
        c.text = qs(t.versus);
    if (row == st.selectedTimeLoss) c.background = selectionColour();
    return c;
}

CellSpec timeLossMarkCell(const AnalyzerState& st, const QString& id) {
    CellSpec c = button(QStringLiteral("-"));
    if (st.selectedTimeLoss < 0 || std::size_t(st.selectedTimeLoss) >= st.curtimelosses.size()) return c;
    const timeloss031& t = st.curtimelosses[std::size_t(st.selectedTimeLoss)];
    // A named empty list, so that marks can refer to either it or the first list of times without
    // a copy and stay valid to the end of the function.
    const std::vector<CMTime> none;
    const auto& marks = t.cmtimes.empty() ? none : t.cmtimes.front();
    // The column's tag uses the same numbers that cellClicked passes on, 0 for start and 1 for
    // end, so the cell last chosen is the one highlighted. Unlike in the tag table, a mark at time
    // 0 is shown as a number here.
    int tag = 0;
    if (id == QLatin1String("timelossstartID")) {
        c.text = marks.empty() ? QStringLiteral("-") : twoDecimalString(marks[0].seconds());
    } else if (id == QLatin1String("timelossendID")) {
        tag = 1;
        c.text = marks.size() < 2 ? QStringLiteral("-") : twoDecimalString(marks[1].seconds());
    }
    if (tag == st.selectedtimelosstag) c.background = selectionColour();
    return c;
}

CellSpec timeLossReasonCell(const AnalyzerState& st, int row) {
    if (st.selectedTimeLoss < 0 || std::size_t(st.selectedTimeLoss) >= st.curtimelosses.size())
        return textField({});
    const auto& reasons = st.curtimelosses[std::size_t(st.selectedTimeLoss)].reasons;
    return textField(row >= 0 && std::size_t(row) < reasons.size() ? qs(reasons[std::size_t(row)])
                                                                   : QString());
}

// Counts only strokes with a positive rotation time. rotationStroke has to apply the same test, or
// rows and strokes would drift apart.
int rotationRowCount(const AnalyzerState& st) {
    if (st.selectedAthlete < 0 || std::size_t(st.selectedAthlete) >= st.alldata.size()) return 0;
    const auto& strokes = st.alldata[std::size_t(st.selectedAthlete)].sbm.strokesData;
    return int(std::count_if(strokes.begin(), strokes.end(),
                             [](const auto& s) { return s.rotation.rotationTime > 0; }));
}

int rotationStroke(const AnalyzerState& st, int row) {
    if (st.selectedAthlete < 0 || std::size_t(st.selectedAthlete) >= st.alldata.size()) return -1;
    const auto& strokes = st.alldata[std::size_t(st.selectedAthlete)].sbm.strokesData;
    // Counts the strokes that have a rotation until the row is reached; the && keeps the others
    // from advancing the count. With rotation times 0, 1.2, 0 and 0.8, row 0 gives stroke 1, row 1
    // gives stroke 3, and row 2 gives -1.
    int seen = -1;
    for (std::size_t k = 0; k < strokes.size(); ++k)
        if (strokes[k].rotation.rotationTime > 0 && ++seen == row) return int(k);
    return -1;
}

CellSpec rotationCell(const AnalyzerState&, int row, const QString& id) {
    CellSpec c = button({});
    if (id == QLatin1String("rotationID")) c.text = QStringLiteral("Rot %1").arg(row + 1);
    return c;
}

// Lists each name once, in the order first met: athletes with the names A, B and then B, C give A,
// B, C. Without loaded data the list is empty.
std::vector<QString> kayakCrossNames(const AnalyzerState& st) {
    std::vector<QString> names;
    if (!st.currentGKXdata) return names;
    for (const auto& a : st.currentGKXdata->athletes)
        for (const auto& n : a.names) {
            const QString t = qs(n);
            if (std::find(names.begin(), names.end(), t) == names.end()) names.push_back(t);
        }
    return names;
}

CellSpec kayakCrossCell(const AnalyzerState& st, int row) {
    const auto names = kayakCrossNames(st);
    CellSpec c = button({});
    if (row >= 0 && std::size_t(row) < names.size()) c.text = names[std::size_t(row)];
    const auto& listed = st.crossAthletestoshowintable;
    // An athlete already in the list is marked with a partly transparent yellow, by the same
    // search that cellClicked uses to set its tag.
    if (std::find(listed.begin(), listed.end(), c.text) != listed.end())
        c.background = QColor(206, 204, 113, 191);
    return c;
}

// The row must be valid, which rowOf ensures. Only the colour well and the tick box are made
// clickable here, matching the two columns that cellClicked handles for this table.
CellSpec lineCell(const AnalyzerState& st, int row, const QString& id) {
    const lineDecStruct& l = st.linedetectiondata[std::size_t(row)];
    if (id == QLatin1String("colorLineID")) {
        CellSpec c = cellOf(CellKind::colourWell);
        c.background = l.color;
        c.clickable = true;
        return c;
    }
    if (id == QLatin1String("nameLineID")) return textField(l.athlete);
    if (id == QLatin1String("camLineID")) return textField(l.cam);
    if (id == QLatin1String("checkLineID")) {
        CellSpec c = cellOf(CellKind::checkBox);
        c.checked = l.checked;
        c.clickable = true;
        return c;
    }
    return textField({});
}

}  // namespace gt::analyzer
