/*
 * Runs the placing test from a key press and charts its result. The key handler opens a folder
 * dialog, a worker thread reads the files, and a future watcher brings the result back to the
 * screen's thread, where it is stored and drawn. A running flag spans the time from the chosen
 * folder to the delivered result and holds off a second run. The chart is built anew for each
 * completed run and replaces the one before.
 */
#include "testclassVC.h"

#include <QAreaSeries>
#include <QChart>
#include <QFile>
#include <QFutureWatcher>
#include <QKeyEvent>
#include <QLegendMarker>
#include <QLineSeries>
#include <QVBoxLayout>
#include <QtConcurrent>
#include <memory>

#include "app/app_state.h"
#include "app/helpers/key_commands.h"
#include "app/helpers/view_helpers.h"
#include "core/log.h"
#include "platform/charts/chart_kinds.h"
#include "video_tools/testscreens/placing_test.h"
#include "video_tools/testscreens/singlerecordingVC.h"

namespace gt::video_tools {

testclassVC::testclassVC(QWidget* parent) : ViewControllerBase(parent) {
    setWindowTitle(QStringLiteral("Developer test"));
    resize(800, 520);
    hintL = named(new QLabel(QStringLiteral("Press A to choose a folder of analysis files"), this), "hintL");
    chartView = named(new charts::ChartCanvas(new QChart, this), "chartView");
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(hintL);
    layout->addWidget(chartView, 1);
    new KeyCommandFilter(this, [this](QKeyEvent* e) { return keyDown(e); });
}

// True means the key was used. Auto-repeats of A are used up without starting a run, so holding
// the key asks for one folder only; Shift+A counts as A, while Ctrl, Alt or Meta leave the key to
// others.
bool testclassVC::keyDown(QKeyEvent* event) {
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
    if (event->key() != Qt::Key_A) return false;
    if (!event->isAutoRepeat()) runPlacingTest();
    return true;
}

void testclassVC::runPlacingTest() {
    if (running_) return;  // one run at a time
    OpenPanelRequest request;
    request.chooseFiles = false;
    request.chooseDirectories = true;
    const auto chosen = appState().dialogs().openPanel(request);
    // A cancelled dialog ends here, before running_ is set, so the next key press can start again.
    if (!chosen || chosen->isEmpty()) return;
    gt::log("First button clicked");
    const std::filesystem::path folder(QFile::encodeName(chosen->front()).toStdString());
    running_ = true;
    hintL->setText(QStringLiteral("Reading…"));
    using Shared = std::shared_ptr<PlacingTestResult>;
    // The watcher is a child of the screen: if the screen is destroyed during a run, the watcher
    // goes with it and apply is not called.
    auto* watcher = new QFutureWatcher<Shared>(this);
    // Connected before setFuture, so that even a run that ends at once is reported.
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher] {
        const Shared result = watcher->result();
        watcher->deleteLater();
        apply(*result);
    });
    // The worker captures the folder by value and nothing of the screen, so it can finish after
    // the screen is gone. The namespace is spelled out because the plain name would find the
    // member function here. The shared pointer spares copying the lists out of the future.
    watcher->setFuture(QtConcurrent::run(
        [folder] { return std::make_shared<PlacingTestResult>(video_tools::runPlacingTest(folder)); }));
}

// Runs on the screen's thread. A failed run keeps the earlier lists and chart, but still clears
// running_ and emits the signal, so a listener hears of each delivered result.
void testclassVC::apply(const PlacingTestResult& result) {
    running_ = false;
    hintL->setText(QStringLiteral("Press A to choose a folder of analysis files"));
    if (result.completed) {
        fpersFirst = result.fpersFirst;
        fpersThird = result.fpersThird;
        drawPlacingChart();
    }
    emit placingTestFinished();
}

// Draws the first-place list only. Split i stands at x = i after a starting point at zero: {10, 8}
// becomes (0, 0), (1, 10), (2, 8).
void testclassVC::drawPlacingChart() {
    charts::LineChartSpec spec;
    charts::LineDataSet set;
    set.points.append(QPointF(0, 0));
    for (std::size_t i = 1; i <= fpersFirst.size(); ++i)
        set.points.append(QPointF(double(i), fpersFirst[i - 1]));
    set.label = QStringLiteral("Test");
    set.color = Qt::red;
    set.width = 2.5;
    // Taken before set is moved into the spec, as the fill below needs the same points.
    const QList<QPointF> points = set.points;
    spec.dataSets.push_back(std::move(set));
    spec.xAxis.formatter = std::make_shared<stringToAxis>();
    spec.xAxis.granularity = 1.0;
    spec.xAxis.labelCount = totalsplits;
    spec.leftAxis.formatter = std::make_shared<YAxisPercentageValueFormatter>();
    spec.rightAxis.enabled = false;
    QChart* chart = charts::makeChart(spec);

    // The orange fill down to 0 under the red line: the line is added again above it.
    if (auto* line =
            chart->series().isEmpty() ? nullptr : qobject_cast<QLineSeries*>(chart->series().first())) {
        // Read before removeSeries, which detaches the line from its axes and hands its ownership
        // to this function until it is added again.
        const QList<QAbstractAxis*> axes = line->attachedAxes();
        chart->removeSeries(line);
        auto* upper = new QLineSeries;
        upper->append(points);
        auto* lower = new QLineSeries;
        for (const QPointF& p : points) lower->append(p.x(), 0);
        auto* fill = new QAreaSeries(upper, lower);
        // QAreaSeries does not own its boundary lines; as its children they are deleted together
        // with it.
        upper->setParent(fill);
        lower->setParent(fill);
        QColor orange(255, 165, 0);
        orange.setAlphaF(0.33f);
        fill->setColor(orange);
        fill->setPen(Qt::NoPen);
        chart->addSeries(fill);
        chart->addSeries(line);
        for (QAbstractAxis* axis : axes) {
            fill->attachAxis(axis);
            line->attachAxis(axis);
        }
        // The fill would otherwise get a legend entry of its own beside the line's.
        for (QLegendMarker* m : chart->legend()->markers(fill)) m->setVisible(false);
    }
    QChart* old = chartView->chart();
    chartView->setChart(chart);
    // Deleted only after the view has taken the new chart, so the view does not hold a deleted
    // one.
    delete old;
}

void registerTestScreens() {
    registerController(QStringLiteral("testclass"), [] { return std::make_unique<testclassVC>(); });
    registerController(QStringLiteral("singlerecording"),
                       [] { return std::make_unique<singlerecordingVC>(); });
}

}  // namespace gt::video_tools
