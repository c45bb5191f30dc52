#include "planning/online/ftp_upload.h"

#include "core/log.h"
#include "planning/online/planning_server.h"
#include "planning/online/server_failure_words.h"

namespace gt::planning {

namespace {

QString trimmedSlashes(QString text) {
    while (text.endsWith(QLatin1Char('/'))) text.chop(1);
    while (text.startsWith(QLatin1Char('/'))) text.remove(0, 1);
    return text;
}

}  // namespace

FTPUpload::FTPUpload(QString ftpBaseUrl, QString username, QString password, QString directoryPath,
                     bool requireTls)
    : ftpBaseUrl_(std::move(ftpBaseUrl)),
      directoryPath_(std::move(directoryPath)),
      username_(std::move(username)),
      password_(std::move(password)),
      requireTls_(requireTls) {}

bool FTPUpload::isAcceptableName(const QString& name) {
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..")) return false;
    for (const QChar c : name)
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.unicode() < 0x20 || c.unicode() == 0x7f)
            return false;
    return true;
}

QString FTPUpload::remotePath(const QString& name) const {
    const QString folder = trimmedSlashes(directoryPath_);
    return folder.isEmpty() ? name : folder + QLatin1Char('/') + name;
}

bool isConnectOrLoginFailure(const net::FtpError& error) {
    if (error.kind == net::FtpErrorKind::LoginRefused || error.kind == net::FtpErrorKind::NoTls) return true;
    // libcurl's texts for the stages before any file command: resolving, connecting, TLS, login.
    static const char* const stages[] = {"Could not resolve",
                                         "Couldn't resolve",
                                         "Failed to connect",
                                         "Couldn't connect",
                                         "Connection refused",
                                         "Connection timed out",
                                         "Access denied: 530",
                                         "Login denied",
                                         "SSL",
                                         "TLS",
                                         "No valid FTP server address"};
    for (const char* stage : stages)
        if (error.message.contains(QLatin1String(stage), Qt::CaseInsensitive)) return true;
    return false;
}

Expected<void, net::FtpError> FTPUpload::uploadFile(const QByteArray& bytes, const QString& name) const {
    if (!isAcceptableName(name)) {
        log("FTPUpload - ERROR");
        log(QStringLiteral("Not a plain file name: \"%1\"").arg(name));
        return Unexpected(net::FtpError{QStringLiteral("Not a plain file name: \"%1\"").arg(name)});
    }
    net::FtpAccount account;
    account.server = trimmedSlashes(ftpBaseUrl_.trimmed());
    account.user = username_;
    account.password = password_;
    account.requireTls = requireTls_;
    account.caFile = caFile;
    account.requireTlsSetting = requireTlsSetting;
    account.connectTimeoutSeconds = connectTimeoutSeconds;
    account.transferTimeoutSeconds = transferTimeoutSeconds;
    PlanningServer server(std::move(account));
    // Replaced in one step: a reader sees the old file or the new one, never a part, and a failed
    // upload leaves the old one in place.
    const QString target = remotePath(name);
    auto result = server.uploadAndMove(bytes, net::temporaryPathBeside(target), target);
    if (result) {
        log("FTPUpload - Completed!!");
        // Temporaries earlier attempts left go once the file is in place, a bounded number each time.
        server.sweepTemporaries(trimmedSlashes(directoryPath_));
        return {};
    }
    // The client keeps the password out of its texts; make sure of it before printing.
    net::FtpError error = result.error().error;
    if (!password_.isEmpty()) error.message.replace(password_, QStringLiteral("***"));
    log(isConnectOrLoginFailure(error) ? "Could not open stream" : "FTPUpload - ERROR");
    log(error.message);
    // The coach reads what failed; the client's text, with our temporary name, stays above.
    error.message = uploadFailureWords(result.error(), name, QStringLiteral("group file"));
    return Unexpected(std::move(error));
}

}  // namespace gt::planning
