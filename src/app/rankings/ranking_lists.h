#pragma once
// The ICF ranking files shipped beside the executable: "ranking_all.csv" (the current ranking:
// position;name;country;category;points) and the release files in the folder "rankings", each
// named year_release_category.csv (position;name;country;points). No header, no quoting, fields
// separated by ";", numbers in the C locale.
#include <QString>
#include <optional>
#include <vector>

#include "records/rankings/ranking_records.h"

namespace gt {

class Preferences;

// One record per athlete in order of first appearance; a later line of the same name adds a
// category entry. A position that does not parse stays 0, points that do not parse stay -1.
std::vector<rankingCodable> parseCurrentRanking(const QString& text);

// One release; none when the name is not of the year_release_category form. Lines whose
// position or points do not parse are skipped, and so are the lines of `exceptionName` ranked
// 140 or lower.
std::optional<allRankingsDataCodable> parseRankingRelease(const QString& baseName, const QString& text,
                                                          const QString& exceptionName = {});

struct RankingLists {
    std::optional<std::vector<rankingCodable>> current;  // none when the file is missing or unreadable
    std::vector<allRankingsDataCodable> history;         // sorted by year, then release
    bool currentFileRead = false;                        // a progress step is due for the current list
};

// Reads both kinds from the folder, printing what fails ("not good new", "csv error: ...").
RankingLists loadRankingLists(const QString& resourceFolder, const QString& exceptionName = {});

// The recording dates the user marked as watched.
std::vector<double> loadWatchedFiles(const Preferences& prefs);

// Where the shipped files are: beside the executable.
QString shippedResourceFolder();

}  // namespace gt
