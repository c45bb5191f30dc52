/*
 * Edits and searches the lists behind the settings screen, working only on what the caller passes
 * in. The ranking is the source: filterRankingAthletes narrows it, and addToTeam and
 * addAthletesOfInterest copy athletes from it into the user's lists. The athletes of interest are
 * addressed by position in settingsCategories, so that order must match the order of their
 * entries.
 */
#include "app/settings/settings_lists.h"

#include <algorithm>

namespace gt {

const QStringList& settingsCategories() {
    static const QStringList cats{"MK1", "WK1", "MC1", "WC1"};
    return cats;
}

bool addListItem(QStringList& list, const QString& text) {
    if (text.isEmpty()) return false;
    list.append(text);
    return true;
}

std::vector<rankingCodable> filterRankingAthletes(const std::vector<rankingCodable>& ranking,
                                                  const QString& name, const QString& category,
                                                  const QString& country) {
    const std::string nameText = name.toStdString();
    const std::string categoryText = category.toStdString();
    const std::string countryText = country.toStdString();
    const bool anyCategory = category == QLatin1String("All");
    const bool anyCountry = country == QLatin1String("All");
    std::vector<rankingCodable> out;
    for (const rankingCodable& a : ranking) {
        // The search is by substring, so "an" finds "Hanna" but not "Anna", whose capital differs.
        if (!nameText.empty() && a.name.find(nameText) == std::string::npos) continue;
        if (!anyCategory && std::find(a.category.begin(), a.category.end(), categoryText) == a.category.end())
            continue;
        if (!anyCountry && a.country != countryText) continue;
        out.push_back(a);
    }
    return out;
}

QStringList rankingCountries(const std::vector<rankingCodable>& ranking) {
    QStringList out;
    for (const rankingCodable& a : ranking) {
        const QString c = QString::fromStdString(a.country);
        if (!out.contains(c)) out.append(c);
    }
    return out;
}

QString rankingCategoryText(const rankingCodable& athlete) {
    if (athlete.category.size() >= 2) return QStringLiteral("Multi");
    return athlete.category.empty() ? QString() : QString::fromStdString(athlete.category.front());
}

int addToTeam(std::vector<myTeamStruct>& team, const std::vector<rankingCodable>& athletes) {
    int added = 0;
    for (const rankingCodable& a : athletes) {
        // Looks in the team as it grows, so a name that comes twice in the athletes is added once.
        const bool known =
            std::any_of(team.begin(), team.end(), [&](const myTeamStruct& m) { return m.name == a.name; });
        if (known) continue;
        myTeamStruct member{a.name, 1991, {}, false};
        for (const std::string& cat : a.category) member.cats.push_back(mtCatsStruct{cat, {}, {}});
        team.push_back(std::move(member));
        ++added;
    }
    return added;
}

void completeAthletesOfInterest(std::optional<poiStruct>& poi) {
    if (!poi) poi = poiStruct{};
    const QStringList& cats = settingsCategories();
    // Only the missing tail is appended: a list with two entries gains MC1 and WC1. Entries
    // already there are kept without comparing their names.
    for (qsizetype i = poi->cats.size(); i < cats.size(); ++i)
        poi->cats.push_back(poiCatsStruct{cats[i].toStdString(), {}});
}

int addAthletesOfInterest(std::optional<poiStruct>& poi, int categoryIndex,
                          const std::vector<rankingCodable>& athletes) {
    // Comes before the index check, so even a refused index leaves the list complete, and the
    // access by index below stays in range.
    completeAthletesOfInterest(poi);
    if (categoryIndex < 0 || categoryIndex >= settingsCategories().size()) return 0;
    const std::string category = settingsCategories()[categoryIndex].toStdString();
    std::vector<poiAthStruct>& list = poi->cats[static_cast<std::size_t>(categoryIndex)].athletes;
    int added = 0;
    for (const rankingCodable& a : athletes) {
        const auto at = std::find(a.category.begin(), a.category.end(), category);
        if (at == a.category.end()) continue;
        // Category and position are parallel lists: with categories MK1, MC1 and positions 4, 9, a
        // search for MC1 gives index 1 and rank 9.
        const auto index = static_cast<std::size_t>(at - a.category.begin());
        // An athlete with fewer positions than categories has no rank to store here and is
        // skipped.
        if (index >= a.pos.size()) continue;
        const poiAthStruct entry{a.name, a.pos[index]};
        // The whole entry is compared, so the same name with a new rank is added beside the old
        // one.
        if (std::find(list.begin(), list.end(), entry) != list.end()) continue;
        list.push_back(entry);
        ++added;
    }
    // Sorts each category, not just the one added to, so lists that came in unsorted are put in
    // order too.
    for (poiCatsStruct& c : poi->cats)
        std::stable_sort(c.athletes.begin(), c.athletes.end(),
                         [](const poiAthStruct& x, const poiAthStruct& y) { return x.rankICF < y.rankICF; });
    return added;
}

void removeRows(QStringList& list, std::vector<int> rows) {
    // Highest row first, so a removal does not shift the rows still to go. Rows 1, 3, 1 become 3,
    // 1; without dropping the repeat, a second row would vanish.
    std::sort(rows.begin(), rows.end(), std::greater<>());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    for (int row : rows)
        if (row >= 0 && row < list.size()) list.removeAt(row);
}

}  // namespace gt
