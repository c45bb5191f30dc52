#pragma once
// Reading many analysis files at once: the one thread pool and the one memory rule of every tool
// that reads a folder of sessions (the session index, performance and training analysis, team
// and ranking imports). Each file goes through readAnalysisFile (decoded, or upgraded from an
// older layout and used from memory when it cannot be rewritten); the results come back in
// the order of the list, on the calling thread, one at a time.
//
//   readAnalysisFiles(files, {}, [&](AnalysisFileResult& r) {
//       if (r.record) rows.push_back(rowOf(*r.file, *r.record));   // may move the record out
//       else log("Skipping " + fileUrlText(*r.file));
//   });
//
// Memory: files are admitted by the bytes they hold, counted from the start of their read until
// their result has been handed over, never above `bytesInFlight` together; a file larger than
// that is read alone. So the memory an import takes depends on the files, not on the number of
// workers, and a result waiting for an earlier, slower file counts too. Files above
// maxAnalysisFileBytes, or that could not be decoded in the memory there is, come back as
// errors with their reason; running out of memory never ends the program. Once the last result
// is handed over the workers' parsers and freed heap are given back to the system.
//
// Console: the lines a file's read prints (its upgrade chain, for instance) are printed as one
// block just before its result is handed over, so the console reads in file order whatever the
// number of workers.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <vector>

#include "formats/analysis/analysis.h"

namespace gt {

// Enough to keep every worker busy on a tree of ordinary files (a few hundred kilobytes to a
// few tens of megabytes each), small beside the memory of a coach's laptop.
inline constexpr std::uint64_t defaultAnalysisBytesInFlight = std::uint64_t{256} << 20;

struct AnalysisFileResult {
    std::size_t index = 0;                        // position in the list
    const std::filesystem::path* file = nullptr;  // the list's own path (bytes, as listed)
    Expected<splittakerdata031, AnalysisReadError> record = Unexpected(AnalysisReadError{});
    UpgradeNote note;  // upgraded? kept its older layout, and why?
};

using AnalysisFileReader =
    std::function<Expected<splittakerdata031, AnalysisReadError>(const std::filesystem::path&, UpgradeNote&)>;

struct ReadAnalysisFilesOptions {
    std::size_t workers = 0;          // reading threads; 0: one per usable core (usableCores)
    std::uint64_t bytesInFlight = 0;  // 0: defaultAnalysisBytesInFlight
    AnalysisFileReader read;          // by default readAnalysisFile; given the list's own path (files[i])
    // Asked after each hand-over; true stops the reading: no file is started after it, and no
    // further result is handed over.
    std::function<bool()> stopRequested;
};

// Reads the files in parallel and hands each result to `onEach` in the order of `files`, on the
// calling thread, which blocks until the last one is handed over (or stopRequested). `onEach`
// may take the record. Never throws.
void readAnalysisFiles(const std::vector<std::filesystem::path>& files,
                       const ReadAnalysisFilesOptions& options,
                       const std::function<void(AnalysisFileResult&)>& onEach);

}  // namespace gt
