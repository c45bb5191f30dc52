#pragma once
// What the update check decides: the version endpoint's reply, the version comparison, the
// seven-day rule and the installer's file name. Pure; callable from any thread.
#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <string>

#include "core/expected.h"
#include "records/lists/version_list.h"

namespace gt {

struct VersionNumber {
    int major = 0;
    int minor = 0;
    int patch = 0;
    friend bool operator==(const VersionNumber&, const VersionNumber&) = default;
};

// "2023 v1.0"
QString versionText(const VersionNumber& version);

// The reply is a JSON list of versionStruct; only the first element counts. An empty list or a
// part that is not a decimal integer is refused like a reply that does not decode.
Expected<VersionNumber, QString> parseVersionReply(const QByteArray& reply);

// Lexicographic: a lower major is never newer, whatever its minor.
bool isOutOfDate(const VersionNumber& running, const VersionNumber& newest);

// Seven or more calendar days (local day boundaries) from the last check to now. A missing or
// invalid last check is due.
bool isCheckDue(const QDateTime& lastCheck, const QDateTime& now);

// The processor text from the kernel's machine name: "ARM" for arm64 machines, "X86" for x86
// ones, "unknown" otherwise.
QString processorTextForMachine(const QString& machine);
// The running machine's; "error in CPU type" when the system cannot say.
QString currentProcessorText();

// "gk2023_2p1_installer_ARM.dmg.zip"
QString installerArchiveName(const VersionNumber& newest, const QString& processor);

// The alert texts of the check.
namespace updatetext {
inline constexpr char outOfDateMessage[] = "An update is waiting you!";
inline constexpr char latestMessage[] = "You have the latest version :)";
inline constexpr char latestInformative[] =
    "Thank you for using Gate Tracer. If you have any suggestion, please contact us.";
inline constexpr char downloadedInformative[] =
    "The installer has been downloaded to the Downloads folder. Open it and drag the app into the "
    "Applications folder";
inline constexpr char failedMessage[] = "Ups!";
inline constexpr char failedInformative[] =
    "There was an error downloading the installer. Try again or download it from our website.\n\nError: ";
inline constexpr char downloadingMessage[] = "Downloading the installer";
inline constexpr char cancelledMessage[] = "The installer download was cancelled.";
inline constexpr char incompatibleMessage[] = "Careful!";
inline constexpr char incompatibleInformative[] =
    "The imported file is not compatible. Be sure you have the latest GK version.";
}  // namespace updatetext

// "Your current version is GK ... and the newest version is GK ... \n\nGo to <site>/ to download"
QString outOfDateInformative(const VersionNumber& running, const VersionNumber& newest,
                             const QString& webSite);

}  // namespace gt
