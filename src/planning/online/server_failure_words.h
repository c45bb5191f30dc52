#pragma once
// What the coach reads when a transfer with the planning server fails: what failed, in the
// coach's words, with the server's own refusal when it gave one, and what it left on the server.
// libcurl's own text names the connection's state and our temporary files; it goes to the console
// only.
#include <QString>

#include "platform/net/ftp_client.h"

namespace gt::planning {

// The upload of `fileName` (the group's planning, or the file `what` names, "group file"), which
// goes under a temporary name and is moved over the file only once it arrived whole: whatever
// failed, the server's file is unchanged. A temporary the server kept is named (shortened).
QString uploadFailureWords(const net::UploadMoveError& error, const QString& fileName,
                           const QString& what = QStringLiteral("planning"));
QString uploadFailureWords(const net::FtpError& error, const QString& what = QStringLiteral("planning"));

// The download of `fileName` ("slalom.planinfo", "slalom.planning").
QString downloadFailureWords(const net::FtpError& error, const QString& fileName);

}  // namespace gt::planning
