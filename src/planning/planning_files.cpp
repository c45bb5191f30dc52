#include "planning/planning_files.h"

#include <QtConcurrent/QtConcurrentMap>
#include <optional>
#include <string_view>
#include <vector>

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

Expected<std::string, EncodeError> encodePlanning(const planningdatac_v6& planning) {
    if (planning.athletes.size() < 2) return encodeDocument(planning);
    // The document without its athletes, then each athlete on its own: the writer is compact and
    // keeps no state between values, so an athlete's own encoding is the bytes it has inside the
    // document, and they go between the brackets of the empty list.
    planningdatac_v6 shell;
    shell.coach = planning.coach;
    shell.favintses = planning.favintses;
    auto outer = encodeDocument(shell);
    constexpr std::string_view emptyList = "\"athletes\":[]";
    const std::size_t at = outer ? outer->find(emptyList) : std::string::npos;
    if (at == std::string::npos) return encodeDocument(planning);
    std::vector<std::optional<std::string>> parts(planning.athletes.size());
    std::vector<std::size_t> indices(parts.size());
    for (std::size_t i = 0; i < indices.size(); ++i) indices[i] = i;
    QtConcurrent::blockingMap(indices, [&](std::size_t i) {
        if (auto json = encodeDocument(planning.athletes[i])) parts[i] = std::move(*json);
    });
    std::size_t size = outer->size() + parts.size();
    for (const auto& p : parts) {
        if (!p) return encodeDocument(planning);  // the whole document names the failing value
        size += p->size();
    }
    const std::size_t open = at + emptyList.size() - 2;  // the '[' of the list
    std::string out;
    out.reserve(size);
    out.append(*outer, 0, open + 1);
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i > 0) out.push_back(',');
        out.append(*parts[i]);
    }
    out.append(*outer, open + 1);
    return out;
}

Expected<void, PlanningFileError> writePlanningFile(const std::filesystem::path& file, const planningdatac_v6& planning) {
    auto json = encodePlanning(planning);
    if (!json) return Unexpected(PlanningFileError{json.error().message()});
    auto written = writeFileAtomically(file, *json);
    if (!written) return Unexpected(PlanningFileError{written.error().reason});
    return {};
}

}  // namespace gt::planning
