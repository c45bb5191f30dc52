#include "planning/season_tools/data_import_counts.h"

namespace gt::planning {

std::optional<std::size_t> dataImportCount(const yearsplannings_v6* season, int row) {
    if (!season) return std::nullopt;
    switch (row) {
        // A heart CSV brings variability records only: they count as heart data too.
        case 0:
            return season->heartdata.resting.size() + season->heartdata.variability.size();
        case 1:
            return season->statisticsdata.racedata.date.size() + season->statisticsdata.pendata.date.size();
        case 2:
            return season->healthdata.size();
        case 3:
            return season->icfdata.release.size();
        default:
            return std::nullopt;
    }
}

}  // namespace gt::planning
