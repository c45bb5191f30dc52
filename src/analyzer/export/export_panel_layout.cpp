/*
 * Computes the controls of the export panel's two forms as plain data, and applies the limit on
 * sensor options to a list of boxes. The comparison form takes its button places from
 * sectionButtonPlaces, which comparisonPanelHeight uses as well, so height and controls agree only
 * when both get the same section count and width. Frames are measured from the panel's bottom,
 * hence the many offsets taken from H. Nothing here draws or keeps state between calls, apart from
 * the constant name lists.
 */
#include "analyzer/export/export_panel_layout.h"

#include <algorithm>

#include "analyzer/screen/row_wrap.h"

namespace gt::analyzer {

const QStringList& comparisonLayouts() {
    // The positions match the viewchoice values of RangeComparisonRequest: 0 stacks the clips, 1
    // puts them side by side, 2 lays one over the other. Reordering the names would break that
    // match.
    static const QStringList l{QStringLiteral("Vertical"), QStringLiteral("Horizontal"),
                               QStringLiteral("Overlay")};
    return l;
}

const QStringList& sensorLayouts() {
    static const QStringList l{QStringLiteral("Horizontal"), QStringLiteral("Vertical")};
    return l;
}

const QStringList& sensorOptions() {
    static const QStringList l{QStringLiteral("HR"),      QStringLiteral("Roll"),
                               QStringLiteral("Pitch"),   QStringLiteral("Rotations"),
                               QStringLiteral("Strokes"), QStringLiteral("Acceleration")};
    return l;
}

namespace {

using Kind = PanelControl::Kind;

PanelControl make(Kind kind, const QString& title, const Frame& frame, PanelAction action = PanelAction::None,
                  int tag = 0) {
    PanelControl c;
    c.kind = kind;
    c.title = title;
    c.frame = frame;
    c.action = action;
    c.tag = tag;
    return c;
}

// The section buttons' places: x and row (0 the first). As drawn, seven on the first row and
// every later one on the second; in a narrower panel each row takes the buttons that fit whole.
std::vector<RowPlace> sectionButtonPlaces(int count, double W) {
    if (W < exportPanelDrawnWidth) {
        std::vector<double> widths(std::size_t(std::max(0, count)), 70.0);
        if (!widths.empty()) widths.back() = 150;  // "Full extended" comes last
        return wrapIntoRows(widths, W, 25, 10, 5);
    }
    std::vector<RowPlace> places;
    // Button 6 is the last of the first row, at x 475; button 7 starts the second row at 25 and
    // button 8 follows at 100.
    for (int i = 0; i < count; ++i) places.push_back({25.0 + 75 * (i < 7 ? i : i - 7), i < 7 ? 0 : 1});
    return places;
}

int buttonCount(int totalsplits) {
    // The two extra buttons are "Full" and "Full extended", so the count is at least 2 and the
    // places are never empty.
    return std::max(0, totalsplits) + 2;
}

void addLayoutChoice(std::vector<PanelControl>& out, const QStringList& layouts, double H) {
    // The label ends where the pop-up begins.
    out.push_back(make(Kind::Label, QStringLiteral("Export mode:"), {25, H - 35, 105, 22}));
    PanelControl popUp = make(Kind::PopUp, {}, {130, H - 35, 120, 22}, PanelAction::Layout);
    popUp.items = layouts;
    out.push_back(popUp);
    // The session's report, the other file a coach takes away from here.
    out.push_back(make(Kind::Button, QStringLiteral("PDF report..."), {260, H - 35, 110, 22},
                       PanelAction::SessionReport));
}

}  // namespace

double comparisonPanelHeight(int totalsplits, double W) {
    const auto places = sectionButtonPlaces(buttonCount(totalsplits), W);
    // The last button is on the lowest row, so its row gives the height: rows 0 and 1 fit in the
    // drawn 250, and a last row of 3 gives 250 + 80 = 330.
    return exportPanelDrawnHeight + 40.0 * std::max(0, places.back().row - 1);
}

std::vector<PanelControl> comparisonPanelControls(int totalsplits, const std::vector<QString>& sectiontitles,
                                                  int selectedSection, double H, double W) {
    std::vector<PanelControl> out;
    addLayoutChoice(out, comparisonLayouts(), H);
    out.push_back(make(Kind::Label, QStringLiteral("Fast export"), {25, H - 85, 120, 22}));
    const int count = buttonCount(totalsplits);
    const auto places = sectionButtonPlaces(count, W);
    double y = H - 115;
    for (int i = 0; i < count; ++i) {
        // y keeps the last button's row after the loop, and the custom export is placed below it.
        // With H 250 and a last row of 1, y is 95, the label lies at 45 and the field at 15.
        y = H - 115 - 40.0 * places[std::size_t(i)].row;
        PanelControl b =
            make(Kind::Button, {}, {places[std::size_t(i)].x, y, 70, 22}, PanelAction::SectionExport);
        if (i < totalsplits) {
            b.title = std::size_t(i) < sectiontitles.size() ? sectiontitles[std::size_t(i)] : QString();
            b.tag = i + 1;
        } else if (i == totalsplits) {
            b.title = QStringLiteral("Full");
            // The same number as fullRunTag, which comparisonClipName turns into "Full".
            b.tag = 11;
        } else {
            b.title = QStringLiteral("Full extended");
            b.frame.w = 150;
            b.action = PanelAction::FullExtended;
        }
        // Without sections there is nothing to export, so "Full" and "Full extended" are shown but
        // disabled.
        b.enabled = totalsplits > 0;
        out.push_back(b);
    }
    // As drawn, the row after a seventh button is the custom row's reference even when empty.
    if (W >= exportPanelDrawnWidth && count == 7) y -= 40;
    out.push_back(make(Kind::Label, QStringLiteral("Custom export"), {25, y - 50, 120, 22}));
    out.push_back(make(Kind::Button, QStringLiteral("Set start"), {25, y - 80, 100, 22},
                       PanelAction::CustomExport, selectedSection));
    out.push_back(make(Kind::TextField, QStringLiteral("Video name"), {165, y - 80, 200, 22}));
    return out;
}

std::vector<PanelControl> sensorPanelControls(int selectedSection, double H) {
    std::vector<PanelControl> out;
    addLayoutChoice(out, sensorLayouts(), H);
    out.push_back(make(Kind::Button, QStringLiteral("Test export"), {25, H - 85, 100, 22},
                       PanelAction::TestExport, selectedSection));
    out.push_back(make(Kind::Label, QStringLiteral("Include"), {125, H - 83, 110, 22}));
    // Tags start at 1, as 0 is the tag of controls that were given none. With H 250 the boxes go
    // from y 135 down to 10.
    for (int i = 0; i < sensorOptions().size(); ++i)
        out.push_back(make(Kind::CheckBox, sensorOptions()[i], {125, H - 115 - 25.0 * i, 100, 22},
                           PanelAction::SensorOption, i + 1));
    return out;
}

namespace {

// Walks the boxes: each enabled, the ones found on from the fourth switched off; gives how many
// were found on.
int keepThree(std::vector<OptionBox>& boxes) {
    int on = 0;
    for (OptionBox& b : boxes) {
        b.enabled = true;
        if (b.on) ++on;
        if (on >= 4) b.on = false;
    }
    return on;
}

void disableOff(std::vector<OptionBox>& boxes) {
    for (OptionBox& b : boxes)
        if (!b.on) b.enabled = false;
}

}  // namespace

void limitAfterLayoutChoice(std::vector<OptionBox>& boxes) {
    // disableOff has to come second, because the walk enables every box. Six boxes on leave the
    // first three on and the rest off and disabled; exactly three on disable nothing here.
    if (keepThree(boxes) >= 4) disableOff(boxes);
}

void limitAfterOptionClick(std::vector<OptionBox>& boxes, int viewchoice) {
    if (viewchoice != 0) return;
    // The threshold is 3, so the remaining boxes lock as soon as the third is on. Switching one
    // off brings the count to 2, and the walk has then enabled them all again.
    if (keepThree(boxes) >= 3) disableOff(boxes);
}

}  // namespace gt::analyzer
