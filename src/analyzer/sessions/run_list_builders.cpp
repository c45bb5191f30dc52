#include "analyzer/sessions/run_list_builders.h"

#include <QString>
#include <QtConcurrent>
#include <functional>
#include <iterator>
#include <algorithm>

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
    if (!athlete.names.empty() && std::find(athletes.begin(), athletes.end(), athlete.names.front()) != athletes.end())
        return true;
    return std::find(positions.begin(), positions.end(), athlete.pos) != positions.end();
}

std::vector<analyzerdata> mixedSessionRuns(const splittakerdata031& record, const fs::path& file,
                                           const std::vector<std::string>& athletes,
                                           const std::vector<std::int64_t>& positions, double sessionDate) {
    const FolderUrls folder(file.parent_path());
    const Url fileURL = fileUrl(file);
    const bool appendsTotal = record.info.session == "Race" || record.info.session == "Mixed session";
    std::vector<analyzerdata> runs;
    runs.reserve(record.athletes.size());
    for (std::size_t i = 0; i < record.athletes.size(); ++i) {
        const auto& athlete = record.athletes[i];
        if (!takesRun(athlete, athletes, positions)) continue;
        RunSources sources;
        sources.videoname.reserve(athlete.videoname.size());
        for (const auto& v : athlete.videoname) sources.videoname.push_back(folder.in(v));
        for (const auto& f : athlete.fixcameras) sources.fixcameras.push_back(folder.in(f));
        sources.fileURL = fileURL;
        sources.athleteInt = static_cast<std::int64_t>(i);
        sources.sbm = emptySession(sessionDate);
        analyzerdata run = makeAnalyzerdata(athlete, record.info, std::move(sources), true);
        if (appendsTotal) {
            run.sectioninfo.times.push_back(run.sectioninfo.totaltime);
            run.sectioninfo.pens.push_back(run.sectioninfo.totalpen);
        }
        runs.push_back(std::move(run));
    }
    return runs;
}

MixedBuild readMixedSession(const std::vector<fs::path>& files, const std::vector<std::string>& athletes,
                            const std::vector<std::int64_t>& positions, double sessionDate, bool sideBySide) {
    // Each file is read and its runs built on the pool's warm threads (the calling thread
    // takes part, so a load already on the pool never waits on it); the runs come back in the
    // order of the files. Mixed sessions hold no sensor samples: the files are small.
    struct FileRuns {
        std::vector<analyzerdata> runs;
        bool read = false;
        bool mixedSession = false;
        UpgradeNote note;
        QString error;
    };
    const std::function<FileRuns(const fs::path&)> readOne = [&](const fs::path& file) {
        FileRuns out;
        auto record = readAnalysisFile(file, &out.note);
        if (!record) {
            out.error = QString::fromStdString(record.error().message);
            return out;
        }
        out.read = true;
        out.runs = mixedSessionRuns(*record, file, athletes, positions, sessionDate);
        out.mixedSession = !out.runs.empty() && record->info.session == "Mixed session";
        return out;
    };
    std::vector<FileRuns> perFile;
    if (sideBySide && files.size() >= minFilesSideBySide)
        perFile = QtConcurrent::blockingMapped<std::vector<FileRuns>>(files, readOne);
    else
        for (const auto& f : files) perFile.push_back(readOne(f));

    MixedBuild build;
    std::size_t total = 0;
    for (const auto& f : perFile) total += f.runs.size();
    build.runs.reserve(total);
    for (std::size_t i = 0; i < perFile.size(); ++i) {
        auto& f = perFile[i];
        if (!f.read) {
            log(QStringLiteral("Import error %1").arg(f.error));
            continue;
        }
        build.lastFolder = files[i].parent_path();
        if (f.note.upgraded) build.upgraded.emplace_back(files[i], f.note);
        if (f.mixedSession) build.mixedSession = true;
        std::move(f.runs.begin(), f.runs.end(), std::back_inserter(build.runs));
    }
    return build;
}

Maxima largestPercentages(const std::vector<analyzerdata>& runs, bool mixedSession) {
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
                                     const std::vector<std::string>& athletes, const std::vector<tagStruct>& tags,
                                     double sessionDate, std::vector<QString>& lines) {
    const fs::path folder = file.parent_path();
    const bool race = record.info.session == "Race";
    std::vector<analyzerdata> rows;
    for (std::size_t i = 0; i < record.athletes.size(); ++i) {
        const athletedata031& run = record.athletes[i];
        const std::string name = run.names.empty() ? "??" : run.names.front();
        if (!athletes.empty() && std::find(athletes.begin(), athletes.end(), name) == athletes.end()) continue;
        for (const customData020& part : run.customData) {
            if (!tagsSelected(part.tags, tags)) continue;
            const bool onFixCamera = part.videoInt == -1;
            const auto& list = onFixCamera ? run.fixcameras : run.videoname;
            const std::int64_t at = onFixCamera ? part.fixInt : part.videoInt;
            if (at < 0 || static_cast<std::size_t>(at) >= list.size()) {
                lines.push_back(QStringLiteral("%1: a tagged moment names video %2, which the run does not have")
                                    .arg(QString::fromStdString(name))
                                    .arg(at));
                continue;
            }
            RunSources sources;
            sources.videoname = {fileUrlIn(folder, list[static_cast<std::size_t>(at)])};
            const bool namesCamera = part.fixInt >= 0 && static_cast<std::size_t>(part.fixInt) < run.fixcameras.size();
            if (athletes.empty()) {
                if (!onFixCamera && namesCamera)
                    for (const auto& f : run.fixcameras) sources.fixcameras.push_back(fileUrlIn(folder, f));
            } else if (namesCamera) {
                sources.fixcameras = {fileUrlIn(folder, run.fixcameras[static_cast<std::size_t>(part.fixInt)])};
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
            if (race) {
                s.times.push_back(s.totaltime);
                s.pens.push_back(s.totalpen);
            }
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
        if (std::find(extensions.begin(), extensions.end(), ext) != extensions.end()) out.push_back(it->path());
    }
    std::sort(out.begin(), out.end(), [](const fs::path& a, const fs::path& b) { return a.filename() < b.filename(); });
    return out;
}

std::vector<analyzerdata> videoRowsOfRuns(const std::vector<analyzerdata>& runs, double sessionDate,
                                          std::vector<QString>& lines) {
    std::vector<analyzerdata> rows;
    for (const auto& run : runs) {
        if (run.videoname.empty()) {
            lines.push_back(QStringLiteral("%1 has no video and is left out").arg(QString::fromStdString(run.name)));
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
