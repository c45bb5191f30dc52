/*
 * Turns a failed transfer's error kind into one message for the coach. Errors with a usable text
 * of their own pass through as they are; the others get a sentence by kind, with the server's
 * reply in brackets where that helps. An upload message may end with a second part about a
 * temporary file left behind. Replies go through the shortening of temporary names before they are
 * shown.
 */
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
    // Matches exactly eight lower-case hex digits between the dots:
    // "slalom.planning.0a1b2c3d.part" becomes "slalom.planning.….part", while a name without such
    // a part stays whole.
    static const QRegularExpression random(QStringLiteral("\\.[0-9a-f]{8}\\.part"));
    return text.replace(random, QStringLiteral(".\u2026.part"));
}

// " (550 Rename failed.)" when the server said why.
QString serverSaid(const net::FtpError& error) {
    // Empty without a reply, so callers can append the result without checking and get no empty
    // brackets.
    if (error.reply.isEmpty()) return {};
    return QStringLiteral(" (") + shortened(error.reply) + QLatin1Char(')');
}
// What the server kept of a failed upload. A refused DELE is told once a run, with how many of
// our temporaries the folder holds: no later save removes them, so none promises to.
QString temporaryLeftWords(const net::UploadMoveError& failure, const QString& fileName) {
    // Without a count there is nothing to tell about a refused delete. This return also guarantees
    // that the count read further down has a value.
    if (failure.deleteRefused && !failure.temporariesHeld) return {};
    const QString kept = fileName + QStringLiteral(".\u2026.part");
    const QString why = failure.temporaryReply.isEmpty()
                            ? QString()
                            : QStringLiteral(" (") + shortened(failure.temporaryReply) + QLatin1Char(')');
    if (!failure.deleteRefused)
        return QStringLiteral(" The server kept the temporary file %1%2: it will be removed at a later save.")
            .arg(kept, why);
    const std::size_t held = *failure.temporariesHeld;
    // The count ends up inside the sentence below: 3 gives "holds 3 such files,
    // slalom.planning.….part among them. They stay until", 1 gives "one such file" and "It stays",
    // and 0 names no number. The number is filled in before the name, so a percent sign in the
    // name is not taken for a marker.
    const QString count = held == 0 ? QStringLiteral("such files, %1 among them. They stay").arg(kept)
                          : held == 1
                              ? QStringLiteral("one such file, %1. It stays").arg(kept)
                              : QStringLiteral("%1 such files, %2 among them. They stay").arg(held).arg(kept);
    return QStringLiteral(
               " The planning server does not let this program delete its temporary files%1: the "
               "folder of %2 holds %3 until the server's administrator removes %4.")
        .arg(why, fileName, count, held == 1 ? QStringLiteral("it") : QStringLiteral("them"));
}
}  // namespace

QString uploadFailureWords(const net::UploadMoveError& failure, const QString& fileName,
                           const QString& what) {
    using K = net::FtpErrorKind;
    const net::FtpError& error = failure.error;
    // Closes the sentence, semicolon and full stop included, so the texts it is added to must end
    // without punctuation.
    const QString unchanged = QStringLiteral("; the server's %1 is unchanged.").arg(what);
    // A lambda, so that each case can return its text and the note on the temporary file can still
    // follow any of them.
    QString words = [&] {
        if (speaksForItself(error)) return error.message;
        switch (error.kind) {
            case K::Lost:
            case K::Short:
                // The reply an administrator looks for in the server's log ("426 Failure reading
                // network stream."), when the server ended the transfer with one.
                if (!error.reply.isEmpty())
                    return QStringLiteral("The planning server broke off the upload%1")
                               .arg(serverSaid(error)) +
                           unchanged;
                return QStringLiteral("The connection to the planning server was lost during the upload") +
                       unchanged;
            case K::Timeout:
                return QStringLiteral("The planning server stopped answering during the upload") + unchanged;
            case K::Unreachable:
                return QStringLiteral("The planning server could not be reached") + unchanged;
            case K::Refused:
            case K::Denied:
                // A refusal at the move means the file itself could not be replaced: with the
                // reply "550 Rename failed." the coach reads "The server refused to replace
                // slalom.planning (550 Rename failed.); the server's planning is unchanged."
                if (failure.atMove)
                    return QStringLiteral("The server refused to replace %1%2")
                               .arg(fileName, serverSaid(error)) +
                           unchanged;
                return QStringLiteral("The planning server refused the upload%1").arg(serverSaid(error)) +
                       unchanged;
            // Kinds with no sentence of their own land here, such as Absent and Changed, which
            // only the download words separately.
            default:
                return QStringLiteral("The upload to the planning server failed") + unchanged;
        }
    }();
    if (failure.temporaryLeft) words += temporaryLeftWords(failure, fileName);
    return words;
}

// For a plain transfer error with no details of the move; `what` then also serves as the file
// name.
QString uploadFailureWords(const net::FtpError& error, const QString& what) {
    return uploadFailureWords(net::UploadMoveError{error}, what, what);
}

// Unlike the upload's, these sentences carry their own full stop, after the bracketed reply: "(426
// Failure reading network stream.)." Denied and Refused are worded apart here, and nothing is said
// about the server's file being unchanged.
QString downloadFailureWords(const net::FtpError& error, const QString& fileName) {
    using K = net::FtpErrorKind;
    if (speaksForItself(error)) return error.message;
    switch (error.kind) {
        case K::Lost:
        case K::Short:
            return QStringLiteral("The connection to the planning server was lost while %1 was read%2.")
                .arg(fileName, serverSaid(error));
        case K::Changed:
            return QStringLiteral(
                       "%1 changed on the planning server while it was read (a save replaced "
                       "it meanwhile): try again in a moment.")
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
