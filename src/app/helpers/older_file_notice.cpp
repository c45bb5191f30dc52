#include "app/helpers/older_file_notice.h"

#include "app/dialogs.h"
#include "core/file_urls.h"

namespace gt {

QString OlderFileNotices::message() { return QStringLiteral("Opened from an older file"); }

QString OlderFileNotices::informativeText(const std::filesystem::path& file, const std::string& reason) {
    return QStringLiteral("\"%1\" is of an older version and could not be updated in place (%2). It is shown "
                          "converted; the file itself stays as it was and is updated the next time it is opened "
                          "where it can be written.")
        .arg(displayText(file.filename()), QString::fromStdString(validUtf8(reason)));
}

bool OlderFileNotices::tell(Dialogs& dialogs, const std::filesystem::path& file, const UpgradeNote& note) {
    if (!note.keptOlderLayout() || !told_.insert(file).second) return false;
    dialogs.message(message(), informativeText(file, note.notRewritten));
    return true;
}

}  // namespace gt
