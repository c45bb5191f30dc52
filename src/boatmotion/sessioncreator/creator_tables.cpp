/*
 * Supplies the session creator's texts, colours and option rows, and reads one series' value out
 * of a sample. The tables are function-local statics, built at the first call and returned by
 * reference, so a reference stays valid until the program ends. The series are joined by position:
 * a title's place in the list is the index that creatorSeriesValue switches on, while colours are
 * looked up by the title text itself. A renamed or moved title therefore has to be followed in the
 * colour map or the switch.
 */
#include "boatmotion/sessioncreator/creator_tables.h"

namespace gt::boatmotion {

namespace {

// The desktop palette's named colours in their light form.
const QColor pink(255, 45, 85), blue(0, 122, 255), teal(48, 176, 199), yellow(255, 204, 0),
    green(52, 199, 89), orange(255, 149, 0), cyan(50, 173, 230), indigo(88, 86, 214), mint(0, 199, 190),
    brown(153, 102, 51), purple(128, 0, 128), lightGrey(170, 170, 170);

}  // namespace

const QStringList& creatorSeriesTitles() {
    // The position is the series index: "X rot" stands at 3 and must match case 3 of
    // creatorSeriesValue.
    static const QStringList titles{"X acce", "Y acce", "Z acce", "X rot", "Y rot",
                                    "Z rot",  "Pitch",  "Roll",   "Yaw"};
    return titles;
}

const std::map<QString, QColor>& creatorValueColors() {
    // The map sorts by key, so walking through it does not give the order written here; the series
    // order comes from creatorSeriesTitles(). "Yaw" and "Gz" share cyan.
    static const std::map<QString, QColor> colors{
        {"video", Qt::black}, {"X acce", pink},        {"Y acce", blue},  {"Z acce", teal},
        {"X rot", purple},    {"Y rot", yellow},       {"Z rot", green},  {"Pitch", brown},
        {"Roll", orange},     {"Yaw", cyan},           {"Gx", indigo},    {"Gy", mint},
        {"Gz", cyan},         {"HR", QColor(Qt::red)}, {"sbm", lightGrey}};
    return colors;
}

QColor creatorValueColor(const QString& key) {
    const auto& colors = creatorValueColors();
    // Unknown keys get the same black as "video", so the colour alone does not tell whether a key
    // exists.
    const auto it = colors.find(key);
    return it == colors.end() ? QColor(Qt::black) : it->second;
}

// The match is exact, upper and lower case included: "Z rot" gives 5, "z rot" gives -1.
int creatorSeriesIndex(const QString& title) {
    return static_cast<int>(creatorSeriesTitles().indexOf(title));
}

double creatorSeriesValue(int seriesIndex, const boatmotionrawdata_v5& s) {
    switch (seriesIndex) {
        case 0:
            // A stored acceleration of 0.3 is drawn as -0.3. Code that compares a drawn value with
            // a raw sample must allow for this sign in cases 0 to 2.
            return -s.acceleration.x;
        case 1:
            return -s.acceleration.y;
        case 2:
            return -s.acceleration.z;
        case 3:
            return s.rotationRate.x;
        case 4:
            return s.rotationRate.y;
        case 5:
            return s.rotationRate.z;
        case 6:
            return s.attitude.pitch;
        case 7:
            return s.attitude.roll;
        case 8:
            return s.attitude.yaw;
        // Also catches the -1 that creatorSeriesIndex returns for an unknown title.
        default:
            return 0;
    }
}

const QStringList& creatorReportTypes() {
    static const QStringList types{"Intervals", "8 test", "Brantel test"};
    return types;
}

const QStringList& weightNormalizationChoices() {
    static const QStringList choices{"Normal", "Weight normalized", "Both"};
    return choices;
}

const std::vector<ReportOption>& creatorReportOptions() {
    // Rows are found by position: startHrOption (13) and endHrOption (14) point at the last two,
    // so a row inserted before them means changing both constants. Options whose unit does not
    // depend on body weight carry the same label twice.
    static const std::vector<ReportOption> options{
        {"Average Strokerate", "Average SR", "Average SR"},
        {"Peak SR", "Peak SR", "Peak SR"},
        {"SR Drop", "SR Drop", "SR Drop"},
        {"Average Impulse", "Average Impulse [Ns]", "Average Impulse [Ns/kg]"},
        {"Peak Impulse", "Peak Impulse [Ns]", "Peak Impulse [Ns/kg]"},
        {"Impulse Drop", "Impulse Drop", "Impulse Drop"},
        {"Average STRI", "Average STRI [Nst]", "Average STRI [Nst/kg]"},
        {"Peak STRI", "Peak STRI [Nst]", "Peak STRI [Nst/kg]"},
        {"STRI Drop", "STRI Drop", "STRI Drop"},
        {"Average Power", "Average Power [W]", "Average Power [W/kg]"},
        {"Peak Power", "Peak Power [W]", "Peak Power [W/kg]"},
        {"Power Drop", "Power Drop", "Power Drop"},
        {"L/R Asymmetry", "L/R Asymmetry", "L/R Asymmetry"},
        {"Start HR", "Start HR [BPM]", "Start HR [BPM]"},
        {"End HR", "End HR [BPM]", "End HR [BPM]"},
    };
    return options;
}

const std::vector<prebuiltStruct>& creatorPrebuiltIntervals() {
    // Kept apart because the first two rows share this text; it has to be declared before the
    // rows, whose initialiser reads it.
    static const QString pyramid =
        QStringLiteral("15''/30'' + 30''/60'' + 45''/90'' + 60''/120'' + 45''/90''  + 30''/60'' + 15''/30''");
    // Where the comment nests repetitions in sets, repsPerSet is the inner count: 5 for "3 x (5 x
    // (30'' / 30''))". It is 0 for "10 x (3' / 3')", which has no sets.
    static const std::vector<prebuiltStruct> rows{
        {"Lactic capacity 1", 5, "Lactic capacity", "Piramidal, 1:1", pyramid},
        {"Lactic capacity 2", 5, "Lactic capacity", "Piramidal, 1:2", pyramid},
        {"Lactic capacity 3", 5, "Lactic capacity", "30'', 1:1", "3 x (5 x (30'' / 30''))"},
        {"Lactic capacity 4", 5, "Lactic capacity", "30'', 1:2", "3 x (5 x (30'' / 60''))"},
        {"Lactic Power", 5, "Lactic power", "30'', 1:10", "2 x (5 x (30'' / 5'))"},
        {"VO2 max 1", 4, "VO2 max", "4 min intervals", "2 x (4 x (4' / 4')) / 10'\n6-9 mmol/l\n85-90%"},
        {"VO2 max 2", 0, "VO2 max", "3 min intervals", "10 x (3' / 3')\n6-9 mmol/l\n85-90%"},
    };
    return rows;
}

const std::vector<QuickHelpRow>& creatorQuickHelpRows() {
    // Text alone: no key is bound here, so a shortcut changed elsewhere needs its row changed too.
    static const std::vector<QuickHelpRow> rows{
        {"ctrl + i", "Import .gkb file"},
        {"Drag .gkb file to top left of the window", "Import .gkb file"},
        {"Drag .sbm file to top right of the window", "Import .sbm file"},
        {"ctrl + s", "Save the edited .gkb file"},
        {"Delete", "Delete the selected segment"},
        {"ctrl + e", "Show report creation options (sbm file must be imported or created"},
    };
    return rows;
}

}  // namespace gt::boatmotion
