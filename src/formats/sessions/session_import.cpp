/*
 * Lists the analysis files below a folder, has them read through readAnalysisFiles and turns each
 * readable one into a row of the session index. The paths are sorted before reading, so the row
 * order depends neither on the disk nor on which worker finishes first. A reader builds the row
 * and its key and drops the decoded record. A callback then takes the rows in file order, gathers
 * athlete and tag names and marks rows whose folder holds a boat-motion recording. A file that
 * cannot be read is logged and counted, and the import goes on.
 */
#include <QSet>
#include <QUrl>
#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <system_error>

#include "core/file_names.h"
#include "core/file_urls.h"
#include "core/log.h"
#include "formats/rewrite_in_place.h"
#include "formats/sessions/session_row_keys.h"
#include "formats/sessions/sessions.h"

namespace gt {
namespace {

namespace fs = std::filesystem;

QString qs(const std::string& s) {
    return QString::fromStdString(s);
}
QByteArray bytesOf(const Bytes& b) {
    // QByteArray copies the bytes here, so the row stays valid after the record it was made from
    // is let go.
    return QByteArray(reinterpret_cast<const char*>(b.data()), static_cast<qsizetype>(b.size()));
}

// Depth-first over the tree, hidden entries included, links to folders not followed; entries
// that cannot be read are passed over. Stops when `visit` returns false.
template <class Visit>
void walk(const fs::path& folder, Visit visit) {
    std::error_code ec;
    fs::recursive_directory_iterator it(folder, fs::directory_options::skip_permission_denied, ec);
    // A failed increment sets ec and ends the walk, and a folder that cannot be opened yields no
    // entries; neither throws.
    for (const fs::recursive_directory_iterator end; !ec && it != end; it.increment(ec))
        if (!visit(*it)) return;
}

// Follows links, so a link to a regular file counts as one. An error gives false.
bool isRegularFile(const fs::directory_entry& e) {
    std::error_code ec;
    return e.is_regular_file(ec);
}

void logSkip(const fs::path& entry, const std::string& reason) {
    log("Skipping " + fileUrlText(entry) + ": " + reason);
}

// Why an analysis file's name that is not a regular file is passed over; empty for a folder
// (walked as one) or a link to one (not followed).
std::string notAFile(const fs::directory_entry& e) {
    std::error_code ec;
    const fs::file_status own = e.symlink_status(ec);
    const bool link = !ec && fs::is_symlink(own);
    // fs::status follows the link while symlink_status above looks at the entry itself. Both are
    // needed to tell a dangling link from a missing file, and a FIFO from a link to one.
    const fs::file_status target = fs::status(e.path(), ec);
    if (ec) {
        if (ec == std::errc::too_many_symbolic_link_levels) return "a link loop";
        if (link && ec == std::errc::no_such_file_or_directory) return "a dangling link";
        return ec.message();
    }
    const std::string via = link ? "a link to " : "";
    switch (target.type()) {
        case fs::file_type::directory:
            return {};
        case fs::file_type::fifo:
            return via + "a FIFO";
        case fs::file_type::block:
        case fs::file_type::character:
            return via + "a device";
        case fs::file_type::socket:
            return via + "a socket";
        default:
            return via + "not a regular file";
    }
}

// The analysis files below `folder`, depth first, hidden entries included and links to
// folders not followed; every entry passed over gets its console line.
void collectAnalysisFiles(const fs::path& mainFolder, const fs::path& folder, bool anyCase,
                          std::vector<std::pair<std::string, fs::path>>& found) {
    std::error_code ec;
    // Opened without skip_permission_denied, unlike walk, so that a folder without read permission
    // comes back as an error and gets its console line.
    fs::directory_iterator it(folder, ec);
    if (ec) {
        // A main folder that does not exist is passed over in silence. Other errors, and a
        // subfolder that vanished during the walk, are logged.
        if (folder != mainFolder || ec != std::errc::no_such_file_or_directory) logSkip(folder, ec.message());
        return;
    }
    for (const fs::directory_iterator end; it != end; it.increment(ec)) {
        const fs::directory_entry& e = *it;
        std::error_code kindError;
        // is_directory follows links, so the symlink test is what keeps the recursion out of
        // linked folders and out of link cycles.
        if (e.is_directory(kindError) && !e.is_symlink(kindError)) {
            collectAnalysisFiles(mainFolder, e.path(), anyCase, found);
            continue;
        }
        if (anyCase ? !hasExtension(e.path(), "gkx") : e.path().extension() != ".gkx") continue;
        if (isRegularFile(e)) {
            // The path relative to the main folder, with forward slashes, is kept beside the real
            // one as the sort key.
            found.emplace_back(e.path().lexically_relative(mainFolder).generic_string(), e.path());
        } else if (const std::string why = notAFile(e); !why.empty()) {
            logSkip(e.path(), why);
        }
    }
    // A failed increment turns the iterator into the end, so a listing that broke off midway is
    // noticed here. The files found before it are kept.
    if (ec) logSkip(folder, ec.message());
}

}  // namespace

std::vector<fs::path> listAnalysisFiles(const fs::path& mainFolder, bool anyCase) {
    std::vector<std::pair<std::string, fs::path>> found;
    if (!mainFolder.empty()) collectAnalysisFiles(mainFolder, mainFolder, anyCase, found);
    // std::string compares as unsigned bytes.
    std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<fs::path> out;
    out.reserve(found.size());
    for (auto& f : found) out.push_back(std::move(f.second));
    return out;
}

bool holdsBoatMotionRecording(const fs::path& folder) {
    bool found = false;
    walk(folder, [&](const fs::directory_entry& e) {
        found = e.path().extension() == ".gkb";
        return !found;
    });
    return found;
}

eventdata sessionRowOf(const fs::path& file, const splittakerdata031& record, bool hasBoatMotion) {
    const infodata031& info = record.info;
    QStringList sessiontags;
    for (const auto& t : info.tags) sessiontags << qs(t);
    QString phase;
    // A training session shows its number of splits as its phase, so totalsplits 6 gives "6".
    // Other sessions take the phase of the first run, and a session without runs has an empty
    // phase.
    if (!record.athletes.empty())
        phase = info.session == "Training" ? QString::number(info.totalsplits)
                                           : qs(record.athletes.front().phase);

    QStringList athletes;
    std::vector<QStringList> tags;
    std::vector<double> realtimes;
    std::vector<std::int64_t> realpen, realpos;
    bool hasfixcams = false;
    for (const athletedata031& run : record.athletes) {
        if (!run.names.empty()) {
            const QString name = qs(run.names.front());
            // Names are listed once but the per-run lists below are not reduced. Runs by A, A and
            // B give two athletes and three entries each in tags, realtimes, realpen and realpos,
            // so an index into those lists is a run and not an athlete.
            if (!athletes.contains(name)) athletes << name;
        }
        realtimes.push_back(run.sectioninfo.realtime);
        realpen.push_back(run.sectioninfo.realpen);
        realpos.push_back(run.pos);
        QStringList runTags;
        for (const customData020& mark : run.customData)
            for (const auto& tag : mark.tags) {
                const QString t = qs(tag);
                if (!runTags.contains(t)) runTags << t;
            }
        // Pushed even when the run has no tags, which keeps this list in step with the other
        // per-run lists.
        tags.push_back(std::move(runTags));
        if (!run.fixcameras.empty()) hasfixcams = true;
    }
    // The path is made absolute, so the row's URL does not depend on the working directory.
    return eventdata(fileUrlOf(fs::absolute(file)), info.date, qs(info.watertype), qs(info.place),
                     qs(info.comments), std::move(sessiontags), hasBoatMotion, hasfixcams, qs(info.session),
                     qs(info.event), qs(info.techniquetype), std::move(phase), std::move(athletes),
                     std::move(tags), std::move(realtimes), std::move(realpen), std::move(realpos),
                     info.gates, qs(info.category), bytesOf(info.coursedesign), bytesOf(info.officialresults),
                     QStringLiteral("No"));
}

SessionImport indexAnalysisFiles(const std::vector<fs::path>& files,
                                 const std::vector<fs::path>& existingRowFiles,
                                 const SessionImportOptions& options) {
    const std::size_t total = files.size();
    // Both lists get their full size before reading starts. Each reader then writes just the slot
    // of its own file, and no slot moves while another thread works.
    std::vector<eventdataRef> rows(total);
    std::vector<std::string> keys(total);
    ReadAnalysisFilesOptions reading;
    reading.workers = options.workers;
    reading.bytesInFlight = options.bytesInFlight;
    // Each row is made on the thread that read its file, and the record let go there: the thread
    // that gathers the rows only takes them.
    reading.read = [&](const fs::path& file, UpgradeNote& note) {
        auto record = options.read ? options.read(file) : readAnalysisFile(file, &note);
        // The file's position comes from its address within `files`, which works when the reader
        // is given a reference to an element of that list. For a reference to something else the
        // test below leaves the record whole, and the gathering callback builds the row from it.
        const auto index = static_cast<std::size_t>(&file - files.data());
        if (record && &file >= files.data() && index < total) {
            // Boat motion starts as false and is settled in the callback, where the folder results
            // are kept without a lock.
            rows[index] = std::make_shared<eventdata>(sessionRowOf(file, *record, false));
            keys[index] = SessionRowKeys::keyOf(file);
            *record = {};
        }
        return record;
    };
    // The names and the boat-motion folders are gathered as each row is handed over, in the
    // order of the files, while the workers read the files after it: nothing is left to do once
    // the last file is read.
    SessionImport out;
    QSet<QString> athleteSeen, tagSeen;
    auto gatherNames = [&](const eventdata& row) {
        for (const QString& name : row.athletes)
            if (!athleteSeen.contains(name)) {
                athleteSeen.insert(name);
                out.athleteNames << name;
            }
        for (const QStringList& runTags : row.tags)
            for (const QString& tag : runTags)
                if (!tagSeen.contains(tag)) {
                    tagSeen.insert(tag);
                    out.tagNames << tag;
                }
    };
    // A recording anywhere below a session's folder marks every session of it.
    std::map<fs::path, bool> walked;
    // Remembers the answer per folder, so a folder with fifty sessions has its tree walked once.
    // The folder is made absolute first, in the form markBoatMotion compares with.
    auto holds = [&](const fs::path& file) {
        const fs::path folder = fs::absolute(file).parent_path();
        auto [it, fresh] = walked.try_emplace(folder, false);
        if (fresh) {
            it->second = holdsBoatMotionRecording(folder);
            if (it->second) out.boatMotionFolders.insert(folder);
        }
        return it->second;
    };
    readAnalysisFiles(files, reading, [&](AnalysisFileResult& r) {
        if (r.record) {
            eventdataRef& row = rows[r.index];
            // The slot is empty when the reader could not place the file in the list; the record
            // still has its contents then.
            if (!row) {
                row = std::make_shared<eventdata>(sessionRowOf(*r.file, *r.record, false));
                keys[r.index] = SessionRowKeys::keyOf(*r.file);
            }
            out.rows.push_back(std::move(row));
            out.rowKeys.push_back(std::move(keys[r.index]));
            gatherNames(*out.rows.back());
            if (holds(*r.file)) out.rows.back()->hasboatmotion = true;
        } else {
            // One bad file must not hide the sessions after it.
            log(r.record.error().message);
            log("Skipping " + fileUrlText(*r.file));
            ++out.skipped;
        }
        // Skipped files count as done too, so the progress reaches the total even when some files
        // fail.
        if (options.progress) options.progress(r.index + 1, total);
    });
    // Called for its effect on boatMotionFolders; the answers are not needed here. Folders already
    // walked for new rows are not walked again.
    for (const fs::path& file : existingRowFiles) holds(file);
    return out;
}

SessionImport importSessions(const fs::path& mainFolder, const std::vector<fs::path>& existingRowFiles,
                             const SessionImportOptions& options) {
    // Returns before the existing rows' folders are looked at, so boatMotionFolders is empty as
    // well.
    if (mainFolder.empty()) return {};
    return indexAnalysisFiles(listAnalysisFiles(mainFolder), existingRowFiles, options);
}

// Compares the absolute parent folder, built as in indexAnalysisFiles, since the set finds a
// folder by its path and not by what it refers to on disk. Null rows are passed over.
void markBoatMotion(const std::vector<eventdataRef>& rows, const std::set<fs::path>& boatMotionFolders) {
    for (const eventdataRef& row : rows)
        if (row && boatMotionFolders.count(fs::absolute(localPathOf(row->fileurl)).parent_path()))
            row->hasboatmotion = true;
}

void appendNewNames(QStringList& list, const QStringList& names) {
    // Starts with the names already in the list and grows with each one added, so repeats within
    // `names` are dropped too: A plus B, A, B gives A, B.
    QSet<QString> seen(list.begin(), list.end());
    for (const QString& name : names)
        if (!seen.contains(name)) {
            seen.insert(name);
            list << name;
        }
}

}  // namespace gt
