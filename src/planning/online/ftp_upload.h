#pragma once
// Stores one file in a folder of the planning server (the group editor's member files), made
// by PlanningServer::groupFolderUpload with its account. The password goes only to the FTP
// client's own login option, never into a URL, a message or a log line. The outcome comes back
// to the caller, who must not treat a failed publish as stored. Blocks for the whole transfer: callers run it
// on a worker.
#include <QByteArray>
#include <QString>

#include "core/expected.h"
#include "platform/net/ftp_client.h"

namespace gt::planning {

class FTPUpload {
public:
    FTPUpload(QString ftpBaseUrl, QString username, QString password, QString directoryPath,
              bool requireTls = true);

    // Writes the bytes to `name` in the folder, replacing a file of that name in one step (an
    // upload under a name of its own beside it, then a move over it). Prints
    // "FTPUpload - Completed!!", "Could not open stream" (connect or login failed) or
    // "FTPUpload - ERROR" with the client's text.
    Expected<void, net::FtpError> uploadFile(const QByteArray& bytes, const QString& name) const;

    // "<folder>/<name>" with one slash between the parts.
    QString remotePath(const QString& name) const;

    // A plain file name: not empty, not "." or "..", no "/", "\" or control character.
    static bool isAcceptableName(const QString& name);

    long connectTimeoutSeconds = 15;
    long transferTimeoutSeconds = 60;
    QString caFile;             // the server's own certificate(s), PEM; empty: the system's only
    QString requireTlsSetting;  // named when a server without TLS is refused

private:
    QString ftpBaseUrl_;
    QString directoryPath_;
    QString username_;
    QString password_;
    bool requireTls_;
};

// True for a client error of connecting, the TLS handshake or the login (nothing was sent).
bool isConnectOrLoginFailure(const net::FtpError& error);

}  // namespace gt::planning
