/*
 * Tells the user about files that were opened converted because they could not be rewritten. tell
 * handles one file and tellAll a batch, and both record the paths in told_, so a file mentioned by
 * either is not mentioned again by the same object.
 */
#include "app/helpers/older_file_notice.h"

#include <QStringList>

#include "app/dialogs.h"
#include "core/file_urls.h"

namespace gt {

QString OlderFileNotices::message() {
    return QStringLiteral("Opened from an older file");
}

QString OlderFileNotices::informativeText(const std::filesystem::path& file, const std::string& reason) {
    // Both values go into one arg call, so a "%2" inside a file name is not taken for a
    // placeholder.
    return QStringLiteral(
               "\"%1\" is of an older version and could not be updated in place (%2). It is shown "
               "converted; the file itself stays as it was and is updated the next time it is opened "
               "where it can be written.")
        .arg(displayText(file.filename()), QString::fromStdString(validUtf8(reason)));
}

bool OlderFileNotices::tell(Dialogs& dialogs, const std::filesystem::path& file, const UpgradeNote& note) {
    // The layout check comes first, so a file that was rewritten is not recorded and can still be
    // mentioned later. The insert tests and records in one step: its second is false for a path
    // already there.
    if (!note.keptOlderLayout() || !told_.insert(file).second) return false;
    dialogs.message(message(), informativeText(file, note.notRewritten));
    return true;
}

bool OlderFileNotices::tellAll(Dialogs& dialogs, const UpgradeNotes& files) {
    // Holds pointers into the caller's container, which stays unchanged during this call.
    std::vector<const UpgradeNotes::value_type*> untold;
    for (const auto& entry : files)
        if (entry.second.keptOlderLayout() && told_.insert(entry.first).second) untold.push_back(&entry);
    if (untold.empty()) return false;
    // Counts the files still to mention, not the batch: three old files of which two were told
    // earlier get the single-file wording.
    if (untold.size() == 1) {
        dialogs.message(message(), informativeText(untold[0]->first, untold[0]->second.notRewritten));
        return true;
    }
    QStringList lines;
    for (const auto* entry : untold)
        lines << QStringLiteral("\"%1\" (%2)")
                     .arg(displayText(entry->first.filename()),
                          QString::fromStdString(validUtf8(entry->second.notRewritten)));
    dialogs.message(
        QStringLiteral("Opened from older files"),
        QStringLiteral("These files are of an older version and could not be updated in place. They are "
                       "shown converted; the files themselves stay as they were and are updated the next "
                       "time they are opened where they can be written.\n") +
            lines.join(QLatin1Char('\n')));
    return true;
}

}  // namespace gt
