#pragma once
// A file of an older layout that could not be rewritten (read-only stick or share, full disk)
// opens from its converted record in memory. The screen that opened it tells the coach so, once
// per file in a run of the program, with the reason; the next open tries the rewrite again.
#include <QString>
#include <filesystem>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "formats/upgrade_note.h"

namespace gt {

class Dialogs;

class OlderFileNotices {
public:
    // Shows the alert when the note says the file kept its older layout and this file was not
    // mentioned before; true when it was shown.
    bool tell(Dialogs& dialogs, const std::filesystem::path& file, const UpgradeNote& note);
    // The same for the files of one load (a folder of sessions, a drop of race files): one alert
    // for all those not mentioned before, so a read-only stick of old files asks for one click.
    bool tellAll(Dialogs& dialogs, const UpgradeNotes& files);

    static QString message();
    static QString informativeText(const std::filesystem::path& file, const std::string& reason);

private:
    std::set<std::filesystem::path> told_;
};

}  // namespace gt
