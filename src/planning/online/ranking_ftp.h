#pragma once
// The ranking read over the planning server: the season's year folders below "ranking" (paths
// are relative to the account's home), the athlete's files in each, the athlete's records in
// each file. It blocks on the network: run it on a worker and apply the result on the main
// thread with appendRankings, one call per folder so each folder numbers its releases from 1.
#include <QStringList>
#include <cstdint>
#include <string>
#include <vector>

namespace gt {
class PlanningServer;
}

namespace gt::planning {

struct RankingFolderRecords {
    QString folder;                                 // "ranking/2025"
    std::vector<std::vector<std::string>> records;  // in the order collected
};

struct RankingReadResult {
    std::vector<RankingFolderRecords> folders;
    QStringList problems;  // files or folders that could not be read, for the console
};

// `athleteName` and `category` are taken once, when the read starts. An empty category
// reads no file.
RankingReadResult readRankingRecords(PlanningServer& server, std::int64_t year,
                                     const std::string& athleteName, const std::string& category);

}  // namespace gt::planning
