#pragma once
// Writing a whole analysis file. A record holding many sensor samples has its athletes encoded
// side by side and streamed into the file as they are ready, so a file of hundreds of megabytes
// is never held encoded whole.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "core/expected.h"
#include "core/guarded_rewrite.h"
#include "records/analysis/splittakerdata031.h"
#include "records/coding/coding.h"

namespace gt {

// The file's bytes, exactly as encodeDocument gives them; a record holding many sensor samples
// has its athletes encoded side by side.
Expected<std::string, EncodeError> encodeAnalysisFile(const splittakerdata031& record);
// The record written as the target of a guarded rewrite, the bytes encodeAnalysisFile gives. The athletes of
// a record with many samples are encoded side by side and written in their order as they are ready, so the
// file is written while later athletes are still being encoded, and only a few of them are held encoded at a
// time. The reason when nothing was written.
Expected<void, std::string> writeAnalysisFile(const GuardedTarget& to, const splittakerdata031& record);

struct AnalysisRewriteError {
    bool unreadable = false;  // the file there could not be read (else: not written)
    std::string reason;
};

// A change made on the record read; a text refuses it, leaving the file as it is.
using AnalysisChange = std::function<std::optional<std::string>(splittakerdata031& record)>;

struct AnalysisRewrite {
    bool written = false;
    std::optional<std::string> refused;  // the change's refusal
};

// Reads `file`, makes `change` on what it read and writes it back (writeAnalysisFile) through
// rewriteGuarded: when another window or program rewrites the file in between, the change is
// made again on what it wrote. A file that is not there is an error.
Expected<AnalysisRewrite, AnalysisRewriteError> rewriteAnalysisFile(const std::filesystem::path& file,
                                                                    const AnalysisChange& change);

}  // namespace gt
