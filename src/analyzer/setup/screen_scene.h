#pragma once
// The scene every outlet of the run-analysis screen lives in, built once when the screen loads:
// each pane with its controls, named after its outlet and placed at the frame it is drawn at,
// with the resizing rule it follows. The steps build in the order the panes stack, the later
// over the earlier.
namespace gt {
class mainAnalyzerVC;
}

namespace gt::analyzer {

class ScreenScene {
public:
    explicit ScreenScene(mainAnalyzerVC& screen) : s(screen) {}
    void build();

private:
    void background();
    void players();
    // The right column, from the bottom up: the bottom bar, the comparison or fixed-camera
    // table, the control bar and the splits table.
    void runTables();
    void controlBar();
    // The comments, tags and time-loss pages over the tables.
    void markingPane();
    // The course, the official results, the watched mark, the help button, the sync correction,
    // the turn analysis and the boat-motion panel.
    void sidePanels();
    void linesPanel();
    // The section's comment and the drawing tools at the players' left edge.
    void commentAndDrawingTools();
    void sensorDisplay();
    // The drop target under the splits table and the border beside the players.
    void dropTargetAndBorder();
    void badges();

    mainAnalyzerVC& s;
};

}  // namespace gt::analyzer
