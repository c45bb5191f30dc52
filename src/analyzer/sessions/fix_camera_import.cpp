/*
 * Brings the videos of fixed-camera files into an opened analysis, tied to its runs or added as
 * runs of their own. readFixCameraFiles decodes first and keeps each result with its path;
 * importFixCameraFiles then lets the session kind and the file's mode decide what happens to the
 * videos. Runs and record change together: a run's athleteInt is its place in record.athletes, and
 * the closing loop uses it to carry attached videos over to the stored names.
 */
#include "analyzer/sessions/fix_camera_import.h"

#include <QString>
#include <algorithm>
#include <cmath>

#include "analyzer/sessions/session_open.h"
#include "core/atomic_file.h"
#include "core/file_names.h"
#include "core/log.h"
#include "formats/sensors/sensors.h"
#include "records/analysis/run_analysis.h"
#include "records/sensors/boat_motion_defaults.h"
#include "records/sensors/fixed_camera_defaults.h"
#include "records/sensors/sensor_file_names.h"

namespace gt::analyzer {

namespace fs = std::filesystem;

namespace {

// The per-section lists of a new athlete all get this length, so one section index fits each of
// them.
constexpr std::size_t fixRunSections = 11;

fs::path fixVideoPath(const fs::path& folder, const std::string& filename) {
    return folder / sanitizeFileName(filename);
}

// The index must be the athlete's place in the record, because the import later finds the athlete
// through athleteInt. Event and location are emptied after the run is built, so nothing set there
// while building remains.
analyzerdata runOfFixVideo(const athletedata031& athlete, const infodata031& info, const fs::path& file,
                           std::size_t index) {
    RunSources sources;
    for (const auto& v : athlete.videoname) sources.videoname.push_back(fileUrlIn(file.parent_path(), v));
    sources.fileURL = fileUrl(file);
    sources.athleteInt = static_cast<std::int64_t>(index);
    sources.sbm = emptySession(info.date);
    analyzerdata run = makeAnalyzerdata(athlete, info, std::move(sources));
    run.event.clear();
    run.location.clear();
    return run;
}

// The sign is tested before the cast, since -1 would turn into a huge index; the last test then
// keeps the index inside the record.
bool sameAthlete(const analyzerdata& run, const fs::path& file, std::size_t athletes) {
    return run.fileURL.text == fileUrl(file).text && run.athleteInt >= 0 &&
           static_cast<std::size_t>(run.athleteInt) < athletes;
}

}  // namespace

sectiondata030 elevenEmptySections(std::int64_t splitnum, bool isfullrun) {
    sectiondata030 s{};
    s.times.assign(fixRunSections, 0.0);
    s.pens.assign(fixRunSections, 0);
    s.pendetails.assign(fixRunSections, pendata030{});
    s.cmtimes.assign(fixRunSections, std::vector<CMTime>{CMTime::zero(), CMTime::zero()});
    s.comments.assign(fixRunSections, "");
    s.teamradio.assign(fixRunSections, Bytes{});
    s.splitnum = splitnum;
    s.isfullrun = isfullrun;
    return s;
}

// Used both for a new analysis file and for videos that no run claimed. The athlete starts with
// one name, one video, scores of -1 and empty sections; the caller chooses the phase and whether
// it is a full run.
athletedata031 athleteOfFixVideo(const std::string& athleteName, const std::string& filename,
                                 std::string phase, std::int64_t splitnum, bool isfullrun) {
    athletedata031 a{};
    a.names = {athleteName};
    a.hand = "ND";
    a.phase = std::move(phase);
    a.pos = 0;
    a.sectioninfo = elevenEmptySections(splitnum, isfullrun);
    a.athletesscore = -1.0;
    a.coachsscore = -1.0;
    a.giveups = 0;
    a.videoname = {filename};
    return a;
}

std::vector<FixCameraFileRead> readFixCameraFiles(const std::vector<fs::path>& files) {
    std::vector<FixCameraFileRead> out;
    out.reserve(files.size());
    for (const auto& gkf : files) out.push_back({gkf, readFixCameraFile(gkf)});
    return out;
}

FixCameraImport importFixCameraFiles(std::vector<FixCameraFileRead> files, bool race,
                                     std::vector<analyzerdata>& runs, splittakerdata031& record,
                                     const fs::path& file, std::int64_t totalsplits,
                                     VideoFactsCache& videos) {
    FixCameraImport out;
    const fs::path folder = file.parent_path();
    const std::size_t sections = static_cast<std::size_t>(std::max<std::int64_t>(totalsplits, 0));
    const std::string kind = race ? std::string(raceSessionKind) : record.info.session;
    // The elements are bound without const because a file meant for cutting is moved out whole.
    for (auto& [gkf, decoded] : files) {
        if (!decoded) {
            // Left where it is: a later version of the program may read it.
            log(QStringLiteral("%1 %2").arg(QString::fromStdString(decoded.error().message),
                                            QString::fromStdString(gkf.string())));
            continue;
        }
        // Noted for each file that could be read, even one that then has no use in this session.
        out.readFiles.push_back(gkf);
        const fs::path camFolder = gkf.parent_path();
        const auto use = fixCameraUse(kind, decoded->mode);
        // Names alone decide here, with no look at times: two runs under the same name both get
        // the video.
        if (use == FixCameraUse::AttachByName) {
            for (auto& run : runs)
                for (const auto& v : decoded->videos)
                    if (v.athleteName == run.name)
                        run.fixcameras.push_back(fileUrl(fixVideoPath(camFolder, v.filename)));
            continue;
        }
        if (use == FixCameraUse::Cut) {
            out.clipFiles.push_back(std::move(*decoded));
            continue;
        }
        if (use != FixCameraUse::AttachByStart) continue;

        // Matched videos are struck from this copy while the loops go on over the untouched list.
        std::vector<fixcaminfo_v1> unmatched = decoded->videos;
        for (auto& run : runs) {
            for (const auto& v : decoded->videos) {
                if (v.athleteName != run.name) continue;
                const fs::path camVideo = fixVideoPath(camFolder, v.filename);
                for (std::size_t j = 0; j < sections && j < run.videoname.size(); ++j) {
                    const VideoFacts& section = videos.facts(pathOf(run.videoname[j]));
                    const VideoFacts& cam = videos.facts(camVideo);
                    if (!section.start1970 || !cam.start1970) continue;  // no start: no match
                    const double from = *section.start1970;
                    // The length is cut to whole seconds: a section starting at 1000 and lasting
                    // 12.7 ends at 1012, so a camera started at 1012 belongs to it and one started
                    // at 1012.5 does not.
                    const double to = from + std::trunc(section.durationSeconds);
                    if (*cam.start1970 < from || *cam.start1970 > to) continue;
                    run.fixcameras.push_back(fileUrl(camVideo));
                    // Videos are told apart by their date here, so each entry with this date is
                    // struck.
                    std::erase_if(unmatched, [&](const fixcaminfo_v1& u) { return u.date == v.date; });
                }
            }
        }
        // What is left becomes an athlete and a run of its own. The index is read before the
        // athlete is appended, when the size equals the place it will get.
        for (const auto& v : unmatched) {
            athletedata031 added = athleteOfFixVideo(v.athleteName, v.filename, "F", totalsplits, false);
            // The single video is named once for each of the 11 sections, so each section index
            // finds it.
            added.videoname.assign(fixRunSections, v.filename);
            added.sectioninfo.splitnum = totalsplits;
            const std::size_t index = record.athletes.size();
            record.athletes.push_back(added);
            runs.push_back(runOfFixVideo(added, record.info, file, index));
            ++out.addedAthletes;
        }
    }

    // The stored names follow the runs (by each run's own place in the file).
    const std::size_t firstAdded = record.athletes.size() - out.addedAthletes;
    for (const auto& run : runs) {
        if (!sameAthlete(run, file, record.athletes.size())) continue;
        const auto k = static_cast<std::size_t>(run.athleteInt);
        auto& athlete = record.athletes[k];
        // Stored names are rewritten only when the run holds more videos than the entry, so a run
        // that gained nothing is not reported as changed.
        if (athlete.fixcameras.size() >= run.fixcameras.size()) continue;
        athlete.fixcameras.clear();
        for (const auto& u : run.fixcameras) athlete.fixcameras.push_back(pathOf(u).filename().string());
        // Added athletes are left out, as addedAthletes already counts them.
        if (k < firstAdded) out.changedAthletes.push_back(k);
    }
    return out;
}

// Each file is tried by itself: a rename that fails is logged and the next one still goes ahead.
void setFixCameraFilesAside(const std::vector<fs::path>& files) {
    for (const auto& f : files) {
        if (auto moved = renameNoReplace(f, oldFixCameraPath(f)); !moved)
            log(QStringLiteral("%1 %2").arg(QString::fromStdString(moved.error().path),
                                            QString::fromStdString(moved.error().reason)));
    }
}

}  // namespace gt::analyzer
