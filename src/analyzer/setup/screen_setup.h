#pragma once
// The one-time set-up of the run-analysis screen's views, after the scene is built and before
// any session opens: the captions, the pop-ups filled from their vocabularies and the coach's
// preferences, the optional panes hidden and styled, the bars stacked, an empty placeholder
// analysis and the ten mark slots zeroed. The screen's setUpAnalyzerViews runs these steps in
// order, with the other concerns' own set-up between them.
#include "app/preferences/preferences.h"

namespace gt {
class mainAnalyzerVC;
}

namespace gt::analyzer {

class ScreenSetUp {
public:
    explicit ScreenSetUp(mainAnalyzerVC& screen) : s(screen) {}

    void captionsAndPlayers();
    // The data type's pop-up, the run tables' look, the control bars stacked over the tables.
    void dataTypeAndBars();
    // The drawing layer and its tools, the help button, the fixed-camera table's slot.
    void drawingAndHelp();
    // The chart choice and the charts under the video; the comparison's lock and slider.
    void chartsAndComparison();
    void sensorDisplays();
    void background();
    // The course, the section's comment, the team radio, the results, the export panel.
    void panels();
    void markingPane();
    // The sync correction, the turn analysis and the watched mark; the placeholder analysis.
    void sidePanels();
    // What an empty screen shows: the hint, no drawing, zeroed marks and maxima, no date.
    void emptyScreen();
    void linesPanel();

private:
    mainAnalyzerVC& s;
    Preferences prefs_;
};

}  // namespace gt::analyzer
