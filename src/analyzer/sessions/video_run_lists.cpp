// Plain videos as runs: a dropped folder, dropped videos, and the switch of a session's runs
// into video rows ("multi video" mode).
#include <QComboBox>

#include "analyzer/mainAnalyzerVC.h"
#include "analyzer/sessions/run_list_builders.h"
#include "analyzer/sessions/session_loader.h"
#include "analyzer/sessions/session_open.h"
#include "core/log.h"

namespace gt {

using namespace analyzer;
namespace fs = std::filesystem;

namespace {

fs::path localPath(const QUrl& url) {
    return fs::path(url.toLocalFile().toStdString());
}
QUrl folderUrlOf(const fs::path& p) {
    return QUrl::fromLocalFile(QString::fromStdString((p.parent_path() / "").string()));
}

}  // namespace

void SessionLoader::loadVideoFolder(const QUrl& folder) {
    vc_.datatypePUB->hide();
    const fs::path dir = localPath(folder);
    std::string error;
    const auto videos = videosInFolder(dir, &error);
    if (!error.empty())
        log(QStringLiteral("Error while enumerating files %1: %2")
                .arg(QString::fromStdString(dir.string()), QString::fromStdString(error)));
    const double date =
        vc_.state().currentGKXdata ? vc_.state().currentGKXdata->info.date : vc_.state().curfiledate;
    const std::string folderName =
        dir.filename().empty() ? dir.parent_path().filename().string() : dir.filename().string();
    for (const auto& v : videos) {
        vc_.state().folderpath = folderUrlOf(v);
        vc_.state().alldata.push_back(
            videoRow({fileUrl(v)}, v.stem().string(), folderName, fileUrl(v), date));
    }
    vc_.state().totalsplits = 0;
    // A table that already shows a session keeps its columns; the videos are added below its runs.
    if (vc_.state().splitsColumns.size() < 2)
        vc_.addFolderColumns();
    else
        vc_.reloadRunTables();
}

void SessionLoader::addDroppedVideos(const std::vector<QUrl>& videos) {
    vc_.datatypePUB->hide();
    const double date =
        vc_.state().currentGKXdata ? vc_.state().currentGKXdata->info.date : vc_.state().curfiledate;
    for (const auto& u : videos) {
        const fs::path v = localPath(u);
        vc_.state().folderpath = folderUrlOf(v);
        // One video takes its folder's name as the athlete's, several their own names.
        const std::string names =
            videos.size() == 1 ? v.parent_path().filename().string() : v.stem().string();
        vc_.state().alldata.push_back(videoRow({fileUrl(v)}, v.stem().string(), names, fileUrl(v), date));
    }
    if (vc_.state().splitsColumns.size() < 2) {
        vc_.state().totalsplits = 0;
        vc_.addFolderColumns();
    }
    vc_.reloadRunTables();
    vc_.state().selectedAthlete = selectableRun(0, vc_.state().alldata.size());
    if (vc_.state().selectedAthlete >= 0) vc_.showSelectedRun(vc_.state().selectedSection);
}

void SessionLoader::switchToMultiVideoMode() {
    const double date =
        vc_.state().currentGKXdata ? vc_.state().currentGKXdata->info.date : vc_.state().curfiledate;
    std::vector<QString> lines;
    auto rows = videoRowsOfRuns(vc_.state().alldata, date, lines);
    for (const auto& l : lines) log(l);
    vc_.state().alldata = std::move(rows);
    // Both tables lose the session's columns before the folder set comes in.
    vc_.state().splitsColumns.clear();
    vc_.state().comparisonColumns.clear();
    vc_.state().totalsplits = 0;
    vc_.addFolderColumns();
    vc_.state().selectedAthlete = selectableRun(0, vc_.state().alldata.size());
    vc_.reloadRunTables();
}

}  // namespace gt
