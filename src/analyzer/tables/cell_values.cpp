/*
 * Builds the plain description of one table cell, its text, colours, marks and icons, from a run
 * in the state's alldata and the display's settings. splitsCell starts from a plain button and
 * offers the column id to a chain of steps: identity, the data type's own columns, times, then
 * descriptions; the first step that knows the id fills the cell. Section, total, sprint and
 * official times share valueCell, which separates the number shown from the percentage that may
 * colour it. The context comes from makeCellContext and refers to the state without copying it, so
 * the state must outlive it.
 */
#include "analyzer/tables/cell_values.h"

#include <QStringList>
#include <algorithm>
#include <cmath>

#include "analyzer/playback/captions.h"
#include "analyzer/tables/table_columns.h"
#include "core/values.h"
#include "records/analysis/derived_values.h"
#include "records/analysis/section_counts.h"

namespace gt::analyzer {

namespace {

// A slot past the end reads as 0, which the cells below treat as "no value". A run with fewer
// sections than the session therefore needs no check of its own.
double at(const std::vector<double>& v, std::size_t k) {
    return k < v.size() ? v[k] : 0.0;
}
std::int64_t at(const std::vector<std::int64_t>& v, std::size_t k) {
    return k < v.size() ? v[k] : 0;
}
QString qs(const std::string& s) {
    return QString::fromStdString(s);
}

double rounded(double v) {
    return std::round(v * 100) / 100;
}

QColor textColourOf(const CellContext& ctx) {
    return ctx.settings.dark ? QColor::fromRgbF(0.9f, 0.9f, 0.9f) : QColor(Qt::black);
}

// The run's button font: 14 points scaled by the zoom, then a little more for large zooms.
double runFont(const CellContext& ctx) {
    const double z = ctx.state.zoomFactor;
    // At zoom 1 this is 14 points; at zoom 2 it is 28 * (1 + 1/6), about 32.7. Below 1 the same
    // factor shrinks the text a little further: zoom 0.5 gives about 6.4.
    return 14 * z * (1 + (z - 1) / 6);
}

// The summary rows sit in alldata among the runs and are known by name alone, so the code that
// creates them must use the same two name functions.
bool isPotential(const analyzerdata& r) {
    return qs(r.name) == potentialName();
}
bool isDeviation(const analyzerdata& r) {
    return qs(r.name) == deviationName();
}
bool isSummary(const analyzerdata& r) {
    return isPotential(r) || isDeviation(r);
}

// Highlight A: the run on show, or the two compared runs in their colours.
QColor highlightA(const AnalyzerState& st, int row) {
    // An invalid colour means no highlight. While comparing, the selected row plays no part, and
    // the first compared run wins if both indexes name the same row.
    if (!st.iscomparing) return row == st.selectedAthlete ? selectionColour() : QColor();
    if (row == st.compIndex1) return selectionColour();
    if (row == st.compIndex2) return secondSelectionColour();
    return {};
}
// Highlight B (tag mode and mixed sessions).
QColor highlightB(const AnalyzerState& st, int row) {
    // Takes the second colour from the selection, not from compIndex2: comparing with compIndex1
    // at 2 and row 5 selected, row 5 gets the second colour and row 2 the first.
    if (row == st.selectedAthlete) {
        if (!st.iscomparing) return selectionColour();
        return row == st.compIndex1 ? selectionColour() : secondSelectionColour();
    }
    if (st.iscomparing && row == st.compIndex1) return selectionColour();
    return {};
}

QStringList nameIcons(const analyzerdata& run) {
    QStringList icons;
    if (!run.fixcameras.empty()) icons << QStringLiteral("fix_cam_logo");
    if (!run.bm.empty()) icons << QStringLiteral("telemetry_logo");
    return icons;
}

QString splitPiece(const std::string& hand, int piece) {
    // Empty parts are dropped, so "A..B" gives "B" as piece 1. A piece that does not exist becomes
    // "-", and pieces after the first are cut at their first carriage return.
    const QStringList parts = qs(hand).split(QLatin1Char('.'), Qt::SkipEmptyParts);
    if (piece >= parts.size()) return QStringLiteral("-");
    return piece == 0 ? parts[0] : firstLine(parts[piece]);
}

CellSpec runButton(const CellContext& ctx) {
    CellSpec c;
    c.kind = CellKind::button;
    c.clickable = true;
    c.textColour = textColourOf(ctx);
    c.fontSize = runFont(ctx);
    return c;
}

}  // namespace

QColor goldCellColour() {
    return QColor(214, 194, 120);
}
QColor selectionColour() {
    return QColor(20, 20, 255, 64);
}
QColor secondSelectionColour() {
    return QColor(120, 207, 92, 64);
}

CellContext makeCellContext(const AnalyzerState& state, CellSettings settings,
                            std::function<std::optional<double>(const Url&)> duration) {
    // The settings are moved into the context here, so the lines below must read ctx.settings; the
    // parameter no longer holds reliable values.
    CellContext ctx{state, std::move(settings), {}, std::move(duration)};
    // The training lists are built from all runs and valueCell reads them only when race colours
    // are off, so race mode skips the work and leaves them empty.
    if (!ctx.settings.raceColours)
        ctx.training = trainingColumns(state.alldata, state.totalsplits, ctx.settings.penaltiesIncluded);
    return ctx;
}

QString timeText(double seconds) {
    // Minutes do not roll over into hours, and fractions are cut: 3725.9 seconds gives "62:05".
    const auto whole = static_cast<long long>(seconds);
    return QString::asprintf("%02i:%02i", int(seconds / 60), int(whole % 60));
}

QString durationText(double seconds) {
    // Cuts instead of rounding: 83.456 becomes 83.45, so a length is not shown as longer than the
    // video.
    const double cut = std::trunc(seconds * 100) / 100;
    return shortestDecimalString(cut);
}

const std::vector<QString>& videoLengthColumnIds() {
    // describeSessionRun matches ids against this same list, so a column added here gets a video
    // length there without a new branch.
    static const std::vector<QString> ids{QStringLiteral("idMultiTime"), QStringLiteral("idFolderTime")};
    return ids;
}

QString firstLine(const QString& text) {
    // Empty pieces are skipped, so text that begins with a carriage return yields its first real
    // line. A line feed does not end a line here.
    const QStringList pieces = text.split(QChar(13), Qt::SkipEmptyParts);
    return pieces.isEmpty() ? QString() : pieces.front();
}

// ---- value cells ------------------------------------------------------------------------------

namespace {

// A value cell of section slot s (column 1 to 10 or beyond for long sessions) or of the total
// (11), sprint (12) or official time (13).
CellSpec valueCell(const CellContext& ctx, int row, int column, bool section) {
    // The section flag, not the column number, decides what is read: column 11 is the eleventh
    // section's slot 10 when it is true and the total when it is false. The row must be a valid
    // index into alldata.
    const AnalyzerState& st = ctx.state;
    const analyzerdata& run = st.alldata[std::size_t(row)];
    const sectionmaindata& si = run.sectioninfo;
    const auto s = std::size_t(std::max(column - 1, 0));
    const int datatype = st.datatype;
    const bool incl = ctx.settings.penaltiesIncluded;
    CellSpec c = runButton(ctx);
    c.fontSize = 14 * st.zoomFactor;

    double v = 0;
    // The data type picks the list: 0 times, 1 percentages, 2 accumulated times, 3 accumulated
    // percentages.
    switch (datatype) {
        case 0:
            v = section        ? at(si.times, s)
                : column == 11 ? si.totaltime
                : column == 12 ? si.sprinttime
                               : si.realtime;
            break;
        case 1:
            v = section        ? at(si.pertimes, s)
                : column == 11 ? si.totalpertime
                : column == 12 ? si.sprintpertime
                               : si.realpertime;
            break;
        case 2:
            v = at(si.accutimes, s);
            break;
        case 3:
            v = at(si.peraccutimes, s);
            break;
        default:
            v = 0;
    }
    // Penalty seconds belong to times, not to percentages or accumulated times.
    if (incl && section && datatype == 0) v += double(at(si.pens, s));
    // A section of 20.50 with 2 penalty seconds reads "22.50" when penalties are included, and
    // "22.50 (2)" when they are visible too. With them visible but not included it reads "20.50
    // (2)".
    c.text = twoDecimalString(v);
    if (ctx.settings.penaltiesVisible && section) c.text += QStringLiteral(" (%1)").arg(at(si.pens, s));

    // The race scale works on percentages even when the cell shows a time, so the colour's value
    // is chosen apart from v. Sections and the total have a variant with penalties; the sprint and
    // official time have one percentage each.
    double colourValue = 0;
    if (datatype == 2 || datatype == 3)
        colourValue = at(si.peraccutimes, s);
    else if (!section && column == 13)
        colourValue = si.realpertime;
    else if (!section && column == 12)
        colourValue = si.sprintpertime;
    else if (!section)
        colourValue = incl ? si.totalpertimeandpen : si.totalpertime;
    else
        colourValue = incl ? at(si.pertimesandpen, s) : at(si.pertimes, s);

    if (ctx.settings.raceColours) {
        c.textColour = QColor(Qt::black);
        // The scale's limits follow the column numbers: sections start at slot 0, the total uses
        // slot 10, the sprint 11 and the official time 12.
        const double m = at(st.maxredper, std::size_t(column - 1));
        c.background = raceScaleColour(colourValue, m);
        // This text colour doubles as a marker: the dark-text step below recognises it and leaves
        // it alone.
        if (colourValue == 0) c.textColour = fastestTitleColour();
    } else {
        // Training bands compare v itself, with columns past 13 sharing the number 13. The "-"
        // written below replaces the whole text, penalty suffix included; race colours keep the
        // formatted zero.
        c.background = trainingCellColour(ctx.training, v, std::min(column, 13), datatype, st.totalsplits);
        if (v == 0) c.text = QStringLiteral("-");
    }
    // Must come before the dark-text step, which acts on valid backgrounds: an empty training cell
    // then keeps the text colour of the light or dark appearance.
    if (v == 0) c.background = QColor();
    // Light backgrounds need dark text, in a dark appearance too.
    if (c.background.isValid() && c.textColour != fastestTitleColour()) c.textColour = QColor(Qt::black);
    if (section) {
        // Tag marks hold the section counted from zero, so videoInt 0 frames column 1.
        for (const customData020& mark : run.customData)
            if (mark.videoInt == std::int64_t(s)) c.tagBorder = true;
        // Radio and comment marks stop at the tenth section, while the tag border above has no
        // such limit. The size checks allow for runs whose lists are shorter.
        if (s < 10) {
            c.teamRadioMark = s < si.teamradio.size() && !si.teamradio[s].empty();
            c.commentMark = s < si.comments.size() && !si.comments[s].empty();
        }
    }
    return c;
}

}  // namespace

CellSpec sectionCell(const CellContext& ctx, int row, int column) {
    // Columns above 10 mean the total and the other whole-run times here. A long session's
    // eleventh section has to call valueCell with the flag set, as timeCell does.
    return valueCell(ctx, row, column, column <= 10);
}

CellSpec consistencyCell(const CellContext& ctx, int row, int column) {
    const AnalyzerState& st = ctx.state;
    const analyzerdata& run = st.alldata[std::size_t(row)];
    const auto s = std::size_t(column - 1);
    CellSpec c = runButton(ctx);
    c.fontSize = 13 * st.zoomFactor;
    // Penalty seconds are part of the value whatever the penalty setting says, both here and in
    // the times it is compared with.
    const double v = at(run.sectioninfo.times, s) + double(at(run.sectioninfo.pens, s));
    if (v == 0) {
        c.text.clear();
        return c;
    }
    // Collects this section from the runs with the same name, this run included. The test looks at
    // the bare time, so a section without a time cannot enter through its penalty and pull the
    // reference down.
    std::vector<double> same;
    for (const analyzerdata& r : st.alldata)
        if (r.name == run.name && at(r.sectioninfo.times, s) != 0)
            same.push_back(at(r.sectioninfo.times, s) + double(at(r.sectioninfo.pens, s)));
    std::sort(same.begin(), same.end());
    // The reference is the mean of the four fastest: 20.0, 20.2, 20.4 and 20.6 give 20.3, so 20.9
    // is 2.96 percent slower and turns green, while 21.5 is 5.91 percent slower and is struck
    // through.
    const double ref = same.size() > 3 ? (same[0] + same[1] + same[2] + same[3]) / 4 : 0;
    const double d = ref > 0 ? rounded((v / ref - 1) * 100) : std::nan("");
    c.text = QStringLiteral("%1 (%2)  %3")
                 .arg(twoDecimalString(v))
                 .arg(at(run.sectioninfo.pens, s))
                 .arg(std::isfinite(d) ? twoDecimalString(d) + QLatin1Char('%') : QStringLiteral("-"));
    // With fewer than four times there is no reference and d is not a number; the cell then shows
    // "-" for the percentage and takes the red, struck-through branch.
    if (std::isfinite(d) && std::abs(d) <= 5) {
        c.textColour = QColor(Qt::black);
        c.background = QColor(5, 158, 0, 153);
    } else {
        c.strikeThrough = true;
        c.background = QColor(255, 57, 57, 153);
    }
    if (s < run.sectioninfo.comments.size() && !run.sectioninfo.comments[s].empty()) {
        c.bold = true;
        c.fontSize = 12;
    }
    return c;
}

CellSpec upstreamCell(const CellContext& ctx, int row, int k) {
    const analyzerdata& run = ctx.state.alldata[std::size_t(row)];
    CellSpec c = runButton(ctx);
    // An index outside the run's upstreams returns a button without text; an upstream that exists
    // with time 0 shows "-".
    if (k < 0 || std::size_t(k) >= run.upstreams.size()) return c;
    const double t = run.upstreams[std::size_t(k)].time;
    c.text = t == 0 ? QStringLiteral("-") : twoDecimalString(t);
    c.fontSize = 14 * ctx.state.zoomFactor;
    return c;
}

bool microSplitStrip(const CellContext& ctx, int row, int section, CellSpec& out) {
    const AnalyzerState& st = ctx.state;
    // The refusals down to the piece count return before out is written. dataTypeCell passes the
    // caller's cell as out, and timeCell goes on to fill that same cell after a false.
    if (!st.currentGKXdata) return false;
    const auto& titles = st.currentGKXdata->info.splitTitles;
    if (titles.empty() || titles.front().find('-') == std::string::npos) return false;
    if (section < 1 || std::size_t(section) > titles.size()) return false;
    const QStringList pieces =
        qs(titles[std::size_t(section - 1)]).split(QStringLiteral(" - "), Qt::SkipEmptyParts);
    if (pieces.size() < 2) return false;
    // "S" stands for gate 0 and "F" for the course's gate count; other pieces must be whole
    // numbers. The flags start true because the two letters bypass toInt.
    bool ok0 = true, ok1 = true;
    const int g0 = pieces[0] == QLatin1String("S") ? 0 : pieces[0].toInt(&ok0);
    const int g1 =
        pieces[1] == QLatin1String("F") ? int(st.currentGKXdata->info.gates) : pieces[1].toInt(&ok1);
    // Filled before the span is checked, so a title with an unusable span still shows the
    // section's value, framed but without boxes.
    out = sectionCell(ctx, row, section);
    out.tagBorder = true;  // the strip's button is framed
    // No span, or one no course has (the boundaries are text from the file): no boxes.
    if (!ok0 || !ok1 || g1 <= g0 || g0 < 0 || g1 - g0 > maxCourseGates + 1) return true;
    const analyzerdata& run = st.alldata[std::size_t(row)];
    const double w = 90.0 / (g1 - g0);
    for (int g = g0; g <= g1; ++g) {
        MicroBox box{w * (g - g0), w, {}};
        // Without micro-splits the boxes stay clear. With them, a gate lacking a percentage or a
        // scale limit is left out, and the others keep their places because x comes from the gate
        // number.
        if (!run.microsplits.empty()) {
            const auto gi = std::size_t(std::max(g, 0));
            if (g < 0 || gi >= run.micropertimes.size() || gi >= st.maxredmicroper.size()) continue;
            box.colour = microSplitColor(run.micropertimes[gi], st.maxredmicroper[gi]);
        }
        out.microBoxes.push_back(box);
    }
    return true;
}

// ---- the splits table ---------------------------------------------------------------------
//
// A column is read by the first step that knows it; each step starts from the run's button
// and fills it in place, or leaves it untouched and says the column is not its own.

namespace {

// The icon column: the kind of data the run brings (fixed cameras, boat motion, micro-splits).
void logoCell(const CellContext& ctx, int row, CellSpec& c) {
    const analyzerdata& run = ctx.state.alldata[std::size_t(row)];
    c.fontSize = 20 * ctx.state.zoomFactor;
    QString image;
    if (!run.microsplits.empty())
        image = row == 3   ? QStringLiteral("tyre_s_u")
                : row == 4 ? QStringLiteral("tyre_s")
                           : QStringLiteral("tyre_m");
    // The cell arrives clickable from runButton, so this has to be undone; fixed cameras turn it
    // on again. Each later choice replaces the image, so cameras win over boat motion, and boat
    // motion over the tyre.
    c.clickable = false;
    if (!run.fixcameras.empty()) {
        image = QStringLiteral("fix_cam_logo");
        c.clickable = true;
    } else if (!run.bm.empty()) {
        image = QStringLiteral("telemetry_logo");
    }
    if (!image.isEmpty()) c.icons << image;
}

// Who the run is: its name, hand and phase, the summary rows in gold.
bool athleteCell(const CellContext& ctx, int row, const QString& id, CellSpec& c) {
    const AnalyzerState& st = ctx.state;
    const analyzerdata& run = st.alldata[std::size_t(row)];
    if (id == QLatin1String("idName")) {
        c.text = qs(run.name);
        if (st.currentGKXdata && st.currentGKXdata->info.event == "Kayak Cross" && run.names.size() > 1)
            c.text = QStringLiteral("Multiple atheltes");
        c.background = highlightA(st, row);
        c.icons = nameIcons(run);
        // Written after the highlight, so a summary row stays gold when it is selected. The gold
        // is light, hence black text in a dark appearance too.
        if (isSummary(run)) {
            c.background = goldCellColour();
            c.textColour = QColor(Qt::black);
        }
        return true;
    }
    if (id == QLatin1String("idHand")) {
        c.text = qs(run.hand);
        return true;
    }
    if (id == QLatin1String("idPhase")) {
        c.text = qs(run.phase);
        if (isSummary(run)) c.background = goldCellColour();
        return true;
    }
    return false;
}

// The columns only one data type has: the upstreams, the micro-split strips, the cameras.
bool dataTypeCell(const CellContext& ctx, int row, const QString& id, CellSpec& c) {
    const AnalyzerState& st = ctx.state;
    const analyzerdata& run = st.alldata[std::size_t(row)];
    const QString& title = ctx.settings.dataType;
    if (title == QLatin1String("Upstreams")) {
        // Returning false for another column leaves the cell untouched, and splitsCell moves on to
        // the times and descriptions.
        const int k = numberAfter(id, QStringLiteral("idUp"));
        if (k < 0) return false;
        if (std::size_t(k) < run.upstreams.size())
            c = upstreamCell(ctx, row, k);
        else
            c.text = QStringLiteral("-");
        return true;
    }
    if (title == QLatin1String("Details")) {
        const int n = numberAfter(id, QStringLiteral("idS"));
        // A false from the strip sends the same column on to timeCell, which is how "Details"
        // falls back to plain section times.
        return n >= 1 && n <= st.totalsplits && microSplitStrip(ctx, row, n, c);
    }
    if (title != QLatin1String("Fix cameras")) return false;
    if (id == QLatin1String("idMain")) {
        c.text = QStringLiteral("Main");
        return true;
    }
    const int n = numberAfter(id, QStringLiteral("idC"));
    // A run with two cameras shows "C1" and "C2"; its idC3 column becomes an empty cell below
    // instead of a blank button, so it is not clickable.
    if (n >= 1 && std::size_t(n) <= run.fixcameras.size()) {
        c.text = QStringLiteral("C%1").arg(n);
        c.fontSize = 14 * st.zoomFactor;
        return true;
    }
    if (!id.contains(QLatin1String("idC"))) return false;
    c = cellOf(CellKind::empty);
    return true;
}

// A section's or the total's value as the summary rows show it: the potential run in gold,
// the deviation row coloured by its own scale, "-" where it has no value.
void summaryColours(const analyzerdata& run, double deviation, CellSpec& v) {
    if (isPotential(run)) v.background = goldCellColour();
    // Has to follow the value cell, whose text and colours it overwrites. noDeviation is a stored
    // marker, not a computed result, so the exact comparison holds, and the formatted -1 never
    // reaches the screen.
    if (isDeviation(run)) {
        v.textColour = QColor(Qt::black);
        if (deviation == noDeviation) {
            v.text = QStringLiteral("-");
            v.background = QColor();
        } else {
            v.background = deviationColour(deviation);
        }
    }
}

// The times of the run: each section, the total, the real, extra, sprint and official times.
bool timeCell(const CellContext& ctx, int row, const QString& id, CellSpec& c) {
    const AnalyzerState& st = ctx.state;
    const analyzerdata& run = st.alldata[std::size_t(row)];
    const sectionmaindata& si = run.sectioninfo;
    const int n = numberAfter(id, QStringLiteral("idS"));
    if (n >= 1 && n <= st.totalsplits) {
        // Passes true so that section 11 of a long session is not taken for the total, which the
        // next branch requests with the same number.
        c = st.techtype == QLatin1String("Consistency") ? consistencyCell(ctx, row, n)
                                                        : valueCell(ctx, row, n, true);
        summaryColours(run, at(si.times, std::size_t(n - 1)), c);
        return true;
    }
    if (id == QLatin1String("idTotal")) {
        c = valueCell(ctx, row, 11, false);
        summaryColours(run, si.totaltime, c);
        return true;
    }
    // idReal writes the official time on a plain button whatever the data type, while idRealTime
    // goes through valueCell and so follows the data type and is coloured.
    if (id == QLatin1String("idReal")) {
        c.text = si.realtime == 0 ? QStringLiteral("-") : twoDecimalString(si.realtime);
    } else if (id == QLatin1String("idxTime")) {
        c.text = si.xTime == 0 ? QStringLiteral("-") : twoDecimalString(si.xTime);
    } else if (id == QLatin1String("idSprint")) {
        c = valueCell(ctx, row, 12, false);
        // Replaces the text valueCell made: the sprint reads as a time, or "-", even when
        // percentages are chosen, and valueCell contributes its colours.
        c.text = hasSprintTime(si) ? twoDecimalString(si.sprinttime) : QStringLiteral("-");
    } else if (id == QLatin1String("idRealTime")) {
        c = valueCell(ctx, row, 13, false);
    } else {
        return false;
    }
    // Sections and the total have returned already, so this gold does not cover the deviation
    // row's own scale there.
    if (isSummary(run)) c.background = goldCellColour();
    return true;
}

// The official time, else the timed one, its penalty or their sum; the empty text for a run
// with neither.
QString raceTimeText(const sectionmaindata& si, const QString& id) {
    const auto race = raceTime(si);
    if (!race) return {};
    // A time of 95.20 with 4 penalty seconds gives "95.20", "4" and, for any other id, "99.20".
    return id == QLatin1String("idTime")  ? twoDecimalString(race->time)
           : id == QLatin1String("idPen") ? QString::number(race->pen)
                                          : twoDecimalString(race->time + double(race->pen));
}

// The columns of mixed, tagged and folder sessions, which describe where a run comes from.
void describeSessionRun(const CellContext& ctx, int row, const QString& id, CellSpec& c) {
    const analyzerdata& run = ctx.state.alldata[std::size_t(row)];
    // Mixed sessions carry their event and location in the hand field as dot-separated text, which
    // is why the branches below split it instead of reading event and location.
    if (id == QLatin1String("idMultiMixedName") || id == QLatin1String("idMultiName")) {
        c.text = qs(run.name);
        c.background = highlightB(ctx.state, row);
        c.icons = nameIcons(run);
    } else if (id == QLatin1String("idMultiMixedEvent"))
        c.text = splitPiece(run.hand, 0);
    else if (id == QLatin1String("idMultiMixedLocation"))
        c.text = splitPiece(run.hand, 1);
    else if (id == QLatin1String("idMultiMixedPhase") || id == QLatin1String("idMultiPhase") ||
             id == QLatin1String("idFolderPhase"))
        c.text = qs(run.phase);
    else if (id == QLatin1String("idMultiMixedTime"))
        c.text = QStringLiteral("-");
    else if (id == QLatin1String("idMultiEvent") || id == QLatin1String("idFolderEvent"))
        c.text = qs(run.event);
    else if (id == QLatin1String("idMultiLocation") || id == QLatin1String("idFolderLocation"))
        c.text = firstLine(qs(run.location));
    else if (id == QLatin1String("idMultiTags")) {
        // Words are gathered over all the run's marks in their stored order, and repeated words
        // stay repeated.
        QStringList words;
        for (const customData020& m : run.customData)
            for (const std::string& t : m.tags) words << qs(t);
        c.text = words.join(QStringLiteral(", "));
    } else if (id == QLatin1String("idMultiPos") || id == QLatin1String("idFolderPos"))
        c.text = qs(run.pos);
    else if (const auto& lengths = videoLengthColumnIds();
             std::find(lengths.begin(), lengths.end(), id) != lengths.end()) {
        // The run's first video alone is measured. No video or no duration function counts as 0
        // and is written out; an empty answer leaves the text blank until the table asks again.
        const std::optional<double> seconds =
            run.videoname.empty() || !ctx.duration ? 0.0 : ctx.duration(run.videoname.front());
        if (seconds) c.text = durationText(*seconds);
    } else if (id == QLatin1String("idFolderName")) {
        c.text = qs(run.name);
        c.background = highlightA(ctx.state, row);
    }
}

// The race's facts about the run: event, location, position, the race time; then the session
// kinds' own columns. Any other column is the plain button.
void descriptionCell(const CellContext& ctx, int row, const QString& id, CellSpec& c) {
    // Last in the chain, so it has nobody to refuse to: an id that neither it nor
    // describeSessionRun knows keeps the blank button.
    const analyzerdata& run = ctx.state.alldata[std::size_t(row)];
    if (id == QLatin1String("idEvent"))
        c.text = qs(run.event);
    else if (id == QLatin1String("idLocation"))
        c.text = firstLine(qs(run.location));
    else if (id == QLatin1String("idPos"))
        c.text = qs(run.pos);
    else if (id == QLatin1String("idTime") || id == QLatin1String("idPen") ||
             id == QLatin1String("idTotal Time"))
        c.text = raceTimeText(run.sectioninfo, id);
    else if (id == QLatin1String("idFake"))
        c.clickable = false;
    else
        describeSessionRun(ctx, row, id, c);
}

}  // namespace

CellSpec splitsCell(const CellContext& ctx, int row, const QString& id) {
    // The steps share this one cell, and && stops at the first that returns true. Their order
    // matters: the data type must come before the times, because "Details" claims the section
    // columns that timeCell would otherwise fill.
    CellSpec c = runButton(ctx);
    if (id == QLatin1String("idLogo"))
        logoCell(ctx, row, c);
    else if (!athleteCell(ctx, row, id, c) && !dataTypeCell(ctx, row, id, c) && !timeCell(ctx, row, id, c))
        descriptionCell(ctx, row, id, c);
    return c;
}

}  // namespace gt::analyzer
