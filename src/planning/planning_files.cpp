#include "planning/planning_files.h"

#include <QtConcurrent/QtConcurrentMap>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "core/atomic_file.h"
#include "core/side_by_side.h"
#include "formats/planning/planning.h"
#include "records/coding/coding.h"
#include "records/coding/equality.h"
#include "records/coding/list_splice.h"

namespace gt::planning {

Expected<planningdatac_v6, PlanningFileError> openPlanningFile(const std::filesystem::path& file) {
    auto planning = readPlanningFile(file);
    if (!planning) return Unexpected(PlanningFileError{planning.error().message});
    return std::move(*planning);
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

namespace {
// The planning without its athletes, encoded: its athletes go into its empty list.
Expected<std::string, EncodeError> encodedShell(const planningdatac_v6& planning) {
    planningdatac_v6 shell;
    shell.coach = planning.coach;
    shell.favintses = planning.favintses;
    return encodeDocument(shell);
}
constexpr std::string_view kEmptyAthletes = "\"athletes\":[]";
}  // namespace

Expected<std::string, EncodeError> encodePlanning(const planningdatac_v6& planning) {
    if (planning.athletes.size() < 2) return encodeDocument(planning);
    auto outer = encodedShell(planning);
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

Expected<void, EncodeError> encodePlanningInOrder(const planningdatac_v6& planning,
                                                  const std::function<bool(std::string_view)>& write) {
    // The whole document at once when it cannot be split, or to name a value that fails.
    auto whole = [&]() -> Expected<void, EncodeError> {
        auto json = encodeDocument(planning);
        if (!json) return Unexpected(json.error());
        write(*json);
        return {};
    };
    if (planning.athletes.size() < 2) return whole();
    auto outer = encodedShell(planning);
    const std::size_t list = outer ? outer->find(kEmptyAthletes) : std::string::npos;
    if (list == std::string::npos) return whole();
    const std::size_t close = list + kEmptyAthletes.size() - 1;  // the list's ']'

    // The athletes are encoded on threads of their own; this thread writes each one as soon as
    // it and those before it are ready, and drops it then.
    const std::size_t count = planning.athletes.size();
    std::vector<std::optional<std::string>> parts(count);
    std::vector<char> ready(count, 0);
    std::mutex m;
    std::condition_variable arrived;
    std::atomic<bool> stop{false};
    std::thread encoding([&] {
        forEachSideBySide(count, [&](std::size_t i) {
            std::optional<std::string> json;
            if (!stop)
                if (auto encoded = encodeDocument(planning.athletes[i])) json = std::move(*encoded);
            {
                std::lock_guard lock(m);
                parts[i] = std::move(json);
                ready[i] = 1;
            }
            arrived.notify_all();
        });
    });
    bool failed = false;
    bool going = write(std::string_view(*outer).substr(0, close));
    for (std::size_t i = 0; i < count && going && !failed; ++i) {
        std::optional<std::string> json;
        {
            std::unique_lock lock(m);
            arrived.wait(lock, [&] { return ready[i] != 0; });
            json = std::move(parts[i]);
        }
        failed = !json;
        going = failed || ((i == 0 || write(",")) && write(*json));
    }
    stop = true;
    encoding.join();
    if (failed) {
        auto named = encodeDocument(planning);
        return Unexpected(named ? EncodeError{"athletes", "could not be encoded"} : named.error());
    }
    if (going) write(std::string_view(*outer).substr(close));
    return {};
}

Expected<void, PlanningFileError> writePlanningFile(const std::filesystem::path& file, const planningdatac_v6& planning) {
    auto json = encodePlanning(planning);
    if (!json) return Unexpected(PlanningFileError{json.error().message()});
    auto written = writeFileAtomically(file, *json);
    if (!written) return Unexpected(PlanningFileError{written.error().reason});
    return {};
}

}  // namespace gt::planning
