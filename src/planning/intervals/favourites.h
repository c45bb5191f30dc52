#pragma once
// The planning's favourite interval templates: the four filters of the favourites window, the
// removal of the chosen entry, and the favourites file (".ptr": a planningtrainings_v1 document).
#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

#include "core/expected.h"
#include "core/guarded_rewrite.h"
#include "records/planning/planning_records.h"

namespace gt::planning {

struct FavouriteFilters {
    std::string title;
    std::string target;
    std::string rhythm;
    std::string brake;
};

// Positions in `all` of the entries whose fields contain each non-empty filter text
// (case-sensitive substrings), in list order. Rows keep their position, so a removal deletes
// the entry the coach chose even among equal ones.
std::vector<std::size_t> filterFavourites(const std::vector<favInvervalSessions_v2>& all,
                                          const FavouriteFilters& f);

// Removes the entry at `index`; false when there is none.
bool removeFavourite(std::vector<favInvervalSessions_v2>& all, std::size_t index);

// Writes the list as the chosen favourites file, atomically and only over that file as it was
// chosen (writeChosenFile); the reason on failure.
Expected<void, std::string> writeFavouritesFile(const ChosenFile& file,
                                                const std::vector<favInvervalSessions_v2>& list);
// Reads a whole favourites file; every key of every template is required.
Expected<std::vector<favInvervalSessions_v2>, std::string> readFavouritesFile(
    const std::filesystem::path& path);

}  // namespace gt::planning
