#include "analyzer/sessions/run_list_builders.h"

#include <QString>
#include <algorithm>

#include "analyzer/sessions/session_open.h"
#include "core/log.h"
#include "formats/analysis/analysis.h"
#include "records/analysis/run_analysis.h"
#include "records/sensors/boat_motion_defaults.h"

namespace gt::analyzer {

namespace fs = std::filesystem;

bool takesRun(const athletedata031& athlete, const std::vector<std::string>& athletes,
              const std::vector<std::int64_t>& positions) {
    if (athletes.empty() && positions.empty()) return true;
    if (!athlete.names.empty() && std::find(athletes.begin(), athletes.end(), athlete.names.front()) != athletes.end())
        return true;
    return std::find(positions.begin(), positions.end(), athlete.pos) != positions.end();
}

std::vector<analyzerdata> mixedSessionRuns(const splittakerdata031& record, const fs::path& file,
                                           const std::vector<std::string>& athletes,
                                           const std::vector<std::int64_t>& positions, double sessionDate) {
    const fs::path folder = file.parent_path();
    const bool appendsTotal = record.info.session == "Race" || record.info.session == "Mixed session";
    std::vector<analyzerdata> runs;
    for (std::size_t i = 0; i < record.athletes.size(); ++i) {
        const auto& athlete = record.athletes[i];
        if (!takesRun(athlete, athletes, positions)) continue;
        RunSources sources;
        for (const auto& v : athlete.videoname) sources.videoname.push_back(fileUrlIn(folder, v));
        for (const auto& f : athlete.fixcameras) sources.fixcameras.push_back(fileUrlIn(folder, f));
        sources.fileURL = fileUrl(file);
        sources.athleteInt = static_cast<std::int64_t>(i);
        sources.sbm = emptySession(sessionDate);
        analyzerdata run = makeAnalyzerdata(athlete, record.info, std::move(sources), true);
        if (appendsTotal) {
            run.sectioninfo.times.push_back(run.sectioninfo.totaltime);
            run.sectioninfo.pens.push_back(run.sectioninfo.totalpen);
        }
        runs.push_back(std::move(run));
    }
    return runs;
}

MixedBuild readMixedSession(const std::vector<fs::path>& files, const std::vector<std::string>& athletes,
                            const std::vector<std::int64_t>& positions, double sessionDate) {
    MixedBuild build;
    for (const auto& file : files) {
        auto record = readAnalysisFile(file);
        if (!record) {
            log(QStringLiteral("Import error %1").arg(QString::fromStdString(record.error().message)));
            continue;
        }
        build.lastFolder = file.parent_path();
        auto runs = mixedSessionRuns(*record, file, athletes, positions, sessionDate);
        if (!runs.empty() && record->info.session == "Mixed session") build.mixedSession = true;
        for (auto& r : runs) build.runs.push_back(std::move(r));
    }
    return build;
}

Maxima largestPercentages(const std::vector<analyzerdata>& runs, bool mixedSession) {
    Maxima m;
    m.maxredper.assign(13, 0.0);
    auto raise = [](double& slot, double value) {
        if (value > slot) slot = value;
    };
    for (const auto& run : runs) {
        const auto& s = run.sectioninfo;
        for (std::size_t j = 0; j < s.pertimes.size() && j < 12; ++j) raise(m.maxredper[j], s.pertimes[j]);
        if (s.totalpertime != totalReferenceSentinel) raise(m.maxredper[10], s.totalpertime);
        if (!mixedSession) {
            raise(m.maxredper[11], s.sprintpertime);
            raise(m.maxredper[12], s.realpertime);
        }
        for (std::size_t k = 0; k < run.micropertimes.size(); ++k) {
            if (k >= m.maxredmicroper.size()) m.maxredmicroper.push_back(0.0);
            raise(m.maxredmicroper[k], run.micropertimes[k]);
        }
    }
    return m;
}

int selectableRun(int wanted, std::size_t runCount) {
    if (runCount == 0) return -1;
    return std::clamp(wanted, 0, static_cast<int>(runCount) - 1);
}

}  // namespace gt::analyzer
