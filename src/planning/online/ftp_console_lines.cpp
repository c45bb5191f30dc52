/*
 * Words the outcome and progress of FTP operations and logs them. The observer's three callbacks
 * pass the operation to the matching line function and print what it returns. Removals and copies
 * have wordings of their own; other kinds fall back to the operation's description, with "from ...
 * to" when there is a destination and "on" when there is none.
 */
#include "planning/online/ftp_console_lines.h"

#include <QStringList>
#include <QUrl>
#include <charconv>

#include "core/log.h"

namespace gt {
namespace {

using net::FtpOperationKind;

bool isCopy(const net::FtpOperation& op) {
    return op.kind == FtpOperationKind::Copy;
}

QString lastComponent(const QString& url) {
    return QUrl(url).fileName();
}

// Shortest form of a real that still reads as one: 50.0, 12.5, 33.33333333333333.
QString shortestReal(double value) {
    char buffer[64];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    QString text = QString::fromLatin1(buffer, ec == std::errc() ? end - buffer : 0);
    // The 'e' test spares exponents such as "1e+20", and the 'n' test spares "nan" and "inf"; a
    // bare "50" becomes "50.0".
    if (!text.contains(QLatin1Char('.')) && !text.contains(QLatin1Char('e')) &&
        !text.contains(QLatin1Char('n')))
        text += QStringLiteral(".0");
    return text;
}

}  // namespace

QString ftpSuccessLine(const net::FtpOperation& op) {
    // Removals and copies are handled before the destination is looked at, since the general
    // wording below would otherwise take them.
    if (op.kind == FtpOperationKind::Remove) return op.source + QStringLiteral(" has been deleted.");
    if (isCopy(op)) return op.source + QStringLiteral(" copied to ") + op.destination + QLatin1Char('.');
    if (!op.destination.isEmpty())
        return op.description() + QStringLiteral(" from ") + op.source + QStringLiteral(" to ") +
               op.destination + QStringLiteral(" succeed.");
    return op.description() + QStringLiteral(" on ") + op.source + QStringLiteral(" succeed.");
}

QStringList ftpFailureLines(const net::FtpOperation& op, const net::FtpError& error) {
    // Only a failed copy passes the error's message on; this line and the general ones below leave
    // it out.
    if (op.kind == FtpOperationKind::Remove) return {QStringLiteral("file can't be deleted.")};
    if (isCopy(op))
        return {QStringLiteral("copying ") + op.source + QStringLiteral(" to ") + op.destination +
                    QStringLiteral(" has been failed."),
                QStringLiteral("Copy error:") + error.message};
    if (!op.destination.isEmpty())
        return {op.description() + QStringLiteral(" from ") + op.source + QStringLiteral(" to ") +
                op.destination + QStringLiteral(" failed.")};
    return {op.description() + QStringLiteral(" on ") + op.source + QStringLiteral(" failed.")};
}

QString ftpProgressLine(const net::FtpOperation& op, double fraction) {
    // The empty text tells ftpProgress to print nothing.
    if (!isCopy(op)) return {};
    // The fraction runs on a scale where 1 is complete: 0.125 is printed as "12.5", without a
    // percent sign.
    const QString percent = shortestReal(fraction * 100.0);
    // A local destination is tested first, so a copy between two local files reads as a download.
    // The local end is shortened to its file name, while the other end is printed in full.
    if (op.destination.startsWith(QLatin1String("file://")))
        return QStringLiteral("Downloading ") + op.source + QStringLiteral(" to ") +
               lastComponent(op.destination) + QStringLiteral(": ") + percent + QStringLiteral(" completed.");
    if (op.source.startsWith(QLatin1String("file://")))
        return QStringLiteral("Uploading ") + lastComponent(op.source) + QStringLiteral(" to ") +
               op.destination + QStringLiteral(": ") + percent + QStringLiteral(" completed.");
    return QStringLiteral("Copy ") + op.source + QStringLiteral(" to ") + op.destination +
           QStringLiteral(": ") + percent + QStringLiteral(" completed.");
}

void ConsoleFtpObserver::ftpSucceeded(const net::FtpOperation& op) {
    log(ftpSuccessLine(op));
}

void ConsoleFtpObserver::ftpFailed(const net::FtpOperation& op, const net::FtpError& error) {
    // Each line is logged on its own, so a failed copy makes two log entries, the error second.
    for (const QString& line : ftpFailureLines(op, error)) log(line);
}

void ConsoleFtpObserver::ftpProgress(const net::FtpOperation& op, double fraction) {
    const QString line = ftpProgressLine(op, fraction);
    // Without this check, progress reports of operations other than copies would log blank lines.
    if (!line.isEmpty()) log(line);
}

}  // namespace gt
