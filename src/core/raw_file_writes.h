#pragma once
// The raw writer under every file the program writes. A screen or tool never calls it: it would
// write over a document without looking at what is there now, or make an output the one output
// writer does not know of. Only core (the two writers built on it) and the test and benchmark
// programs, which stand in for other programs writing the files, are compiled with
// GT_RAW_FILE_WRITES (GT_RAW_WRITE_LAYERS in cmake/GtLayers.cmake); everywhere else including
// this header stops the build.
#ifndef GT_RAW_FILE_WRITES
#error \
    "A screen or tool writes a document through its guarded save (core/guarded_rewrite.h) and an output through writeOutputFile (core/output_file.h), never through the raw writer."
#endif

#include <filesystem>
#include <string_view>

#include "core/atomic_file.h"

namespace gt {

// The bytes land in a temporary file "<name>.gt-XXXXXX.tmp" beside the target, locked while it
// is written, which then replaces the target in one rename: a crash or a full disk leaves the old
// file or the new one, never a torn one. Every write first removes older temporaries of the same
// target that no live writer holds (a program killed between the write and the rename leaves one
// behind), and the first write of a run into a folder removes the temporaries of any target
// there that an earlier run left. The target keeps its permissions; a link is followed and its
// target replaced.
Expected<void, FileError> writeFileAtomically(const std::filesystem::path& path, std::string_view bytes);

// The same for bytes still being made while the file is written.
Expected<void, FileError> writeFileAtomically(const std::filesystem::path& path, const BytePieces& next);

}  // namespace gt
