/*
 * Shows a test session as a chart beside its video and keeps chart, slider and video in step.
 * Importing a file fills the stroke and sprint records, while the video follower supplies the
 * playback time and the recording start. Most changes end in drawSessionChart, which reads the
 * position, the button states and the focus label afresh and replaces the chart's data.
 * calculateSpeed puts the speed curve into the same chart, where it stays until the next session
 * redraw. The slider holds hundredths of a second; the methods around it convert to and from
 * seconds.
 */
#include "boatmotion/viewer/smartBMVC.h"

#include <QDateTime>
#include <QFileInfo>
#include <QKeyEvent>
#include <QResizeEvent>
#include <cmath>

#include "app/app_state.h"
#include "app/helpers/key_commands.h"
#include "app/helpers/view_helpers.h"
#include "app/images.h"
#include "boatmotion/boatmotion_screens.h"
#include "core/atomic_file.h"
#include "core/log.h"
#include "formats/rewrite_in_place.h"
#include "formats/sensors/sensors.h"
#include "records/sensors/sensor_samples.h"

namespace gt::boatmotion {

namespace {

// The palette of the session chart's four series.
const std::array<QColor, 4> kSeriesColors{QColor(Qt::blue), QColor(Qt::green), QColor(Qt::red),
                                          QColor(Qt::black)};

}  // namespace

// Creates all widgets before connecting them, since the handlers reach for the slider, the video
// and the chart. The closing draw runs without records and sets the chart up empty.
smartBMVC::smartBMVC(QWidget* parent) : ViewControllerBase(parent) {
    setObjectName(QStringLiteral("smartBM"));
    setWindowTitle(QStringLiteral("Boat motion viewer"));
    resize(1280, 720);
    // Start value on the 2001 clock, the present moment, until a video with a known recording
    // start replaces it in takeOpenedVideo.
    startdate = static_cast<double>(QDateTime::currentMSecsSinceEpoch()) / 1000.0 - secondsFrom1970To2001;

    // The widgets have this viewer as parent, so Qt deletes them with it and the raw pointers need
    // no delete.
    backgroundIV = named(new QLabel(this), "backgroundIV");
    backgroundIV->setScaledContents(true);
    bmPlayerV = new VideoFollower(this, this);
    bmPlayerV->setObjectName(QStringLiteral("bmPlayerV"));
    chartView = new MotionChart(this);
    chartView->setObjectName(QStringLiteral("chartView"));
    chartView->setDescription(QStringLiteral("Boat motion analysis"));
    chartOptionsV = new SeriesButtonBar(this);
    chartOptionsV->setObjectName(QStringLiteral("chartOptionsV"));
    controlSlider = named(new QSlider(Qt::Horizontal, this), "controlSlider");
    controlSlider->setFocusPolicy(Qt::NoFocus);
    fullViewB = named(new QPushButton(QStringLiteral("Focus View"), this), "fullViewB");
    fullViewB->setFocusPolicy(Qt::NoFocus);
    calculateSpeedB = named(new QPushButton(QStringLiteral("Speed"), this), "calculateSpeedB");
    calculateSpeedB->setFocusPolicy(Qt::NoFocus);
    hintL = named(new QLabel(QStringLiteral("I: open the video    Ctrl+I: import a test session"), this),
                  "hintL");
    hintL->setStyleSheet(QStringLiteral("color: gray"));

    connect(bmPlayerV, &VideoFollower::tick, this, &smartBMVC::followVideo);
    connect(bmPlayerV, &VideoFollower::videoOpened, this, &smartBMVC::takeOpenedVideo);
    connect(bmPlayerV, &VideoFollower::openFailed, this, &smartBMVC::tellVideoNotOpened);
    // Without a video the slider itself is the playback position, so a change of its value has to
    // redraw the chart. With a video the position comes from the video, and followVideo does the
    // drawing.
    connect(controlSlider, &QSlider::valueChanged, this, [this] {
        if (!bmPlayerV->hasVideo()) drawSessionChart();
    });
    connect(controlSlider, &QSlider::sliderMoved, this, [this] { drawSessionChart(); });
    connect(fullViewB, &QPushButton::clicked, this, &smartBMVC::toggleFocusView);
    connect(calculateSpeedB, &QPushButton::clicked, this, &smartBMVC::calculateSpeed);
    // The handler needs the tag for the log only; the redraw reads the state of all four buttons
    // again.
    connect(chartOptionsV, &SeriesButtonBar::stateChanged, this, [this](int tag, int) {
        log("Tag " + std::to_string(tag));
        drawSessionChart();
    });
    new KeyCommandFilter(this, [this](QKeyEvent* e) { return handleKey(e); });
    layOut();
    drawSessionChart();
}

void smartBMVC::viewDidLoad() {
    backgroundIV->setPixmap(productPixmap(isDarkAppearance(this) ? QStringLiteral("background_dark")
                                                                 : QStringLiteral("background_light")));
    // Puts the picture behind its sibling widgets, which it would otherwise be able to cover, as
    // it fills the whole window.
    backgroundIV->lower();
}

void smartBMVC::resizeEvent(QResizeEvent* event) {
    ViewControllerBase::resizeEvent(event);
    layOut();
}

// Fixed margins around two columns. At 1280 x 720 the left column is max(320, 512) = 512 wide and
// the chart 1280 - 512 - 10 = 758. The option bar then ends at 512 + 528 = 1040, 20 pixels before
// the Focus View button at 1060. Below a width of 800 the video column stays at 320 and the chart
// alone shrinks.
void smartBMVC::layOut() {
    const int w = width(), h = height();
    backgroundIV->setGeometry(rect());
    const int left = std::max(320, w * 2 / 5);
    bmPlayerV->setGeometry(10, 10, left - 20, h - 20);
    const int cx = left, cw = w - left - 10;
    chartView->setGeometry(cx, 10, cw, h - 140);
    controlSlider->setGeometry(cx + 10, h - 125, cw - 20, 22);
    chartOptionsV->setGeometry(cx, h - 95, cw - 230, 45);
    fullViewB->setGeometry(w - 220, h - 92, 100, 26);
    calculateSpeedB->setGeometry(w - 110, h - 92, 100, 26);
    hintL->setGeometry(cx + 10, h - 40, cw - 20, 22);
}

double smartBMVC::sliderSeconds() const {
    return controlSlider->value() / 100.0;
}
// Signals are blocked so that a position set by code does not come back through valueChanged as a
// user's change; the caller redraws itself. Rounding matters: 0.29 * 100 lies just under 29 in
// floating point, and a plain cast would give 28. Qt limits the value to the slider's range, so
// the range must be set first.
void smartBMVC::setSliderSeconds(double seconds) {
    const QSignalBlocker quiet(controlSlider);
    controlSlider->setValue(static_cast<int>(std::lround(seconds * 100)));
}
// A new range can force the slider's value to move, which would emit valueChanged, so signals are
// blocked here as well.
void smartBMVC::setSliderRange(double minimum, double maximum) {
    const QSignalBlocker quiet(controlSlider);
    controlSlider->setRange(static_cast<int>(std::lround(minimum * 100)),
                            static_cast<int>(std::lround(maximum * 100)));
}
double smartBMVC::sliderMinimum() const {
    return controlSlider->minimum() / 100.0;
}
double smartBMVC::sliderMaximum() const {
    return controlSlider->maximum() / 100.0;
}

bool smartBMVC::handleKey(QKeyEvent* event) {
    if (event->key() != Qt::Key_I) return false;
    if (event->modifiers() == Qt::NoModifier)
        openSessionVideo();
    else if (event->modifiers() == Qt::ControlModifier)
        importTestSession();
    return true;  // I with any other modifier does nothing, and goes no further
}

// Must switch together with playbackPosition: video time goes with the video's start, slider time
// with the first record. A mix of the two would shift the position line against the records.
double smartBMVC::sessionOrigin() const {
    if (bmPlayerV->hasVideo()) return startdate;
    return curBMdata.empty() ? 0.0 : curBMdata.front().date;
}

double smartBMVC::playbackPosition() const {
    if (const auto t = bmPlayerV->currentSeconds()) return *t;
    return sliderSeconds();
}

std::array<int, 4> smartBMVC::optionStates() const {
    std::array<int, 4> s{};
    for (int i = 0; i < 4; ++i) s[static_cast<std::size_t>(i)] = chartOptionsV->state(i);
    return s;
}

void smartBMVC::openSessionVideo() {
    OpenPanelRequest request;
    request.title = QStringLiteral("Open the session video");
    request.extensions = {QStringLiteral("mov"), QStringLiteral("MOV")};
    const auto chosen = appState().dialogs().openPanel(request);
    // A cancelled dialog leaves the present video and chart as they are.
    if (!chosen || chosen->isEmpty()) return;
    bmPlayerV->open(chosen->front());
}

void smartBMVC::tellVideoNotOpened(const QString& path, const QString& reason) {
    appState().dialogs().message(QStringLiteral("The video could not be opened."),
                                 QFileInfo(path).fileName() + QStringLiteral(": ") + reason);
}

void smartBMVC::takeOpenedVideo() {
    // The follower's start is on the 1970 clock and the records are on the 2001 clock, hence the
    // subtraction. A video without a known start leaves startdate at its previous value.
    if (const auto start = bmPlayerV->start()) startdate = *start - secondsFrom1970To2001;
    drawSessionChart();
}

void smartBMVC::importTestSession() {
    OpenPanelRequest request;
    request.title = QStringLiteral("Import a test session");
    request.extensions = {QStringLiteral("bms"), QStringLiteral("bce")};
    const auto chosen = appState().dialogs().openPanel(request);
    if (!chosen || chosen->isEmpty()) return;
    importTestSessionFile(chosen->front());
}

// Reading and decoding both finish before any member changes, so a failed import leaves the shown
// session untouched. Either failure fills `reason` and ends in the same message.
bool smartBMVC::importTestSessionFile(const QString& path) {
    const QString name = QFileInfo(path).fileName();
    const auto bytes = readWholeFile(path.toStdString(), boatMotionFileKind);
    QString reason;
    std::optional<TestSessionData> data;
    if (!bytes) {
        reason = QString::fromStdString(describeFileError(bytes.error()));
    } else if (auto decoded = testSessionData(*bytes); !decoded) {
        reason = decoded.error();
    } else {
        data = std::move(*decoded);
    }
    if (!data) {
        log("Unable to import. Error: " + reason.toStdString());
        appState().dialogs().message(
            QStringLiteral("The test session could not be imported."),
            name + QStringLiteral(" is not a test session this viewer can read: ") + reason);
        return false;
    }
    curBMdata = std::move(data->records);
    cursprintdata = std::move(data->sprint);
    log("curBMdata " + std::to_string(curBMdata.size()));
    log("cursprintdata " + std::to_string(cursprintdata.size()));
    // front() and back() need at least one record; with none the slider keeps its old range and
    // position. Records dated 100.0 to 145.5 give a range of 0 to 45.5 s, stored as 0 to 4550.
    if (!curBMdata.empty()) {
        setSliderRange(0, curBMdata.back().date - curBMdata.front().date);
        setSliderSeconds(0);
    }
    // Works on curBMdata in place, so the chart and the later redraws see the cleaned records.
    cleanTestRecords(curBMdata);
    log("Putting " + std::to_string(curBMdata.size()));
    drawSessionChart();
    layoutOptionButtons();
    return true;
}

void smartBMVC::followVideo() {
    const auto t = bmPlayerV->currentSeconds();
    if (!t) return;
    // Moves the slider silently; the explicit draw below is then the only one for this tick.
    setSliderSeconds(*t);
    drawSessionChart();
}

// The button's text is the state itself and names the view being shown: "Focus View" means the
// narrow window is on. drawSessionChart compares the same text, so a changed or translated label
// has to change in both places.
void smartBMVC::toggleFocusView() {
    if (fullViewB->text() == QLatin1String("Focus View"))
        fullViewB->setText(QStringLiteral("Full View"));
    else if (fullViewB->text() == QLatin1String("Full View"))
        fullViewB->setText(QStringLiteral("Focus View"));
    else
        return;
    drawSessionChart();
}

void smartBMVC::drawSessionChart() {
    const double position = playbackPosition();
    // The points come back in seconds from sessionOrigin, the scale that the position line uses
    // too.
    const SessionChartData data = sessionChartData(curBMdata, optionStates(), sessionOrigin(), position);
    std::vector<MotionDataSet> sets;
    for (std::size_t i = 0; i < 4; ++i)
        sets.push_back(MotionDataSet::ofPoints(data.points[i], QString::fromLatin1(sessionSeriesNames[i]),
                                               kSeriesColors[i], i == 0 ? 4.0 : 2.5, data.rightAxis[i]));
    chartView->setDataSets(std::move(sets));
    chartView->setVerticalLines({});
    XWindow window;
    // The focus view is four seconds wide. Video time 30 shows 28 to 32, and the window follows
    // the video even past the ends of the records. Without a video the window is held inside the
    // slider's range near its ends.
    if (fullViewB->text() == QLatin1String("Focus View")) {
        if (const auto t = bmPlayerV->currentSeconds())
            window = {*t - 2, *t + 2};
        else
            window = focusWindowWithoutVideo(sliderSeconds(), sliderMinimum(), sliderMaximum());
    } else {
        window = fullWindow(curBMdata);
    }
    chartView->setXRange(window.min, window.max);
    chartView->setLeftRange(data.left);
    chartView->setRightRange(data.right);
    chartView->setDescription(QStringLiteral("Boat motion analysis"));
    chartView->replace();
}

void smartBMVC::calculateSpeed() {
    for (const smartSprintdata& s : cursprintdata) log(std::to_string(s.values));
    const auto speed = sprintSpeed(cursprintdata);
    if (!speed) {
        log("vmax: no speed from fewer than two sprint samples");
        // Drops an earlier result, so that yv does not keep a speed that belongs to other samples.
        yv.clear();
        return;
    }
    yv = *speed;
    log("vmax " + std::to_string(*std::max_element(yv.begin(), yv.end())));
    drawSpeedChart();
}

void smartBMVC::drawSpeedChart() {
    // The loop below uses one index for both lists, so they must be equally long. The test also
    // rules out empty lists, which front(), back() and the dereferenced minimum and maximum depend
    // on.
    if (cursprintdata.empty() || yv.size() != cursprintdata.size()) return;
    QList<QPointF> points;
    for (std::size_t i = 0; i < yv.size(); ++i)
        points.append(QPointF(cursprintdata[i].date - cursprintdata.front().date, yv[i]));
    chartView->setDataSets({MotionDataSet::ofPoints(points, QStringLiteral("Speed"), Qt::blue)});
    chartView->setVerticalLines({});
    // Time counts from the first sprint sample here, not from sessionOrigin, so no position line
    // is drawn with the curve.
    chartView->setXRange(0, cursprintdata.back().date - cursprintdata.front().date);
    const auto [lo, hi] = std::minmax_element(yv.begin(), yv.end());
    chartView->setLeftRange({*lo, *hi});
    // Both axes get the range of the one curve, so the left and right scales read the same.
    chartView->setRightRange({*lo, *hi});
    chartView->setDescription(QStringLiteral("Boat motion analysis"));
    chartView->replace();
}

void smartBMVC::layoutOptionButtons() {
    if (chartOptionsV->isBuilt()) return;  // built once; the states stay with them
    // The four buttons that drive the four series; "HR" keeps the colours of its own.
    chartOptionsV->setStateColorsFor(2, {QColor(233, 147, 147), QColor(233, 0, 0), QColor(233, 147, 147)});
    // Two columns 81 pixels apart with two rows each; odd tags sit in the upper row. Tag 0 lands
    // at (10, 23), tag 1 at (10, 0), tag 2 at (91, 23) and tag 3 at (91, 0).
    chartOptionsV->setFrameRule(
        [](int tag, QSize) { return QRect(10 + 81 * (tag / 2), tag % 2 ? 0 : 23, 80, 22); });
    // The names must keep the order of the chart's series, because optionStates hands the state of
    // button i to series i.
    chartOptionsV->build({QStringLiteral("StrokeRate"), QStringLiteral("Rotation"), QStringLiteral("HR"),
                          QStringLiteral("Position")});
}

}  // namespace gt::boatmotion

namespace gt::boatmotion {

void registerViewerScreens() {
    // Registers a factory and not a viewer: each call of it makes a new one with its own session,
    // video and slider.
    registerController(QStringLiteral("smartBM"), [] { return std::make_unique<smartBMVC>(); });
}

}  // namespace gt::boatmotion
