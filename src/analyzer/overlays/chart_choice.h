#pragma once
// What the run-analysis screen's chart under the video and its splits table show: the chart
// choice with its row of sensor channel buttons in the bottom bar, the data type, the sensor
// maxima and the seek to a smart-boat rotation.
#include <QObject>

class QPushButton;

namespace gt {
class mainAnalyzerVC;
}

namespace gt::analyzer {

class ChartChoice : public QObject {
public:
    explicit ChartChoice(mainAnalyzerVC& vc) : vc_(vc) {}

    void resetNormalizedBMMaxima();
    void graphchoicePUBA();
    void buildSensorChannelButtons();
    void bmbutfunc(QPushButton* channelButton);
    void datatypePUBA();
    void selectRotationSBM(int strokeIndex);
    // The channel buttons in rows by the bottom bar's width; the bar grows for a third row and
    // the panes above it give up that height.
    void placeChannelButtonRows();

private:
    void removeChannelButtons();
    void setBottomBarHeight(double height);

    mainAnalyzerVC& vc_;
};

}  // namespace gt::analyzer
