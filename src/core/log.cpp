/*
 * Sends each logged line to the calling thread's ThreadLogBuffer if there is one, otherwise to the
 * current sink or standard output under one mutex.
 */
#include "core/log.h"

#include <QString>
#include <cstdio>
#include <mutex>
#include <utility>

namespace gt {
namespace {
std::mutex& sinkMutex() {
    static std::mutex m;
    return m;
}
// An empty sink stands for standard output. Access needs sinkMutex to be held.
LogSink& currentSink() {
    static LogSink sink;
    return sink;
}
thread_local ThreadLogBuffer* threadBuffer = nullptr;

// The caller holds sinkMutex, which is not recursive, so a sink must not log from within its own
// call on an unbuffered thread.
void printLine(std::string_view line) {
    if (auto& sink = currentSink()) {
        sink(line);
        return;
    }
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fputc('\n', stdout);
}
}  // namespace

void log(std::string_view line) {
    // The buffer belongs to this thread, so no lock is needed.
    if (threadBuffer) {
        threadBuffer->keep(line);
        return;
    }
    std::lock_guard lock(sinkMutex());
    printLine(line);
    std::fflush(stdout);
}

void logLines(const std::vector<std::string>& lines) {
    if (lines.empty()) return;
    if (threadBuffer) {
        for (const std::string& line : lines) threadBuffer->keep(line);
        return;
    }
    std::lock_guard lock(sinkMutex());
    for (const std::string& line : lines) printLine(line);
    std::fflush(stdout);
}

// Buffers nest: each remembers the one it displaced and puts it back, so they must end in reverse
// order on the thread that made them.
ThreadLogBuffer::ThreadLogBuffer() : previous_(std::exchange(threadBuffer, this)) {}
ThreadLogBuffer::~ThreadLogBuffer() {
    threadBuffer = previous_;
}

void log(const QString& line) {
    const QByteArray utf8 = line.toUtf8();
    log(std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())));
}

ScopedLogSink::ScopedLogSink(LogSink sink) {
    std::lock_guard lock(sinkMutex());
    previous_ = std::exchange(currentSink(), std::move(sink));
}

ScopedLogSink::~ScopedLogSink() {
    std::lock_guard lock(sinkMutex());
    currentSink() = std::move(previous_);
}

}  // namespace gt
