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

bool isRecordingName(const fs::path& path) {
    std::string ext = path.extension().string();
    if (ext.size() != 4) return false;
    std::transform(ext.begin(), ext.end(), ext.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return ext == ".gkb";
}

struct FolderListing {
    std::vector<fs::path> files;
    std::string error;  // the folder itself could not be listed
};

// Every recording below the folder, hidden ones and those in subfolders included, in byte order
// of their paths. Subfolders that cannot be entered are passed over; links to folders are not
// followed, so a link loop cannot hold the walk.
FolderListing listRecordings(const fs::path& folder) {
    FolderListing listing;
    std::error_code ec;
    fs::recursive_directory_iterator it(folder, fs::directory_options::skip_permission_denied, ec);
    if (ec) {
        listing.error = ec.message();
        return listing;
    }
    for (const fs::recursive_directory_iterator end; it != end; it.increment(ec)) {
        if (ec) break;
        std::error_code statusError;
        if (it->is_regular_file(statusError) && isRecordingName(it->path()))
            listing.files.push_back(it->path());
    }
    std::sort(listing.files.begin(), listing.files.end(),
              [](const fs::path& a, const fs::path& b) { return a.native() < b.native(); });
    return listing;
}

struct LoadedRecording {
    AnalyzerRecording recording;
    UpgradeNote note;
};
using LoadResult = Expected<LoadedRecording, std::string>;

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

bool importBMAnalyzerDragImageView::takeDroppedItem(const DraggedItem& item) {
    log("imagePath " + validUtf8(item.path.string()));
    std::string board = "board";
    for (const fs::path& p : item.paths) board += " " + validUtf8(p.string());
    log(board);
    if (item.kind == DroppedKind::folder) {
        screen_->loadFolder(item.path);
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

void bmAnalyzerVC::loadRecordings(const std::vector<fs::path>& files) {
    if (!files.empty()) loading_ = true;
    queue_.insert(queue_.end(), files.begin(), files.end());
    startNextLoad();
}

void bmAnalyzerVC::loadFolder(const fs::path& folder) {
    ++listings_;
    loading_ = true;
    runPoolJob<FolderListing>(
        this, [folder] { return listRecordings(folder); },
        [this, folder](FolderListing listing) {
            --listings_;
            if (!listing.error.empty()) {
                failures_.push_back({folder, "the folder cannot be read (" + listing.error + ")"});
            } else if (listing.files.empty()) {
                failures_.push_back({folder, "no recording (.gkb) in this folder"});
            } else {
                std::string found = "found";
                for (const fs::path& f : listing.files) found += " " + fileUrlText(f);
                log(found);
            }
            queue_.insert(queue_.end(), listing.files.begin(), listing.files.end());
            startNextLoad();
        });
}

void bmAnalyzerVC::startNextLoad() {
    if (readingFile_) return;  // its end starts the next one
    if (queue_.empty()) {
        if (listings_ == 0 && loading_) finishLoads();
        return;
    }
    const fs::path file = queue_.front();
    queue_.pop_front();
    loading_ = true;
    readingFile_ = true;
    runPoolJob<LoadResult>(
        this, [file] { return loadOnWorker(file); },
        [this, file](LoadResult result) {
            readingFile_ = false;
            if (!result) {
                log(result.error());
                log("Error converting!");
                failures_.push_back({file, result.error()});
            } else {
                if (result->note.upgraded) notes_.emplace_back(file, result->note);
                appendRecording(std::move(result->recording));
            }
            startNextLoad();
        });
}

void bmAnalyzerVC::finishLoads() {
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
    emit loadsFinished();
}

void bmAnalyzerVC::appendRecording(AnalyzerRecording recording) {
    const std::size_t index = bmdata.size();
    const std::string name = recording.name;
    const std::size_t count = recording.sampleCount();
    recording.shows = false;
    bmdata.push_back(std::move(recording));
    auto* b = new QPushButton(QString::fromStdString(name));
    b->setObjectName(QStringLiteral("athleteB_%1").arg(index));
    b->setFlat(true);
    b->setFocusPolicy(Qt::NoFocus);
    b->setProperty("tag", 0);
    connect(b, &QPushButton::clicked, this, [this, b] {
        const auto it = std::find(athleteBs.begin(), athleteBs.end(), b);
        if (it != athleteBs.end()) toggleRecordingShown(static_cast<std::size_t>(it - athleteBs.begin()));
    });
    athleteBs.push_back(b);
    paintRecordingButton(index);
    dataTV->setRowCount(static_cast<int>(athleteBs.size()));
    dataTV->setCellWidget(static_cast<int>(index), 0, b);
    importBMIV->clear();  // the list shows through to the drop area: its hint goes with the first row
    redrawAnalyzerChart();
    log("BM data count for " + name + " " + std::to_string(count));
}

}  // namespace gt::boatmotion
