// Race loading on the screen: files are read and turned into records off the main thread, then
// filed into the screen's lists on it, in file order.
#include <QComboBox>
#include <QLabel>
#include <QTableView>
#include <QtConcurrent/QtConcurrent>

#include "app/app_state.h"
#include "app/dialogs.h"
#include "app/helpers/drop_target.h"
#include "core/file_urls.h"
#include "core/log.h"
#include "performance/performanceanalysisVC.h"

namespace gt {

bool performanceanalysisVC::isLoading() const {
    return loadWatcher_.isRunning() || !pendingLoads_.empty();
}

void performanceanalysisVC::loadRaceFiles(const std::vector<std::filesystem::path>& files) {
    if (loadWatcher_.isRunning()) {  // a drop during a load waits for it
        pendingLoads_.push_back(files);
        return;
    }
    loadWatcher_.setFuture(QtConcurrent::run([files] {
        std::vector<LoadedFile> out;
        out.reserve(files.size());
        readRaceFiles(
            files, {},
            [&](const std::filesystem::path& file, RaceContributionRead& r, const UpgradeNote& note) {
                LoadedFile loaded{file, std::nullopt, !r, note};
                if (r)
                    loaded.contribution = std::move(*r);
                else
                    log(std::string_view(r.error().message));
                out.push_back(std::move(loaded));
            });
        return out;
    }));
}

void performanceanalysisVC::finishLoad() {
    std::vector<LoadedFile> loaded = loadWatcher_.result();
    std::vector<std::filesystem::path> unreadable;
    UpgradeNotes upgraded;
    int raceFiles = 0;
    std::vector<LeftOutFile> notRaces;
    for (LoadedFile& f : loaded) {
        if (f.unreadable) unreadable.push_back(f.file);
        if (f.note.upgraded) upgraded.emplace_back(f.file, f.note);
        if (!f.contribution && !f.unreadable)
            notRaces.push_back({displayText(f.file.filename()), QStringLiteral("not a race session")});
        if (!f.contribution) continue;
        ++raceFiles;
        addRaceFile(data, std::move(*f.contribution), appState().icfRankingList);
    }
    finishRaceLoad(data);

    fillAthleteList();  // "My team" stays the team whatever the files brought
    for (const std::string& title : data.yearTitles)
        if (raceYearPUB->findText(QString::fromStdString(title)) < 0)
            raceYearPUB->addItem(QString::fromStdString(title));
    racesModel->reload();
    // Training sessions and tests read as analysis files too: the coach hears why they add nothing.
    tellLeftOutFiles(raceFiles, QStringLiteral("race file"), QStringLiteral("race files"), notRaces);
    if (!unreadable.empty())
        appState().dialogs().message(QStringLiteral("Some files could not be read"),
                                     QString::fromStdString(unreadableFilesMessage(unreadable)));
    appState().olderFileNotices.tellAll(appState().dialogs(), upgraded);
    emit racesLoaded(raceFiles, static_cast<int>(unreadable.size()));

    if (!pendingLoads_.empty()) {
        auto next = std::move(pendingLoads_.front());
        pendingLoads_.erase(pendingLoads_.begin());
        loadRaceFiles(next);
    }
}

}  // namespace gt
