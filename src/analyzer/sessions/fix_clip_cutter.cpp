// The clips of clip-mode fixed-camera files: cut one after another off the main thread, each
// named in its run, in the open record and in its file once it is written.
#include "analyzer/sessions/fix_clip_cutter.h"

#include <QProgressBar>

#include "analyzer/mainAnalyzerVC.h"
#include "analyzer/sessions/session_open.h"
#include "app/app_state.h"
#include "app/dialogs.h"
#include "core/log.h"
#include "platform/media/media_task.h"
#include "platform/media/task_progress_panel.h"

namespace gt::analyzer {

void FixClipCutter::start(std::vector<FixClipPlan> plans) {
    for (auto& plan : plans) {
        for (const auto& line : plan.skipped) log(line);
        for (auto& job : plan.jobs) jobs_.push_back(std::move(job));
        // Moving the jobs out leaves the vector's size as it was, so this still counts every job
        // of the plan.
        planned_ += plan.jobs.size();
    }
    // While a task runs, its finished handler calls cutNext() and so reaches the new jobs; a
    // second call here would cut two clips at once and overwrite task_.
    if (!task_) cutNext();
}

// One turn of the series: takes the front job, starts its task and returns; the finished handler
// then calls it again until jobs_ is empty. It must be entered only with no task running.
void FixClipCutter::cutNext() {
    QProgressBar* bar = vc_.exportProgressI;
    if (jobs_.empty()) {
        bar->hide();
        // Both counts go back to zero, so a later series is numbered from clip 1 again.
        planned_ = done_ = 0;
        if (!failed_.isEmpty()) {
            const QString list = failed_.join(QLatin1Char('\n'));
            failed_.clear();
            appState().dialogs().message(QStringLiteral("Some fixed-camera clips could not be cut."), list);
        }
        return;
    }
    // A copy, because pop_front() destroys the queued job while the finished handler still needs
    // it.
    const FixClipJob job = jobs_.front();
    jobs_.pop_front();
    media::ClipRequest request;
    request.source = QString::fromStdString(job.recording.string());
    request.start = media::MediaTime::fromSeconds(job.startSeconds, job.timescale);
    request.end = media::MediaTime::fromSeconds(job.endSeconds, job.timescale);
    request.destination = QString::fromStdString(job.saveTo.string());
    request.description = job.description;
    request.copyrights = job.copyrights;

    bar->setRange(0, 1000);
    bar->show();
    // Both values stay fixed for this clip, so jobs added meanwhile enter the scale with the next
    // one. With 1 of 4 clips done the bar starts at 250, and at p = 0.5 it stands at 1000 * 1.5 /
    // 4 = 375.
    const double done = static_cast<double>(done_),
                 total = static_cast<double>(std::max<std::size_t>(planned_, 1));
    bar->setValue(static_cast<int>(1000.0 * done / total));
    task_ = media::startClipCut(request, &vc_);
    connect(task_, &media::MediaTask::progressChanged, this, [this, done, total](double p) {
        vc_.exportProgressI->setValue(static_cast<int>(1000.0 * (done + p) / total));
    });
    // The series as one bar; its row stays on screen from one clip to the next.
    const QString title = QStringLiteral("Cutting clip %1 of %2: %3")
                              .arg(done_ + 1)
                              .arg(std::max(planned_, done_ + 1))
                              .arg(QString::fromStdString(job.saveTo.filename().string()));
    vc_.taskProgress()->follow(task_, title,
                               {[done, total](double p) { return (done + p) / total; }, done_ > 0});
    connect(task_, &media::MediaTask::finished, this, [this, job] {
        media::MediaTask* task = task_;
        const auto& result = task->result();
        // A missing result is not a cancel: it falls through to the last branch and is listed as a
        // failure with an empty reason.
        if (result && !*result && result->error().kind == media::MediaError::Kind::Cancelled) {
            // Cancelled by the coach: the clips still to cut are dropped too.
            log(QStringLiteral("Clip cutting cancelled: %1 clips not cut").arg(jobs_.size() + 1));
            jobs_.clear();
        } else if (result && *result) {
            clipCut(job);
        } else {
            const QString why = result ? QString::fromStdString(result->error().message()) : QString();
            log(why);
            failed_ << QStringLiteral("%1: %2").arg(QString::fromStdString(job.name), why);
        }
        ++done_;
        // Deleted later because this handler runs inside the task's own signal. task_ is cleared
        // before cutNext(), which may set it to the next task; after the last clip it must be
        // null, or start() would never begin again.
        task->deleteLater();
        task_ = nullptr;
        cutNext();
    });
}

void FixClipCutter::clipCut(const FixClipJob& job) {
    AnalyzerState& state = vc_.state();
    const std::filesystem::path file = job.saveTo.parent_path();
    const Url clipUrl = fileUrl(job.saveTo);
    // The analysis file the clip's run belongs to: the job's recording lies beside it.
    std::filesystem::path analysisFile;
    for (auto& run : state.alldata) {
        const auto runFile = pathOf(run.fileURL);
        // The index alone is not enough, since runs of other files can carry the same one: folder,
        // index, name and phase must all match.
        if (runFile.parent_path() != file || run.athleteInt != job.athlete.index) continue;
        if (run.name != job.athlete.name || run.phase != job.athlete.phase) continue;
        run.fixcameras.push_back(clipUrl);
        analysisFile = runFile;
    }
    // The open record is touched only if it is the file of the matched run. It stores the bare
    // clip name, where the run list stores a URL.
    if (state.currentGKXdata && state.currentFileURL &&
        pathOf(Url{state.currentFileURL->toString(QUrl::FullyEncoded).toStdString()}) == analysisFile) {
        auto& athletes = state.currentGKXdata->athletes;
        const auto k = static_cast<std::size_t>(job.athlete.index);
        if (k < athletes.size()) athletes[k].fixcameras.push_back(job.name);
    }
    vc_.reloadRunTables();
    // No listed run matched, so there is no analysis file to write the name to.
    if (analysisFile.empty()) return;
    const std::string name = job.name;
    vc_.analysisFileWriter().change(
        analysisFile, job.athlete,
        [name](splittakerdata031&, athletedata031* a) -> std::optional<std::string> {
            if (!a) return "No run was given.";
            a->fixcameras.push_back(name);
            return std::nullopt;
        },
        &vc_,
        [](const WriteOutcome& outcome) {
            if (!outcome.written)
                log(QStringLiteral("Failed to save file with fix cameras %1").arg(outcome.reason));
        });
}

}  // namespace gt::analyzer
