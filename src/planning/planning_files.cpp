#include "planning/planning_files.h"

#include <QtConcurrent/QtConcurrentMap>

#include "core/atomic_file.h"
#include "formats/planning/planning.h"
#include "records/coding/coding.h"

namespace gt::planning {

Expected<planningdatac_v6, PlanningFileError> openPlanningFile(const std::filesystem::path& file) {
    auto bytes = readWholeFile(file);
    if (!bytes) return Unexpected(PlanningFileError{bytes.error().reason});
    if (auto current = decodeDocument<planningdatac_v6>(*bytes)) return std::move(*current);
    auto upgraded = convertPlanningtoNewVersion(file);
    if (!upgraded) return Unexpected(PlanningFileError{upgraded.error().message});
    return std::move(*upgraded);
}

planningdatac_v6 snapshotPlanning(const planningdatac_v6& planning) {
    planningdatac_v6 copy;
    copy.coach = planning.coach;
    copy.favintses = planning.favintses;
    copy.athletes.resize(planning.athletes.size());
    std::vector<std::pair<std::size_t, std::size_t>> seasons;
    for (std::size_t a = 0; a < planning.athletes.size(); ++a) {
        const athletesplanning_v6& from = planning.athletes[a];
        athletesplanning_v6& to = copy.athletes[a];
        to.name = from.name;
        to.email = from.email;
        to.phone = from.phone;
        to.photo = from.photo;
        to.categories = from.categories;
        to.year.resize(from.year.size());
        for (std::size_t s = 0; s < from.year.size(); ++s) seasons.emplace_back(a, s);
    }
    QtConcurrent::blockingMap(seasons, [&](const std::pair<std::size_t, std::size_t>& at) {
        copy.athletes[at.first].year[at.second] = planning.athletes[at.first].year[at.second];
    });
    return copy;
}

Expected<void, PlanningFileError> writePlanningFile(const std::filesystem::path& file, const planningdatac_v6& planning) {
    auto json = encodeDocument(planning);
    if (!json) return Unexpected(PlanningFileError{json.error().message()});
    auto written = writeFileAtomically(file, *json);
    if (!written) return Unexpected(PlanningFileError{written.error().reason});
    return {};
}

}  // namespace gt::planning
