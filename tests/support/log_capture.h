#pragma once
// Captures the console diagnostics printed through gt::log while it lives.
#include <mutex>
#include <string>
#include <vector>

#include "core/log.h"

namespace gt::test {

class LogCapture {
public:
    LogCapture();
    std::vector<std::string> lines() const;
    bool contains(const std::string& line) const;

private:
    mutable std::mutex mutex_;
    std::vector<std::string> lines_;
    ScopedLogSink sink_;
};

}  // namespace gt::test
