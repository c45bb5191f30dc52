#include "analyzer/sessions/run_list_builders.h"

#include <QString>
#include <algorithm>
#include <atomic>
#include <functional>
#include <iterator>
#include <mutex>
#include <optional>
#include <type_traits>

#include "analyzer/sessions/pool_share.h"
#include "analyzer/sessions/session_open.h"
#include "core/log.h"
#include "formats/analysis/analysis.h"
#include "formats/analysis/analysis_files.h"
#include "records/analysis/run_analysis.h"
#include "records/sensors/boat_motion_defaults.h"

namespace gt::analyzer {

namespace fs = std::filesystem;

bool takesRun(const athletedata031& athlete, const std::vector<std::string>& athletes,
              const std::vector<std::int64_t>& positions) {
    if (athletes.empty() && positions.empty()) return true;
    if (!athlete.names.empty() &&
        std::find(athletes.begin(), athletes.end(), athlete.names.front()) != athletes.end())
        return true;
    return std::find(positions.begin(), positions.end(), athlete.pos) != positions.end();
}

namespace {

// The taken runs of one file, in order, appended to `runs`. A record given as an rvalue is no
// longer needed: its runs' texts and lists are taken over, not copied, and each run is made in
// its place in the list.
template <class Record>
void makeMixedSessionRuns(Record&& record, const fs::path& file, const std::vector<std::string>& athletes,
                          const std::vector<std::int64_t>& positions, double sessionDate,
                          std::vector<analyzerdata>& runs) {
    constexpr bool takesOver = !std::is_lvalue_reference_v<Record>;
    const FolderUrls folder(file.parent_path());
    const Url fileURL = folder.ofFile(file);
    const bool appendsTotal = record.info.session == "Race" || record.info.session == "Mixed session";
    for (std::size_t i = 0; i < record.athletes.size(); ++i) {
        auto& athlete = record.athletes[i];
        if (!takesRun(athlete, athletes, positions)) continue;
        RunSources sources;
        sources.videoname.reserve(athlete.videoname.size());
        for (const auto& v : athlete.videoname) sources.videoname.push_back(folder.in(v));
        for (const auto& f : athlete.fixcameras) sources.fixcameras.push_back(folder.in(f));
        sources.fileURL = fileURL;
        sources.athleteInt = static_cast<std::int64_t>(i);
        sources.sbm = emptySession(sessionDate);
        analyzerdata* made = nullptr;
        if constexpr (takesOver)
            made = &appendAnalyzerdata(runs, std::move(athlete), record.info, std::move(sources), true);
        else
            made = &runs.emplace_back(makeAnalyzerdata(athlete, record.info, std::move(sources), true));
        analyzerdata& run = *made;
        if (appendsTotal) appendTotalSlot(run.sectioninfo);
    }
}

std::size_t takenRuns(const splittakerdata031& record, const std::vector<std::string>& athletes,
                      const std::vector<std::int64_t>& positions) {
    return static_cast<std::size_t>(
        std::count_if(record.athletes.begin(), record.athletes.end(),
                      [&](const auto& a) { return takesRun(a, athletes, positions); }));
}

}  // namespace

std::vector<analyzerdata> mixedSessionRuns(const splittakerdata031& record, const fs::path& file,
                                           const std::vector<std::string>& athletes,
                                           const std::vector<std::int64_t>& positions, double sessionDate) {
    std::vector<analyzerdata> runs;
    runs.reserve(takenRuns(record, athletes, positions));
    makeMixedSessionRuns(record, file, athletes, positions, sessionDate, runs);
    return runs;
}

namespace {

// The files' runs joined into one list in file order while the files are still being read: the
// thread that finishes a file appends every finished file next in order, so little is left to
// join once the last file is done. One thread appends at a time; a thread that finds another
// appending leaves its file to it.
class InOrder {
public:
    InOrder(std::vector<std::vector<analyzerdata>>& parts, std::vector<analyzerdata>& list)
        : parts_(parts), list_(list), ready_(parts.size()) {}

    void finished(std::size_t i) {
        ready_[i].store(true);
        for (;;) {
            if (!appending_.try_lock()) return;  // the thread appending looks again once done
            std::size_t at = next_;
            for (; at < parts_.size() && ready_[at].load(); ++at) {
                auto& part = parts_[at];
                if (list_.empty() && list_.capacity() < part.size())
                    list_.reserve(part.size() * parts_.size());
                std::move(part.begin(), part.end(), std::back_inserter(list_));
                part = {};
            }
            next_ = at;
            appending_.unlock();
            if (at >= parts_.size() || !ready_[at].load()) return;
        }
    }

private:
    std::vector<std::vector<analyzerdata>>& parts_;
    std::vector<analyzerdata>& list_;
    std::vector<std::atomic<bool>> ready_;
    std::mutex appending_;
    std::size_t next_ = 0;  // the first file not yet in the list; under appending_
};

}  // namespace

MixedBuild readMixedSession(const std::vector<fs::path>& files, const std::vector<std::string>& athletes,
                            const std::vector<std::int64_t>& positions, double sessionDate, bool sideBySide,
                            std::optional<std::size_t> wholeListSections) {
    // Side by side, shared with the pool's idle threads (the calling thread takes part and never
    // waits for a thread that has not started): each file is read, decoded and its runs made
    // from the record, which then goes, on the thread that made it. So only the records in
    // work are held at once (a session of many recorded files never holds all their samples),
    // and a file's runs take over its texts and lists instead of copying them. For a whole list
    // the file's runs are accumulated there too, while they are in that thread's cache; once
    // every file is in, a second round sets each file's percentages against the list's
    // references, mostly on the thread that made the file's runs.
    struct FileRead {
        std::optional<AnalysisReadError> error;
        UpgradeNote note;
        bool mixedSession = false;
        std::size_t runs = 0;
        RunReferences references;
    };
    // Without helpers the calling thread does every item in order.
    const std::size_t helpers = sideBySide && files.size() >= minFilesSideBySide ? defaultHelpers : 0;
    std::vector<FileRead> perFile(files.size());
    std::vector<std::vector<analyzerdata>> runsOf(files.size());
    MixedBuild build;
    InOrder join(runsOf, build.runs);
    const std::function<void(std::size_t)> readOne = [&](std::size_t i) {
        auto& f = perFile[i];
        if (auto record = readAnalysisFile(files[i], &f.note)) {
            const std::size_t taken = takenRuns(*record, athletes, positions);
            f.mixedSession = taken > 0 && record->info.session == "Mixed session";
            // Read in order on this thread alone, the runs are made in their place in the list,
            // not moved there afterwards (a run is a large record); side by side, into the
            // file's own part.
            auto& runs = helpers == 0 ? build.runs : runsOf[i];
            const std::size_t first = runs.size();
            if (helpers > 0)
                runs.reserve(taken);
            else if (runs.capacity() < first + taken)  // the list sized by its first file, as joined
                runs.reserve(first == 0 ? taken * files.size() : 2 * (first + taken));
            makeMixedSessionRuns(std::move(*record), files[i], athletes, positions, sessionDate, runs);
            f.runs = runs.size() - first;
            if (wholeListSections) accumulateRuns(std::span(runs).subspan(first), f.references);
        } else {
            f.error = std::move(record.error());
        }
        if (helpers > 0) join.finished(i);
    };
    RunReferences references;
    std::vector<std::size_t> firstRunOf(files.size());
    const std::function<void()> mergeReferences = [&] {
        std::size_t at = 0;
        for (std::size_t i = 0; i < perFile.size(); ++i) {
            references.merge(perFile[i].references);
            firstRunOf[i] = at;
            at += perFile[i].runs;
        }
    };
    std::mutex maximaMutex;
    if (wholeListSections) build.maxima = largestPercentages({}, true);
    const std::function<void(std::size_t)> percentagesOf = [&](std::size_t i) {
        const std::span<analyzerdata> runs(build.runs.data() + firstRunOf[i], perFile[i].runs);
        applyReferences(runs, references, *wholeListSections, true);
        const Maxima part = largestPercentages(runs, true);
        perFile[i].references = {};  // let go on the thread that made it
        std::lock_guard lock(maximaMutex);
        build.maxima->raise(part);
    };
    if (wholeListSections)
        shareOutInTwoRounds(files.size(), readOne, mergeReferences, percentagesOf, helpers);
    else
        shareOut(files.size(), readOne, helpers);

    std::optional<std::size_t> lastRead;
    for (std::size_t i = 0; i < perFile.size(); ++i) {
        const auto& f = perFile[i];
        if (f.error) {
            log(QStringLiteral("Import error %1").arg(QString::fromStdString(f.error->message)));
            continue;
        }
        lastRead = i;
        if (f.note.upgraded) build.upgraded.emplace_back(files[i], f.note);
        if (f.mixedSession) build.mixedSession = true;
    }
    if (lastRead) build.lastFolder = files[*lastRead].parent_path();
    return build;
}

void Maxima::raise(const Maxima& part) {
    auto largest = [](std::vector<double>& into, const std::vector<double>& from) {
        if (from.size() > into.size()) into.resize(from.size(), 0.0);
        for (std::size_t k = 0; k < from.size(); ++k) into[k] = std::max(into[k], from[k]);
    };
    largest(maxredper, part.maxredper);
    largest(maxredmicroper, part.maxredmicroper);
}

Maxima largestPercentages(std::span<const analyzerdata> runs, bool mixedSession) {
    Maxima m;
    m.maxredper.assign(13, 0.0);
    auto raise = [](double& slot, double value) {
        if (value > slot) slot = value;
    };
    for (const auto& run : runs) {
        const auto& s = run.sectioninfo;
        for (std::size_t j = 0; j < s.pertimes.size() && j < 12; ++j) raise(m.maxredper[j], s.pertimes[j]);
        if (s.totalpertime != totalReferenceSentinel) raise(m.maxredper[10], s.totalpertime);
        if (!mixedSession) {
            raise(m.maxredper[11], s.sprintpertime);
            raise(m.maxredper[12], s.realpertime);
        }
        for (std::size_t k = 0; k < run.micropertimes.size(); ++k) {
            if (k >= m.maxredmicroper.size()) m.maxredmicroper.push_back(0.0);
            raise(m.maxredmicroper[k], run.micropertimes[k]);
        }
    }
    return m;
}

// ---- tagged moments ------------------------------------------------------------------------

std::vector<analyzerdata> taggedRows(const splittakerdata031& record, const fs::path& file,
                                     const std::vector<std::string>& athletes,
                                     const std::vector<tagStruct>& tags, double sessionDate,
                                     std::vector<QString>& lines) {
    const fs::path folder = file.parent_path();
    const bool race = record.info.session == "Race";
    std::vector<analyzerdata> rows;
    for (std::size_t i = 0; i < record.athletes.size(); ++i) {
        const athletedata031& run = record.athletes[i];
        const std::string name = run.names.empty() ? "??" : run.names.front();
        if (!athletes.empty() && std::find(athletes.begin(), athletes.end(), name) == athletes.end())
            continue;
        for (const customData020& part : run.customData) {
            if (!tagsSelected(part.tags, tags)) continue;
            const bool onFixCamera = part.videoInt == -1;
            const auto& list = onFixCamera ? run.fixcameras : run.videoname;
            const std::int64_t at = onFixCamera ? part.fixInt : part.videoInt;
            if (at < 0 || static_cast<std::size_t>(at) >= list.size()) {
                lines.push_back(
                    QStringLiteral("%1: a tagged moment names video %2, which the run does not have")
                        .arg(QString::fromStdString(name))
                        .arg(at));
                continue;
            }
            RunSources sources;
            sources.videoname = {fileUrlIn(folder, list[static_cast<std::size_t>(at)])};
            const bool namesCamera =
                part.fixInt >= 0 && static_cast<std::size_t>(part.fixInt) < run.fixcameras.size();
            if (athletes.empty()) {
                if (!onFixCamera && namesCamera)
                    for (const auto& f : run.fixcameras) sources.fixcameras.push_back(fileUrlIn(folder, f));
            } else if (namesCamera) {
                sources.fixcameras = {
                    fileUrlIn(folder, run.fixcameras[static_cast<std::size_t>(part.fixInt)])};
            }
            sources.fileURL = fileUrl(file);
            sources.athleteInt = -1;
            sources.sbm = emptySession(sessionDate);
            analyzerdata row = makeAnalyzerdata(run, record.info, std::move(sources), true);
            row.bm = run.bm;
            row.heart = run.hr;
            row.watch = run.watchmotion;
            row.gps = run.gps;
            customData020 moment = part;
            if (onFixCamera) moment.cmTimes = part.fixCMTimes;
            row.customData = {std::move(moment)};
            auto& s = row.sectioninfo;
            if (race) appendTotalSlot(s);
            rows.push_back(std::move(row));
        }
    }
    return rows;
}

TaggedBuild readTaggedSession(const std::vector<fs::path>& files, const std::vector<std::string>& athletes,
                              const std::vector<tagStruct>& tags, double sessionDate) {
    TaggedBuild build;
    readAnalysisFiles(files, {}, [&](AnalysisFileResult& r) {
        if (!r.record) {
            log(QStringLiteral("Import error %1").arg(QString::fromStdString(r.record.error().message)));
            return;
        }
        build.anyFileRead = true;
        build.lastFolder = r.file->parent_path();
        if (r.note.upgraded) build.upgraded.emplace_back(*r.file, r.note);
        std::vector<QString> lines;
        auto rows = taggedRows(*r.record, *r.file, athletes, tags, sessionDate, lines);
        for (const auto& l : lines) log(l);
        for (auto& row : rows) {
            if (!row.bm.empty() || !row.watch.empty()) build.hasSensorData = true;
            build.rows.push_back(std::move(row));
        }
    });
    return build;
}

// ---- plain videos ------------------------------------------------------------------------

analyzerdata videoRow(std::vector<Url> videos, std::string name, std::string namesEntry, Url fileURL,
                      double sessionDate) {
    analyzerdata row{};
    row.name = std::move(name);
    row.names = {std::move(namesEntry)};
    row.hand = row.phase = row.pos = row.event = row.location = "-";
    row.videoname = std::move(videos);
    auto& s = row.sectioninfo;
    s.times.assign(11, 0.0);
    s.pens.assign(11, 0);
    s.cmtimes.assign(11, std::vector<CMTime>{CMTime::zero(), CMTime::zero()});
    s.comments.assign(11, "");
    s.teamradio.assign(11, Bytes{});
    s.realpertime = s.sprintpertime = sectionReferenceSentinel;
    s.totalpertime = s.totalpertimeandpen = totalReferenceSentinel;
    row.sbm = emptySession(sessionDate);
    row.fileURL = std::move(fileURL);
    row.athleteInt = -1;
    return row;
}

std::vector<fs::path> videosInFolder(const fs::path& folder, std::string* error) {
    static const std::vector<std::string> extensions = {".MOV", ".mov", ".mp4", ".MP4", ".MTS", ".MPG"};
    std::vector<fs::path> out;
    std::error_code ec;
    fs::directory_iterator it(folder, ec);
    if (ec) {
        if (error) *error = ec.message();
        return out;
    }
    for (fs::directory_iterator end; it != end; it.increment(ec)) {
        if (ec) break;
        const std::string ext = it->path().extension().string();
        if (std::find(extensions.begin(), extensions.end(), ext) != extensions.end())
            out.push_back(it->path());
    }
    std::sort(out.begin(), out.end(),
              [](const fs::path& a, const fs::path& b) { return a.filename() < b.filename(); });
    return out;
}

std::vector<analyzerdata> videoRowsOfRuns(const std::vector<analyzerdata>& runs, double sessionDate,
                                          std::vector<QString>& lines) {
    std::vector<analyzerdata> rows;
    for (const auto& run : runs) {
        if (run.videoname.empty()) {
            lines.push_back(
                QStringLiteral("%1 has no video and is left out").arg(QString::fromStdString(run.name)));
            continue;
        }
        const std::string stem = pathOf(run.videoname.front()).stem().string();
        rows.push_back(videoRow(run.videoname, stem, stem, Url{}, sessionDate));
    }
    return rows;
}

int selectableRun(int wanted, std::size_t runCount) {
    if (runCount == 0) return -1;
    return std::clamp(wanted, 0, static_cast<int>(runCount) - 1);
}

}  // namespace gt::analyzer
