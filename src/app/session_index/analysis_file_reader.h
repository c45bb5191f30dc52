#pragma once
// How the session index reads an analysis file: always in the current layout. An older file is
// brought to the current layout in place by the upgrade step, then decoded again. Called from
// worker threads, for different files at the same time.
#include <QString>
#include <functional>

#include "core/expected.h"
#include "records/analysis/splittakerdata031.h"

namespace gt {

class AnalysisFileReader {
public:
    virtual ~AnalysisFileReader() = default;
    virtual Expected<splittakerdata031, QString> read(const QString& path) = 0;
};

// Decodes the file as splittakerdata031; when that fails it prints the error, "Updating..." with
// the file's URL, runs the upgrade (which rewrites an older file in place) and decodes once more.
// Without an upgrade step a file that is not current is simply unreadable.
class CurrentLayoutAnalysisReader final : public AnalysisFileReader {
public:
    using Upgrade = std::function<void(const QString& path)>;
    explicit CurrentLayoutAnalysisReader(Upgrade upgrade = {}) : upgrade_(std::move(upgrade)) {}
    Expected<splittakerdata031, QString> read(const QString& path) override;

private:
    Upgrade upgrade_;
};

}  // namespace gt
