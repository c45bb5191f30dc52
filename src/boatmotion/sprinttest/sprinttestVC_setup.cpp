#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QLineEdit>
#include <QResizeEvent>

#include "app/app_state.h"
#include "app/helpers/key_commands.h"
#include "app/helpers/view_helpers.h"
#include "boatmotion/boatmotion_screens.h"
#include "boatmotion/sprinttest/sprinttestVC.h"
#include "core/colors.h"
#include "core/log.h"
#include "kit/boatmotion/recording_reader.h"
#include "records/sensors/sensor_samples.h"

static void initSprintTestResources() {
    Q_INIT_RESOURCE(sprinttest_data);
}

namespace gt::boatmotion {

namespace {

// A dated recording's samples as the sprint records keep them: with their location fixes where
// the layout has them, else an empty fix.
std::vector<boatmotiondata> sprintSamples(const DatedRecording& dated) {
    std::vector<boatmotiondata> samples;
    samples.reserve(dated.boatmotion.size());
    for (std::size_t i = 0; i < dated.boatmotion.size(); ++i) {
        const boatmotionrawdata& s = dated.boatmotion[i];
        const locationCodable fix = i < dated.locations.size() ? dated.locations[i] : locationCodable{};
        samples.push_back({s.date, s.acceleration, s.rotationRate, s.attitude, s.gravity, fix});
    }
    return samples;
}

}  // namespace

sprinttestVC::sprinttestVC(QWidget* parent) : ViewControllerBase(parent) {
    initSprintTestResources();
    setObjectName(QStringLiteral("sprinttest"));
    setWindowTitle(QStringLiteral("Sprint test"));
    resize(1280, 800);
    startdate = static_cast<double>(QDateTime::currentMSecsSinceEpoch()) / 1000.0 - secondsFrom1970To2001;
    alldata.date = startdate;

    athletenameCB = named(new QComboBox(this), "athletenameCB");
    athletenameCB->setEditable(true);
    athletenameCB->setInsertPolicy(QComboBox::NoInsert);
    athletenameCB->lineEdit()->setPlaceholderText(QStringLiteral("Athlete"));
    sprinttestP = new VideoFollower(this, this);
    sprinttestP->setObjectName(QStringLiteral("sprinttestP"));
    splitsTV = named(new QTableWidget(0, 2, this), "splitsTV");
    splitsTV->setHorizontalHeaderLabels({QStringLiteral("Athlete"), QStringLiteral("Season")});
    splitsTV->horizontalHeaderItem(0)->setData(Qt::UserRole, QStringLiteral("idName"));
    splitsTV->horizontalHeaderItem(1)->setData(Qt::UserRole, QStringLiteral("idSeason"));
    // The athlete's name takes the room the season leaves it, on one line.
    splitsTV->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    splitsTV->horizontalHeader()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    splitsTV->setWordWrap(false);
    splitsTV->verticalHeader()->hide();
    splitsTV->setEditTriggers(QAbstractItemView::NoEditTriggers);
    splitsTV->setSelectionMode(QAbstractItemView::NoSelection);
    splitsTV->setFocusPolicy(Qt::NoFocus);
    chartView = new MotionChart(this);
    chartView->setObjectName(QStringLiteral("chartView"));
    testView = new MotionChart(this);
    testView->setObjectName(QStringLiteral("testView"));
    graphMenu = new QMenu(this);
    graphMenu->setObjectName(QStringLiteral("graphMenu"));
    graphMenu->addAction(QStringLiteral("Save graph"), this, &sprinttestVC::savegraphto);
    hintL = named(
        new QLabel(
            QStringLiteral("I: import video and recording    S: mark start / end    up/down: athlete    "
                           "left/right: chart    Space: play    Esc: full screen (or leave the name box)"),
            this),
        "hintL");
    hintL->setStyleSheet(QStringLiteral("color: gray"));

    connect(sprinttestP, &VideoFollower::tick, this, &sprinttestVC::redrawRecordingChart);
    connect(sprinttestP, &VideoFollower::videoOpened, this, &sprinttestVC::takeVideoAndAskForRecording);
    connect(sprinttestP, &VideoFollower::openFailed, this, &sprinttestVC::tellVideoNotOpened);
    new KeyCommandFilter(this, [this](QKeyEvent* e) { return handleKey(e); });
    fillAthleteNames();
    layOut();
    redrawRecordingChart();
    redrawResultsChart();
}

void sprinttestVC::viewDidLoad() {
    // The screen starts with the keys, not the name box: every command is a key. Escape
    // hands them back from the box.
    setFocusPolicy(Qt::StrongFocus);
    setFocus();
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, isDarkAppearance(this) ? darkGrayColor() : QColor(Qt::white));
    setPalette(p);
}

void sprinttestVC::resizeEvent(QResizeEvent* event) {
    ViewControllerBase::resizeEvent(event);
    layOut();
}

void sprinttestVC::layOut() {
    const int w = width(), h = height();
    const int videoW = w / 2 - 15;
    sprinttestP->setGeometry(10, 10, videoW, h / 2 + 40);
    chartView->setGeometry(10, h / 2 + 60, videoW, h / 2 - 100);
    const int rx = videoW + 20, rw = w - rx - 10;
    athletenameCB->setGeometry(rx, 10, 260, 26);
    splitsTV->setGeometry(rx, 46, rw, h / 2 - 46);
    testView->setGeometry(rx, h / 2 + 10, rw, h / 2 - 50);
    hintL->setGeometry(10, h - 32, w - 20, 22);
}

void sprinttestVC::fillAthleteNames(const QString& resource) {
    athletenameCB->clear();
    QFile file(resource);
    if (!file.exists()) {
        log("not good");
        return;
    }
    if (!file.open(QIODevice::ReadOnly)) return;
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    athletenameCB->addItems(lines);
    // The names are offered, not chosen: the box stays empty until the coach picks or types one.
    athletenameCB->setCurrentIndex(-1);
}

void sprinttestVC::importVideoAndRecording() {
    OpenPanelRequest video;
    video.title = QStringLiteral("Open the sprint video");
    video.extensions = {QStringLiteral("MOV"), QStringLiteral("mov"), QStringLiteral("MP4"),
                        QStringLiteral("mp4"), QStringLiteral("mpg"), QStringLiteral("MPG")};
    const auto chosenVideo = appState().dialogs().openPanel(video);
    if (!chosenVideo || chosenVideo->isEmpty()) return;
    followingBeforeOpen_ = sprinttestP->isFollowing();
    sprinttestP->open(chosenVideo->front());
}

void sprinttestVC::tellVideoNotOpened(const QString& path, const QString& reason) {
    appState().dialogs().message(QStringLiteral("The video could not be opened."),
                                 QFileInfo(path).fileName() + QStringLiteral(": ") + reason);
}

void sprinttestVC::takeVideoAndAskForRecording() {
    if (!followingBeforeOpen_) sprinttestP->stop();  // the redraw timer starts with the first recording
    if (const auto start = sprinttestP->start()) {
        startdate = *start - secondsFrom1970To2001;
        log("Start date " + QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(*start * 1000))
                                .toString(Qt::ISODateWithMs)
                                .toStdString());
    }
    rebuildColumns();

    OpenPanelRequest recording;
    recording.title = QStringLiteral("Open the sprint's boat-motion recording");
    recording.extensions = {QStringLiteral("gkb")};
    const auto chosen = appState().dialogs().openPanel(recording);
    if (!chosen || chosen->isEmpty()) return;
    const std::filesystem::path path(chosen->front().toStdString());
    loadingRecording_ = true;
    readDatedRecordingAsync(path, this, [this, path](DatedRecordingResult read) {
        loadingRecording_ = false;
        if (!read) {
            log(read.error().message);
            appState().dialogs().message(
                QStringLiteral("The recording could not be read."),
                QString::fromStdString(path.filename().string() + ": " + read.error().message));
        } else {
            if (read->note.upgraded) appState().olderFileNotices.tell(appState().dialogs(), path, read->note);
            takeRecording(sprintSamples(*read));
        }
        sprinttestP->startFollowing();
        emit recordingLoaded();
    });
}

void sprinttestVC::takeRecording(std::vector<boatmotiondata> samples) {
    curbmdata = std::move(samples);
    startandstop.clear();
    log("BM data count " + std::to_string(curbmdata.size()));
    rebuildColumns();
    redrawRecordingChart();
}

void sprinttestVC::rebuildColumns() {
    std::vector<double> t(curbmdata.size()), y(curbmdata.size());
    for (std::size_t i = 0; i < curbmdata.size(); ++i) {
        t[i] = curbmdata[i].date - startdate;
        y[i] = curbmdata[i].acceleration.y;
    }
    columns_ = MotionSeries(std::move(t));
    columns_.setColumn("yacce", std::move(y));
}

double sprinttestVC::recordingTime(std::size_t sample) const {
    return sample < curbmdata.size() ? curbmdata[sample].date - startdate : 0.0;
}

void registerSprintTestScreens() {
    registerController(QStringLiteral("sprinttest"), [] { return std::make_unique<sprinttestVC>(); });
}

}  // namespace gt::boatmotion
