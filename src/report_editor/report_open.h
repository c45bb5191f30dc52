#pragma once
// Reading a report into a fresh editor state: a legacy split archive ("gkw", "gke"; a "gkp" is
// recognised and nothing of it is read) or an analysis file of any layout. Legacy archives are
// read by position through the checked view, and a file that breaks its layout anywhere (a short
// root or session list, a per-run list shorter than the run labels, a value of another kind) is
// refused whole with the place named. An analysis file goes through the versioned reader, so an
// older file is upgraded in place like everywhere else.
#include <cstdint>
#include <filesystem>
#include <string>

#include "core/expected.h"
#include "formats/legacy/legacy_archives.h"
#include "formats/upgrade_note.h"
#include "report_editor/report_state.h"

namespace gt::report {

enum class ReportKind { Gkw, Gkp, Gke, Analysis };

// By the exact extension ("gkw", "gkp", "gke", case and all); anything else is an analysis file.
ReportKind reportKindOf(const std::filesystem::path& file);

struct OpenError {
    std::string reason;
};

struct OpenedReport {
    ReportState state;
    UpgradeNote note;  // for an analysis file of an older layout
};

// A fresh state of an editor made at `createdAt` (seconds since 2001), filled from `file`.
Expected<OpenedReport, OpenError> openReportFile(const std::filesystem::path& file, double createdAt);

// What the editor takes of each archive, into a state whose folderpath is already set.
Expected<void, legacy::ArchiveError> takeGkw(const legacy::GkwArchive& archive, ReportState& state);
Expected<void, legacy::ArchiveError> takeGke(const legacy::GkeArchive& archive, ReportState& state);

// The number of splits of a "gkw" report: one less than the first split whose time is 0.0 for
// the first run; 10 when none is; 0 without runs.
std::int64_t gkwTotalsplits(const ReportColumns& columns);

}  // namespace gt::report
