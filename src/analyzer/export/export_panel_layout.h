#pragma once
// The two forms of the run analysis's export panel, as frames in the panel's bottom-left
// coordinates (the panel is H high), and the rule that keeps at most three sensor options on.
//
// - Comparison form (two runs compared): the layout choice, one button per section and "Full"
//   and "Full extended" (seven to a row, the rest on one row 40 lower), then the custom export
//   ("Set start" and the "Video name" field).
// - Sensor form (one run with boat-motion data): the layout choice, "Test export" and six
//   sensor options, all on.
// Both forms offer the session's PDF report beside the layout choice.
#include <QString>
#include <QStringList>
#include <vector>

#include "analyzer/screen/pane_layout.h"

namespace gt::analyzer {

enum class PanelAction {
    None,
    Layout,
    SectionExport,
    FullExtended,
    CustomExport,
    TestExport,
    SensorOption,
    SessionReport,
};

struct PanelControl {
    enum class Kind { Label, PopUp, Button, CheckBox, TextField };
    Kind kind = Kind::Label;
    QString title;  // a label's or a button's text, a field's placeholder
    Frame frame;
    PanelAction action = PanelAction::None;
    int tag = 0;
    bool enabled = true;
    QStringList items;  // a pop-up's
};

const QStringList& comparisonLayouts();  // "Vertical", "Horizontal", "Overlay"
const QStringList& sensorLayouts();      // "Horizontal", "Vertical"
const QStringList& sensorOptions();      // "HR", "Roll", "Pitch", "Rotations", "Strokes", "Acceleration"

// The panel is drawn 800 wide; a narrower one (a 1280-wide screen leaves it 480 beside the
// players) puts on each row of buttons as many as fit whole, and is 40 higher for each row past
// the second.
inline constexpr double exportPanelDrawnWidth = 800, exportPanelDrawnHeight = 250;
std::vector<PanelControl> comparisonPanelControls(int totalsplits, const std::vector<QString>& sectiontitles,
                                                  int selectedSection, double H,
                                                  double W = exportPanelDrawnWidth);
double comparisonPanelHeight(int totalsplits, double W);
std::vector<PanelControl> sensorPanelControls(int selectedSection, double H);

struct OptionBox {
    bool on = true;
    bool enabled = true;
};

// A layout chosen: every box enabled again; from the fourth box found on, boxes end off; with
// four or more found on, the boxes that are off are disabled.
void limitAfterLayoutChoice(std::vector<OptionBox>& boxes);
// A box clicked (it has already changed): in the layout at index 0 ("Horizontal") the same walk
// keeps the first three on, and with three or more on the others are disabled; in any other
// layout nothing changes.
void limitAfterOptionClick(std::vector<OptionBox>& boxes, int viewchoice);

}  // namespace gt::analyzer
