/*
 * Filters, shortens, writes and reads the list of favourite templates without touching any window.
 * Filtering yields positions in the full list, and such a position is what removal takes, so it
 * holds only until the list changes. Writing and reading wrap the list in a planningtrainings_v1
 * document and hand failures back as text.
 */
#include "planning/intervals/favourites.h"

#include "core/guarded_rewrite.h"
#include "formats/planning/planning.h"
#include "records/coding/coding.h"
#include "records/planning/planning_group.h"

namespace gt::planning {

namespace {
// An empty filter lets every value through. Otherwise a match anywhere counts: "R3" also finds
// "R3+", while "r3" finds neither.
bool passes(const std::string& value, const std::string& filter) {
    return filter.empty() || value.find(filter) != std::string::npos;
}
}  // namespace

std::vector<std::size_t> filterFavourites(const std::vector<favInvervalSessions_v2>& all,
                                          const FavouriteFilters& f) {
    std::vector<std::size_t> shown;
    for (std::size_t i = 0; i < all.size(); ++i) {
        const favInvervalSessions_v2& e = all[i];
        if (passes(e.title, f.title) && passes(e.target, f.target) && passes(e.rhythm, f.rhythm) &&
            passes(e.brake, f.brake))
            shown.push_back(i);
    }
    return shown;
}

bool removeFavourite(std::vector<favInvervalSessions_v2>& all, std::size_t index) {
    if (index >= all.size()) return false;
    all.erase(all.begin() + static_cast<std::ptrdiff_t>(index));
    return true;
}

Expected<void, std::string> writeFavouritesFile(const ChosenFile& file,
                                                const std::vector<favInvervalSessions_v2>& list) {
    // Encoded in full before the file is touched, so a list that cannot be encoded leaves the file
    // alone.
    const auto json = encodeDocument(planningtrainings_v1{list});
    if (!json) return Unexpected(std::string(json.error().message()));
    auto written = writeChosenFile(file, *json);
    if (!written) return Unexpected(std::move(written.error()));
    return {};
}

Expected<std::vector<favInvervalSessions_v2>, std::string> readFavouritesFile(
    const std::filesystem::path& path) {
    auto decoded = readPlanningTrainingsFile(path);
    if (!decoded) return Unexpected(decoded.error().reason());
    // The explicit move matters: returning a member of decoded would otherwise copy the whole
    // list.
    return std::move(decoded->favintses);
}

}  // namespace gt::planning
