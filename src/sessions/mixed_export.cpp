/*
 * Plans an export that gathers runs or tagged moments from several sessions into one new session
 * whose files share one folder. planMixedExport reads the sessions, picks runs by athlete and
 * moments by tag, and builds two things side by side: the record of the mixed session and the
 * steps that bring its videos there. FlatNames keeps the file names apart, and a name it returns
 * goes into both the record and a step, so the two agree. Copying and cutting wait until the plan
 * is run.
 */
#include "sessions/mixed_export.h"

#include <QString>
#include <cmath>
#include <optional>

#include "core/file_names.h"
#include "core/file_urls.h"
#include "core/log.h"
#include "sessions/session_export.h"

namespace gt {

namespace fs = std::filesystem;

// Segment 3 comes first, so it makes clips of the tagged moments whether or not there is a tag
// search. The other segments need a search to work on moments: with one, segment 1 gives clips and
// the rest give whole videos; without one, they all give whole runs.
MixedMode mixedModeFor(int lengthSegment, bool hasTagSearch) {
    if (lengthSegment == 3) return MixedMode::allTagClips;
    if (!hasTagSearch) return MixedMode::wholeRuns;
    return lengthSegment == 1 ? MixedMode::tagClips : MixedMode::tagsWithWholeVideos;
}

infodata031 mixedInfo(double date, double savedDate) {
    infodata031 info{};
    info.date = date;
    info.place = "Mixed";
    info.title = "Mixed session";
    info.session = "Mixed session";
    info.event = "Mixed";
    info.techniquetype = "Mixed";
    info.category = "Mixed";
    info.gates = 25;
    // The sections join end to end from 0 to 25, so the last bound equals gates above.
    info.definedsections = {{0, 3}, {3, 7}, {7, 11}, {11, 14}, {14, 17}, {17, 20}, {20, 25}};
    for (int i = 1; i <= 10; ++i) info.splitTitles.push_back("Split " + std::to_string(i));
    info.totalsplits = 1;
    info.watertype = "WW";
    info.resultsofinterest = {0, 0, 0, 0};
    info.perfectRun = 0;
    info.lastSavedDate = savedDate;
    return info;
}

// Before the final sanitizing, Run.MP4 with n = 3 gives Run_3.MP4: the lower-case form serves only
// the test. Run.avi gives Run_3.mov, since an extension other than mov or mp4 is replaced. A name
// whose only dot comes first counts as having no extension.
std::string clipFileName(const std::string& sourceName, int n) {
    const std::size_t dot = sourceName.rfind('.');
    std::string stem = sourceName, ext;
    if (dot != std::string::npos && dot > 0) {
        stem = sourceName.substr(0, dot);
        ext = sourceName.substr(dot + 1);
    }
    const QString lower = QString::fromStdString(ext).toLower();
    if (lower != QLatin1String("mov") && lower != QLatin1String("mp4")) {
        ext = "mov";
    }
    return sanitizeFileName(stem + "_" + std::to_string(n) + "." + ext);
}

// Repeated calls with the same source and name give the same result, while different sources get
// different names. If a/run.mov came first and took run.mov, b/run.mov gets run_2.mov; asked
// again, it passes the taken name and finds itself at run_2.mov. used_ holds the names given out
// by both methods, byName_ only those tied to a source.
std::string FlatNames::nameFor(const fs::path& source, const std::string& name) {
    const auto known = byName_.find(name);
    if (known != byName_.end() && known->second == source) return name;
    std::string out = name;
    if (used_.count(out)) {
        const std::size_t dot = name.rfind('.');
        const std::string stem = dot == std::string::npos || dot == 0 ? name : name.substr(0, dot);
        const std::string ext = dot == std::string::npos || dot == 0 ? std::string() : name.substr(dot);
        for (int k = 2;; ++k) {
            out = stem + "_" + std::to_string(k) + ext;
            const auto again = byName_.find(out);
            if (again != byName_.end() && again->second == source) return out;
            if (!used_.count(out)) break;
        }
    }
    used_.insert(out);
    byName_[out] = source;
    return out;
}

// No source is recorded, so a second call with the same name gives a new one: each clip needs its
// own file even when two are cut from one video.
std::string FlatNames::reserve(const std::string& name) {
    std::string out = name;
    const std::size_t dot = name.rfind('.');
    const std::string stem = dot == std::string::npos ? name : name.substr(0, dot);
    const std::string ext = dot == std::string::npos ? std::string() : name.substr(dot);
    for (int k = 2; used_.count(out); ++k) out = stem + "_" + std::to_string(k) + ext;
    used_.insert(out);
    return out;
}

namespace {

struct Moment {
    std::string sourceName;
    // Points into the tag entry given to momentOf, so a Moment must not outlive that entry.
    const std::vector<CMTime>* times = nullptr;
};

// The source and times of a tag entry, or why it cannot be exported.
std::optional<Moment> momentOf(const athletedata031& run, const customData020& entry, QString& why) {
    Moment m;
    // The sign of videoInt decides the side: zero or more takes the name from videoname and the
    // times from cmTimes, a negative value takes them from fixcameras and fixCMTimes. Name and
    // times must come from the same side.
    if (entry.videoInt >= 0) {
        if (entry.videoInt >= static_cast<std::int64_t>(run.videoname.size())) {
            why = QStringLiteral("its video %1 is not in the run's list").arg(entry.videoInt);
            return std::nullopt;
        }
        m.sourceName = run.videoname[static_cast<std::size_t>(entry.videoInt)];
        m.times = &entry.cmTimes;
    } else {
        if (entry.fixInt < 0 || entry.fixInt >= static_cast<std::int64_t>(run.fixcameras.size())) {
            why = QStringLiteral("its fixed camera %1 is not in the run's list").arg(entry.fixInt);
            return std::nullopt;
        }
        m.sourceName = run.fixcameras[static_cast<std::size_t>(entry.fixInt)];
        m.times = &entry.fixCMTimes;
    }
    if (m.times->size() < 2) {
        why = QStringLiteral("it has no start and end");
        return std::nullopt;
    }
    // The caller joins this name to the session's folder, and a name with a slash could lead out
    // of it.
    if (!isPlainFileName(m.sourceName)) {
        why = QStringLiteral("its video name \"%1\" is not a file of the session's folder")
                  .arg(QString::fromStdString(m.sourceName));
        return std::nullopt;
    }
    return m;
}

// Goes through seconds because the two times may have different timescales. From 600/600 to
// 2500/1000 is 1.5 s, which gives 900/600. When the first timescale is not positive, 600 is used.
CMTime lengthOf(const CMTime& first, const CMTime& second) {
    const std::int32_t scale = first.timescale > 0 ? first.timescale : 600;
    const double d = second.seconds() - first.seconds();
    return CMTime{static_cast<std::int64_t>(std::llround(d * scale)), scale, CMTime::Valid, 0};
}

QString runName(const athletedata031& run) {
    return run.names.empty() ? QStringLiteral("a run without a name")
                             : QString::fromStdString(run.names.front());
}

}  // namespace

MixedExport planMixedExport(const MixedExportRequest& rq) {
    MixedExport out;
    ExportPlan& plan = out.plan;
    out.record = {mixedInfo(rq.date, rq.savedDate), {}, emptyCrossdata030()};
    infodata031& info = out.record.info;

    std::vector<std::pair<fs::path, splittakerdata031>> sessions;
    for (const fs::path& file : rq.sessions)
        if (auto r = readSessionForExport(file, plan)) sessions.emplace_back(file, std::move(*r));
    // A mix of one session keeps that session's own details. Both counts are tested: if two
    // sessions were asked for and only one could be read, the general labels stay. The
    // techniquetype taken here lasts only for whole runs, as the tag modes set it again below.
    if (rq.sessions.size() == 1 && sessions.size() == 1) {
        const infodata031& one = sessions.front().second.info;
        info.place = one.place;
        info.session = one.session;
        info.event = one.event;
        info.techniquetype = one.techniquetype;
        info.category = one.category;
    }

    FlatNames names({mixedFileName});
    std::vector<ExportStep> copies, clips;
    const auto copyFlat = [&](const fs::path& source, const std::string& name) {
        const std::string flat = names.nameFor(source, name);
        plan.addSource(source);
        ExportStep step{ExportStep::Kind::copy, source, rq.destination / flat, {}, {}, {}};
        bool listed = false;
        // Several runs or moments may use one video. nameFor gives it the same target each time,
        // so one copy step is enough.
        for (const ExportStep& c : copies) listed = listed || (c.source == source && c.target == step.target);
        if (!listed) copies.push_back(std::move(step));
        return flat;
    };

    if (rq.mode == MixedMode::wholeRuns) {
        for (const auto& [file, record] : sessions) {
            for (const athletedata031& run : record.athletes) {
                if (!athleteTaken(run, rq.athleteSearch)) continue;
                // The run is copied because its video names are rewritten below to the flat ones.
                athletedata031 mixed = run;
                mixed.cat = record.info.category;
                for (std::string& name : mixed.videoname) {
                    if (!isPlainFileName(name)) {
                        plan.problems.push_back(displayText(file) +
                                                QStringLiteral(": the video name \"%1\" is not a file of "
                                                               "the session's folder; not copied")
                                                    .arg(QString::fromStdString(name)));
                        continue;
                    }
                    name = copyFlat(file.parent_path() / name, name);
                }
                out.record.athletes.push_back(std::move(mixed));
            }
        }
    } else {
        const bool clipsMode = rq.mode != MixedMode::tagsWithWholeVideos;
        // Counts the moments taken across all sessions and not those left out, so the numbers in
        // clip names run on without gaps.
        int n = 1;
        for (const auto& [file, record] : sessions) {
            for (const athletedata031& run : record.athletes) {
                if (!athleteTaken(run, rq.athleteSearch)) continue;
                for (std::size_t e = 0; e < run.customData.size(); ++e) {
                    const customData020& entry = run.customData[e];
                    if (rq.mode != MixedMode::allTagClips && !tagsSelected(entry.tags, rq.tagSearch))
                        continue;
                    QString why;
                    const auto moment = momentOf(run, entry, why);
                    if (!moment) {
                        plan.problems.push_back(displayText(file) +
                                                QStringLiteral(": %1's tagged moment %2 left out: %3")
                                                    .arg(runName(run))
                                                    .arg(e + 1)
                                                    .arg(why));
                        continue;
                    }
                    const fs::path source = file.parent_path() / moment->sourceName;
                    const CMTime first = (*moment->times)[0], second = (*moment->times)[1];
                    customData020 mixedEntry = entry;
                    mixedEntry.videoInt = 0;  // the run's one video is the clip or the copied source
                    std::string videoName;
                    if (clipsMode) {
                        videoName = names.reserve(clipFileName(moment->sourceName, n));
                        // The clip starts at zero, so a moment from 12 s to 15 s is recorded as 0
                        // to 3 s. The step below keeps the source's times, which the cutting
                        // needs; their order is checked only then, by clipComposition.
                        mixedEntry.cmTimes = {
                            CMTime{0, first.timescale > 0 ? first.timescale : 600, CMTime::Valid, 0},
                            lengthOf(first, second)};
                        plan.addSource(source);
                        clips.push_back(
                            {ExportStep::Kind::clip, source, rq.destination / videoName, {}, first, second});
                    } else {
                        videoName = copyFlat(source, moment->sourceName);
                        // The whole video is copied, so the moment keeps its place in it. A fixed
                        // camera's times move to cmTimes here, to go with the videoInt set above.
                        mixedEntry.cmTimes = *moment->times;
                    }
                    // Each moment gets its own copy of the run with one video and one entry, so a
                    // run with three chosen moments appears three times.
                    athletedata031 mixed = run;
                    mixed.hand = record.info.event + "." + record.info.place;
                    mixed.videoname = {videoName};
                    mixed.customData = {std::move(mixedEntry)};
                    out.record.athletes.push_back(std::move(mixed));
                    ++n;
                }
            }
        }
        if (rq.mode == MixedMode::tagsWithWholeVideos) {
            info.techniquetype = "Tags";
            info.tags.clear();
            for (const tagStruct& t : rq.tagSearch) info.tags.push_back(t.tag.toStdString());
        } else {
            info.techniquetype = "extractedTags";
        }
    }

    for (ExportStep& c : copies) plan.add(std::move(c));
    // The record can be encoded only now, when the loops have put the final names into it. If that
    // fails, the copies and clips stay in the plan, and the added problem keeps the report from
    // being complete.
    if (auto bytes = encodeDocument(out.record)) {
        plan.add({ExportStep::Kind::write, {}, rq.destination / mixedFileName, std::move(*bytes), {}, {}});
    } else {
        log("Failed to create file");
        log(bytes.error().message());
        plan.problems.push_back(QStringLiteral("The mixed file could not be made (%1)")
                                    .arg(QString::fromStdString(bytes.error().message())));
    }
    for (ExportStep& c : clips) plan.add(std::move(c));
    return out;
}

}  // namespace gt
