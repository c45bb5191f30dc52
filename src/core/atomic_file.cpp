#include "core/atomic_file.h"

#include <QSaveFile>
#include <QString>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <sstream>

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
    std::ifstream in(path, std::ios::binary);
    if (!in) return Unexpected(FileError{path.string(), std::strerror(errno)});
    std::ostringstream buffer;
    buffer << in.rdbuf();
    if (in.bad()) return Unexpected(FileError{path.string(), "read failed"});
    return std::move(buffer).str();
}

Expected<void, FileError> renameNoReplace(const std::filesystem::path& from,
                                          const std::filesystem::path& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) != 0)
        return Unexpected(FileError{to.string(), std::strerror(errno)});
    return {};
}

}  // namespace gt
