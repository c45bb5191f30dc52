#include "core/atomic_file.h"
#include "core/raw_file_writes.h"

#include "core/byte_sizes.h"
#include "core/regular_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <limits>
#include <mutex>
#include <new>
#include <random>
#include <set>

namespace gt {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kTempInfix = ".gt-";
constexpr std::string_view kTempSuffix = ".tmp";
constexpr std::size_t kTempRandom = 6;

std::atomic<test_hooks::BeforeRename> beforeRename{nullptr};

FileError errorOf(const fs::path& path, int error) {
    return FileError{path.string(), systemErrorText(error)};
}

bool isAlnum(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

std::string randomPart() {
    static constexpr char kChars[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    thread_local std::mt19937_64 engine{std::random_device{}()};
    std::string s(kTempRandom, 'x');
    for (char& c : s) c = kChars[engine() % (sizeof kChars - 1)];
    return s;
}

// A file whose name is a link is replaced where the link points, as an editor saving through it.
fs::path writeTarget(const fs::path& path) {
    std::error_code ec;
    if (!fs::is_symlink(fs::symlink_status(path, ec))) return path;
    const fs::path resolved = fs::canonical(path, ec);
    return ec ? path : resolved;
}

bool writeAll(int fd, std::string_view bytes, int& error) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n > 0) {
            done += static_cast<std::size_t>(n);
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        // A short write is followed by a failing one that says why (ENOSPC, EDQUOT, EIO).
        error = n < 0 ? errno : EIO;
        return false;
    }
    return true;
}

// Temporaries of the same target left by writers that no longer run: their lock died with them.
// A temporary still locked belongs to a write in progress and stays.
void removeOrphanTemporaries(const fs::path& folder, const std::string& target, const fs::path& own) {
    const std::string ownName = own.filename().native();
    removeUnheldTemporaries(folder, [&](std::string_view name) {
        return isAtomicWriteTemporary(name, target) && name != ownName;
    });
}

// When this program started: a temporary older than that was left by an earlier run.
const std::time_t programStart = std::time(nullptr);

bool isAnyAtomicWriteTemporary(std::string_view name) {
    const std::size_t tail = kTempInfix.size() + kTempRandom + kTempSuffix.size();
    return name.size() > tail && isAtomicWriteTemporary(name, name.substr(0, name.size() - tail));
}

// The walk behind removeUnheldTemporaries, keeping files changed at `olderThan` or later.
void removeUnheldOlderThan(const fs::path& folder,
                           const std::function<bool(std::string_view name)>& isTemporary,
                           std::time_t olderThan) {
    DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str());
    if (!dir) return;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string_view name(entry->d_name);
        if (!isTemporary(name)) continue;
        const fs::path candidate = folder / std::string(name);
        const int fd = ::open(candidate.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
        if (fd < 0) continue;
        struct stat st {};
        if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_mtime < olderThan &&
            ::flock(fd, LOCK_EX | LOCK_NB) == 0)
            ::unlink(candidate.c_str());
        ::close(fd);
    }
    ::closedir(dir);
}

// Temporaries of any target in the folder that an earlier run of the program left (killed
// between its write and its rename), removed at the first write into the folder in this run.
// Only our own name pattern, only regular files older than this run and not locked by a live
// writer.
void removeStaleTemporaries(const fs::path& folder) {
    static std::mutex mutex;
    static std::set<fs::path> cleaned;
    {
        std::lock_guard lock(mutex);
        if (!cleaned.insert(folder).second) return;
    }
    removeUnheldOlderThan(folder, isAnyAtomicWriteTemporary, programStart);
}

}  // namespace

bool isAtomicWriteTemporary(std::string_view name, std::string_view target) {
    const std::size_t size = target.size() + kTempInfix.size() + kTempRandom + kTempSuffix.size();
    if (name.size() != size || name.substr(0, target.size()) != target) return false;
    name.remove_prefix(target.size());
    if (name.substr(0, kTempInfix.size()) != kTempInfix) return false;
    name.remove_prefix(kTempInfix.size());
    for (std::size_t i = 0; i < kTempRandom; ++i)
        if (!isAlnum(name[i])) return false;
    return name.substr(kTempRandom) == kTempSuffix;
}

Expected<void, FileError> writeFileAtomically(const fs::path& path, std::string_view bytes) {
    bool given = false;
    return writeFileAtomically(path, [&]() -> Expected<std::optional<std::string_view>, std::string> {
        if (given) return std::optional<std::string_view>();
        given = true;
        return std::optional<std::string_view>(bytes);
    });
}

Expected<void, FileError> writeFileAtomically(const fs::path& path, const BytePieces& next) {
    const fs::path target = writeTarget(path);
    const fs::path folder = target.parent_path();
    const std::string name = target.filename().native();
    if (name.empty()) return Unexpected(errorOf(path, EISDIR));
    // Dead writers' temporaries of this file go first: a run of killed or failing writes would
    // otherwise leave one full-size copy each until a write finally succeeds.
    removeOrphanTemporaries(folder, name, {});

    fs::path temp;
    int fd = -1;
    for (int attempt = 0; attempt < 64 && fd < 0; ++attempt) {
        temp = folder / (name + std::string(kTempInfix) + randomPart() + std::string(kTempSuffix));
        fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST) return Unexpected(errorOf(path, errno));
    }
    if (fd < 0) return Unexpected(errorOf(path, EEXIST));
    // Held until the rename: a cleaner in another process sees the write is alive.
    ::flock(fd, LOCK_EX);

    auto fail = [&](int error) -> Expected<void, FileError> {
        ::unlink(temp.c_str());
        ::close(fd);
        return Unexpected(errorOf(path, error));
    };
    struct stat old {};
    if (::stat(target.c_str(), &old) == 0)
        ::fchmod(fd, old.st_mode & 07777);  // refused on some shares: harmless

    int error = 0;
    for (;;) {
        auto piece = next();
        if (!piece) {
            ::unlink(temp.c_str());
            ::close(fd);
            return Unexpected(FileError{path.string(), std::move(piece.error())});
        }
        if (!*piece) break;
        if (!writeAll(fd, **piece, error)) return fail(error);
    }
    // Network and some local file systems report a full disk only here.
    if (::fsync(fd) != 0 && errno != EINVAL && errno != ENOTSUP) return fail(errno);
    if (auto hook = beforeRename.load()) hook(temp);
    if (::rename(temp.c_str(), target.c_str()) != 0) return fail(errno);
    removeOrphanTemporaries(folder, name, temp);
    ::close(fd);
    removeStaleTemporaries(folder);
    return {};
}

std::string systemErrorText(int error) {
    if (error == ENOSPC || error == EDQUOT) return "the disk is full";
    return std::strerror(error);
}

std::string tooLargeText(const fs::path& file, const FileKind& kind, std::uint64_t bytes) {
    const bool vowel = !kind.name.empty() &&
                       std::string_view("aeiouAEIOU").find(kind.name.front()) != std::string_view::npos;
    return file.filename().string() + " is too large to be " + (vowel ? "an " : "a ") +
           std::string(kind.name) + " file (" + megabytesText(bytes) + ")";
}

Expected<std::string, FileError> readWholeFile(const fs::path& path) {
    return readWholeFile(path, FileKind{"", UINT64_MAX});
}

Expected<std::string, FileError> readWholeFile(const fs::path& path, const FileKind& kind) {
    const std::uint64_t maxBytes = kind.maxBytes;
    // One buffer of the file's size, filled in place: analysis files with sensor samples run to
    // megabytes, and the session import reads thousands of them.
    auto opened = openRegularForReading(path);
    if (!opened) return Unexpected(opened.error());
    const int fd = *opened;
    struct stat st {};
    std::string bytes;
    auto fail = [&](std::string reason) -> Expected<std::string, FileError> {
        ::close(fd);
        return Unexpected(FileError{path.string(), std::move(reason)});
    };
    if (::fstat(fd, &st) == 0 && st.st_size > 0) {
        const auto size = static_cast<std::uint64_t>(st.st_size);
        if (size > maxBytes) return fail(tooLargeText(path, kind, size));
        try {
            bytes.reserve(static_cast<std::size_t>(size) + readPadding);
            bytes.resize(static_cast<std::size_t>(size));
        } catch (const std::exception&) {
            return fail("not enough memory to read the file's " + std::to_string(size) + " bytes");
        }
    }
    std::size_t got = 0;
    char chunk[1 << 14];
    for (;;) {
        ssize_t n;
        if (got < bytes.size()) {
            n = ::read(fd, bytes.data() + got, bytes.size() - got);
            if (n > 0) {
                got += static_cast<std::size_t>(n);
                continue;
            }
        } else {  // the size was not known, or the file grew
            n = ::read(fd, chunk, sizeof chunk);
            if (n > 0) {
                if (bytes.size() + static_cast<std::size_t>(n) > maxBytes)
                    return fail(tooLargeText(path, kind, bytes.size() + static_cast<std::size_t>(n)));
                try {
                    bytes.append(chunk, static_cast<std::size_t>(n));
                } catch (const std::exception&) {
                    return fail("not enough memory to read the file");
                }
                got = bytes.size();
                continue;
            }
        }
        if (n == 0) break;
        if (errno == EINTR) continue;
        return fail(std::strerror(errno));
    }
    ::close(fd);
    bytes.resize(got);
    return bytes;
}

Expected<void, FileError> renameNoReplace(const fs::path& from, const fs::path& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) != 0)
        return Unexpected(errorOf(to, errno));
    return {};
}

void removeUnheldTemporaries(const fs::path& folder,
                             const std::function<bool(std::string_view name)>& isTemporary) {
    removeUnheldOlderThan(folder, isTemporary, std::numeric_limits<std::time_t>::max());
}

namespace test_hooks {
void setBeforeAtomicRename(BeforeRename hook) {
    beforeRename.store(hook);
}
}  // namespace test_hooks

}  // namespace gt
