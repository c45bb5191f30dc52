#include "planning/planning_files.h"

#include <QtConcurrent/QtConcurrentMap>
#include <optional>
#include <vector>

#include "core/atomic_file.h"
#include "core/side_by_side.h"
#include "formats/planning/planning.h"
#include "records/coding/coding.h"
#include "records/coding/equality.h"
#include "records/coding/list_splice.h"

namespace gt::planning {

Expected<planningdatac_v6, PlanningFileError> openPlanningFile(const std::filesystem::path& file) {
    auto bytes = readWholeFile(file, planningFileKind);
    if (!bytes) return Unexpected(PlanningFileError{bytes.error().reason});
    if (auto current = decodeDocument<planningdatac_v6>(*bytes)) return std::move(*current);
    auto upgraded = convertPlanningtoNewVersion(file);
    if (!upgraded) return Unexpected(PlanningFileError{upgraded.error().message});
    return std::move(*upgraded);
}

bool isStoredPlanning(const planningdatac_v6& current, const planningdatac_v6* stored) {
    if (stored) return sameRecord(current, *stored);
    return current.coach.empty() && current.athletes.empty() && current.favintses.empty();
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

Expected<std::string, EncodeError> encodePlanning(const planningdatac_v6& planning) {
    if (planning.athletes.size() < 2) return encodeDocument(planning);
    planningdatac_v6 shell;
    shell.coach = planning.coach;
    shell.favintses = planning.favintses;
    auto outer = encodeDocument(shell);
    std::vector<std::optional<std::string>> parts(planning.athletes.size());
    forEachSideBySide(parts.size(), [&](std::size_t i) {
        if (auto json = encodeDocument(planning.athletes[i])) parts[i] = std::move(*json);
    });
    std::vector<std::string> athletes;
    athletes.reserve(parts.size());
    for (auto& p : parts) {
        if (!p) return encodeDocument(planning);  // the whole document names the failing value
        athletes.push_back(std::move(*p));
    }
    if (!outer) return encodeDocument(planning);
    if (auto spliced = coding::spliceEncodedList(*outer, "athletes", athletes)) return std::move(*spliced);
    return encodeDocument(planning);
}

Expected<void, PlanningFileError> writePlanningFile(const std::filesystem::path& file, const planningdatac_v6& planning) {
    auto json = encodePlanning(planning);
    if (!json) return Unexpected(PlanningFileError{json.error().message()});
    auto written = writeFileAtomically(file, *json);
    if (!written) return Unexpected(PlanningFileError{written.error().reason});
    return {};
}

}  // namespace gt::planning
