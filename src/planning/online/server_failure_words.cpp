#include "planning/online/server_failure_words.h"

#include <QRegularExpression>

namespace gt::planning {

namespace {
// Failures whose own text already speaks to the coach (the login, TLS, certificate, connection
// limit and size refusals) and names no temporary file.
bool speaksForItself(const net::FtpError& error) {
    using K = net::FtpErrorKind;
    return error.kind == K::LoginRefused || error.kind == K::NoTls || error.kind == K::TooLarge ||
           error.kind == K::Untrusted || error.kind == K::Busy;
}

// Our temporary names shortened ("slalom.planning.….part"): the coach needs to know which file
// it is, not its random part.
QString shortened(QString text) {
    static const QRegularExpression random(QStringLiteral("\\.[0-9a-f]{8}\\.part"));
    return text.replace(random, QStringLiteral(".\u2026.part"));
}

// " (550 Rename failed.)" when the server said why.
QString serverSaid(const net::FtpError& error) {
    if (error.reply.isEmpty()) return {};
    return QStringLiteral(" (") + shortened(error.reply) + QLatin1Char(')');
}
}  // namespace

QString uploadFailureWords(const net::UploadMoveError& failure, const QString& fileName,
                           const QString& what) {
    using K = net::FtpErrorKind;
    const net::FtpError& error = failure.error;
    const QString unchanged = QStringLiteral("; the server's %1 is unchanged.").arg(what);
    QString words = [&] {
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
            case K::Denied:
                if (failure.atMove)
                    return QStringLiteral("The server refused to replace %1%2")
                               .arg(fileName, serverSaid(error)) +
                           unchanged;
                return QStringLiteral("The planning server refused the upload%1").arg(serverSaid(error)) +
                       unchanged;
            default:
                return QStringLiteral("The upload to the planning server failed") + unchanged;
        }
    }();
    if (failure.temporaryLeft) {
        const QString kept = fileName + QStringLiteral(".\u2026.part");
        const QString why = failure.temporaryReply.isEmpty()
                                ? QString()
                                : QStringLiteral(" (") + shortened(failure.temporaryReply) + QLatin1Char(')');
        words +=
            QStringLiteral(" The server kept the temporary file %1%2: it will be removed at a later save.")
                .arg(kept, why);
    }
    return words;
}

QString uploadFailureWords(const net::FtpError& error, const QString& what) {
    return uploadFailureWords(net::UploadMoveError{error}, what, what);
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
        case K::Denied:
            return QStringLiteral("The planning server denied access to %1%2.")
                .arg(fileName, serverSaid(error));
        case K::Refused:
            return QStringLiteral("The planning server refused to send %1%2.")
                .arg(fileName, serverSaid(error));
        default:
            return QStringLiteral("%1 could not be read from the planning server.").arg(fileName);
    }
}

}  // namespace gt::planning
