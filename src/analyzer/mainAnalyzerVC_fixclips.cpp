// The clips of clip-mode fixed-camera files: cut one after another off the main thread, each
// named in its run, in the open record and in its file once it is written.
#include <QProgressBar>

#include "analyzer/mainAnalyzerVC.h"
#include "analyzer/sessions/session_open.h"
#include "app/app_state.h"
#include "app/dialogs.h"
#include "app/session_index/session_index.h"
#include "core/log.h"
#include "platform/media/media_task.h"
#include "platform/media/task_progress_panel.h"

namespace gt {

using namespace analyzer;

// Works through a queue of clip cuts with one task at a time. startFixClipExtraction fills
// clipJobs_ and calls cutNextFixClip if no task runs; the finished handler there calls it again
// until the queue is empty. fixClipCut enters a finished clip in the rows, the open record and,
// through the one writer made here on first use, the file. clipsDone_ and clipsPlanned_ span the
// whole series and return to 0 at its end, when failures are told in one message.
analyzer::AnalysisFileWriter& mainAnalyzerVC::analysisFileWriter() {
    if (!fileWriter_) {
        fileWriter_ = new AnalysisFileWriter(this);
        // The session library's row of a file follows each change written to it (tags, marks,
        // cameras), also when this window has closed before the write ends.
        fileWriter_->setWrittenHook([](const std::filesystem::path& file) { noteSessionSaved(file); });
    }
    return *fileWriter_;
}

// May be called while a series runs: the new jobs join the queue and the running series gets to
// them.
void mainAnalyzerVC::startFixClipExtraction(std::vector<FixClipPlan> plans) {
    for (auto& plan : plans) {
        for (const auto& line : plan.skipped) log(line);
        for (auto& job : plan.jobs) clipJobs_.push_back(std::move(job));
        // Moving the jobs out leaves plan.jobs at its old length, so plans of 2 and 3 jobs still
        // add 5.
        clipsPlanned_ += plan.jobs.size();
    }
    if (!clipTask_) cutNextFixClip();
}

void mainAnalyzerVC::cutNextFixClip() {
    if (clipJobs_.empty()) {
        exportProgressI->hide();
        clipsPlanned_ = clipsDone_ = 0;
        if (!failedClips_.isEmpty()) {
            const QString list = failedClips_.join(QLatin1Char('\n'));
            failedClips_.clear();
            appState().dialogs().message(QStringLiteral("Some fixed-camera clips could not be cut."), list);
        }
        return;
    }
    const FixClipJob job = clipJobs_.front();
    clipJobs_.pop_front();
    media::ClipRequest request;
    request.source = QString::fromStdString(job.recording.string());
    request.start = media::MediaTime::fromSeconds(job.startSeconds, job.timescale);
    request.end = media::MediaTime::fromSeconds(job.endSeconds, job.timescale);
    request.destination = QString::fromStdString(job.saveTo.string());
    request.description = job.description;
    request.copyrights = job.copyrights;

    exportProgressI->setRange(0, 1000);
    exportProgressI->show();
    // Fixed for the length of this clip: the second of four at half way gives 1000 * (1 + 0.5) / 4
    // = 375. The lower bound of 1 keeps the division valid.
    const double done = static_cast<double>(clipsDone_),
                 total = static_cast<double>(std::max<std::size_t>(clipsPlanned_, 1));
    exportProgressI->setValue(static_cast<int>(1000.0 * done / total));
    clipTask_ = media::startClipCut(request, this);
    connect(clipTask_, &media::MediaTask::progressChanged, this, [this, done, total](double p) {
        exportProgressI->setValue(static_cast<int>(1000.0 * (done + p) / total));
    });
    // The series as one bar; its row stays on screen from one clip to the next.
    const QString title = QStringLiteral("Cutting clip %1 of %2: %3")
                              .arg(clipsDone_ + 1)
                              .arg(std::max(clipsPlanned_, clipsDone_ + 1))
                              .arg(QString::fromStdString(job.saveTo.filename().string()));
    taskProgress()->follow(clipTask_, title,
                           {[done, total](double p) { return (done + p) / total; }, clipsDone_ > 0});
    connect(clipTask_, &media::MediaTask::finished, this, [this, job] {
        media::MediaTask* task = clipTask_;
        const auto& result = task->result();
        if (result && !*result && result->error().kind == media::MediaError::Kind::Cancelled) {
            // Cancelled by the coach: the clips still to cut are dropped too.
            log(QStringLiteral("Clip cutting cancelled: %1 clips not cut").arg(clipJobs_.size() + 1));
            clipJobs_.clear();
        } else if (result && *result) {
            fixClipCut(job);
        } else {
            // A task that ended without a result counts as a failure with an empty reason.
            const QString why = result ? QString::fromStdString(result->error().message()) : QString();
            log(why);
            failedClips_ << QStringLiteral("%1: %2").arg(QString::fromStdString(job.name), why);
        }
        ++clipsDone_;
        task->deleteLater();
        // Cleared before the next call: with an empty queue no new task replaces it, and a
        // leftover pointer would keep startFixClipExtraction from starting another series.
        clipTask_ = nullptr;
        cutNextFixClip();
    });
}

void mainAnalyzerVC::fixClipCut(const FixClipJob& job) {
    // This is the clip's folder; a run matches if its analysis file lies there and index, name and
    // phase agree.
    const std::filesystem::path file = job.saveTo.parent_path();
    const Url clipUrl = fileUrl(job.saveTo);
    // The analysis file the clip's run belongs to: the job's recording lies beside it.
    std::filesystem::path analysisFile;
    for (auto& run : state_.alldata) {
        const auto runFile = pathOf(run.fileURL);
        if (runFile.parent_path() != file || run.athleteInt != job.athlete.index) continue;
        if (run.name != job.athlete.name || run.phase != job.athlete.phase) continue;
        // The loop goes on after a match, because alldata can hold a run more than once and every
        // copy needs the clip.
        run.fixcameras.push_back(clipUrl);
        analysisFile = runFile;
    }
    // The record in memory changes only if the open file is the clip's own; an index beyond its
    // athletes is ignored.
    if (state_.currentGKXdata && state_.currentFileURL &&
        pathOf(Url{state_.currentFileURL->toString(QUrl::FullyEncoded).toStdString()}) == analysisFile) {
        auto& athletes = state_.currentGKXdata->athletes;
        const auto k = static_cast<std::size_t>(job.athlete.index);
        if (k < athletes.size()) athletes[k].fixcameras.push_back(job.name);
    }
    reloadRunTables();
    if (analysisFile.empty()) return;
    // The edit holds its own copy of the name, so it does not depend on job living on.
    const std::string name = job.name;
    analysisFileWriter().change(
        analysisFile, job.athlete,
        [name](splittakerdata031&, athletedata031* a) -> std::optional<std::string> {
            if (!a) return "No run was given.";
            a->fixcameras.push_back(name);
            return std::nullopt;
        },
        this,
        [](const WriteOutcome& outcome) {
            // A failed write is logged and nothing is taken back: rows and open record keep the
            // clip.
            if (!outcome.written)
                log(QStringLiteral("Failed to save file with fix cameras %1").arg(outcome.reason));
        });
}

}  // namespace gt
