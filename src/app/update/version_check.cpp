/*
 * Turns a version reply into three numbers and decides from them and from dates whether to alert
 * or to check again. It also derives the processor text and puts it into the installer's file
 * name, so a change to either text changes the address that is fetched. Failures come back as
 * values: an Unexpected with a text to log, or a processor text that contains blanks.
 */
#include "app/update/version_check.h"

#include <sys/utsname.h>
#include <QRegularExpression>
#include <vector>

namespace gt {

QString versionText(const VersionNumber& v) {
    return QString::number(v.major) + QStringLiteral(" v") + QString::number(v.minor) + QLatin1Char('.') +
           QString::number(v.patch);
}

namespace {
// Optional sign, digits only, within int.
std::optional<int> decimalInteger(const std::string& text) {
    // The pattern fixes the form and toInt the range: "+7" gives 7, "1.0" fails the pattern, and
    // "3000000000" passes it but overflows int and is refused.
    static const QRegularExpression pattern(QStringLiteral("^[+-]?[0-9]+$"));
    const QString s = QString::fromStdString(text);
    if (!pattern.match(s).hasMatch()) return std::nullopt;
    bool ok = false;
    const int value = s.toInt(&ok);
    if (!ok) return std::nullopt;
    return value;
}
}  // namespace

Expected<VersionNumber, QString> parseVersionReply(const QByteArray& reply) {
    // Invalid UTF-8 is replaced rather than refused, as a text reply would be read.
    const QByteArray text = QString::fromUtf8(reply).toUtf8();
    auto list = decodeVersionList(std::string_view(text.constData(), static_cast<std::size_t>(text.size())));
    if (!list) return Unexpected(QString::fromStdString(list.error().message()));
    if (list->empty()) return Unexpected(QStringLiteral("The version reply holds no version"));
    const versionStruct& first = list->front();
    const auto major = decimalInteger(first.v0);
    const auto minor = decimalInteger(first.v1);
    const auto patch = decimalInteger(first.v2);
    if (!major || !minor || !patch)
        return Unexpected(QStringLiteral("The version reply holds a part that is not a number"));
    return VersionNumber{*major, *minor, *patch};
}

// The first part that differs decides: 2023 v9.9 is out of date against 2024 v0.0. Equal versions
// are not out of date.
bool isOutOfDate(const VersionNumber& running, const VersionNumber& newest) {
    if (newest.major != running.major) return newest.major > running.major;
    if (newest.minor != running.minor) return newest.minor > running.minor;
    return newest.patch > running.patch;
}

bool isCheckDue(const QDateTime& lastCheck, const QDateTime& now) {
    if (!lastCheck.isValid()) return true;
    // Counts dates, not hours: from the 1st at 23:50 to the 8th at 00:10 is 7 and due, though less
    // than seven full days have passed.
    return lastCheck.toLocalTime().date().daysTo(now.toLocalTime().date()) >= 7;
}

QString processorTextForMachine(const QString& machine) {
    const QString m = machine.trimmed().toLower();
    if (m == QLatin1String("aarch64") || m == QLatin1String("arm64") || m.startsWith(QLatin1String("armv8")))
        return QStringLiteral("ARM");
    if (m == QLatin1String("x86_64") || m == QLatin1String("amd64") || m == QLatin1String("i386") ||
        m == QLatin1String("i486") || m == QLatin1String("i586") || m == QLatin1String("i686"))
        return QStringLiteral("X86");
    // This text has no blank, so it still yields an installer name that downloadInstaller will ask
    // for; "armv7l" ends up here.
    return QStringLiteral("unknown");
}

QString currentProcessorText() {
    utsname name{};
    if (uname(&name) != 0) return QStringLiteral("error in CPU type");
    return processorTextForMachine(QString::fromLatin1(name.machine));
}

QString installerArchiveName(const VersionNumber& v, const QString& processor) {
    return QStringLiteral("gk") + QString::number(v.major) + QLatin1Char('_') + QString::number(v.minor) +
           QLatin1Char('p') + QString::number(v.patch) + QStringLiteral("_installer_") + processor +
           QStringLiteral(".dmg.zip");
}

// A slash is appended to webSite, so it is expected without one at its end.
QString outOfDateInformative(const VersionNumber& running, const VersionNumber& newest,
                             const QString& webSite) {
    return QStringLiteral("Your current version is GK ") + versionText(running) +
           QStringLiteral(" and the newest version is GK ") + versionText(newest) +
           QStringLiteral(" \n\nGo to ") + webSite + QStringLiteral("/ to download");
}

}  // namespace gt
