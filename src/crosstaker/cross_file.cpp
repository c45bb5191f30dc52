/*
 * Builds the kayak-cross block and writes it into an analysis file, new or existing. The save runs
 * as a guarded rewrite in two steps: the first decides what the file will hold and leaves it in a
 * shared record, the second encodes that record and writes it. An existing file is read again and
 * merged with the screen's block, and a conflict is put to the caller. The outcome and the kind of
 * failure are collected in locals that both steps capture.
 */
#include "crosstaker/cross_file.h"

#include <QDateTime>
#include <QTimeZone>

#include "core/atomic_file.h"
#include "core/guarded_rewrite.h"
#include "crosstaker/course_setup.h"
#include "formats/analysis/analysis.h"

namespace gt::crosstaker {

double nowSince2001() {
    static const QDateTime epoch(QDate(2001, 1, 1), QTime(0, 0), QTimeZone::utc());
    // Milliseconds divided as a double keep the fraction: 86400500 ms gives 86400.5 s.
    return double(epoch.msecsTo(QDateTime::currentDateTimeUtc())) / 1000.0;
}

crossdata030 blockToSave(const crossdata030& screenRecord, const QString& categoryTitle,
                         std::int64_t rollAfter, std::vector<std::int64_t> gates) {
    crossdata030 block = screenRecord;
    block.crossinfo.cat = categoryTitle.toStdString();
    block.crossinfo.rollaftergate = rollAfter;
    // Replaced even when empty, so leaving out the gates clears a row held in the screen's record.
    block.crossinfo.gates = std::move(gates);
    return block;
}

splittakerdata031 newCrossFile(const crossdata030& block, const QString& place, const QString& category,
                               double now) {
    splittakerdata031 file{};
    file.info.date = now;
    file.info.lastSavedDate = now;
    file.info.place = place.toStdString();
    file.info.category = category.toStdString();
    file.crossracedata = block;
    return file;
}

Expected<CrossSaved, CrossSaveError> saveCrossFile(const CrossSaveRequest& request) {
    const auto& file = request.file;
    // The default for failures that neither step below names, such as a failed write.
    CrossSaveError::Kind failure = CrossSaveError::unwritable;
    splittakerdata031 record;
    CrossSaved saved;
    auto done = rewriteGuarded(
        file, {[&](const RewritePass& pass) -> Expected<RewriteDecision, std::string> {
                   // Starts afresh on each pass, so nothing from an earlier pass reaches the
                   // result.
                   saved = CrossSaved{};
                   if (!pass.before) {
                       record = newCrossFile(request.block, request.place, request.category, request.now);
                   } else {
                       auto read = readAnalysisFile(file);
                       if (!read) {
                           failure = CrossSaveError::unreadable;
                           return Unexpected(read.error().message);
                       }
                       record = std::move(*read);
                       // Stands in for a missing base, so the merge then compares against an empty
                       // block.
                       static const crossdata030 none{};
                       CrossMerge merged = mergeCross(request.base.value_or(none), request.block,
                                                      record.crossracedata, true, retimedOnCourse);
                       if (!merged.conflicts.empty()) {
                           // Without a callback a conflict cancels the save instead of picking a
                           // side.
                           const ConflictAnswer answer =
                               request.ask ? request.ask(merged.conflicts) : ConflictAnswer::cancel;
                           if (answer == ConflictAnswer::cancel) {
                               // Cancelling is a success with nothing written: callers must check
                               // this flag, and the block they get is the file's own.
                               saved.cancelled = true;
                               saved.block = record.crossracedata;
                               return RewriteDecision::keep;
                           }
                           // Merges again from the same three inputs with the flag turned to
                           // false. This relies on the record's block staying untouched until the
                           // merged one is moved in below.
                           if (answer == ConflictAnswer::keepFile)
                               merged = mergeCross(request.base.value_or(none), request.block,
                                                   record.crossracedata, false, retimedOnCourse);
                           saved.answered = merged.conflicts;
                           saved.answer = answer;
                       }
                       saved.merged = merged.tookFromFile;
                       saved.runsFromFile = merged.runsFromFile;
                       record.crossracedata = std::move(merged.block);
                   }
                   saved.block = record.crossracedata;
                   return RewriteDecision::write;
               },
               [&](const GuardedTarget& to) -> Expected<void, std::string> {
                   // Encoded in full before the write, so a record that cannot be encoded never
                   // reaches the target.
                   auto bytes = encodeDocument(record);
                   if (!bytes) {
                       failure = CrossSaveError::unencodable;
                       return Unexpected(bytes.error().message());
                   }
                   return to.write(*bytes);
               }});
    if (!done) return Unexpected(CrossSaveError{failure, done.error()});
    return saved;
}

Expected<CrossSaved, CrossSaveError> saveCrossFile(const std::filesystem::path& file,
                                                   const crossdata030& block, const QString& place,
                                                   const QString& category, double now) {
    // With no callback given, a conflict comes back as cancelled, not as an error.
    return saveCrossFile(CrossSaveRequest{file, block, std::nullopt, place, category, now, {}});
}

}  // namespace gt::crosstaker
