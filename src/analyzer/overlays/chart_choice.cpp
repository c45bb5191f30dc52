// What the chart under the video and the splits table show: the chart choice with its row of
// sensor channel buttons, the data type, the sensor maxima and the seek to a smart-boat rotation.
#include <QAbstractAxis>
#include <QChart>
#include <QComboBox>
#include <QPushButton>
#include <QTimer>

#include "analyzer/mainAnalyzerVC.h"
#include "analyzer/overlays/chart_choice.h"
#include "analyzer/screen/sensor_channels.h"
#include "app/app_state.h"
#include "app/preferences/preferences.h"
#include "platform/charts/chart_render.h"
#include "platform/media/player.h"
#include "platform/media/player_view.h"

namespace gt {

using namespace analyzer;

namespace {

// Carries out the choices that decide what the chart and the splits table show. A graph choice
// swaps the chart in the view, builds or removes the row of channel buttons and starts or stops
// bmtimer; a click on a channel button moves that channel to its next state and redraws the
// displays. The row can change the height of the bottom bar, and the bars and tables above move
// with it. State and widgets belong to the controller, reached through vc_, so the order of steps
// matters wherever a controller method reads state set here.
QAbstractAxis* valueAxis(charts::ChartCanvas* canvas, Qt::Alignment side) {
    for (QAbstractAxis* a : canvas->chart()->axes(Qt::Vertical))
        if (a->alignment() == side) return a;
    return nullptr;
}

// A chart without a value axis on that side is left as it is.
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
    // The same colour is kept as a property, so it can be read back without parsing the style
    // sheet.
    b->setProperty("gtColour", c);
}

}  // namespace

// Puts the scaling maxima back to their starting values. A visible chart also hides both its value
// axes.
void ChartChoice::resetNormalizedBMMaxima() {
    vc_.state().maxNormalizedBMvalues = normalizedMaxima();
    if (!vc_.chartView->isHidden()) {
        setAxisShown(vc_.chartView, Qt::AlignLeft, false);
        setAxisShown(vc_.chartView, Qt::AlignRight, false);
    }
}

// Index 0 is the runs chart, the others are sensor graphs. The sensor chart is restored first,
// because the axis and display calls that follow work on whatever chart the view holds.
void ChartChoice::graphchoicePUBA() {
    const int choice = vc_.graphchoicePUB->currentIndex();
    if (choice != 0) {
        vc_.restoreSensorChart();
        vc_.datatypePUB->hide();
        buildSensorChannelButtons();
        setAxisShown(vc_.chartView, Qt::AlignRight, true);
        if (vc_.state().ischartvisible) {
            vc_.updateSensorDisplays(vc_.state().selectedAthlete, vc_.chartView, vc_.mainPV,
                                     vc_.state().startdate);
            if (vc_.state().iscomparing) vc_.compchartView->show();
            vc_.bmtimer.stop();
            vc_.bmtimer.start(50);
        }
    } else {
        removeChannelButtons();
        vc_.bmtimer.stop();
        // With fewer than five splits, or with the chart closed, the runs chart is not rebuilt
        // here.
        if (vc_.state().ischartvisible && vc_.state().totalsplits >= 5) vc_.updateRunsChart();
        vc_.compchartView->hide();
        vc_.datatypePUB->show();
    }
    Frame comp = vc_.frameOf(vc_.compchartView);
    // Choice 3 gives the second chart the full width of the main player, from the left edge, and
    // shows it.
    if (choice == 3) {
        comp.x = 0;
        comp.w = vc_.frameOf(vc_.mainPV).w;
        vc_.setFrame(vc_.compchartView, comp);
        vc_.compchartView->show();
    } else {
        const Frame chart = vc_.frameOf(vc_.chartView);
        comp.x = chart.x;
        comp.w = chart.w;
        vc_.setFrame(vc_.compchartView, comp);
        vc_.compchartView->hide();
    }
}

void ChartChoice::buildSensorChannelButtons() {
    // A chart choice applied again replaces the row instead of piling a new one on it.
    removeChannelButtons();

    for (int tag = 0; tag < sensorChannelCount; ++tag) {
        auto* b = new QPushButton(channelTitle(tag), vc_.lowcontrolV);
        b->setObjectName(QStringLiteral("bmcontrolB%1").arg(tag));
        b->setFocusPolicy(Qt::NoFocus);
        // The tag is how bmbutfunc finds the channel again, both for its state and for its colour.
        vc_.setButtonTag(b, tag);
        colourChannelButton(
            b, channelColor(tag, vc_.state().bmcontrolBsState[static_cast<std::size_t>(tag)], false));
        // The rows are laid out from the buttons' actual widths, so each must first take the size
        // its title needs.
        b->adjustSize();
        connect(b, &QPushButton::clicked, this, [this, b] { bmbutfunc(b); });
        vc_.bmcontrolBs.emplace_back(b);
    }
    placeChannelButtonRows();
    for (const auto& b : vc_.bmcontrolBs) b->show();
}

void ChartChoice::placeChannelButtonRows() {
    std::vector<double> widths;
    for (const auto& b : vc_.bmcontrolBs)
        if (b) widths.push_back(b->width());
    // Places are matched to buttons by index. If one button has gone, the widths no longer line up
    // with the list and the row stays as it is.
    if (widths.size() != vc_.bmcontrolBs.size()) return;
    const ChannelRows rows = placeChannelButtons(widths, vc_.lowcontrolV->width());
    // The bar takes its height before the buttons are placed, because their frames count from its
    // bottom edge.
    setBottomBarHeight(rows.barHeight);
    for (std::size_t k = 0; k < widths.size(); ++k)
        vc_.setFrame(vc_.bmcontrolBs[k], {rows.places[k].x, rows.places[k].y, widths[k], 22});
}

void ChartChoice::setBottomBarHeight(double height) {
    Frame bar = vc_.frameOf(vc_.lowcontrolV);
    // Negative when the bar shrinks. From 50 to 80 it is 30 and the bars above move up by 30; back
    // to 50 it is -30 and they return. An unchanged height moves nothing.
    const double grown = height - bar.h;
    if (grown == 0) return;
    bar.h = height;
    vc_.setFrame(vc_.lowcontrolV, bar);
    // The bars above start where the bar now ends; the tables above them keep their top edges.
    for (QWidget* above : {vc_.comparisonSV, vc_.fixcamerasSV, vc_.controlV}) {
        Frame f = vc_.frameOf(above);
        f.y += grown;
        vc_.setFrame(above, f);
    }
    vc_.raiseRunTablesBottom(grown);
}

void ChartChoice::removeChannelButtons() {
    // Never called from a channel button's own click, so they can go at once.
    for (const auto& b : vc_.bmcontrolBs) delete b.data();
    vc_.bmcontrolBs.clear();
    // 50 is the height of the bar without channel buttons; the space the rows took goes back to
    // the tables.
    setBottomBarHeight(50);
}

void ChartChoice::bmbutfunc(QPushButton* b) {
    const int tag = vc_.buttonTag(b);
    if (tag < 0 || tag >= static_cast<int>(vc_.state().bmcontrolBsState.size())) return;
    // A reference into the state, so the next line stores the new channel state that the display
    // update then uses.
    int& s = vc_.state().bmcontrolBsState[static_cast<std::size_t>(tag)];
    s = nextChannelState(s);
    colourChannelButton(b, channelColor(tag, s, true));
    vc_.updateSensorDisplays(vc_.state().selectedAthlete, vc_.chartView, vc_.mainPV, vc_.state().startdate);
}

void ChartChoice::datatypePUBA() {
    if (vc_.datatypePUB->currentText() == QLatin1String("Details") &&
        !detailsAvailable(vc_.state().currentGKXdata)) {
        appState().dialogs().message(QStringLiteral("Sorry"),
                                     QStringLiteral("Detail view is not available for this session."));
        // Falls back to the entry at index 1 and runs the method again, so that preference,
        // columns, chart and tables are set for that entry and not for the refused one.
        vc_.datatypePUB->setCurrentIndex(1);
        datatypePUBA();
        return;
    }
    const int index = vc_.datatypePUB->currentIndex();
    vc_.prefs_.setInt(pref::lastdatatype, index);
    vc_.rebuildSplitsTableColumns(vc_.state().totalsplits, vc_.state().sectiontitles);
    // Set before the chart is updated, since updateRunsChart builds its lines from this data type.
    // The columns are rebuilt before the tables reload into them.
    vc_.state().datatype = datatypeForIndex(index);
    vc_.updateRunsChart();
    vc_.reloadRunTables();
}

void ChartChoice::selectRotationSBM(int strokeIndex) {
    // Runs after the click has been handled, as the table's buttons expect.
    QTimer::singleShot(0, this, [this, strokeIndex] {
        // Run and stroke are checked when the deferred call runs, not at the click, because the
        // selection or the data may have changed in between.
        const int run = vc_.state().selectedAthlete;
        if (run < 0 || static_cast<std::size_t>(run) >= vc_.state().alldata.size()) return;
        const auto& strokes = vc_.state().alldata[static_cast<std::size_t>(run)].sbm.strokesData;
        if (strokeIndex < 0 || static_cast<std::size_t>(strokeIndex) >= strokes.size()) return;
        media::Player* player = vc_.mainPV->player();
        if (!player || !player->hasItem()) return;
        const auto& stroke = strokes[static_cast<std::size_t>(strokeIndex)];
        const double at =
            rotationSeekSeconds(stroke.timestamp, vc_.state().startdate, stroke.rotation.rotationTime);
        // The seek uses the video's own time steps; while the duration has no timescale, 600 steps
        // a second are used, so 12.5 s is step 7500.
        const std::int32_t timescale = player->duration().timescale > 0 ? player->duration().timescale : 600;
        player->seek(media::MediaTime::fromSeconds(at, timescale));
    });
}

}  // namespace gt
