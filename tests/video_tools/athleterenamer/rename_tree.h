#pragma once
// Temporary trees for the athlete rename's tests: analysis files of named runs with their video
// names, and a snapshot of every file's name, bytes (hashed) and modification time.
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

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
            QCryptographicHash::hash(QByteArray::fromStdString(bytes), QCryptographicHash::Sha256)
                .toHex()
                .toStdString(),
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

// Makes a file or folder immutable while it lives, so that even root can neither change, move
// nor replace it (nor, for a folder, add or move its entries): the read-only file or folder of a
// test that runs as root. `held()` is false where the file system or the rights do not allow it.
class ImmutableFile {
public:
    explicit ImmutableFile(const std::filesystem::path& path) : fd_(::open(path.c_str(), O_RDONLY)) {
        int flags = 0;
        if (fd_ >= 0 && ::ioctl(fd_, FS_IOC_GETFLAGS, &flags) == 0) {
            flags |= FS_IMMUTABLE_FL;
            held_ = ::ioctl(fd_, FS_IOC_SETFLAGS, &flags) == 0;
        }
    }
    ~ImmutableFile() {
        int flags = 0;
        if (held_ && ::ioctl(fd_, FS_IOC_GETFLAGS, &flags) == 0) {
            flags &= ~FS_IMMUTABLE_FL;
            ::ioctl(fd_, FS_IOC_SETFLAGS, &flags);
        }
        if (fd_ >= 0) ::close(fd_);
    }
    ImmutableFile(const ImmutableFile&) = delete;
    ImmutableFile& operator=(const ImmutableFile&) = delete;
    bool held() const { return held_; }

private:
    int fd_;
    bool held_ = false;
};

}  // namespace gt::test
