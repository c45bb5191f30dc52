#include "analyzer/sessions/session_open.h"

#include <QDateTime>
#include <QUrl>
#include <algorithm>
#include <array>
#include <string_view>
#include <system_error>
#include <thread>

#include "analyzer/analysis_file_writer.h"
#include "analyzer/sessions/boat_motion_merge.h"
#include "analyzer/sessions/fix_camera_import.h"
#include "core/atomic_file.h"
#include "core/file_names.h"
#include "core/file_urls.h"
#include "core/log.h"
#include "core/side_by_side.h"
#include "formats/analysis/analysis.h"
#include "formats/sensors/sensors.h"
#include "records/analysis/run_analysis.h"
#include "records/coding/coding.h"
#include "records/sensors/boat_motion_defaults.h"
#include "records/sensors/fixed_camera_file.h"

namespace gt::analyzer {

namespace fs = std::filesystem;

FolderWalkRule filesBelowRule(const std::string& ext) {
    return FolderWalkRule{{ext}, {}};
}

std::vector<fs::path> filesInNameOrder(FolderWalk walk) {
    if (!walk.whole()) return {};
    // A path compares name by name: a folder's files and subfolders come in one name order.
    std::sort(walk.files.begin(), walk.files.end());
    return std::move(walk.files);
}

std::vector<fs::path> filesBelow(const fs::path& folder, const std::string& ext) {
    return filesInNameOrder(walkFolder(folder, filesBelowRule(ext)));
}

std::vector<fs::path> unreadFixCameraFiles(const fs::path& folder) {
    const FolderWalkRule rule = filesBelowRule("gkf");
    FolderWalk walk = walkFolder(folder, rule);
    if (walk.stop != FolderWalkStop::none && walk.stop != FolderWalkStop::unreadable)
        log("Fixed-camera files not looked for below " + folder.string() + ": " +
            folderWalkStopReason(walk, rule.limits));
    std::vector<fs::path> out;
    for (auto& f : filesInNameOrder(std::move(walk)))
        if (f.filename().string().find("_old") == std::string::npos) out.push_back(std::move(f));
    return out;
}

Url fileUrl(const fs::path& file) {
    return Url{QUrl::fromLocalFile(QString::fromStdString(file.string()))
                   .toString(QUrl::FullyEncoded)
                   .toStdString()};
}

Url fileUrlIn(const fs::path& folder, const std::string& name) {
    return fileUrl(folder / sanitizeFileName(name));
}

namespace {

// The characters beyond the unreserved ones that a file URL's path keeps as they are, as QUrl
// writes it fully encoded.
constexpr std::string_view kKeptInUrlPath = "!$&'()*+,;=:@[]";

// Looked up for every byte of every video name of a session: a table.
constexpr std::array<bool, 256> kKeptBytes = [] {
    std::array<bool, 256> kept{};
    for (int c = 0; c < 256; ++c)
        kept[static_cast<std::size_t>(c)] =
            (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
            c == '.' || c == '_' || c == '~' ||
            kKeptInUrlPath.find(static_cast<char>(c)) != std::string_view::npos;
    return kept;
}();

bool keptInUrlPath(char c) {
    return kKeptBytes[static_cast<unsigned char>(c)];
}

// A name that sanitizeFileName leaves as it is (not empty, no leading dot, within the length
// limit, no byte it replaces) and whose every byte a URL keeps: most video names. Its URL is the
// folder's followed by the name.
bool keptAsItStands(std::string_view name) {
    return !name.empty() && name.size() <= maxFileNameBytes && name.front() != '.' &&
           std::all_of(name.begin(), name.end(), keptInUrlPath);
}

// The URL of such a name in the folder whose URL (with its closing slash) is `folder`.
Url appendedTo(const std::string& folder, std::string_view name) {
    std::string text;
    text.reserve(folder.size() + name.size());
    text.append(folder).append(name);
    return Url{std::move(text)};
}

bool plainAscii(std::string_view text) {
    return std::none_of(text.begin(), text.end(),
                        [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
}

// Plain ASCII text percent-encoded byte by byte as QUrl encodes it, '/' kept when asked.
void appendEncoded(std::string& to, std::string_view text, bool keepSlash) {
    static constexpr char hex[] = "0123456789ABCDEF";
    for (const char c : text) {
        if (keptInUrlPath(c) || (keepSlash && c == '/')) {
            to.push_back(c);
        } else {
            const auto u = static_cast<unsigned char>(c);
            to.push_back('%');
            to.push_back(hex[u >> 4]);
            to.push_back(hex[u & 0xF]);
        }
    }
}

// An absolute folder in plain ASCII whose every part is a name: its URL is the path encoded as
// it stands. Anything else ("//host", "." or "..", bytes that are not ASCII) goes through QUrl.
bool encodesAsItStands(const std::string& folder) {
    if (folder.size() < 2 || folder.front() != '/' || !plainAscii(folder)) return false;
    std::size_t start = 1;
    while (start <= folder.size()) {
        const std::size_t end = std::min(folder.find('/', start), folder.size());
        const std::string_view part(folder.data() + start, end - start);
        if (part.empty() ? end != folder.size() : part == "." || part == "..") return false;
        start = end + 1;
    }
    return true;
}

}  // namespace

FolderUrls::FolderUrls(const fs::path& folder) {
    const std::string text = folder.string();
    if (encodesAsItStands(text)) {
        prefix_.reserve(7 + text.size() * 3 + 1);
        prefix_ = "file://";
        appendEncoded(prefix_, text, true);
        if (prefix_.back() != '/') prefix_.push_back('/');
        return;
    }
    prefix_ = fileUrl(folder / "x").text;
    prefix_.pop_back();
}

Url FolderUrls::in(const std::string& name) const {
    if (keptAsItStands(name)) return appendedTo(prefix_, name);
    const std::string safe = sanitizeFileName(name);
    if (!plainAscii(safe)) {
        // Through QString, as fileUrlIn: text that is not UTF-8 is written as its replacements.
        static const QByteArray kept(kKeptInUrlPath.data(), static_cast<qsizetype>(kKeptInUrlPath.size()));
        const QByteArray encoded = QUrl::toPercentEncoding(QString::fromStdString(safe), kept);
        return Url{prefix_ + encoded.toStdString()};
    }
    // Plain ASCII (most names) is encoded byte by byte, the same way, without the round trip.
    std::string text;
    text.reserve(prefix_.size() + safe.size() * 3);
    text = prefix_;
    appendEncoded(text, safe, false);
    return Url{std::move(text)};
}

Url FolderUrls::ofFile(const fs::path& file) const {
    const std::string name = file.filename().string();
    if (keptAsItStands(name)) return appendedTo(prefix_, name);
    if (name.empty() || sanitizeFileName(name) != name) return fileUrl(file);
    return in(name);
}

fs::path pathOf(const Url& url) {
    if (url.text.empty()) return {};
    const QUrl u(QString::fromStdString(url.text));
    if (!u.isLocalFile()) return {};
    return fs::path(u.toLocalFile().toStdString());
}

std::size_t removeRunsOfFile(std::vector<analyzerdata>& runs, const fs::path& file) {
    const fs::path key = samePathKey(file);
    // Runs of one file follow each other: their URL is resolved once per change of URL.
    std::optional<std::string> lastUrl;
    bool lastMatches = false;
    const auto before = runs.size();
    std::erase_if(runs, [&](const analyzerdata& run) {
        if (!lastUrl || *lastUrl != run.fileURL.text) {
            lastUrl = run.fileURL.text;
            const fs::path own = pathOf(run.fileURL);
            lastMatches = !own.empty() && samePathKey(own) == key;
        }
        return lastMatches;
    });
    return before - runs.size();
}

std::vector<QString> sectionTitlesFor(const infodata031& info) {
    std::vector<QString> titles;
    for (const auto& t : info.splitTitles) titles.push_back(QString::fromStdString(t));
    if (titles.empty())
        for (int i = 1; i <= 10; ++i) titles.push_back(QStringLiteral("Split %1").arg(i));
    return titles;
}

QString dateInfoText(double seconds2001, const QLocale& locale) {
    const auto when =
        QDateTime::fromMSecsSinceEpoch(static_cast<qint64>((seconds2001 + secondsFrom1970To2001) * 1000.0));
    // The calendar year: the week-numbering year is wrong around New Year.
    return locale.toString(when, QStringLiteral("dddd, dd/MM/yyyy, HH:mm"));
}

std::vector<analyzerdata> sessionRuns(const splittakerdata031& record, const fs::path& file) {
    const fs::path folder = file.parent_path();
    std::vector<analyzerdata> runs;
    runs.reserve(record.athletes.size());
    for (std::size_t i = 0; i < record.athletes.size(); ++i) {
        const auto& athlete = record.athletes[i];
        RunSources sources;
        for (const auto& v : athlete.videoname) sources.videoname.push_back(fileUrlIn(folder, v));
        for (const auto& f : athlete.fixcameras) sources.fixcameras.push_back(fileUrlIn(folder, f));
        sources.fileURL = fileUrl(file);
        sources.athleteInt = static_cast<std::int64_t>(i);
        sources.sbm = emptySession(record.info.date);
        analyzerdata run = makeAnalyzerdata(athlete, record.info, std::move(sources));
        applySessionKindRule(record.info.session, run.sectioninfo);
        runs.push_back(std::move(run));
    }
    return runs;
}

bool isTaggedSessionFile(const infodata031& info) {
    return info.session == "Mixed session" && info.techniquetype == "Tags";
}
bool isExtractedTagsFile(const infodata031& info) {
    return info.session == "Mixed session" && info.techniquetype == "extractedTags";
}

namespace {

// Writes what the load brought into the file: the samples of the athletes that took some, the
// fixed-camera names that changed and the runs added. The file is read again first; when its
// athletes are no longer those the load saw (a split taker saved meanwhile), nothing is written.
std::string saveLoadChanges(const fs::path& file, const splittakerdata031& loaded,
                            const BoatMotionMerge& merge, const FixCameraImport& fix) {
    const std::size_t known = loaded.athletes.size() - fix.addedAthletes;
    auto change = [&](splittakerdata031& onDisk, athletedata031*) -> std::optional<std::string> {
        if (onDisk.athletes.size() != known) return "The file's runs changed while it was opened.";
        auto check = [&](std::size_t k) {
            const auto& a = onDisk.athletes[k];
            const auto& b = loaded.athletes[k];
            return a.names == b.names && a.phase == b.phase;
        };
        for (std::size_t k : merge.mergedAthletes()) {
            if (!check(k)) return "The run is no longer at its place in the file.";
            auto& a = onDisk.athletes[k];
            const auto& b = loaded.athletes[k];
            a.bm = b.bm;
            a.hr = b.hr;
            a.watchmotion = b.watchmotion;
            a.gps = b.gps;
        }
        for (std::size_t k : fix.changedAthletes) {
            if (!check(k)) return "The run is no longer at its place in the file.";
            onDisk.athletes[k].fixcameras = loaded.athletes[k].fixcameras;
        }
        for (std::size_t k = known; k < loaded.athletes.size(); ++k)
            onDisk.athletes.push_back(loaded.athletes[k]);
        return std::nullopt;
    };
    const WriteOutcome outcome = AnalysisFileWriter::applyNow(file, std::nullopt, change);
    return outcome.written ? std::string() : outcome.reason.toStdString();
}

std::vector<fs::path> videosToOpen(const splittakerdata031& record, const fs::path& folder,
                                   const BoatMotionMerge& merge, const std::vector<FixCameraFileRead>& gkfs) {
    std::vector<std::string> camAthletes;
    std::vector<fs::path> out;
    for (const auto& [gkf, cams] : gkfs) {
        if (!cams || (cams->mode != 0 && cams->mode != 1) || record.info.session == "Race") continue;
        for (const auto& v : cams->videos) {
            camAthletes.push_back(v.athleteName);
            out.push_back(gkf.parent_path() / sanitizeFileName(v.filename));
        }
    }
    const auto sections = static_cast<std::size_t>(std::max<std::int64_t>(record.info.totalsplits, 0));
    for (const auto& a : record.athletes) {
        const std::string name = a.names.empty() ? "??" : a.names.front();
        const bool matched = std::find(camAthletes.begin(), camAthletes.end(), name) != camAthletes.end();
        if (!matched && !merge.recordingOf(a)) continue;
        for (std::size_t j = 0; j < a.videoname.size() && j < sections; ++j)
            out.push_back(folder / sanitizeFileName(a.videoname[j]));
    }
    return out;
}

}  // namespace

OpenedSession openSessionFile(const fs::path& file, VideoFactsCache::Reader videoReader) {
    OpenedSession out;
    out.file = file;
    auto read = readAnalysisFile(file, &out.upgradeNote);
    if (!read) {
        out.error = read.error().message;
        log(QStringLiteral("%1 %2").arg(QString::fromStdString(out.error),
                                        QString::fromStdString(fileUrl(file).text)));
        return out;
    }
    splittakerdata031& record = *read;
    if (isTaggedSessionFile(record.info) || isExtractedTagsFile(record.info)) {
        out.record = std::move(record);
        return out;
    }
    const fs::path folder = file.parent_path();
    VideoFactsCache videos(std::move(videoReader));

    // What the runs will ask for, read side by side first: the recordings, and the videos of
    // the athletes that take a recording or may be matched by a fixed camera.
    // Which athletes take a recording is known from the folder alone, so the videos are opened
    // while the recordings are decoded.
    BoatMotionMerge merge(folder, videos);
    // Each fixed-camera file is read once, for the videos to open and for the import.
    std::vector<FixCameraFileRead> gkfs = readFixCameraFiles(unreadFixCameraFiles(folder));
    const bool hasFixCameras = !gkfs.empty();
    {
        std::thread opener(
            [&, wanted = videosToOpen(record, folder, merge, gkfs)] { videos.prefetch(wanted); });
        merge.prefetch(record.athletes);
        opener.join();
    }

    // The runs, each with its sensor samples.
    const FolderUrls urls(folder);
    const Url fileURL = fileUrl(file);
    const std::size_t athletesRead = record.athletes.size();
    std::vector<double> weights;
    out.runs.reserve(athletesRead);
    for (std::size_t i = 0; i < athletesRead; ++i) {
        athletedata031& athlete = record.athletes[i];
        std::vector<fs::path> videoFiles;
        for (const auto& v : athlete.videoname) videoFiles.push_back(folder / sanitizeFileName(v));
        RunStreams streams = merge.attach(i, athlete, videoFiles, record.info, record.info.totalsplits);
        if (streams.hasSensorData) out.hasSensorData = true;
        weights.push_back(streams.weight);
        RunSources sources;
        for (const auto& v : athlete.videoname) sources.videoname.push_back(urls.in(v));
        for (const auto& f : athlete.fixcameras) sources.fixcameras.push_back(urls.in(f));
        sources.fileURL = fileURL;
        sources.athleteInt = static_cast<std::int64_t>(i);
        analyzerdata run = makeAnalyzerdata(athlete, record.info, std::move(sources), true);
        run.bm = std::move(streams.bm);
        run.heart = std::move(streams.heart);
        run.watch = std::move(streams.watch);
        run.gps = std::move(streams.gps);
        run.timeloss = athlete.timeslosses;
        run.upstreams = athlete.upstreams;
        run.microsplits = athlete.microsplits;
        run.strokes = athlete.strokes;
        applySessionKindRule(record.info.session, run.sectioninfo);
        out.runs.push_back(std::move(run));
    }

    // The folder's fixed-camera files.
    FixCameraImport fix;
    if (hasFixCameras)
        fix = importFixCameraFiles(std::move(gkfs), record.info.session == "Race", out.runs, record, file,
                                   record.info.totalsplits, videos);
    for (const auto& clipFile : fix.clipFiles)
        out.clipPlans.push_back(buildFixClipJobs(record, clipFile, folder, videos));

    // The save, while the runs' boat-motion sessions are worked out from the samples (both only
    // read the record); then the files the save took in are set aside.
    const bool saves = merge.merged() || hasFixCameras;
    std::thread saver;
    if (saves) saver = std::thread([&] { out.saveError = saveLoadChanges(file, record, merge, fix); });
    forEachSideBySide(athletesRead, [&](std::size_t i) {
        out.runs[i].sbm = boatMotionSessionOf(record.athletes[i], record.info.date, weights[i]);
    });
    for (std::size_t i = 0; i < athletesRead; ++i)
        if (!out.runs[i].sbm.strokesData.empty()) out.hasSmartSession = true;
    if (saver.joinable()) saver.join();
    if (saves) {
        if (!out.saveError.empty()) {
            log(!hasFixCameras ? "Failed to create file" : "Failed to save file with fix cameras");
            log(QStringLiteral("The file: %1 %2")
                    .arg(QString::fromStdString(fileUrl(file).text), QString::fromStdString(out.saveError)));
        } else {
            setRecordingsAside(merge.mergedRecordings());
            setFixCameraFilesAside(fix.readFiles);
            out.fixCameraFiles = fix.readFiles;
        }
    }
    out.videosOpened = videos.opens();
    out.record = std::move(record);
    return out;
}

}  // namespace gt::analyzer
