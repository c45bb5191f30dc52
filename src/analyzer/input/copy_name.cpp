/*
 * Copies a video to a chosen name so that the name never shows a half-written file. The contents
 * go to a temporary file in the target's folder, are flushed to disk, and only then is that file
 * moved to the target name. A failure before the move leaves an existing target as it was, and the
 * temporary file is removed on the way out. Errors come back as one sentence with the target's
 * file name and the reason.
 */
#include "analyzer/input/copy_name.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstring>
#include <vector>

#include "core/atomic_file.h"
#include "core/regular_file.h"

namespace gt::analyzer {

namespace {

QString systemReason(int error) {
    return QString::fromStdString(systemErrorText(error));
}

// Closes the descriptor and removes the temporary file unless it was moved in.
struct Temporary {
    // -1 means there is nothing to close. The path stays empty until the file exists, so an early
    // return unlinks nothing.
    int fd = -1;
    QByteArray path;
    bool keep = false;
    ~Temporary() {
        if (fd >= 0) ::close(fd);
        if (!keep && !path.isEmpty()) ::unlink(path.constData());
    }
};

// The kernel copies (in-kernel, or by extents on file systems that share them) where it can;
// plain reads and writes elsewhere.
bool copyContents(int from, int to, off_t size, int& error) {
    off_t left = size;
    bool kernel = true;
    while (kernel && left > 0) {
        // With null offsets the call advances both descriptors, so the read loop below can
        // continue exactly where the kernel stopped.
        const ssize_t n = ::copy_file_range(from, nullptr, to, nullptr, std::size_t(left), 0);
        if (n > 0) {
            left -= n;
            continue;
        }
        if (n == 0) break;  // the source ended early: copy what the reads give
        if (errno == EINTR) continue;
        // These errors mean the kernel cannot copy between these two files, so the plain loop
        // takes over; other errors end the copy.
        if (errno == EXDEV || errno == ENOSYS || errno == EINVAL || errno == EOPNOTSUPP) {
            kernel = false;
            break;
        }
        error = errno;
        return false;
    }
    if (kernel && left == 0) return true;
    std::vector<char> buffer(std::size_t(4) << 20);
    for (;;) {
        const ssize_t n = ::read(from, buffer.data(), buffer.size());
        if (n == 0) return true;
        if (n < 0) {
            if (errno == EINTR) continue;
            error = errno;
            return false;
        }
        // A write may take only part of the buffer, so the rest is offered again from where it
        // stopped.
        for (ssize_t done = 0; done < n;) {
            const ssize_t w = ::write(to, buffer.data() + done, std::size_t(n - done));
            if (w < 0) {
                if (errno == EINTR) continue;
                error = errno;
                return false;
            }
            done += w;
        }
    }
}

}  // namespace

// For a source "a.mp4", "run" becomes "run.mp4", "run.MP4" stays as it is and "run.mov" becomes
// "run.mov.mp4". A source without a suffix leaves the name alone.
QString videoCopyTarget(const QString& chosen, const QString& source) {
    const QString suffix = QFileInfo(source).suffix();
    if (suffix.isEmpty()) return chosen;
    const QString ending = QStringLiteral(".") + suffix;
    return chosen.endsWith(ending, Qt::CaseInsensitive) ? chosen : chosen + ending;
}

// False once videoCopyTarget has added an ending, as the file then gets a name other than the one
// chosen.
bool isChosenName(const QString& target, const QString& chosen) {
    return target == chosen;
}

Expected<void, QString> copyVideoFile(const QString& source, const QString& target, bool replace) {
    const QString name = QFileInfo(target).fileName();
    const auto fail = [&](const QString& why) {
        return Unexpected(QStringLiteral("The video could not be copied to \"%1\": %2").arg(name, why));
    };
    const QByteArray from = QFile::encodeName(source);
    const QByteArray to = QFile::encodeName(target);
    // Saves a long copy that could not be moved in. The name may still be taken during the copy,
    // so the final move checks again.
    if (!replace && QFileInfo::exists(target)) return fail(systemReason(EEXIST));

    auto opened = openRegularForReading(from.toStdString());
    if (!opened) return fail(QString::fromStdString(opened.error().reason));
    const int in = *opened;
    struct stat st {};
    if (::fstat(in, &st) != 0 || !S_ISREG(st.st_mode)) {
        const int e = S_ISREG(st.st_mode) ? errno : EINVAL;  // a folder or a device is no video
        ::close(in);
        return fail(systemReason(e));
    }
    Temporary tmp;
    const QFileInfo where(target);
    // The same folder keeps the final rename within one directory.
    QByteArray pattern = QFile::encodeName(where.absolutePath()) + "/." +
                         QFile::encodeName(where.fileName()) + ".gt-XXXXXX.tmp";
    // The 4 is the length of ".tmp" after the X's. The call writes the real name into the pattern,
    // which is why the path is taken from it afterwards.
    tmp.fd = ::mkostemps(pattern.data(), 4, O_CLOEXEC);
    if (tmp.fd < 0) {
        // Kept before closing the source, since close may change errno.
        const int e = errno;
        ::close(in);
        return fail(systemReason(e));
    }
    tmp.path = pattern;
    int error = 0;
    const bool copied = copyContents(in, tmp.fd, st.st_size, error);
    ::close(in);
    if (!copied) return fail(systemReason(error));
    if (::fsync(tmp.fd) != 0) return fail(systemReason(errno));
    ::fchmod(tmp.fd, st.st_mode & 0666);
    // Closing can report a late write error, so it is checked before the move. The descriptor is
    // set to -1 either way, so the destructor does not close it twice.
    if (::close(tmp.fd) != 0) {
        tmp.fd = -1;
        return fail(systemReason(errno));
    }
    tmp.fd = -1;
    if (replace) {
        if (::rename(tmp.path.constData(), to.constData()) != 0) return fail(systemReason(errno));
    } else if (auto moved = renameNoReplace(tmp.path.toStdString(), to.toStdString()); !moved) {
        return fail(QString::fromStdString(moved.error().reason));
    }
    tmp.keep = true;
    return {};
}

}  // namespace gt::analyzer
