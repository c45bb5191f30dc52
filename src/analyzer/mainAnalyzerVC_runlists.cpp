// Plain videos as runs: a dropped folder, dropped videos, and the switch of a session's runs
// into video rows ("multi video" mode).
#include <QComboBox>

#include "analyzer/mainAnalyzerVC.h"
#include "analyzer/sessions/run_list_builders.h"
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

void mainAnalyzerVC::loadVideoFolder(const QUrl& folder) {
    datatypePUB->hide();
    const fs::path dir = localPath(folder);
    std::string error;
    const auto videos = videosInFolder(dir, &error);
    if (!error.empty())
        log(QStringLiteral("Error while enumerating files %1: %2")
                .arg(QString::fromStdString(dir.string()), QString::fromStdString(error)));
    const double date = state_.currentGKXdata ? state_.currentGKXdata->info.date : state_.curfiledate;
    const std::string folderName =
        dir.filename().empty() ? dir.parent_path().filename().string() : dir.filename().string();
    for (const auto& v : videos) {
        state_.folderpath = folderUrlOf(v);
        state_.alldata.push_back(videoRow({fileUrl(v)}, v.stem().string(), folderName, fileUrl(v), date));
    }
    state_.totalsplits = 0;
    // A table that already shows a session keeps its columns; the videos are added below its runs.
    if (state_.splitsColumns.size() < 2)
        addFolderColumns();
    else
        reloadRunTables();
}

void mainAnalyzerVC::addDroppedVideos(const std::vector<QUrl>& videos) {
    datatypePUB->hide();
    const double date = state_.currentGKXdata ? state_.currentGKXdata->info.date : state_.curfiledate;
    for (const auto& u : videos) {
        const fs::path v = localPath(u);
        state_.folderpath = folderUrlOf(v);
        // One video takes its folder's name as the athlete's, several their own names.
        const std::string names =
            videos.size() == 1 ? v.parent_path().filename().string() : v.stem().string();
        state_.alldata.push_back(videoRow({fileUrl(v)}, v.stem().string(), names, fileUrl(v), date));
    }
    if (state_.splitsColumns.size() < 2) {
        state_.totalsplits = 0;
        addFolderColumns();
    }
    reloadRunTables();
    state_.selectedAthlete = selectableRun(0, state_.alldata.size());
    if (state_.selectedAthlete >= 0) showSelectedRun(state_.selectedSection);
}

void mainAnalyzerVC::switchToMultiVideoMode() {
    const double date = state_.currentGKXdata ? state_.currentGKXdata->info.date : state_.curfiledate;
    std::vector<QString> lines;
    auto rows = videoRowsOfRuns(state_.alldata, date, lines);
    for (const auto& l : lines) log(l);
    state_.alldata = std::move(rows);
    // Both tables lose the session's columns before the folder set comes in.
    state_.splitsColumns.clear();
    state_.comparisonColumns.clear();
    state_.totalsplits = 0;
    addFolderColumns();
    state_.selectedAthlete = selectableRun(0, state_.alldata.size());
    reloadRunTables();
}

}  // namespace gt
