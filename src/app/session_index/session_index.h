#pragma once
// The start-up's session index of the main folder, over the formats layer's session import: the
// worker half (list and index the files) and the main-thread half (append to the program-wide
// lists), kept apart because only the main thread changes the program-wide state.
#include <cstddef>
#include <filesystem>
#include <functional>
#include <vector>

#include "formats/sessions/sessions.h"

namespace gt {

class AppState;

// The files of the rows the program-wide index holds already (for the boat-motion pass).
std::vector<std::filesystem::path> sessionIndexFiles(const AppState& state);

// Lists the analysis files of the main folder, tells `listed` how many there are (before any is
// read), then indexes them; unreadable files are skipped with their message. Runs on a worker.
SessionImport indexMainFolder(const std::filesystem::path& mainFolder,
                              const std::vector<std::filesystem::path>& existingRowFiles,
                              const SessionImportOptions& options,
                              const std::function<void(std::size_t files)>& listed = {});

// Appends the rows, the new athlete names and tags, and marks every row (earlier ones too)
// whose folder holds a boat-motion recording. Main thread only.
void appendSessionImport(AppState& state, const SessionImport& import);

// An analysis file a screen of this program has just written: its row replaces the index's row
// of the same file, or joins the index, so the session browser shows it when it next opens; an
// open browser shows it at once. A file that cannot be read back changes nothing. Only the
// fields of the row are decoded (readSessionIndexFields). Main thread.
void noteSessionSaved(AppState& state, const std::filesystem::path& file);
// The same on the program's state, when there is one, the file read on a thread of its own and
// the row applied on the main thread after: a screen that saves at every mark never waits for
// a large session to be read back. Saves are applied in the order they were noted.
void noteSessionSaved(const std::filesystem::path& file);

// The two halves: the row of the written file (any thread), and its place in the index.
SessionImport readSavedSession(const std::filesystem::path& file);
void applySavedSession(AppState& state, const std::filesystem::path& file, const SessionImport& import);

}  // namespace gt
