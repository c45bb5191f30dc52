/*
 * Builds the figure-eight test screen and ties its parts together. The constructor lays out the
 * player, the sensor chart and the two tables, then connects the player's signals and the keys.
 * From there the selected row of the splits table leads: a change of selection fills the summary
 * table and, for a row not yet current, loads the video and redraws the chart. The splits model
 * reads the screen's own list of runs, so a change to that list needs a reload of the model.
 */
#include "physical_tests/eight/eighttestVC.h"

#include <QCheckBox>
#include <QDateTime>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include "app/helpers/highlight_header.h"
#include "app/helpers/key_commands.h"
#include "app/helpers/view_helpers.h"
#include "core/colors.h"
#include "kit/boatmotion/video_follower.h"
#include "physical_tests/eight/eight_models.h"
#include "platform/charts/chart_kinds.h"
#include "records/sensors/sensor_samples.h"

namespace gt::eight {

// The table is built once, on the first call, and the reference stays valid afterwards. Entries
// with a null member have no sample list in a run, so test the pointer before using it. Entries 1
// to 9 follow the order of the check boxes made in buildLayout, shifted by one: box 1, "y acce",
// goes with entry 2, "yacce".
const std::array<SensorSeries, 16>& sensorSeries() {
    // The named colours as fixed RGB, so the chart reads the same on every desktop.
    static const QColor blue(0, 0, 255), brown(153, 102, 51), red(255, 0, 0), green(0, 255, 0),
        orange(255, 128, 0), cyan(0, 255, 255), magenta(255, 0, 255), gray(128, 128, 128),
        darkGray(85, 85, 85), purple(128, 0, 128);
    static const std::array<SensorSeries, 16> series{{
        {"video", QColor(0, 0, 0), nullptr},
        {"xacce", blue, &datafor8::xacceleration},
        {"yacce", brown, &datafor8::yacceleration},
        {"zacce", red, &datafor8::zacceleration},
        {"xrot", green, &datafor8::xrotation},
        {"yrot", orange, &datafor8::yrotation},
        {"zrot", cyan, &datafor8::zrotation},
        {"pitch", magenta, &datafor8::pitch},
        {"roll", gray, &datafor8::roll},
        {"yaw", darkGray, &datafor8::yaw},
        {"xv", purple, nullptr},
        {"yv", darkGray, nullptr},
        {"zv", purple, nullptr},
        {"xdis", charts::defaultDataColor, nullptr},
        {"ydis", charts::defaultDataColor, nullptr},
        {"zdis", charts::defaultDataColor, nullptr},
    }};
    return series;
}

eighttestVC::eighttestVC(QWidget* parent) : ViewControllerBase(parent) {
    setObjectName(QStringLiteral("eighttest"));
    setWindowTitle(QStringLiteral("Figure-eight test"));
    resize(1400, 900);
    // The clock gives milliseconds since 1970; they become seconds, counted from 2001 instead.
    startdate = double(QDateTime::currentMSecsSinceEpoch()) / 1000.0 - secondsFrom1970To2001;
    for (const SensorSeries& s : sensorSeries()) values << QString::fromLatin1(s.key);
    // Has to come before the connections below, because it creates the player they connect to.
    buildLayout();
    connect(eightplayer, &boatmotion::VideoFollower::tick, this, &eighttestVC::timerAction);
    // The result of opening a video arrives as a signal: showPendingSplit runs on success,
    // tellVideoNotOpened on failure.
    connect(eightplayer, &boatmotion::VideoFollower::videoOpened, this, &eighttestVC::showPendingSplit);
    connect(eightplayer, &boatmotion::VideoFollower::openFailed, this, &eighttestVC::tellVideoNotOpened);
    new KeyCommandFilter(this, [this](QKeyEvent* e) { return handleKey(e); });
}

eighttestVC::~eighttestVC() = default;

void eighttestVC::viewDidLoad() {
    // A child widget paints its palette's window colour only with this switched on; without it the
    // colour set below could stay unseen.
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, isDarkAppearance(this) ? darkGrayColor() : lightGrayColor());
    setPalette(p);
    // The chart first shows the y acceleration alone.
    for (std::size_t i = 0; i < seriesButtons.size(); ++i) seriesButtons[i]->setChecked(i == 1);
}

void eighttestVC::buildLayout() {
    eightplayer = new boatmotion::VideoFollower(this, this);
    eightplayer->setObjectName(QStringLiteral("eightplayer"));
    eightplayer->setMinimumSize(480, 320);
    chartView = new boatmotion::MotionChart(this);
    chartView->setObjectName(QStringLiteral("chartView"));
    chartView->setDescription(QStringLiteral("Boat motion analysis"));
    chartView->setMinimumSize(480, 320);

    // Names and titles are read with the same index as seriesButtons, so all three must keep one
    // order and the button array must not be longer than these lists. viewDidLoad relies on it too
    // when it checks index 1 for the y acceleration.
    static const char* const buttonNames[] = {"xacceB", "yacceB", "zacceB", "xrotB", "yrotB",
                                              "zrotB",  "pitchB", "rollB",  "yawB"};
    static const char* const buttonTitles[] = {"x acce", "y acce", "z acce", "x rot", "y rot",
                                               "z rot",  "pitch",  "roll",   "yaw"};
    auto* buttons = new QHBoxLayout;
    for (std::size_t i = 0; i < seriesButtons.size(); ++i) {
        seriesButtons[i] = named(new QCheckBox(QString::fromLatin1(buttonTitles[i]), this), buttonNames[i]);
        // Without focus, a click on a box leaves the keyboard where it was, and Space is not taken
        // to toggle the box instead of playing or pausing. The full results button is set the same
        // way.
        seriesButtons[i]->setFocusPolicy(Qt::NoFocus);
        buttons->addWidget(seriesButtons[i]);
    }
    buttons->addStretch(1);

    // The model keeps the address of alldata, so the list may change its contents but is never
    // copied into the model.
    splitsModel = new SplitsTableModel(&alldata, this);
    splitsTV = named(new QTableView(this), "splitsTV");
    splitsHeader = new HighlightHeaderView(Qt::Horizontal, splitsTV);
    splitsHeader->setObjectName(QStringLiteral("splitsHeader"));
    // A header view made by hand starts with clicks switched off, and sectionClicked, connected
    // further down, would then not be emitted.
    splitsHeader->setSectionsClickable(true);
    splitsTV->setHorizontalHeader(splitsHeader);
    splitsTV->setModel(splitsModel);
    splitsTV->setSelectionBehavior(QAbstractItemView::SelectRows);
    splitsTV->setSelectionMode(QAbstractItemView::SingleSelection);
    splitsTV->setEditTriggers(QAbstractItemView::NoEditTriggers);
    splitsTV->verticalHeader()->hide();
    splitsTV->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);

    // Starts without a run and so without rows, until a selection in the splits table gives it
    // one.
    dataModel = new SummaryTableModel(this);
    dataTV = named(new QTableView(this), "dataTV");
    dataTV->setModel(dataModel);
    dataTV->setSelectionBehavior(QAbstractItemView::SelectRows);
    dataTV->setSelectionMode(QAbstractItemView::NoSelection);
    dataTV->setEditTriggers(QAbstractItemView::NoEditTriggers);
    dataTV->verticalHeader()->hide();
    dataTV->horizontalHeader()->setSectionsClickable(true);
    dataTV->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    dataTV->setFixedHeight(64);

    fullresultsB = named(new QPushButton(QStringLiteral("Full results"), this), "fullresultsB");
    fullresultsB->setFocusPolicy(Qt::NoFocus);
    auto* hint =
        named(new QLabel(QStringLiteral("I: import a test    Up/Down: athlete    Left/Right: split    "
                                        "Return/Space: play or pause    Esc: full screen"),
                         this),
              "hintL");
    hint->setStyleSheet(QStringLiteral("color: gray"));

    statusL = named(new QLabel(this), "statusL");
    statusL->setStyleSheet(QStringLiteral("color: rgb(200, 0, 0)"));

    auto* top = new QHBoxLayout;
    top->addWidget(eightplayer, 1);
    top->addWidget(chartView, 1);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(hint, 1);
    bottom->addWidget(statusL, 1);
    bottom->addWidget(fullresultsB);
    auto* layout = new QVBoxLayout(this);
    // Spare height is shared three to two between this row and the splits table: of 500 pixels for
    // both, about 300 and 200 where the minimum sizes allow it. The summary table keeps its fixed
    // height.
    layout->addLayout(top, 3);
    layout->addLayout(buttons);
    layout->addWidget(splitsTV, 2);
    layout->addWidget(dataTV);
    layout->addLayout(bottom);

    connect(splitsHeader, &QHeaderView::sectionClicked, this, &eighttestVC::singleClickOnTable);
    connect(dataTV->horizontalHeader(), &QHeaderView::sectionClicked, this,
            &eighttestVC::singleClickOnTableDos);
    // The selection model comes into being with setModel, so this connection must follow it;
    // setting another model on the table would replace the selection model and lose the
    // connection.
    connect(splitsTV->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        dataModel->setRun(selectedRun());
        // A row chosen with the mouse is chosen as the arrow keys choose it: its video and chart.
        const int row = selectedRow();
        // Keeps the video from being loaded again for the row already in n. With n at 2, selecting
        // row 3 loads its video, while selecting row 2 refreshes only the summary. A negative row
        // is passed over.
        if (row >= 0 && row != n) {
            // Both members are set before the two calls, so whatever those read from them already
            // belongs to the new row.
            n = selerow1 = row;
            loadVideoAtSplit(si);
            updateSensorChart();
        }
    });
    connect(fullresultsB, &QPushButton::clicked, this, &eighttestVC::fullresultsA);
}

}  // namespace gt::eight
