#pragma once
// Temporary trees for the athlete rename's tests: analysis files of named runs with their video
// names, and a snapshot of every file's name, bytes (hashed) and modification time.
#include <QCryptographicHash>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "../../records/analysis/older_layouts_fixture.h"
#include "records/analysis/splittakerdata031.h"
#include "records/coding/coding.h"
#include "support/temp_dir.h"

namespace gt::test {

struct Run {
    std::string name;
    std::vector<std::string> videos = {};
    std::vector<std::string> fixed = {};
};

inline std::string analysisDocument(const std::vector<Run>& runs) {
    splittakerdata031 s{};
    s.info.session = "Race";
    s.info.place = "Tacen";
    for (const Run& r : runs) {
        athletedata031 a{};
        a.names = {r.name, "second name"};
        a.videoname = r.videos;
        a.fixcameras = r.fixed;
        a.hand = "R";
        s.athletes.push_back(a);
    }
    return encoded(s);
}

inline splittakerdata031 readRecord(const std::filesystem::path& file) {
    auto r = decodeDocument<splittakerdata031>(readFile(file));
    return r ? *r : splittakerdata031{};
}

struct FileState {
    std::string hash;
    std::filesystem::file_time_type time;
    bool operator==(const FileState&) const = default;
};
using TreeState = std::map<std::string, FileState>;  // path below the root, as bytes

inline TreeState treeState(const std::filesystem::path& root) {
    TreeState out;
    for (const auto& e : std::filesystem::recursive_directory_iterator(root)) {
        if (!e.is_regular_file()) continue;
        const std::string bytes = readFile(e.path());
        out[e.path().lexically_relative(root).string()] = {
            QCryptographicHash::hash(QByteArray::fromStdString(bytes), QCryptographicHash::Sha256).toHex().toStdString(),
            e.last_write_time()};
    }
    return out;
}

// Names and bytes only (a restored file has a new time).
inline std::map<std::string, std::string> treeContents(const std::filesystem::path& root) {
    std::map<std::string, std::string> out;
    for (const auto& [name, state] : treeState(root)) out[name] = state.hash;
    return out;
}

}  // namespace gt::test
