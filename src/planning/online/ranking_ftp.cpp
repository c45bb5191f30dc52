/*
 * Lists the ranking folder, then each folder matching the year, and fetches the athlete's files
 * there to collect their records. Only a failure of the first listing ends the read; a later one
 * is noted in the problems and the walk goes on, so a result can hold both records and problems.
 */
#include "planning/online/ranking_ftp.h"

#include "planning/online/planning_server.h"
#include "planning/ranking_read.h"

namespace gt::planning {

RankingReadResult readRankingRecords(PlanningServer& server, std::int64_t year,
                                     const std::string& athleteName, const std::string& category) {
    RankingReadResult result;
    auto seasons = server.list(QStringLiteral("ranking"));
    if (!seasons) {
        result.problems << seasons.error().message;
        return result;
    }
    athletesplanning_v6 athlete{};
    athlete.name = athleteName;
    if (!category.empty()) athlete.categories.push_back(category);
    for (const QString& entry : *seasons) {
        if (!isRankingYearFolder(entry.toStdString(), year)) continue;
        RankingFolderRecords folder{QStringLiteral("ranking/") + entry, {}};
        auto files = server.list(folder.folder);
        if (!files) {
            result.problems << files.error().message;
            continue;
        }
        for (const QString& name : *files) {
            if (!isRankingFileFor(name.toStdString(), athlete)) continue;
            auto text = server.fetch(folder.folder + QLatin1Char('/') + name);
            if (!text) {
                result.problems << text.error().message;
                continue;
            }
            // The view borrows the bytes of `text`, which last until the end of this turn of the
            // loop.
            auto records = rankingRecordsFor(
                std::string_view(text->constData(), static_cast<std::size_t>(text->size())), athleteName);
            for (auto& r : records) folder.records.push_back(std::move(r));
        }
        // A folder is added even when it gave no records; one whose listing failed is not.
        result.folders.push_back(std::move(folder));
    }
    return result;
}

}  // namespace gt::planning
