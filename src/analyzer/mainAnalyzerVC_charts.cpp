// What the chart under the video and the splits table show: the chart choice with its row of
// sensor channel buttons, the data type, the sensor maxima and the seek to a smart-boat rotation.
#include <QAbstractAxis>
#include <QChart>
#include <QComboBox>
#include <QPushButton>
#include <QTimer>

#include "analyzer/mainAnalyzerVC.h"
#include "analyzer/screen/sensor_channels.h"
#include "app/app_state.h"
#include "app/preferences/preferences.h"
#include "platform/charts/chart_render.h"
#include "platform/media/player.h"
#include "platform/media/player_view.h"

namespace gt {

using namespace analyzer;

namespace {

// Gives the first vertical axis on the asked side, or null when the chart has none there, so
// callers must check the result.
QAbstractAxis* valueAxis(charts::ChartCanvas* canvas, Qt::Alignment side) {
    for (QAbstractAxis* a : canvas->chart()->axes(Qt::Vertical))
        if (a->alignment() == side) return a;
    return nullptr;
}

// Does nothing when the chart has no axis on that side, so it can be called whatever the chart
// holds at the moment.
void setAxisShown(charts::ChartCanvas* canvas, Qt::Alignment side, bool shown) {
    if (QAbstractAxis* a = valueAxis(canvas, side)) a->setVisible(shown);
}

void colourChannelButton(QPushButton* b, const QColor& c) {
    b->setStyleSheet(
        QStringLiteral("QPushButton { background-color: rgb(%1, %2, %3); border: none; border-radius: 5px; "
                       "color: rgb(142, 142, 147); padding: 0 2px; }")
            .arg(c.red())
            .arg(c.green())
            .arg(c.blue()));
    // The style sheet holds the colour only as text; the property keeps the QColor itself readable
    // from the button.
    b->setProperty("gtColour", c);
}

}  // namespace

void mainAnalyzerVC::resetNormalizedBMMaxima() {
    state_.maxNormalizedBMvalues = normalizedMaxima();
    if (!chartView->isHidden()) {
        setAxisShown(chartView, Qt::AlignLeft, false);
        setAxisShown(chartView, Qt::AlignRight, false);
    }
}

// Entry 0 is the runs chart, which goes with the data type choice; every other entry is a sensor
// chart, which hides that choice and brings the row of channel buttons.
void mainAnalyzerVC::graphchoicePUBA() {
    const int choice = graphchoicePUB->currentIndex();
    if (choice != 0) {
        restoreSensorChart();
        datatypePUB->hide();
        buildSensorChannelButtons();
        setAxisShown(chartView, Qt::AlignRight, true);
        if (state_.ischartvisible) {
            updateSensorDisplays(state_.selectedAthlete, chartView, mainPV, state_.startdate);
            if (state_.iscomparing) compchartView->show();
            bmtimer.stop();
            bmtimer.start(50);
        }
    } else {
        removeChannelButtons();
        bmtimer.stop();
        // With fewer than five splits in total the runs chart is not redrawn here.
        if (state_.ischartvisible && state_.totalsplits >= 5) updateRunsChart();
        compchartView->hide();
        datatypePUB->show();
    }
    // Only x and width are changed below; the frame's y and height stay as they were.
    Frame comp = frameOf(compchartView);
    if (choice == 3) {
        comp.x = 0;
        comp.w = frameOf(mainPV).w;
        setFrame(compchartView, comp);
        compchartView->show();
    } else {
        const Frame chart = frameOf(chartView);
        comp.x = chart.x;
        comp.w = chart.w;
        setFrame(compchartView, comp);
        compchartView->hide();
    }
}

void mainAnalyzerVC::buildSensorChannelButtons() {
    // A chart choice applied again replaces the row instead of piling a new one on it.
    removeChannelButtons();

    for (int tag = 0; tag < sensorChannelCount; ++tag) {
        auto* b = new QPushButton(channelTitle(tag), lowcontrolV);
        b->setObjectName(QStringLiteral("bmcontrolB%1").arg(tag));
        b->setFocusPolicy(Qt::NoFocus);
        // The tag is the channel's index in bmcontrolBsState; bmbutfunc reads it back to find the
        // state that a click changes.
        setButtonTag(b, tag);
        colourChannelButton(b,
                            channelColor(tag, state_.bmcontrolBsState[static_cast<std::size_t>(tag)], false));
        // Must come before the rows are placed, since placeChannelButtonRows reads the widths. The
        // style sheet is already set by now, so its padding counts.
        b->adjustSize();
        connect(b, &QPushButton::clicked, this, [this, b] { bmbutfunc(b); });
        bmcontrolBs.emplace_back(b);
    }
    placeChannelButtonRows();
    // A child added to a parent already on screen stays hidden until it is shown; doing it last
    // means the buttons appear in their places.
    for (const auto& b : bmcontrolBs) b->show();
}

void mainAnalyzerVC::placeChannelButtonRows() {
    std::vector<double> widths;
    for (const auto& b : bmcontrolBs)
        if (b) widths.push_back(b->width());
    // A button that is gone adds no width, and widths[k] would then belong to a different button
    // than bmcontrolBs[k], so the row is left as it is.
    if (widths.size() != bmcontrolBs.size()) return;
    const ChannelRows rows = placeChannelButtons(widths, lowcontrolV->width());
    setBottomBarHeight(rows.barHeight);
    for (std::size_t k = 0; k < widths.size(); ++k)
        setFrame(bmcontrolBs[k], {rows.places[k].x, rows.places[k].y, widths[k], 22});
}

// Works by difference, not by fixed positions: from 50 to 80 the bars above get 30 added to y, and
// going back to 50 takes the same 30 off. Asking for the present height moves nothing, so repeated
// calls don't add up.
void mainAnalyzerVC::setBottomBarHeight(double height) {
    Frame bar = frameOf(lowcontrolV);
    const double grown = height - bar.h;
    if (grown == 0) return;
    bar.h = height;
    setFrame(lowcontrolV, bar);
    // The bars above start where the bar now ends; the tables above them keep their top edges.
    for (QWidget* above : {comparisonSV, fixcamerasSV, controlV}) {
        Frame f = frameOf(above);
        f.y += grown;
        setFrame(above, f);
    }
    raiseRunTablesBottom(grown);
}

void mainAnalyzerVC::removeChannelButtons() {
    // Never called from a channel button's own click, so they can go at once.
    for (const auto& b : bmcontrolBs) delete b.data();
    // Emptied so that no deleted entries remain, which would make placeChannelButtonRows give up.
    bmcontrolBs.clear();
    setBottomBarHeight(50);
}

void mainAnalyzerVC::bmbutfunc(QPushButton* b) {
    const int tag = buttonTag(b);
    if (tag < 0 || tag >= static_cast<int>(state_.bmcontrolBsState.size())) return;
    int& s = state_.bmcontrolBsState[static_cast<std::size_t>(tag)];
    // s refers into state_, so the new state outlives the button, and a rebuilt row takes its
    // colours from it.
    s = nextChannelState(s);
    colourChannelButton(b, channelColor(tag, s, true));
    updateSensorDisplays(state_.selectedAthlete, chartView, mainPV, state_.startdate);
}

void mainAnalyzerVC::datatypePUBA() {
    if (datatypePUB->currentText() == QLatin1String("Details") && !detailsAvailable(state_.currentGKXdata)) {
        appState().dialogs().message(QStringLiteral("Sorry"),
                                     QStringLiteral("Detail view is not available for this session."));
        datatypePUB->setCurrentIndex(1);
        // Runs once more for entry 1, so the refused choice is never stored in the preferences.
        // Entry 1 must not be "Details", or this would call itself without end.
        datatypePUBA();
        return;
    }
    const int index = datatypePUB->currentIndex();
    prefs_.setInt(pref::lastdatatype, index);
    rebuildSplitsTableColumns(state_.totalsplits, state_.sectiontitles);
    state_.datatype = datatypeForIndex(index);
    updateRunsChart();
    reloadRunTables();
}

void mainAnalyzerVC::selectRotationSBM(int strokeIndex) {
    // Runs after the click has been handled, as the table's buttons expect.
    QTimer::singleShot(0, this, [this, strokeIndex] {
        // The run and stroke are checked here, not at the click, because the selection or the data
        // may have changed before the timer fires.
        const int run = state_.selectedAthlete;
        if (run < 0 || static_cast<std::size_t>(run) >= state_.alldata.size()) return;
        const auto& strokes = state_.alldata[static_cast<std::size_t>(run)].sbm.strokesData;
        if (strokeIndex < 0 || static_cast<std::size_t>(strokeIndex) >= strokes.size()) return;
        media::Player* player = mainPV->player();
        if (!player || !player->hasItem()) return;
        const auto& stroke = strokes[static_cast<std::size_t>(strokeIndex)];
        const double at =
            rotationSeekSeconds(stroke.timestamp, state_.startdate, stroke.rotation.rotationTime);
        // An item whose duration has no positive timescale is sought in units of 1/600 second.
        const std::int32_t timescale = player->duration().timescale > 0 ? player->duration().timescale : 600;
        player->seek(media::MediaTime::fromSeconds(at, timescale));
    });
}

}  // namespace gt
