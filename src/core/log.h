#pragma once
// Console diagnostics ("Trying version 0.30", "Goodbye!") all pass through here, so that
// tests can capture them. Lines go to standard output, one per call.
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class QString;

namespace gt {

void log(std::string_view line);
void log(const QString& line);
inline void log(const char* line) {
    log(std::string_view(line));
}

// Prints the lines one after the other with no line of another thread between them.
void logLines(const std::vector<std::string>& lines);

// While it lives, the lines this thread logs are kept here instead of printed; other threads
// print as before. Lets parallel workers print each file's lines as one block, in file order.
class ThreadLogBuffer {
public:
    ThreadLogBuffer();
    ~ThreadLogBuffer();
    ThreadLogBuffer(const ThreadLogBuffer&) = delete;
    ThreadLogBuffer& operator=(const ThreadLogBuffer&) = delete;
    std::vector<std::string> take() { return std::exchange(lines_, {}); }
    void keep(std::string_view line) { lines_.emplace_back(line); }

private:
    std::vector<std::string> lines_;
    ThreadLogBuffer* previous_;
};

// Replaces the sink (standard output by default) for as long as the returned guard lives.
// Used by tests; calls from any thread are serialised.
using LogSink = std::function<void(std::string_view)>;
class ScopedLogSink {
public:
    explicit ScopedLogSink(LogSink sink);
    ~ScopedLogSink();
    ScopedLogSink(const ScopedLogSink&) = delete;
    ScopedLogSink& operator=(const ScopedLogSink&) = delete;

private:
    LogSink previous_;
};

}  // namespace gt
