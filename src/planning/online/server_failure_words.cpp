#include "planning/online/server_failure_words.h"

namespace gt::planning {

namespace {
// Failures whose own text already speaks to the coach (the login, TLS and size refusals) and
// names no temporary file.
bool speaksForItself(const net::FtpError& error) {
    using K = net::FtpErrorKind;
    return error.kind == K::LoginRefused || error.kind == K::NoTls || error.kind == K::TooLarge;
}
}  // namespace

QString uploadFailureWords(const net::FtpError& error, const QString& what) {
    using K = net::FtpErrorKind;
    const QString unchanged = QStringLiteral("; the server's %1 is unchanged.").arg(what);
    if (speaksForItself(error)) return error.message;
    switch (error.kind) {
        case K::Lost:
        case K::Short:
            return QStringLiteral("The connection to the planning server was lost during the upload") +
                   unchanged;
        case K::Timeout:
            return QStringLiteral("The planning server stopped answering during the upload") + unchanged;
        case K::Unreachable:
            return QStringLiteral("The planning server could not be reached") + unchanged;
        case K::Refused:
            return QStringLiteral("The planning server refused the upload") + unchanged;
        default:
            return QStringLiteral("The upload to the planning server failed") + unchanged;
    }
}

QString downloadFailureWords(const net::FtpError& error, const QString& fileName) {
    using K = net::FtpErrorKind;
    if (speaksForItself(error)) return error.message;
    switch (error.kind) {
        case K::Lost:
        case K::Short:
            return QStringLiteral("The connection to the planning server was lost while %1 was read.")
                .arg(fileName);
        case K::Timeout:
            return QStringLiteral("The planning server stopped answering while %1 was read.").arg(fileName);
        case K::Unreachable:
            return QStringLiteral("The planning server could not be reached.");
        case K::Absent:
            return QStringLiteral("The planning server has no %1.").arg(fileName);
        case K::Refused:
            return QStringLiteral("The planning server refused to send %1.").arg(fileName);
        default:
            return QStringLiteral("%1 could not be read from the planning server.").arg(fileName);
    }
}

}  // namespace gt::planning
