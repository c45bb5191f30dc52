#pragma once
// The set-up of the screen's sensor displays, all left hidden: the two line charts under the
// video, the full-screen display's scatter chart, roll, hand and pitch panels, the two gauges
// and the hand scene.
namespace gt {
class mainAnalyzerVC;
}

class QLabel;
class QWidget;

namespace gt::analyzer {

class SensorDisplaySetUp {
public:
    explicit SensorDisplaySetUp(mainAnalyzerVC& screen) : s(screen) {}

    void charts();
    void displays();

private:
    // The panel's gold title bar and line, under its title.
    static void addTitleStrips(mainAnalyzerVC& screen, QWidget* panel, QLabel* title);
    // The hand model from `handScenePath`; without it the display shows no hand ("Scene error").
    void handScene();

    mainAnalyzerVC& s;
};

}  // namespace gt::analyzer
