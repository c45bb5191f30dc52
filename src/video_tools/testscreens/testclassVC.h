#pragma once
// The developer test screen "testclass": A asks for a folder, reads every analysis file below
// it and charts how far the winners were behind the ideal run, split by split. The files are
// read off the screen's thread; the chart and the console lines come when all are read.
#include <QLabel>
#include <vector>

#include "app/view_controller.h"
#include "platform/charts/chart_render.h"

class QKeyEvent;

namespace gt::video_tools {

struct PlacingTestResult;

class testclassVC : public ViewControllerBase {
    Q_OBJECT
public:
    explicit testclassVC(QWidget* parent = nullptr);

    bool keyDown(QKeyEvent* event);
    void runPlacingTest();
    void drawPlacingChart();

    charts::ChartCanvas* chartView = nullptr;
    QLabel* hintL = nullptr;
    std::vector<double> fpersFirst;
    std::vector<double> fpersThird;
    int totalsplits = 7;

    bool isRunning() const { return running_; }

signals:
    void placingTestFinished();

private:
    void apply(const PlacingTestResult& result);
    bool running_ = false;
};

void registerTestScreens();

}  // namespace gt::video_tools
