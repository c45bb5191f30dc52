// The sensor displays that follow the video: the chart under it with its read-out rows, the
// two timers, the full-screen pictures, labels, acceleration target and gauges, and the map.
// Every stream is placed on the video by the view's sensorClock.
#include <QChart>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QScatterSeries>
#include <QValueAxis>
#include <cmath>

#include "analyzer/gauge2_view.h"
#include "analyzer/mainAnalyzerVC.h"
#include "analyzer/overlays/sensor_displays.h"
#include "analyzer/overlays/sensor_readout.h"
#include "analyzer/overlays/sensor_views.h"
#include "app/helpers/view_helpers.h"
#include "app/images.h"
#include "platform/charts/chart_render.h"
#include "platform/map/track_map_view.h"
#include "platform/media/player.h"
#include "platform/media/player_view.h"

namespace gt {

using namespace analyzer;

namespace {

// Guards the indexing of alldata; a negative run means that none is chosen.
bool validRun(const AnalyzerState& st, int run) {
    return run >= 0 && std::size_t(run) < st.alldata.size();
}

// No value means no view, player or item, which keeps that case apart from a video standing at 0
// seconds.
std::optional<double> playerSeconds(const media::PlayerView* view) {
    const media::Player* player = view ? view->player() : nullptr;
    if (!player || !player->hasItem()) return std::nullopt;
    return player->currentTime().seconds();
}

// Unlike playerSeconds this falls back to a default time, because timerAction only compares the
// result with the instant it stored last.
media::MediaTime playerTime(const media::PlayerView* view) {
    const media::Player* player = view ? view->player() : nullptr;
    return player && player->hasItem() ? player->currentTime() : media::MediaTime{};
}

// The record's time is converted back to media time and compared there, so no rounding to seconds
// comes in between.
bool sameInstant(const CMTime& stored, media::MediaTime now) {
    return media::fromRecordTime({stored.value, stored.timescale, stored.flags, stored.epoch}) == now;
}

CMTime recordTime(media::MediaTime t) {
    const media::RecordMediaTime r = media::toRecordTime(t);
    return {r.value, r.timescale, r.flags, r.epoch};
}

TurnedPicture* turnedPicture(QLabel* label, const char* image) {
    // A label gets one picture as a direct child, made on the first call and reused after that.
    // The image name and the label's size therefore count only the first time; the pixmap is
    // requested at twice that size.
    if (auto* t = label->findChild<TurnedPicture*>(QString(), Qt::FindDirectChildrenOnly)) return t;
    return new TurnedPicture(label, productPixmap(QString::fromLatin1(image), label->size() * 2));
}

}  // namespace

// ---- the chart under the video --------------------------------------------------------------------

void SensorDisplays::updateSensorDisplays(int run, charts::ChartCanvas* chart, media::PlayerView* player,
                                          double startdate) {
    // chartView decides for both charts: while it is hidden, a call for compchartView does nothing
    // either.
    if (!chart || vc_.chartView->isHidden()) return;
    AnalyzerState& st = vc_.state();
    const int choice = vc_.graphchoicePUB->currentIndex();
    // A reference into the map. Adding the entry for compchartView below leaves it valid, since
    // std::map does not move its elements on insertion.
    auto& view = sensorCharts_[chart];
    if (!view) view = std::make_shared<SensorChartView>(chart);
    std::shared_ptr<SensorChartView> second;
    // Choice 3 shows both devices: the boat on the given chart and the watch on compchartView.
    if (choice == 3) {
        auto& s = sensorCharts_[vc_.compchartView];
        if (!s) s = std::make_shared<SensorChartView>(vc_.compchartView);
        second = s;
    }
    if (!validRun(st, run)) {
        view->setSeries({});
        view->setRows(nullptr);
        if (second) second->setRows(nullptr);
        return;
    }
    const analyzerdata& data = st.alldata[std::size_t(run)];
    SensorChartRequest request;
    request.choice = choice;
    // Copies the first sensorChannelCount states, so bmcontrolBsState must hold at least that
    // many.
    request.states.assign(st.bmcontrolBsState.begin(), st.bmcontrolBsState.begin() + sensorChannelCount);
    request.normalized = vc_.prefs_.boolValue(pref::normalizedBMvalues);
    request.maxima = st.maxNormalizedBMvalues;
    request.clock = vc_.sensorClock(player);
    // Replaces the start the view's clock came with. In a comparison the two videos start at
    // different dates, and timerAction passes startdate for one and startdate2 for the other. This
    // has to come before the series and rows are computed, as both read the clock.
    request.clock.startdate = startdate;
    request.t = playerSeconds(player);

    // The extremes depend on neither the time nor the clock, so ticks of a playing video can reuse
    // them while series and rows are computed anew.
    if (!extremesCache_) extremesCache_ = std::make_shared<SensorExtremesCache>();
    const AxisExtremes extremes = extremesCache_->extremes(data, request);
    const SensorChartSeries series = sensorChartSeries(data, request);
    const auto rows = sensorRows(data, request);
    ++sensorChartRebuilds;

    const bool dark = vc_.isDark();
    view->setSeries(series.main);
    // At t = 10 the axis runs from 8 to 12. Without a time the range stays as it was.
    if (request.t) view->setXRange(*request.t - 2, *request.t + 2);
    if (chart == vc_.compchartView && chart != vc_.chartView) {
        // The second run of a comparison reads on the first one's scales.
        const auto limits = sensorCharts_[vc_.chartView]
                                ? sensorCharts_[vc_.chartView]->yLimits()
                                : std::pair{extremes.leftLimit(), extremes.rightLimit()};
        // Limits come from the first chart as it was last drawn, which is why timerAction updates
        // chartView first. If that chart has no view yet, this run's own extremes are used.
        view->setYLimits(limits.first, limits.second);
    } else {
        view->setYLimits(extremes.leftLimit(), extremes.rightLimit());
    }
    view->setYAxesShown(!request.normalized);
    view->setLook(QStringLiteral("Boat motion analysis"), dark);
    // There are no rows only when the run has neither boat nor watch samples; the null pointer
    // then stands for that.
    view->setRows(rows ? &rows->main : nullptr);
    if (second) {
        second->setSeries(series.second);
        if (request.t) second->setXRange(*request.t - 2, *request.t + 2);
        second->setYLimits(extremes.leftLimit(), extremes.rightLimit());
        second->setYAxesShown(!request.normalized);
        second->setLook(QStringLiteral("Watch motion analysis"), false);
        second->setRows(rows ? &rows->second : nullptr);
    }
    // index1 keeps its old value when there is no time or no boat sample near enough.
    if (request.t && !data.bm.empty())
        if (const auto i = nearestBoatSample(data.bm, request.clock, *request.t)) st.index1 = int(*i);
}

// ---- the timers ------------------------------------------------------------------------------------

void SensorDisplays::timerAction() {
    AnalyzerState& st = vc_.state();
    if (!vc_.mainPV || st.selectedAthlete < 0) return;
    // The full view refreshes on every tick; the charts below are rebuilt only when the player's
    // time has changed.
    if (st.isfullview) {
        updateAccelerationTarget();
        showRollAttitude();
        updateHeartRateLabel();
        showHandAngle();
        showPitchAttitude();
        return;
    }
    const media::MediaTime now = playerTime(vc_.mainPV);
    if (!st.iscomparing) {
        if (sameInstant(st.lastTime[0], now)) return;
        updateSensorDisplays(st.selectedAthlete, vc_.chartView, vc_.mainPV, st.startdate);
        // The map follows the video only outside a comparison.
        updateMapPosition();
        st.lastTime[0] = recordTime(now);
        return;
    }
    // Each player has its own slot in lastTime, so one can stand still while the other's chart
    // goes on.
    if (!sameInstant(st.lastTime[0], now)) {
        updateSensorDisplays(st.compIndex1, vc_.chartView, vc_.mainPV, st.startdate);
        st.lastTime[0] = recordTime(now);
    }
    const media::MediaTime other = playerTime(vc_.compPV);
    if (!sameInstant(st.lastTime[1], other)) {
        updateSensorDisplays(st.compIndex2, vc_.compchartView, vc_.compPV, st.startdate2);
        st.lastTime[1] = recordTime(other);
    }
}

void SensorDisplays::fullBMTimerAction() {
    const AnalyzerState& st = vc_.state();
    // Boat samples are a precondition for the whole tick, the heart rate and the gauges included.
    if (!vc_.mainPV || !validRun(st, st.selectedAthlete) ||
        st.alldata[std::size_t(st.selectedAthlete)].bm.empty())
        return;
    // The preferences are read at every tick, so a change in the settings shows at once.
    if (vc_.prefs_.boolValue(pref::fullscreenBMRoll)) showRollAttitude();
    if (vc_.prefs_.boolValue(pref::fullscreenHR)) updateHeartRateLabel();
    if (vc_.prefs_.boolValue(pref::fullscreenBMPitch)) showPitchAttitude();
    if (vc_.prefs_.boolValue(pref::fullscreenBMScatter)) updateAccelerationTarget();
    // Needs no test here, as updateGauges reads the preference of each gauge itself.
    updateGauges();
}

// ---- the full-screen displays -----------------------------------------------------------------------

namespace {
// The run shown and its boat sample at the main player's time, when there is one.
const boatmotionrawdata_v5* currentBoatSample(const AnalyzerState& st, const SensorClock& clock,
                                              const std::optional<double>& t, int* index) {
    // The result points into the run's own sample list, so it must not be kept once that list
    // changes. The index is written only when a sample is found, which lets callers pass index1
    // directly.
    if (!validRun(st, st.selectedAthlete) || !t) return nullptr;
    const auto& bm = st.alldata[std::size_t(st.selectedAthlete)].bm;
    const auto i = nearestBoatSample(bm, clock, *t);
    if (!i) return nullptr;
    if (index) *index = int(*i);
    return &bm[*i];
}
}  // namespace

void SensorDisplays::showRollAttitude() {
    AnalyzerState& st = vc_.state();
    if (!st.isfullview) return;
    const auto* s = currentBoatSample(st, vc_.sensorClock(vc_.mainPV), playerSeconds(vc_.mainPV), &st.index1);
    if (!s) return;
    // A positive angle turns the picture clockwise.
    if (vc_.boatforRollIV)
        turnedPicture(vc_.boatforRollIV, "rear_view")->turnTo(attitudeDegrees(s->attitude.roll));
    // The picture turns by the signed angle while the label drops the sign: a roll of -0.1 radians
    // turns it by about -5.73 degrees and reads 5.73º.
    vc_.fullscreenRollL->setText(rollText(*s));
}

void SensorDisplays::showPitchAttitude() {
    AnalyzerState& st = vc_.state();
    if (!st.isfullview) return;
    const auto* s = currentBoatSample(st, vc_.sensorClock(vc_.mainPV), playerSeconds(vc_.mainPV), &st.index1);
    if (!s) return;
    if (vc_.boatforPitchIV)
        turnedPicture(vc_.boatforPitchIV, "boat")->turnTo(attitudeDegrees(s->attitude.pitch));
    // Here the sign stays in the text: a pitch of -0.1 radians reads -5.73º.
    vc_.fullscreenBoatPitchL->setText(pitchText(*s));
}

void SensorDisplays::showHandAngle() {
    const AnalyzerState& st = vc_.state();
    if (!st.isfullview || !validRun(st, st.selectedAthlete)) return;
    const auto& watch = st.alldata[std::size_t(st.selectedAthlete)].watch;
    const auto t = playerSeconds(vc_.mainPV);
    // Without watch samples or a player time the label keeps its last text.
    if (watch.empty() || !t) return;
    if (const auto i = nearestWatchSample(watch, vc_.sensorClock(vc_.mainPV), *t))
        vc_.fullscreenHandL->setText(handText(watch[*i]));
}

void SensorDisplays::updateHeartRateLabel() {
    const AnalyzerState& st = vc_.state();
    if (!validRun(st, st.selectedAthlete)) return;
    const auto& heart = st.alldata[std::size_t(st.selectedAthlete)].heart;
    const auto t = playerSeconds(vc_.mainPV);
    if (heart.empty() || !t) return;
    // Both the sample and its text may be absent; a rate that does not fit an integer leaves the
    // old label standing.
    if (const auto i = nearestHeartSample(heart, vc_.sensorClock(vc_.mainPV), *t))
        if (const auto text = heartRateText(heart[*i].hr)) vc_.hrInfoL->setText(*text);
}

void SensorDisplays::updateAccelerationTarget() {
    AnalyzerState& st = vc_.state();
    if (st.selectedAthlete < 0) return;
    const auto* s = currentBoatSample(st, vc_.sensorClock(vc_.mainPV), playerSeconds(vc_.mainPV), &st.index1);
    if (!s) return;
    QChart* chart = vc_.fullscreenbmchartView1->chart();
    const auto axes = chart->axes();
    QAbstractAxis* x = nullptr;
    QAbstractAxis* y = nullptr;
    // Either axis may be missing; the series are then simply not attached on that side.
    for (QAbstractAxis* a : axes) {
        if (a->alignment() == Qt::AlignBottom) x = a;
        if (a->alignment() == Qt::AlignLeft) y = a;
    }
    // Three sets, each over the ones before: the two fixed discs and the boat's point.
    const struct {
        const char* name;
        // The discs stay at the origin; the point shows the reversed acceleration, so x = 0.3, y =
        // -0.2 lands at (-0.3, 0.2).
        QPointF at;
        QColor colour;
        double size;
    } sets[] = {{"l1", {0, 0}, QColor::fromRgbF(0.2f, 0.2f, 1.0f, 0.5f), 80},
                {"l2", {0, 0}, QColor::fromRgbF(1, 1, 1, 0.4f), 200},
                {"Point", accelerationTargetPoint(*s), QColor(255, 0, 0), 10}};
    const auto existing = chart->series();
    // Anything other than three series means the sets have to be built. On later ticks the same
    // series stay in the chart and only their points are replaced below.
    if (existing.size() != 3) {
        chart->removeAllSeries();
        for (const auto& set : sets) {
            auto* series = new QScatterSeries;
            series->setName(QString::fromLatin1(set.name));
            series->setMarkerShape(QScatterSeries::MarkerShapeCircle);
            series->setMarkerSize(set.size);
            series->setColor(set.colour);
            series->setBorderColor(Qt::transparent);
            // Must come before attachAxis, which works only for a series already in the chart.
            chart->addSeries(series);
            if (x) series->attachAxis(x);
            if (y) series->attachAxis(y);
        }
    }
    const auto list = chart->series();
    // The cast relies on the chart holding just these scatter series, in the order of `sets`.
    for (std::size_t k = 0; k < 3; ++k)
        static_cast<QScatterSeries*>(list[qsizetype(k)])->replace(QList<QPointF>{sets[k].at});
}

void SensorDisplays::updateGauges() {
    AnalyzerState& st = vc_.state();
    if (!validRun(st, st.selectedAthlete)) return;
    const analyzerdata& run = st.alldata[std::size_t(st.selectedAthlete)];
    const auto t = playerSeconds(vc_.mainPV);
    // Without a player time both gauges keep their last values.
    if (!t) return;
    const SensorClock clock = vc_.sensorClock(vc_.mainPV);
    if (vc_.prefs_.boolValue(pref::gaugeImpulse) && !run.sbm.strokesData.empty())
        if (const auto i = nearestStroke(run.sbm.strokesData, clock, *t))
            vc_.gaugeImpulseHV->setValue(impulseGaugeValue(run.sbm.strokesData[*i]));
    // Despite the preference's name, this gauge shows the size of the boat's z rotation rate in
    // degrees per second.
    if (vc_.prefs_.boolValue(pref::gaugeStrokerate))
        if (const auto* s = currentBoatSample(st, clock, t, &st.index1))
            vc_.gaugeRotationHV->setValue(rotationGaugeValue(*s));
}

// ---- the map ------------------------------------------------------------------------------------------

void SensorDisplays::drawGPSTrack() {
    // Comes before the check, so an invalid run leaves an empty map instead of the previous track.
    vc_.mapView->removeAllOverlays();
    const AnalyzerState& st = vc_.state();
    if (!validRun(st, st.selectedAthlete)) return;
    const auto& gps = st.alldata[std::size_t(st.selectedAthlete)].sbm.gps;
    std::vector<map::GeoCoordinate> track;
    track.reserve(gps.size());
    for (const gpsrawdata& g : gps) track.push_back({g.latitude, g.longitude});
    // Added first, even when empty: updateMapPosition takes the overlay after it for the position
    // marker.
    vc_.mapView->addOverlay(map::MapOverlay::polyline(track));
    // The region is set from the first point, which an empty track does not have.
    if (!track.empty()) vc_.mapView->setRegion({track.front(), 0.001, 0.001}, true);
}

void SensorDisplays::updateMapPosition() {
    const AnalyzerState& st = vc_.state();
    if (!validRun(st, st.selectedAthlete)) return;
    const auto& gps = st.alldata[std::size_t(st.selectedAthlete)].sbm.gps;
    if (gps.empty()) return;
    // Two overlays mean the track and the last marker. The marker goes before the time is read, so
    // it disappears when the player has no item or no point is near enough.
    if (vc_.mapView->overlays().size() >= 2) vc_.mapView->removeLastOverlay();
    const auto t = playerSeconds(vc_.mainPV);
    if (!t) return;
    const auto i = nearestGPSPoint(gps, vc_.sensorClock(vc_.mainPV), *t);
    if (!i) return;
    vc_.mapView->addOverlay(map::MapOverlay::circle({gps[*i].latitude, gps[*i].longitude}, 1));
}

}  // namespace gt
