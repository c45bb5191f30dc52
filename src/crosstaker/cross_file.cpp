#include "crosstaker/cross_file.h"

#include <QDateTime>
#include <QTimeZone>
#include <system_error>

#include "core/atomic_file.h"
#include "core/file_identity.h"
#include "formats/analysis/analysis.h"

namespace gt::crosstaker {

double nowSince2001() {
    static const QDateTime epoch(QDate(2001, 1, 1), QTime(0, 0), QTimeZone::utc());
    return double(epoch.msecsTo(QDateTime::currentDateTimeUtc())) / 1000.0;
}

crossdata030 blockToSave(const crossdata030& screenRecord, const QString& categoryTitle,
                         std::int64_t rollAfter) {
    crossdata030 block = screenRecord;
    block.crossinfo.cat = categoryTitle.toStdString();
    block.crossinfo.rollaftergate = rollAfter;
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

Expected<void, CrossSaveError> saveCrossFile(const std::filesystem::path& file, const crossdata030& block,
                                             const QString& place, const QString& category, double now) {
    // The block goes into the file as it is now; when another window or program writes the file
    // between the read and the write, it goes into what that one wrote instead.
    constexpr int attempts = 3;
    for (int attempt = 0; attempt < attempts; ++attempt) {
        splittakerdata031 record;
        std::error_code ec;
        const auto before = identityOf(file);
        // A path that cannot even be looked at is not there: the write then says why it fails.
        if (std::filesystem::exists(file, ec) && !ec) {
            auto read = readAnalysisFile(file);
            if (!read) return Unexpected(CrossSaveError{CrossSaveError::unreadable, read.error().message});
            record = std::move(*read);
            record.crossracedata = block;
        } else {
            record = newCrossFile(block, place, category, now);
        }
        auto bytes = encodeDocument(record);
        if (!bytes) return Unexpected(CrossSaveError{CrossSaveError::unencodable, bytes.error().message()});
        if (identityOf(file) != before) continue;
        auto written = writeFileAtomically(file, *bytes);
        if (!written) return Unexpected(CrossSaveError{CrossSaveError::unwritable, written.error().reason});
        return {};
    }
    return Unexpected(CrossSaveError{CrossSaveError::unwritable, "the file kept changing in another window"});
}

}  // namespace gt::crosstaker
