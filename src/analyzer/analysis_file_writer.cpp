/*
 * Serves the changes of one file strictly in turn on a pool thread, while different files may be
 * written in parallel. change queues a job and starts drain only if the file had no queue; drain
 * erases the queue when it runs empty, so an entry in queues_ means that a drain is running or
 * about to. mutex_ guards queues_ and written_ and is not held while a file is rewritten. Outcomes
 * return as queued calls, so the receiving threads need a running event loop.
 */
#include "analyzer/analysis_file_writer.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QThreadPool>
#include <mutex>

namespace gt::analyzer {

AnalysisFileWriter::AnalysisFileWriter(QObject* parent) : QObject(parent) {}

AnalysisFileWriter::~AnalysisFileWriter() {
    // drain uses this object from pool threads, so the members must outlive the last queue.
    waitForDone();
}

void AnalysisFileWriter::change(const std::filesystem::path& file, std::optional<AthleteKey> athlete,
                                Change change, QObject* context, Done done) {
    std::lock_guard lock(mutex_);
    // The hook is copied with the job, so a later setWrittenHook does not affect changes already
    // queued.
    Job job{std::move(athlete), std::move(change), context, context != nullptr, std::move(done), written_};
    // The path is the key as spelled: the order holds among changes that name the file the same
    // way.
    auto [it, fresh] = queues_.try_emplace(file);
    it->second.push_back(std::move(job));
    if (fresh) QThreadPool::globalInstance()->start([this, file] { drain(file); });
}

void AnalysisFileWriter::drain(std::filesystem::path file) {
    for (;;) {
        Job job;
        {
            std::lock_guard lock(mutex_);
            auto it = queues_.find(file);
            // The test and the erase share one lock. Otherwise a change arriving between them
            // would join a queue that no drain serves any more.
            if (it->second.empty()) {
                queues_.erase(it);
                idle_.notify_all();
                return;
            }
            job = std::move(it->second.front());
            it->second.pop_front();
        }
        WriteOutcome outcome = applyNow(file, job.athlete, job.change);
        if (outcome.written && job.written)
            if (QCoreApplication* app = QCoreApplication::instance())
                QMetaObject::invokeMethod(
                    app, [written = job.written, file] { written(file); }, Qt::QueuedConnection);
        if (!job.done) continue;
        // Handed to the writer's own thread, where the asking object is checked before use.
        QMetaObject::invokeMethod(
            this,
            [context = job.context, hasContext = job.hasContext, done = std::move(job.done), outcome] {
                // An empty context alone could also mean that none was given; hasContext tells the
                // two apart, and without a context done still runs.
                if (hasContext && !context) return;
                done(outcome);
            },
            Qt::QueuedConnection);
    }
}

void AnalysisFileWriter::setWrittenHook(Written hook) {
    std::lock_guard lock(mutex_);
    written_ = std::move(hook);
}

void AnalysisFileWriter::waitForDone() {
    std::unique_lock lock(mutex_);
    // Never returns when called from within a queued change, whose own file stays in the map until
    // that change is over.
    idle_.wait(lock, [this] { return queues_.empty(); });
}

WriteOutcome AnalysisFileWriter::applyNow(const std::filesystem::path& file,
                                          const std::optional<AthleteKey>& athlete, const Change& change) {
    // Another window or program may write the file between this read and the write: the change
    // is then made again on what it wrote, never written over it from the older read.
    auto done = rewriteAnalysisFile(file, [&](splittakerdata031& record) -> std::optional<std::string> {
        athletedata031* target = nullptr;
        if (athlete) {
            const auto i = athlete->index;
            if (i < 0 || i >= static_cast<std::int64_t>(record.athletes.size()))
                return "The run is no longer in the file.";
            auto& a = record.athletes[static_cast<std::size_t>(i)];
            const std::string name = a.names.empty() ? "??" : a.names.front();
            if (name != athlete->name || a.phase != athlete->phase)
                return "The run is no longer at its place in the file.";
            target = &a;
        }
        return change(record, target);
    });
    // Two ways to fail: the rewrite itself, or a refusal from the checks or the change.
    if (!done) return {false, QString::fromStdString(done.error().reason)};
    if (done->refused) return {false, QString::fromStdString(*done->refused)};
    return {true, {}};
}

AnalysisFileWriter::Change AnalysisFileWriter::replaceAthlete(athletedata031 replacement) {
    // The replacement is copied into the record, not moved, because the change may run again on a
    // newer read.
    return [replacement = std::move(replacement)](splittakerdata031&,
                                                  athletedata031* a) -> std::optional<std::string> {
        if (!a) return "No run was given.";
        *a = replacement;
        return std::nullopt;
    };
}

AnalysisFileWriter::Change AnalysisFileWriter::setFixCameras(std::vector<std::string> names) {
    return [names = std::move(names)](splittakerdata031&, athletedata031* a) -> std::optional<std::string> {
        if (!a) return "No run was given.";
        a->fixcameras = names;
        return std::nullopt;
    };
}

AnalysisFileWriter::Change AnalysisFileWriter::appendAthletes(std::vector<athletedata031> added) {
    return [added = std::move(added)](splittakerdata031& r, athletedata031*) -> std::optional<std::string> {
        // Added at the end, so the indexes in keys already queued for earlier runs still hold.
        r.athletes.insert(r.athletes.end(), added.begin(), added.end());
        return std::nullopt;
    };
}

}  // namespace gt::analyzer
