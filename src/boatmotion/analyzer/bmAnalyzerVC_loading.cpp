/*
 * Brings recordings in from the open panel and from drops, reading them one at a time. Every
 * request passes through loadRecordings into queue_; startNextLoad hands the front file to a pool
 * job, whose result callback appends the recording or notes the failure and then calls
 * startNextLoad again. Recordings thus arrive in queue order. Once the queue is empty, finishLoads
 * reports what has gathered and emits loadsFinished. loading_ covers that whole span, readingFile_
 * only the time a job is out.
 */
#include <QFileInfo>
#include <algorithm>
#include <system_error>

#include "app/app_state.h"
#include "boatmotion/analyzer/bmAnalyzerVC.h"
#include "boatmotion/analyzer/pool_job.h"
#include "core/expected.h"
#include "core/file_urls.h"
#include "core/log.h"
#include "formats/rewrite_in_place.h"
#include "kit/boatmotion/recording_reader.h"
#include "records/sensors/sensor_file_names.h"

namespace gt::boatmotion {

namespace fs = std::filesystem;

namespace {

struct LoadedRecording {
    AnalyzerRecording recording;
    UpgradeNote note;
};
using LoadResult = Expected<LoadedRecording, std::string>;

// Runs on a pool thread, so it works from its argument alone and returns everything, the upgrade
// note included, for the callback to store in the window.
LoadResult loadOnWorker(const fs::path& file) {
    auto read = readRecording(file);
    if (!read) return Unexpected(read.error().message);
    LoadedRecording loaded;
    loaded.note = read->note;
    loaded.recording = analyzerRecording(file, read->recording);
    return loaded;
}

}  // namespace

// --- the drop area ---

importBMAnalyzerDragImageView::importBMAnalyzerDragImageView(bmAnalyzerVC* screen, QWidget* parent)
    : DropTarget(screen, parent), screen_(screen) {
    setTakesText(QStringLiteral("boat-motion recordings (.gkb) or folders of them"));
}

bool importBMAnalyzerDragImageView::acceptsDraggedItem(const DraggedItem& item) const {
    return item.kind == DroppedKind::folder || item.extension == QLatin1String("gkb");
}

// True means that the drop was taken, not that anything loaded: reading comes later, and a failure
// shows in the alert at the end.
bool importBMAnalyzerDragImageView::takeDroppedItem(const DraggedItem& item) {
    log("imagePath " + validUtf8(item.path.string()));
    std::string board = "board";
    for (const fs::path& p : item.paths) board += " " + validUtf8(p.string());
    log(board);
    if (item.kind == DroppedKind::folder) {
        screen_->loadFolder(item.path, item.filesBelow);
    } else {
        log("Not a folder");
        screen_->loadRecordings({item.path});
    }
    return true;
}

// --- the screen ---

void bmAnalyzerVC::chooseRecordingToImport() {
    OpenPanelRequest request;
    request.title = QStringLiteral("Import a boat-motion recording");
    request.extensions = {QStringLiteral("gkb")};
    const auto chosen = appState().dialogs().openPanel(request);
    if (!chosen || chosen->isEmpty()) return;
    loadRecordings({fs::path(chosen->front().toStdString())});
}

// A file being read has left queue_ and is not yet in bmdata, hence the third place to look.
// fileBeingRead_ keeps its path after the read, so readingFile_ has to guard it; otherwise a file
// that failed could not be tried again straight away.
bool bmAnalyzerVC::isOpenOrQueued(const fs::path& file) const {
    const auto same = [&](const fs::path& other) { return sameFile(other, file); };
    return (readingFile_ && same(fileBeingRead_)) || std::any_of(queue_.begin(), queue_.end(), same) ||
           std::any_of(bmdata.begin(), bmdata.end(), [&](const AnalyzerRecording& r) { return same(r.url); });
}

void bmAnalyzerVC::loadRecordings(const std::vector<fs::path>& files) {
    // Set even if every file turns out to be open already, so that finishLoads still runs and says
    // so.
    if (!files.empty()) loading_ = true;
    for (const fs::path& file : files) {
        // Checked against the queue as it grows, so a repeat within one list is caught too: a, b,
        // a queues a and b and reports a once.
        if (isOpenOrQueued(file))
            alreadyOpen_.push_back(
                {QString::fromStdString(validUtf8(file.filename().string())), alreadyOpenReason()});
        else
            queue_.push_back(file);
    }
    startNextLoad();
}

void bmAnalyzerVC::loadFolder(const fs::path& folder, const std::vector<fs::path>& recordings) {
    if (recordings.empty()) {
        // With no files to queue, loading_ has to be set here: the call below then reaches
        // finishLoads, which shows this failure, at once or after the reads still under way.
        loading_ = true;
        failures_.push_back({folder, "no recording (.gkb) in this folder"});
    } else {
        std::string found = "found";
        for (const fs::path& f : recordings) found += " " + fileUrlText(f);
        log(found);
    }
    loadRecordings(recordings);
}

void bmAnalyzerVC::startNextLoad() {
    if (readingFile_) return;  // its end starts the next one
    if (queue_.empty()) {
        // Without the test, a call with nothing to load would emit loadsFinished for a batch that
        // never began.
        if (loading_) finishLoads();
        return;
    }
    // Copied, because pop_front destroys the element; the job and its callback each keep a copy of
    // their own.
    const fs::path file = queue_.front();
    queue_.pop_front();
    loading_ = true;
    readingFile_ = true;
    fileBeingRead_ = file;
    runPoolJob<LoadResult>(
        this, [file] { return loadOnWorker(file); },
        [this, file](LoadResult result) {
            // Has to be cleared before startNextLoad below, which returns at once while it is set.
            readingFile_ = false;
            if (!result) {
                log(result.error());
                log("Error converting!");
                failures_.push_back({file, result.error()});
            } else {
                if (result->note.upgraded) notes_.emplace_back(file, result->note);
                appendRecording(std::move(result->recording));
                ++loadedInBatch_;
            }
            startNextLoad();
        });
}

void bmAnalyzerVC::finishLoads() {
    // From here on the batch counts as ended; each list is emptied once told, so the next batch
    // starts from nothing.
    loading_ = false;
    if (!failures_.empty()) {
        QString lines;
        for (const Failure& f : failures_) {
            if (!lines.isEmpty()) lines += QLatin1Char('\n');
            lines += QString::fromStdString(validUtf8(f.path.filename().string()) + ": " + f.reason);
        }
        appState().dialogs().message(failures_.size() == 1
                                         ? QStringLiteral("The recording could not be loaded.")
                                         : QStringLiteral("These recordings could not be loaded."),
                                     lines);
        failures_.clear();
    }
    if (!notes_.empty()) {
        appState().olderFileNotices.tellAll(appState().dialogs(), notes_);
        notes_.clear();
    }
    tellLeftOutFiles(loadedInBatch_, QStringLiteral("recording"), QStringLiteral("recordings"), alreadyOpen_);
    alreadyOpen_.clear();
    loadedInBatch_ = 0;
    emit loadsFinished();
}

// Adds the recording, its button and its table row under one index. bmdata, athleteBs and the rows
// of dataTV have to stay in step, as a click turns the button's position into the recording's
// index.
void bmAnalyzerVC::appendRecording(AnalyzerRecording recording) {
    const std::size_t index = bmdata.size();
    // Name and count are taken before the move below, since the button and the log line still need
    // them.
    const std::string name = recording.name;
    const std::size_t count = recording.sampleCount();
    recording.shows = false;
    bmdata.push_back(std::move(recording));
    auto* b = new QPushButton(QString::fromStdString(name));
    b->setObjectName(QStringLiteral("athleteB_%1").arg(index));
    b->setFlat(true);
    b->setFocusPolicy(Qt::NoFocus);
    b->setProperty("tag", 0);
    // The position is looked up at the click instead of being captured, so it follows the button's
    // current place in athleteBs.
    connect(b, &QPushButton::clicked, this, [this, b] {
        const auto it = std::find(athleteBs.begin(), athleteBs.end(), b);
        if (it != athleteBs.end()) toggleRecordingShown(static_cast<std::size_t>(it - athleteBs.begin()));
    });
    athleteBs.push_back(b);
    paintRecordingButton(index);
    dataTV->setRowCount(static_cast<int>(athleteBs.size()));
    // The row has to exist before the widget is set; the table then owns the button.
    dataTV->setCellWidget(static_cast<int>(index), 0, b);
    importBMIV->clear();  // the list shows through to the drop area: its hint goes with the first row
    // The new recording is hidden and adds no curve, but the redraw is still needed: a second
    // recording makes the labels of the first carry its name.
    redrawAnalyzerChart();
    log("BM data count for " + name + " " + std::to_string(count));
}

}  // namespace gt::boatmotion
