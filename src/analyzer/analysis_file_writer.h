#pragma once
// Changes to analysis files made while a session is open (sensor samples, fixed cameras, tags,
// time losses, comments, added runs). Each file has one queue, served in order on the thread
// pool: a change re-reads the file, checks that the athlete it is meant for is still at its
// index (the split taker's saves reorder athletes), changes only its own part and writes the
// file atomically. The outcome comes back on the thread of the object that asked.
#include <QObject>
#include <QPointer>
#include <QString>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>

#include "formats/analysis/analysis_write.h"
#include "records/analysis/splittakerdata031.h"

namespace gt::analyzer {

// The athlete a change is for: where the caller found it and the name and phase it knows it by.
struct AthleteKey {
    std::int64_t index = -1;
    std::string name;
    std::string phase;
};

struct WriteOutcome {
    bool written = false;
    QString reason;  // why nothing was written
};

class AnalysisFileWriter : public QObject {
    Q_OBJECT
public:
    // Changes the record in place; an error text leaves the file as it was. The athlete given
    // with the change is passed in when there is one.
    using Change =
        std::function<std::optional<std::string>(splittakerdata031& record, athletedata031* athlete)>;
    using Done = std::function<void(const WriteOutcome&)>;
    using Written = std::function<void(const std::filesystem::path& file)>;

    explicit AnalysisFileWriter(QObject* parent = nullptr);
    ~AnalysisFileWriter() override;  // waits for the changes queued

    // Queues a change of `file`. `done` runs on this writer's thread once the change is written
    // or refused, unless `context` has gone by then.
    void change(const std::filesystem::path& file, std::optional<AthleteKey> athlete, Change change,
                QObject* context = nullptr, Done done = {});

    // Common changes.
    static Change replaceAthlete(athletedata031 replacement);  // the athlete's whole entry
    static Change setFixCameras(std::vector<std::string> names);
    static Change appendAthletes(std::vector<athletedata031> added);

    // Runs on the application's main thread after each change written from now on, whether or
    // not the object that asked for it is still there (what lists the file follows it).
    void setWrittenHook(Written hook);

    // Blocks until every queued change is served (tests and closing).
    void waitForDone();

    // The change as applied to one file, on the calling thread.
    static WriteOutcome applyNow(const std::filesystem::path& file, const std::optional<AthleteKey>& athlete,
                                 const Change& change);

private:
    struct Job {
        std::optional<AthleteKey> athlete;
        Change change;
        QPointer<QObject> context;
        bool hasContext = false;
        Done done;
        Written written;
    };
    void drain(std::filesystem::path file);

    std::mutex mutex_;
    std::condition_variable idle_;
    std::map<std::filesystem::path, std::deque<Job>> queues_;  // a file is in the map while served
    Written written_;
};

}  // namespace gt::analyzer
