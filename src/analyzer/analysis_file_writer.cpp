#include "analyzer/analysis_file_writer.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QThreadPool>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "core/atomic_file.h"
#include "core/file_identity.h"
#include "core/side_by_side.h"
#include "formats/analysis/analysis.h"
#include "records/coding/coding.h"
#include "records/coding/list_splice.h"

namespace gt::analyzer {

namespace {

std::size_t samplesOf(const athletedata031& a) {
    return a.bm.size() + a.watchmotion.size() + a.hr.size() + a.gps.size();
}

bool encodesSideBySide(const splittakerdata031& record) {
    std::size_t samples = 0;
    for (const auto& a : record.athletes) samples += samplesOf(a);
    return samples >= 100000 && record.athletes.size() >= 2;
}

}  // namespace

Expected<std::string, EncodeError> encodeAnalysisFile(const splittakerdata031& record) {
    if (!encodesSideBySide(record)) return encodeDocument(record);
    std::vector<Expected<std::string, EncodeError>> athletes(record.athletes.size(), std::string());
    forEachSideBySide(record.athletes.size(),
                      [&](std::size_t i) { athletes[i] = encodeDocument(record.athletes[i]); });
    splittakerdata031 shell;
    shell.info = record.info;
    shell.crossracedata = record.crossracedata;
    auto outer = encodeDocument(shell);
    std::vector<std::string> parts;
    parts.reserve(athletes.size());
    for (auto& a : athletes) {
        if (!a || !outer) return encodeDocument(record);  // the whole document names the failing value
        parts.push_back(std::move(*a));
    }
    if (auto spliced = coding::spliceEncodedList(*outer, "athletes", parts)) return std::move(*spliced);
    return encodeDocument(record);
}

namespace {

Expected<void, std::string> writeWhole(const std::filesystem::path& file, const splittakerdata031& record) {
    auto bytes = encodeDocument(record);
    if (!bytes) return Unexpected(bytes.error().message());
    auto written = writeFileAtomically(file, *bytes);
    if (!written) return Unexpected(written.error().reason);
    return {};
}

}  // namespace

Expected<void, std::string> writeAnalysisFile(const std::filesystem::path& file,
                                              const splittakerdata031& record) {
    if (!encodesSideBySide(record)) return writeWhole(file, record);
    splittakerdata031 shell;
    shell.info = record.info;
    shell.crossracedata = record.crossracedata;
    const auto outer = encodeDocument(shell);
    if (!outer) return writeWhole(file, record);  // the whole document names the failing value
    // The athletes go between the brackets of the shell's empty list (see spliceEncodedList).
    const std::string emptyList = "\"athletes\":[]";
    const std::size_t at = outer->find(emptyList);
    if (at == std::string::npos) return writeWhole(file, record);
    const std::size_t close = at + emptyList.size() - 1;

    // Encoded on the side threads, in the athletes' order as far as the threads take them.
    struct Part {
        std::string bytes;
        bool ready = false, failed = false;
    };
    const std::size_t count = record.athletes.size();
    std::vector<Part> parts(count);
    std::mutex mutex;
    std::condition_variable readyChanged;
    std::atomic<bool> stop{false};
    std::thread encoder([&] {
        forEachSideBySide(count, [&](std::size_t i) {
            std::optional<Expected<std::string, EncodeError>> encoded;
            if (!stop) encoded = encodeDocument(record.athletes[i]);
            std::lock_guard lock(mutex);
            if (encoded && *encoded)
                parts[i].bytes = std::move(**encoded);
            else
                parts[i].failed = true;
            parts[i].ready = true;
            readyChanged.notify_all();
        });
    });

    enum class Next { prefix, part, comma, suffix, end } next = Next::prefix;
    std::size_t part = 0;
    bool encodeFailed = false;
    const std::string_view whole(*outer);
    auto written = writeFileAtomically(file, [&]() -> Expected<std::optional<std::string_view>, std::string> {
        if (part > 0 && next != Next::part) parts[part - 1].bytes = std::string();  // written: let it go
        switch (next) {
            case Next::prefix:
                next = count > 0 ? Next::part : Next::suffix;
                return std::optional<std::string_view>(whole.substr(0, close));
            case Next::comma:
                next = Next::part;
                return std::optional<std::string_view>(",");
            case Next::part: {
                std::unique_lock lock(mutex);
                readyChanged.wait(lock, [&] { return parts[part].ready; });
                if (parts[part].failed) {
                    encodeFailed = true;
                    return Unexpected(std::string("an athlete could not be encoded"));
                }
                const std::string_view bytes(parts[part].bytes);
                ++part;
                next = part < count ? Next::comma : Next::suffix;
                return std::optional<std::string_view>(bytes);
            }
            case Next::suffix:
                next = Next::end;
                return std::optional<std::string_view>(whole.substr(close));
            case Next::end:
                break;
        }
        return std::optional<std::string_view>();
    });
    stop = true;
    encoder.join();
    if (encodeFailed) return writeWhole(file, record);  // fails again, naming the value
    if (!written) return Unexpected(written.error().reason);
    return {};
}

AnalysisFileWriter::AnalysisFileWriter(QObject* parent) : QObject(parent) {}

AnalysisFileWriter::~AnalysisFileWriter() {
    waitForDone();
}

void AnalysisFileWriter::change(const std::filesystem::path& file, std::optional<AthleteKey> athlete,
                                Change change, QObject* context, Done done) {
    std::lock_guard lock(mutex_);
    Job job{std::move(athlete), std::move(change), context, context != nullptr, std::move(done), written_};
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
    idle_.wait(lock, [this] { return queues_.empty(); });
}

WriteOutcome AnalysisFileWriter::applyNow(const std::filesystem::path& file,
                                          const std::optional<AthleteKey>& athlete, const Change& change) {
    // Another window or program may write the file between this read and the write: the change
    // is then made again on what it wrote, never written over it from the older read.
    constexpr int attempts = 3;
    for (int attempt = 0; attempt < attempts; ++attempt) {
        const auto before = identityOf(file);
        auto record = readAnalysisFile(file);
        if (!record) return {false, QString::fromStdString(record.error().message)};
        athletedata031* target = nullptr;
        if (athlete) {
            const auto i = athlete->index;
            if (i < 0 || i >= static_cast<std::int64_t>(record->athletes.size()))
                return {false, QStringLiteral("The run is no longer in the file.")};
            auto& a = record->athletes[static_cast<std::size_t>(i)];
            const std::string name = a.names.empty() ? "??" : a.names.front();
            if (name != athlete->name || a.phase != athlete->phase)
                return {false, QStringLiteral("The run is no longer at its place in the file.")};
            target = &a;
        }
        if (auto refused = change(*record, target)) return {false, QString::fromStdString(*refused)};
        if (identityOf(file) != before) continue;
        if (auto written = writeAnalysisFile(file, *record); !written)
            return {false, QString::fromStdString(written.error())};
        return {true, {}};
    }
    return {false, QStringLiteral("The file kept changing in another window.")};
}

AnalysisFileWriter::Change AnalysisFileWriter::replaceAthlete(athletedata031 replacement) {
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
        r.athletes.insert(r.athletes.end(), added.begin(), added.end());
        return std::nullopt;
    };
}

}  // namespace gt::analyzer
