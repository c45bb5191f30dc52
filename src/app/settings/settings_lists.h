#pragma once
// The list logic of the settings screen: the tag and time-loss-reason lists, the search among
// the ranking athletes, the team list built from them and the athletes of interest of each
// category. Pure functions over the working copies; the screen shows the results.
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "records/lists/team_lists.h"
#include "records/rankings/ranking_records.h"

namespace gt {

// The categories of the athletes-of-interest pop-up and the category search, in this order.
const QStringList& settingsCategories();

// Appends the text unchanged (no trimming, duplicates kept). False for an empty text.
bool addListItem(QStringList& list, const QString& text);

// The ranking athletes matching the search, in the ranking's order: name containing `name`
// (case-sensitive; empty matches all), ranked in `category` and from `country` ("All" matches
// any).
std::vector<rankingCodable> filterRankingAthletes(const std::vector<rankingCodable>& ranking,
                                                  const QString& name, const QString& category,
                                                  const QString& country);

// The countries of the ranking in the order of their first appearance.
QStringList rankingCountries(const std::vector<rankingCodable>& ranking);

// The ranking table's category cell: "Multi" for two or more categories.
QString rankingCategoryText(const rankingCodable& athlete);

// Adds the athletes not yet in the team (by name), each with birth year 1991 and one empty
// entry per category. Returns how many were added.
int addToTeam(std::vector<myTeamStruct>& team, const std::vector<rankingCodable>& athletes);

// Makes sure the athletes of interest hold an entry for every category of the pop-up, in the
// pop-up's order (a missing or short list gains the empty entries it lacks).
void completeAthletesOfInterest(std::optional<poiStruct>& poi);

// Adds the athletes ranked in the category at `categoryIndex` with their position in it,
// skipping those already listed with the same rank; then every category's list is sorted by
// rank, best first, equal ranks in their order. Returns how many were added.
int addAthletesOfInterest(std::optional<poiStruct>& poi, int categoryIndex,
                          const std::vector<rankingCodable>& athletes);

// Removes the given rows (any order, duplicates and rows out of range ignored).
template <class T>
void removeRows(std::vector<T>& list, std::vector<int> rows);
void removeRows(QStringList& list, std::vector<int> rows);

}  // namespace gt

#include <algorithm>

template <class T>
void gt::removeRows(std::vector<T>& list, std::vector<int> rows) {
    std::sort(rows.begin(), rows.end(), std::greater<>());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    for (int row : rows)
        if (row >= 0 && static_cast<std::size_t>(row) < list.size()) list.erase(list.begin() + row);
}
