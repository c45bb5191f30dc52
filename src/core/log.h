#pragma once
// Console diagnostics ("Trying version 0.30", "Goodbye!") all pass through here, so that
// tests can capture them. Lines go to standard output, one per call.
#include <functional>
#include <string_view>

class QString;

namespace gt {

void log(std::string_view line);
void log(const QString& line);
inline void log(const char* line) { log(std::string_view(line)); }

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
