/*
 * Opens files for reading while refusing pipes, devices, sockets and folders. The path is looked
 * at first, then opened without waiting, then the open descriptor is checked again, because the
 * name may point elsewhere by then. A test hook sits between the two checks.
 */
#include "core/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "core/atomic_file.h"

namespace gt {

namespace {
std::function<void(const std::filesystem::path&)>& betweenLookAndOpen() {
    static std::function<void(const std::filesystem::path&)> hook;
    return hook;
}
}  // namespace

void setBetweenLookAndOpenForTesting(std::function<void(const std::filesystem::path&)> hook) {
    betweenLookAndOpen() = std::move(hook);
}

std::string notAFileText(const std::filesystem::path& file) {
    return "not a file: " + file.filename().string();
}

std::optional<std::string> notARegularFile(const std::filesystem::path& file) {
    struct stat st {};
    // A failed stat gives no refusal, so a missing file goes on to open, whose errno becomes the
    // reported reason.
    if (::stat(file.c_str(), &st) != 0 || S_ISREG(st.st_mode)) return std::nullopt;
    return notAFileText(file);
}

Expected<int, FileError> openRegularForReading(const std::filesystem::path& file) {
    // Looked at before the open: opening some devices has effects of its own.
    if (auto refusal = notARegularFile(file)) return Unexpected(FileError{file.string(), *refusal});
    if (const auto& hook = betweenLookAndOpen()) hook(file);
    // O_NONBLOCK lets the open of a pipe with no writer return at once instead of hanging.
    const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return Unexpected(FileError{file.string(), std::strerror(errno)});
    struct stat st {};
    // fstat asks about the descriptor, not the path, so a later swap of the name cannot change the
    // answer.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return Unexpected(FileError{file.string(), notAFileText(file)});
    }
    const int flags = ::fcntl(fd, F_GETFL);
    // Readers expect ordinary blocking reads, so the flag needed for the open is cleared. The
    // caller owns the descriptor and must close it.
    if (flags >= 0) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    return fd;
}

}  // namespace gt
