// The planning encoded side by side, an athlete a thread, or in file order as the parts are
// done; and the copy a writer on another thread takes, its seasons copied in parallel.
#include "planning/planning_files.h"

#include <QtConcurrent/QtConcurrentMap>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "core/atomic_file.h"
#include "core/guarded_rewrite.h"
#include "core/side_by_side.h"
#include "formats/planning/planning.h"
#include "planning/planning_merge.h"
#include "records/coding/coding.h"
#include "records/coding/equality.h"
#include "records/coding/list_splice.h"

namespace gt::planning {

namespace {
// An athlete's fields but its seasons (copying those is the large part of a copy).
athletesplanning_v6 withoutSeasons(const athletesplanning_v6& from) {
    athletesplanning_v6 to;
    to.name = from.name;
    to.email = from.email;
    to.phone = from.phone;
    to.photo = from.photo;
    to.categories = from.categories;
    return to;
}
}  // namespace

planningdatac_v6 snapshotPlanning(const planningdatac_v6& planning) {
    planningdatac_v6 copy;
    copy.coach = planning.coach;
    copy.favintses = planning.favintses;
    copy.athletes.resize(planning.athletes.size());
    std::vector<std::pair<std::size_t, std::size_t>> seasons;
    for (std::size_t a = 0; a < planning.athletes.size(); ++a) {
        const athletesplanning_v6& from = planning.athletes[a];
        athletesplanning_v6& to = copy.athletes[a];
        to = withoutSeasons(from);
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
constexpr std::string_view kEmptySeasons = "\"year\":[]";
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
    // Each shell with its list's ']' found: the planning's athletes and every athlete's seasons
    // go into their empty lists.
    struct Shell {
        std::string json;
        std::size_t close = 0;
    };
    auto shell = [](auto encoded, std::string_view emptyList) -> std::optional<Shell> {
        if (!encoded) return std::nullopt;
        const std::size_t at = encoded->find(emptyList);
        if (at == std::string::npos) return std::nullopt;
        return Shell{std::move(*encoded), at + emptyList.size() - 1};
    };
    const auto outer = shell(encodedShell(planning), kEmptyAthletes);
    std::vector<Shell> athletes;
    std::vector<std::pair<std::size_t, std::size_t>> seasons;  // athlete, season: the order written
    for (std::size_t a = 0; a < planning.athletes.size() && outer; ++a) {
        auto athlete = shell(encodeDocument(withoutSeasons(planning.athletes[a])), kEmptySeasons);
        if (!athlete) return whole();
        athletes.push_back(std::move(*athlete));
        for (std::size_t y = 0; y < planning.athletes[a].year.size(); ++y) seasons.emplace_back(a, y);
    }
    if (!outer || seasons.empty()) return whole();

    // The seasons are encoded on threads of their own, taken in the order they are written; this
    // thread writes each one as soon as it and those before it are ready, and drops it then.
    // An athlete's own fields go with its first season.
    std::vector<std::optional<std::string>> parts(seasons.size());
    std::vector<char> ready(seasons.size(), 0);
    std::mutex m;
    std::condition_variable arrived;
    std::atomic<bool> stop{false};
    std::thread encoding([&] {
        forEachSideBySide(seasons.size(), [&](std::size_t i) {
            std::optional<std::string> json;
            if (!stop)
                if (auto encoded =
                        encodeDocument(planning.athletes[seasons[i].first].year[seasons[i].second]))
                    json = std::move(*encoded);
            {
                std::lock_guard lock(m);
                parts[i] = std::move(json);
                ready[i] = 1;
            }
            arrived.notify_all();
        });
    });
    const std::string_view outerJson = outer->json;
    bool failed = false;
    bool going = write(outerJson.substr(0, outer->close));
    std::size_t next = 0;  // the next season to write
    for (std::size_t a = 0; a < athletes.size() && going && !failed; ++a) {
        const std::string_view athlete = athletes[a].json;
        std::string_view head = athlete.substr(0, athletes[a].close);
        if (a > 0) going = write(",");
        for (std::size_t y = 0; y < planning.athletes[a].year.size() && going && !failed; ++y, ++next) {
            std::optional<std::string> json;
            {
                std::unique_lock lock(m);
                arrived.wait(lock, [&] { return ready[next] != 0; });
                json = std::move(parts[next]);
            }
            failed = !json;
            if (!failed) going = (head.empty() || write(head)) && (y == 0 || write(",")) && write(*json);
            head = {};
        }
        if (going && !failed)
            going = (head.empty() || write(head)) && write(athlete.substr(athletes[a].close));
    }
    stop = true;
    encoding.join();
    if (failed) {
        auto named = encodeDocument(planning);
        return Unexpected(named ? EncodeError{"athletes", "could not be encoded"} : named.error());
    }
    if (going) write(outerJson.substr(outer->close));
    return {};
}

}  // namespace gt::planning
