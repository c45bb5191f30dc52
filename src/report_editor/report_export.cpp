/*
 * Turns an edited record into a file on disk. withHeader works on its own copy, so the caller's
 * record stays as it was and the result can go to either writer. writeReport encodes first and
 * reaches the file only with bytes that encoded, while exportOverRead goes through the save guard
 * with the snapshot held in the state. Both log a failure and hand back its reason.
 */
#include "report_editor/report_export.h"

#include <QDateTime>

#include "core/guarded_rewrite.h"
#include "core/log.h"

namespace gt::report {

splittakerdata031 withHeader(splittakerdata031 record, const HeaderEdit& h, double savedAt) {
    infodata031& info = record.info;
    // Only the date can be left alone; the other header fields are overwritten, even by empty
    // text.
    if (h.date) info.date = *h.date;
    info.place = h.place;
    info.session = h.session;
    info.event = h.event;
    info.category = h.category;
    info.comments = h.comments;
    info.tags = h.tags;
    info.lastSavedDate = savedAt;
    return record;
}

Expected<void, ExportError> writeReport(const ChosenFile& file, const splittakerdata031& record) {
    auto bytes = encodeDocument(record);
    if (!bytes) {
        log("Could not encode the report: " + bytes.error().message());
        return Unexpected(ExportError{bytes.error().message()});
    }
    auto written = writeChosenFile(file, *bytes);
    if (!written) {
        log("Could not write " + file.file.string() + ": " + written.error());
        return Unexpected(ExportError{written.error()});
    }
    return {};
}

Expected<GuardedSave, ExportError> exportOverRead(
    ReportState& state, const splittakerdata031& record,
    const std::function<ConflictAnswer(const std::vector<MergeConflict>&)>& ask) {
    GuardedSaveRequest request;
    request.target = state.choosenFile;
    request.known = state.snapshot ? &*state.snapshot : nullptr;
    request.mine = record;
    request.ask = ask;
    auto saved = saveOverRead(request);
    if (!saved) {
        log("Could not write " + state.choosenFile.string() + ": " + saved.error());
        return Unexpected(ExportError{saved.error()});
    }
    // After a cancelled save the old snapshot stays the base for the next export. Otherwise the
    // new one is built from saved->record, not from `record`, and before the return below moves
    // *saved away.
    if (saved->outcome != GuardedSave::Outcome::cancelled)
        state.snapshot = snapshotAfterSave(state.choosenFile, *saved, saved->record);
    return std::move(*saved);
}

double nowSince2001() {
    // For example, 978307201500 ms since 1970 gives 1500 / 1000.0 = 1.5 seconds.
    constexpr qint64 epoch2001 = 978307200000;  // 2001-01-01 00:00 UTC in ms since 1970
    return double(QDateTime::currentMSecsSinceEpoch() - epoch2001) / 1000.0;
}

}  // namespace gt::report
