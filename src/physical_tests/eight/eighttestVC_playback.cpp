// The playback half: the keys, the chosen run's video at each split, and the boat-motion chart
// that follows it on the video follower's one 0.05 s timer.
#include <QCheckBox>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QTableView>
#include <algorithm>

#include "app/app_state.h"
#include "core/log.h"
#include "kit/boatmotion/video_follower.h"
#include "physical_tests/eight/eight_archive.h"
#include "physical_tests/eight/eight_values.h"
#include "physical_tests/eight/eighttestVC.h"
#include "platform/media/player.h"
#include "records/sensors/sensor_samples.h"

namespace gt::eight {

// Returns true for a key this screen owns, even when there was nothing to act on, such as Left
// with no athlete chosen, and false for the rest.
bool eighttestVC::handleKey(QKeyEvent* event) {
    // Keypad keys such as Enter arrive with KeypadModifier set, so that flag is masked out; with
    // Shift, Ctrl, Alt or Meta held the key is refused.
    if ((event->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return false;
    switch (event->key()) {
        case Qt::Key_I:
            importEightTest();
            return true;
        case Qt::Key_Slash:
            if (const auto run = selectedRun()) {
                std::string line;
                for (double v : run->zrotsubmaxR) line += std::to_string(v) + " ";
                log(line);
                log(numberText(sampleSpread(run->zrotsubmaxR)).toStdString());
            }
            return true;
        case Qt::Key_Up:
            chooseAthlete(-1);
            return true;
        case Qt::Key_Down:
            chooseAthlete(1);
            return true;
        case Qt::Key_Left:
            // n is -1 until Up or Down chooses an athlete, so the split keys do nothing before
            // that. At either end the same split is loaded again, which seeks back to its start
            // and pauses.
            if (n >= 0) {
                si = std::max(si - 1, 1);
                loadVideoAtSplit(si);
            }
            return true;
        case Qt::Key_Right:
            if (n >= 0) {
                si = std::min(si + 1, totalsplits);
                loadVideoAtSplit(si);
            }
            return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space:
            togglePlayback();
            return true;
        case Qt::Key_Escape:
            // The exclusive or flips the full-screen bit alone, so a maximized window is still
            // maximized on the way back.
            if (QWidget* w = window()) w->setWindowState(w->windowState() ^ Qt::WindowFullScreen);
            return true;
        default:
            return false;
    }
}

// From the initial n of -1 both keys land on the first row: Down gives 0, and Up gives -2, clamped
// to 0. With 4 rows, Down on row 3 stays there. The split si carries over to the next athlete.
void eighttestVC::chooseAthlete(int step) {
    if (alldata.empty()) return;
    n = std::clamp(n + step, 0, int(alldata.size()) - 1);
    selerow1 = n;
    // The row must be selected before the calls below, as they find the run through the table's
    // selection and not through n.
    splitsTV->selectRow(n);
    loadVideoAtSplit(si);
    reloadTables();
    updateSensorChart();
}

CMTime eighttestVC::videoTimeForSplit(int split) const {
    const auto run = selectedRun();
    // Without a run, or for a split outside 1 to 5, the answer is a valid zero, the start of the
    // video.
    if (!run || split < 1 || split > 5) return CMTime{0, 9000, CMTime::Valid, 0};
    return run->videoTime(split);
}

void eighttestVC::loadVideoAtSplit(int split) {
    const auto run = selectedRun();
    if (run && split <= totalsplits) {
        PendingVideo pending{split, {}, QString::fromStdString(run->videoname)};
        // An empty chart and "-" cells say nothing by themselves: the coach is told why.
        if (run->date.empty())
            pending.problems << QStringLiteral("No boat-motion recording was found beside the archive (%1).")
                                    .arg(QFile::decodeName(
                                        boatMotionArchiveOf(run->videourl).filename().c_str()));
        const QString path = QFile::decodeName(run->videourl.c_str());
        // Stored before the player is asked, as showPendingSplit and tellVideoNotOpened return at
        // once without it. A key pressed while a video is still opening replaces the request, so
        // going from split 2 to 3 in that time shows 3.
        pendingVideo_ = std::move(pending);
        // The run's video is read off the screen's thread; the one shown already is only sought.
        if (!eightplayer->isOpening() && eightplayer->hasVideo() && eightplayer->path() == path)
            showPendingSplit();
        else
            eightplayer->open(path);
    }
    // The mark moves at once, without waiting for the video, and also when no run is selected.
    highlightSplitColumn(split);
}

// Takes the request out of pendingVideo_ before acting on it, so each request is shown once and a
// repeated call does nothing.
void eighttestVC::showPendingSplit() {
    if (!pendingVideo_) return;
    const PendingVideo pending = std::move(*pendingVideo_);
    pendingVideo_.reset();
    // With no problems the joined text is empty, which clears the message left by an earlier run.
    statusL->setText(pending.problems.join(QLatin1Char('\n')));
    // start() counts from 1970 and the samples' dates from 2001, so the offset is removed here.
    // This must come before the chart update below, which places the samples by startdate.
    if (const auto start = eightplayer->start()) startdate = *start - secondsFrom1970To2001;
    const CMTime t = videoTimeForSplit(pending.split);
    // The time is value over timescale: 27000 over 9000 is 3 s. A timescale of zero or less cannot
    // be divided by and falls back to the start.
    eightplayer->player()->seek(t.timescale > 0 ? media::MediaTime{t.value, t.timescale}
                                                : media::MediaTime::zero());
    eightplayer->player()->pause();
    updateSensorChart();  // on the video's recording start, known only now
}

void eighttestVC::tellVideoNotOpened(const QString& path, const QString& reason) {
    if (!pendingVideo_) return;
    PendingVideo pending = std::move(*pendingVideo_);
    pendingVideo_.reset();
    // The follower keeps the video it had; the coach must see that it is not this run's.
    log(path.toStdString() + ": " + reason.toStdString());
    // The failure goes ahead of a note about a missing boat-motion recording, which may already be
    // in the list.
    pending.problems.prepend(
        QStringLiteral("The video %1 could not be opened: %2").arg(pending.videoName, reason));
    statusL->setText(pending.problems.join(QLatin1Char('\n')));
}

void eighttestVC::togglePlayback() {
    if (!isimported) {
        appState().dialogs().message(QStringLiteral("Be careful!"), QStringLiteral("Import splits first"));
        return;
    }
    if (!eightplayer->hasVideo()) return;
    media::Player* player = eightplayer->player();
    // A rate of 0 means paused; 1.0 is normal speed.
    if (player->rate() == 0)
        player->play(1.0);
    else
        player->pause();
}

void eighttestVC::timerAction() {
    if (selectedRow() >= 0 && eightplayer->hasVideo()) updateSensorChart();
}

// Rebuilds the cached columns when the run or the recording start changes, so timer ticks during
// playback reuse them. The reference is to the member columns_, which the next rebuild overwrites.
const eighttestVC::ChartColumns& eighttestVC::chartColumns(const datafor8& run) {
    if (columns_.run == &run && columns_.start == startdate && columns_.x) return columns_;
    // The series are parallel to the dates when the recording is well formed; a short one cuts
    // every column to the samples all of them have.
    std::size_t count = run.date.size();
    // Series 0 is the cursor, so the nine sensors sit at 1 to 9, hence i + 1. With 1000 dates and
    // one series of 998 values, every column gets 998.
    for (std::size_t i = 0; i < 9; ++i) count = std::min(count, (run.*sensorSeries()[i + 1].field).size());
    std::vector<double> x(count);
    // Seconds from the start of the video, the same scale as the player's time: a sample dated
    // 1050 with startdate 1000 lies at 50.
    for (std::size_t k = 0; k < count; ++k) x[k] = run.date[k] - startdate;
    columns_.run = &run;
    columns_.start = startdate;
    columns_.x = std::make_shared<const std::vector<double>>(std::move(x));
    for (std::size_t i = 0; i < 9; ++i) {
        const auto& values = run.*sensorSeries()[i + 1].field;
        auto y = std::make_shared<const std::vector<double>>(values.begin(),
                                                             values.begin() + std::ptrdiff_t(count));
        columns_.extremes[i] = boatmotion::extremesOf(*y);
        columns_.y[i] = std::move(y);
    }
    return columns_;
}

void eighttestVC::updateSensorChart() {
    const auto now = eightplayer->currentSeconds();
    if (now) drawSensorChart(*now);
}

// Builds one data set per series, sixteen in all, so a set's index equals its series' index
// whichever buttons are on.
void eighttestVC::drawSensorChart(double t) {
    const auto run = selectedRun();
    if (!run) return;
    const ChartColumns& columns = chartColumns(*run);
    static const boatmotion::Column none = std::make_shared<const std::vector<double>>();
    std::vector<boatmotion::MotionDataSet> sets;
    sets.reserve(16);
    boatmotion::AxisBounds bounds;  // -1 to 1: the cursor's height
    for (std::size_t i = 0; i < sensorSeries().size(); ++i) {
        const SensorSeries& s = sensorSeries()[i];
        const QString label = QString::fromLatin1(s.key);
        if (i == 0) {
            // The cursor is an almost upright line at the video's current time, from -1 to 1.
            sets.push_back(boatmotion::MotionDataSet::ofPoints({QPointF(t, -1.0), QPointF(t + 0.0001, 1.0)},
                                                               label, s.color, 4.0));
        } else if (i <= 9 && seriesButtons[i - 1]->isChecked()) {
            sets.push_back({columns.x, columns.y[i - 1], label, s.color, 2.5, false});
            boatmotion::widenBySet(bounds, columns.extremes[i - 1]);
        } else {
            // Series switched off, and those after the ninth, which have no button, get an empty
            // set that keeps their place, label and colour.
            sets.push_back({none, none, label, s.color, 2.5, false});
        }
    }
    chartView->setDataSets(std::move(sets));
    // Ten seconds with the cursor in the middle: at t = 12 the chart runs from 7 to 17.
    chartView->setXRange(t - 5.0, t + 5.0);
    chartView->setLeftRange(bounds);
    chartView->setRightRange(bounds);
    chartView->setDescription(QStringLiteral("Boat motion analysis"));
    chartView->replace();
}

}  // namespace gt::eight
