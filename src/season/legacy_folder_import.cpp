/*
 * Lists the legacy files under a folder, picks out those not read before, and reads files in
 * parallel while delivering them in order; the caller chains these steps. In readLegacyFiles the
 * workers claim indexes into a shared array of slots, and the calling thread waits for each slot
 * in turn and passes its file on. One mutex guards the slots and both counters.
 */
#include "season/legacy_folder_import.h"

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

#include "core/usable_cores.h"

namespace gt::season {

namespace fs = std::filesystem;

FolderWalk findLegacyFiles(const fs::path& folder, const std::vector<std::string>& extensions) {
    FolderWalkRule rule;
    for (const std::string& ext : extensions) {
        std::string lower = ext;
        std::transform(lower.begin(), lower.end(), lower.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        rule.extensions.push_back(lower);
    }
    FolderWalk walk = walkFolder(folder, rule);
    // The emptied walk is still returned, so whole() lets a caller tell an abandoned search from a
    // folder without matches.
    if (!walk.whole()) {
        walk.files.clear();  // part of a tree would import part of a season
        return walk;
    }
    // The walk matches in any case; the legacy files are named in one case only.
    std::erase_if(walk.files, [&](const fs::path& p) {
        // extension() keeps the dot and substr(1) drops it: "a.GKW" gives "GKW" and is removed
        // when only "gkw" was asked for.
        const std::string ext = p.extension().string();
        return std::find(extensions.begin(), extensions.end(), ext.substr(1)) == extensions.end();
    });
    return walk;
}

void readLegacyFiles(const std::vector<fs::path>& files, const std::function<void(LegacyFile&&)>& take,
                     std::size_t threads, std::size_t inFlight) {
    if (files.empty()) return;
    if (threads == 0) threads = std::min<std::size_t>(usableCores(), 4);
    threads = std::min(threads, files.size());
    // At least one file per thread, or a small limit would leave threads idle.
    inFlight = std::max<std::size_t>(inFlight, threads);

    std::mutex m;
    std::condition_variable ready, room;
    std::vector<std::optional<LegacyFile>> slots(files.size());
    std::size_t next = 0, handed = 0;

    auto work = [&] {
        for (;;) {
            std::size_t i;
            {
                std::unique_lock lock(m);
                // Indexes below handed + inFlight may be claimed: with 32 in flight and none
                // handed over, index 32 waits until file 0 has left its slot. The first condition
                // lets waiting threads leave once every file is claimed.
                room.wait(lock, [&] { return next >= files.size() || next < handed + inFlight; });
                if (next >= files.size()) return;
                i = next++;
            }
            LegacyFile file = readLegacyFile(files[i]);
            {
                std::lock_guard lock(m);
                slots[i] = std::move(file);
            }
            ready.notify_all();
        }
    };
    std::vector<std::thread> pool;
    pool.reserve(threads);
    for (std::size_t t = 0; t < threads; ++t) pool.emplace_back(work);
    for (std::size_t i = 0; i < files.size(); ++i) {
        LegacyFile file;
        {
            std::unique_lock lock(m);
            ready.wait(lock, [&] { return slots[i].has_value(); });
            file = std::move(*slots[i]);
            slots[i].reset();
            handed = i + 1;
        }
        room.notify_all();
        // Called without the lock, so workers can go on filling slots while `take` runs.
        take(std::move(file));
    }
    for (auto& t : pool) t.join();
}

std::vector<fs::path> ReadFiles::takeNew(const std::vector<fs::path>& found) {
    std::vector<fs::path> out;
    for (const fs::path& p : found) {
        std::error_code ec;
        // Different spellings of one path, or a link and its target, share a key; the path itself
        // is returned as it was found.
        fs::path key = fs::weakly_canonical(p, ec);
        if (ec) key = p.lexically_normal();
        if (read_.insert(key).second) out.push_back(p);
    }
    return out;
}

}  // namespace gt::season
