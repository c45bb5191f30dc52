/*
 * Carries out an export plan step by step and reports what became of its files. runExport walks
 * the steps in order, refuses targets that are also sources, makes folders, and sends clips to
 * exportVideoClip and the rest to placeCopy or placeBytes. Those two share one path: open a
 * temporary beside the target, fill it, close it, and let moveIn rename it into place. A failed
 * step is noted and the next one still runs. The plan's set of sources must be filled before the
 * run, since the refusal looks only there.
 */
#include "sessions/export_job.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QRandomGenerator>
#include <cerrno>
#include <cstring>

#include "core/atomic_file.h"
#include "core/file_urls.h"
#include "core/log.h"
#include "core/regular_file.h"
#include "sessions/clip_export.h"

namespace gt {

namespace fs = std::filesystem;

namespace {

// Sources and targets are compared in this form, so a link in the destination that leads to a
// source counts as that source. weakly_canonical accepts a path whose last parts do not exist yet;
// if it fails, the path is tidied by its text alone, without following links.
fs::path canonicalOf(const fs::path& p) {
    std::error_code ec;
    fs::path c = fs::weakly_canonical(p, ec);
    return ec ? p.lexically_normal() : c;
}

QString shown(const fs::path& p) {
    return displayText(p);
}

std::string systemReason(int error) {
    return systemErrorText(error);
}

// A hidden name beside the target that no other writer picks.
fs::path temporaryFor(const fs::path& target) {
    // For a.mov this gives a name such as .a.mov.gt-0012ab34.part. It stays in the target's own
    // folder because rename cannot move a file between file systems.
    const std::string name =
        "." + target.filename().string() +
        QString::asprintf(".gt-%08x.part", QRandomGenerator::global()->generate()).toStdString();
    return target.parent_path() / name;
}

// The temporary is renamed on success and unlinked on failure, so callers need not remove it after
// this call. The reason is taken before the unlink, which may overwrite errno.
bool moveIn(const fs::path& temporary, const fs::path& target, bool replace, PlaceError& error) {
    if (replace) {
        if (::rename(temporary.c_str(), target.c_str()) == 0) return true;
        error.reason = systemReason(errno);
    } else {
        auto moved = renameNoReplace(temporary, target);
        if (moved) return true;
        // symlink_status looks at the link itself, so a link that leads nowhere still counts as a
        // name in use.
        error.exists = fs::exists(fs::symlink_status(target));
        error.reason =
            error.exists ? std::string("a file of that name is already there") : moved.error().reason;
    }
    ::unlink(temporary.c_str());
    return false;
}

bool writeAll(int fd, const char* data, std::size_t size, PlaceError& error) {
    while (size > 0) {
        // write may take fewer bytes than it was offered, say 3000 of 8000; the pointer then moves
        // on by 3000 and the loop offers the other 5000.
        const ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            error.reason = systemReason(errno);
            return false;
        }
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

// Opens a new hidden temporary beside the target.
int openTemporary(const fs::path& target, fs::path& temporary, PlaceError& error, mode_t mode = 0644) {
    for (int attempt = 0; attempt < 8; ++attempt) {
        temporary = temporaryFor(target);
        // O_EXCL makes open fail when the name exists, so a file already there is never opened or
        // cut short. Only that clash leads to another random name; other errors end the search at
        // once.
        const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (fd >= 0) return fd;
        if (errno != EEXIST) {
            error.reason = systemReason(errno);
            return -1;
        }
    }
    error.reason = "no temporary name was free";
    return -1;
}

bool closeChecked(int fd, PlaceError& error) {
    // close can be the first call to report a failed write, on a network file system for instance,
    // so its result also decides whether the file is moved in.
    if (::close(fd) == 0) return true;
    error.reason = systemReason(errno);
    return false;
}

}  // namespace

bool isPlainFileName(const std::string& name) {
    if (name.empty() || name == "." || name == "..") return false;
    return name.find('/') == std::string::npos && name.find('\0') == std::string::npos;
}

std::size_t ExportPlan::clipCount() const {
    std::size_t n = 0;
    for (const ExportStep& s : steps) n += s.kind == ExportStep::Kind::clip;
    return n;
}

void ExportPlan::add(ExportStep step) {
    // Only copies are compared. A write or a clip is appended even if its target is already in the
    // plan, and so are two copies from different sources to one target.
    if (step.kind == ExportStep::Kind::copy)
        for (const ExportStep& s : steps)
            if (s.kind == ExportStep::Kind::copy && s.target == step.target && s.source == step.source)
                return;
    steps.push_back(std::move(step));
}

void ExportPlan::addSource(const fs::path& file) {
    sources.insert(canonicalOf(file));
}

std::vector<fs::path> existingTargets(const ExportPlan& plan) {
    std::vector<fs::path> out;
    for (const ExportStep& s : plan.steps) {
        std::error_code ec;
        if (!fs::exists(fs::symlink_status(s.target, ec))) continue;
        if (plan.sources.count(canonicalOf(s.target))) continue;
        out.push_back(s.target);
    }
    return out;
}

bool placeCopy(const fs::path& source, const fs::path& target, bool replace, PlaceError& error) {
    auto opened = openRegularForReading(source);
    if (!opened) {
        error.reason = opened.error().reason;
        return false;
    }
    const int in = *opened;
    struct stat st {};
    if (::fstat(in, &st) != 0 || !S_ISREG(st.st_mode)) {
        error.reason = S_ISDIR(st.st_mode) ? std::string("it is a folder") : systemReason(errno);
        ::close(in);
        return false;
    }
    // An early look that avoids copying a large file for nothing. The target may still appear
    // during the copy; the rename in moveIn then refuses it.
    if (!replace && fs::exists(fs::symlink_status(target))) {
        error.exists = true;
        error.reason = "a file of that name is already there";
        ::close(in);
        return false;
    }
    fs::path temporary;
    // The copy gets the source's permission bits, less those the umask withholds.
    const int out = openTemporary(target, temporary, error, st.st_mode & 0777);
    if (out < 0) {
        ::close(in);
        return false;
    }
    bool ok = true;
    // The kernel copies (or shares the blocks, where the file system can); plain reads and
    // writes where it cannot between these two file systems.
    off_t left = st.st_size;
    bool kernelCopy = true;
    while (ok && left > 0 && kernelCopy) {
        // Null offsets make the kernel use and advance the positions of the two descriptors. A
        // switch to read and write halfway therefore goes on where the kernel stopped.
        const ssize_t n = ::copy_file_range(in, nullptr, out, nullptr, static_cast<std::size_t>(left), 0);
        if (n > 0) {
            left -= n;
        } else if (n == 0) {
            // Zero means end of file, so the source gave less than the size fstat reported;
            // without the break the loop would never end.
            break;
        } else if (errno == EXDEV || errno == ENOSYS || errno == EOPNOTSUPP || errno == EINVAL) {
            kernelCopy = false;
        } else if (errno != EINTR) {
            error.reason = systemReason(errno);
            ok = false;
        }
    }
    // This loop reads until the end of the file and does not count down left.
    if (ok && !kernelCopy) {
        std::vector<char> buffer(std::size_t{4} << 20);
        for (;;) {
            const ssize_t n = ::read(in, buffer.data(), buffer.size());
            if (n == 0) break;
            if (n < 0) {
                if (errno == EINTR) continue;
                error.reason = systemReason(errno);
                ok = false;
                break;
            }
            if (!writeAll(out, buffer.data(), static_cast<std::size_t>(n), error)) {
                ok = false;
                break;
            }
        }
    }
    ::close(in);
    if (!closeChecked(out, error)) ok = false;
    if (!ok) {
        ::unlink(temporary.c_str());
        return false;
    }
    return moveIn(temporary, target, replace, error);
}

bool placeBytes(const std::string& bytes, const fs::path& target, bool replace, PlaceError& error) {
    if (!replace && fs::exists(fs::symlink_status(target))) {
        error.exists = true;
        error.reason = "a file of that name is already there";
        return false;
    }
    fs::path temporary;
    const int out = openTemporary(target, temporary, error);
    if (out < 0) return false;
    bool ok = writeAll(out, bytes.data(), bytes.size(), error);
    // The bytes are pushed to the disk before the rename gives them the target's name, so that a
    // crash soon after does not leave the name with missing contents.
    if (ok && ::fsync(out) != 0) {
        error.reason = systemReason(errno);
        ok = false;
    }
    if (!closeChecked(out, error)) ok = false;
    if (!ok) {
        ::unlink(temporary.c_str());
        return false;
    }
    return moveIn(temporary, target, replace, error);
}

ExportReport runExport(const ExportPlan& plan, bool replace, const ExportCallbacks& callbacks) {
    ExportReport report;
    report.problems = plan.problems;
    report.clipsPlanned = plan.clipCount();
    // The flag belongs to the caller and may be null, which means that this run cannot be stopped.
    const auto cancelled = [&] { return callbacks.cancel && callbacks.cancel->load(); };
    const auto fail = [&](const fs::path& target, const QString& why) {
        report.failures.push_back(shown(target) + QStringLiteral(": ") + why);
        log("Export: " + shown(target).toStdString() + ": " + why.toStdString());
    };
    std::set<fs::path> madeFolders;
    for (const ExportStep& step : plan.steps) {
        // After a stop the loop still goes through the remaining steps, so that each of them is
        // listed as not written.
        if (cancelled()) {
            fail(step.target, QStringLiteral("not written, the export was stopped"));
            continue;
        }
        // Comes before the checks for existing files and holds even when replace is true:
        // otherwise an export into a session's own folder could overwrite a video it has yet to
        // read.
        if (plan.sources.count(canonicalOf(step.target))) {
            fail(step.target, QStringLiteral("not written: it is one of the files the export reads"));
            continue;
        }
        const fs::path folder = step.target.parent_path();
        if (!madeFolders.count(folder)) {
            std::error_code ec;
            fs::create_directories(folder, ec);
            // An error is passed over when the folder is there after all.
            if (ec && !fs::is_directory(folder)) {
                fail(step.target, QStringLiteral("the folder could not be made (%1)")
                                      .arg(QString::fromStdString(ec.message())));
                continue;
            }
            madeFolders.insert(folder);
        }
        if (step.kind == ExportStep::Kind::clip) {
            // Looked at before the export, so an existing target that is to be kept costs no
            // rendering.
            if (!replace && fs::exists(fs::symlink_status(step.target))) {
                report.kept.push_back(step.target);
                continue;
            }
            const ClipOutcome out =
                exportVideoClip(step.source, step.start, step.end, step.target, replace, callbacks.cancel);
            switch (out.kind) {
                case ClipOutcome::Kind::written:
                    ++report.clips;
                    if (callbacks.clipWritten) callbacks.clipWritten();
                    break;
                case ClipOutcome::Kind::badStretch:
                    // A bad stretch is counted here and listed as a failure too, so the report is
                    // then not complete().
                    ++report.badStretches;
                    fail(step.target,
                         QStringLiteral("no clip, the stretch is not in the video (%1)").arg(out.reason));
                    if (callbacks.badStretch) callbacks.badStretch(out.reason);
                    break;
                case ClipOutcome::Kind::cancelled:
                    fail(step.target, QStringLiteral("not written, the export was stopped"));
                    break;
                case ClipOutcome::Kind::failed:
                    fail(step.target, out.reason);
                    break;
            }
            continue;
        }
        PlaceError error;
        const bool ok = step.kind == ExportStep::Kind::copy
                            ? placeCopy(step.source, step.target, replace, error)
                            : placeBytes(step.bytes, step.target, replace, error);
        if (ok) {
            ++(step.kind == ExportStep::Kind::copy ? report.copied : report.written);
        } else if (error.exists) {
            report.kept.push_back(step.target);
        } else {
            fail(step.target,
                 step.kind == ExportStep::Kind::copy
                     ? QStringLiteral("not copied from %1 (%2)")
                           .arg(shown(step.source), QString::fromStdString(error.reason))
                     : QStringLiteral("not written (%1)").arg(QString::fromStdString(error.reason)));
        }
    }
    return report;
}

QString ExportReport::title() const {
    return complete() ? QStringLiteral("Export complete")
                      : QStringLiteral("Export finished with files left out");
}

QString ExportReport::text(std::size_t firstLines) const {
    QStringList lines;
    lines << QStringLiteral("Files copied: %1").arg(copied)
          << QStringLiteral("Analysis files written: %1").arg(written);
    if (clipsPlanned > 0) lines << QStringLiteral("Clips written: %1 of %2").arg(clips).arg(clipsPlanned);
    if (!kept.empty())
        lines << QStringLiteral("Kept as they were (already in the destination): %1").arg(kept.size());
    if (!failures.empty()) lines << QStringLiteral("Failed: %1").arg(failures.size());
    if (!problems.empty()) lines << QStringLiteral("Left out: %1").arg(problems.size());
    std::vector<QString> details;
    for (const QString& f : failures) details.push_back(f);
    for (const QString& p : problems) details.push_back(p);
    for (const fs::path& k : kept) details.push_back(QStringLiteral("Kept: ") + shown(k));
    if (!details.empty()) {
        lines << QString();
        // With 4 failures, 1 problem, 3 kept files and firstLines 6, the failures, the problem and
        // one kept file are shown, then "... and 2 more". Failures come first so that the cut
        // falls on the kept files before it reaches them.
        for (std::size_t i = 0; i < details.size() && i < firstLines; ++i) lines << details[i];
        if (details.size() > firstLines)
            lines << QStringLiteral("... and %1 more").arg(details.size() - firstLines);
    }
    return lines.join(QLatin1Char('\n'));
}

}  // namespace gt
