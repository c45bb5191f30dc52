/*
 * Turns the marks of each run into cutting jobs by placing their dates on the time line of every
 * recording. buildFixClipJobs() walks runs, recordings and marks in that order, takes the clip's
 * number from phaseNumber() and its file name from fixClipName(), and writes either a job or a
 * skip line for each mark. Nothing is cut here and the record is not changed. Recordings are
 * looked for, and clips placed, in the one folder given.
 */
#include "analyzer/sessions/fix_clip_extraction.h"

#include <QDateTime>
#include <charconv>
#include <cmath>

#include "core/file_names.h"
#include "platform/media/recording_start.h"
#include "records/sensors/sensor_samples.h"

namespace gt::analyzer {

namespace fs = std::filesystem;

std::int64_t phaseNumber(const std::string& phase) {
    std::string_view text = phase;
    // from_chars accepts a minus sign but no plus, so one leading plus is removed first.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty() || text.front() == '+') return 0;
    std::int64_t n = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), n);
    // Text left over, as in "3a", or a number too large for 64 bits gives 0 rather than a partial
    // value.
    if (error != std::errc() || end != text.data() + text.size()) return 0;
    return n;
}

std::string fixClipName(const std::string& athlete, std::int64_t number, std::size_t recording,
                        std::size_t recordings) {
    std::string name = athlete + "_Fix_" + std::to_string(number);
    // Recording index 1 of 2 with number 3 gives "A_Fix_3_2.MOV" for athlete "A"; with a single
    // recording it is "A_Fix_3.MOV".
    if (recordings >= 2) name += "_" + std::to_string(recording + 1);
    return sanitizeFileName(name + ".MOV");
}

FixClipPlan buildFixClipJobs(const splittakerdata031& record, const fixcamerafile_v4& fix,
                             const fs::path& folder, VideoFactsCache& videos) {
    FixClipPlan plan;
    for (std::size_t k = 0; k < record.athletes.size(); ++k) {
        const athletedata031& athlete = record.athletes[k];
        if (athlete.fixMarkDates.empty()) continue;
        const std::string runName = athlete.names.empty() ? std::string() : athlete.names.front();
        const QString who = QString::fromStdString(runName.empty() ? "??" : runName);
        if (runName.empty()) {
            plan.skipped.push_back(QStringLiteral("%1: the run has no athlete name").arg(who));
            continue;
        }
        const std::int64_t p = phaseNumber(athlete.phase);
        for (std::size_t r = 0; r < fix.videos.size(); ++r) {
            const fs::path recording = folder / sanitizeFileName(fix.videos[r].filename);
            const VideoFacts& facts = videos.facts(recording);
            for (std::size_t m = 0; m < athlete.fixMarkDates.size(); ++m) {
                const auto& dates = athlete.fixMarkDates[m].fixMarkDates;
                // Marks count up from the run's phase: in phase "3" the first mark is clip 3 and
                // the second clip 4.
                const std::string name =
                    fixClipName(runName, static_cast<std::int64_t>(m) + p, r, fix.videos.size());
                const QString clip = QString::fromStdString(name);
                if (!facts.start1970) {
                    plan.skipped.push_back(QStringLiteral("%1: %2 has no recording start")
                                               .arg(clip, QString::fromStdString(fix.videos[r].filename)));
                    continue;
                }
                if (dates.size() < 2) {
                    plan.skipped.push_back(QStringLiteral("%1: the mark has no end").arg(clip));
                    continue;
                }
                // Mark dates count seconds from 2001 and the recording's start from 1970, so the
                // offset brings both to one epoch. For a recording started 100 s into 2001, a mark
                // from 110 to 125 gives start 10 and end 25.
                const double start = dates[0] + secondsFrom1970To2001 - *facts.start1970;
                const double end = dates[1] + secondsFrom1970To2001 - *facts.start1970;
                if (end <= start || start < 0) {
                    plan.skipped.push_back(
                        QStringLiteral("%1: the mark lies outside the recording").arg(clip));
                    continue;
                }
                FixClipJob job;
                // k is the position in record.athletes, with skipped runs counted too, so it still
                // indexes the same run when the finished clip is added.
                job.athlete = AthleteKey{static_cast<std::int64_t>(k), runName, athlete.phase};
                job.recording = recording;
                job.startSeconds = start;
                job.endSeconds = end;
                job.timescale = facts.timescale;
                job.name = name;
                job.saveTo = folder / name;
                // The fraction is dropped: a clip starting 12.7 s in is dated 12 s after the
                // recording's start, while the cut itself keeps 12.7.
                job.clipStart1970 = *facts.start1970 + std::trunc(start);
                const QDateTime when = QDateTime::fromMSecsSinceEpoch(
                    static_cast<qint64>(std::llround(job.clipStart1970 * 1000.0)), Qt::UTC);
                job.description = media::descriptionDateText(when);
                job.copyrights = media::copyrightsDateText(when);
                plan.jobs.push_back(std::move(job));
            }
        }
    }
    return plan;
}

}  // namespace gt::analyzer
