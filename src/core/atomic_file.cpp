#include "core/atomic_file.h"

#include <QSaveFile>
#include <QString>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace gt {
namespace {
QString qpath(const std::filesystem::path& p) { return QString::fromStdString(p.string()); }
}  // namespace

Expected<void, FileError> writeFileAtomically(const std::filesystem::path& path,
                                              std::string_view bytes) {
    QSaveFile file(qpath(path));
    if (!file.open(QIODevice::WriteOnly))
        return Unexpected(FileError{path.string(), file.errorString().toStdString()});
    const auto size = static_cast<qint64>(bytes.size());
    if (file.write(bytes.data(), size) != size) {
        const std::string reason = file.errorString().toStdString();
        file.cancelWriting();
        return Unexpected(FileError{path.string(), reason});
    }
    if (!file.commit())
        return Unexpected(FileError{path.string(), file.errorString().toStdString()});
    return {};
}

Expected<std::string, FileError> readWholeFile(const std::filesystem::path& path) {
    // One buffer of the file's size, filled in place: analysis files with sensor samples run to
    // megabytes, and the session import reads thousands of them.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return Unexpected(FileError{path.string(), std::strerror(errno)});
    struct stat st {};
    std::string bytes;
    if (::fstat(fd, &st) == 0 && st.st_size > 0) bytes.resize(static_cast<std::size_t>(st.st_size));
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
                bytes.append(chunk, static_cast<std::size_t>(n));
                got = bytes.size();
                continue;
            }
        }
        if (n == 0) break;
        if (errno == EINTR) continue;
        const int error = errno;
        ::close(fd);
        return Unexpected(FileError{path.string(), std::strerror(error)});
    }
    ::close(fd);
    bytes.resize(got);
    return bytes;
}

Expected<void, FileError> renameNoReplace(const std::filesystem::path& from,
                                          const std::filesystem::path& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) != 0)
        return Unexpected(FileError{to.string(), std::strerror(errno)});
    return {};
}

}  // namespace gt
