#pragma once
// The console lines with which the launcher answers the FTP client's reports.
#include <QString>

#include "platform/net/ftp_client.h"

namespace gt {

QString ftpSuccessLine(const net::FtpOperation& op);
// One or two lines (a failed copy adds "Copy error:" and the error).
QStringList ftpFailureLines(const net::FtpOperation& op, const net::FtpError& error);
// Empty when the operation reports no progress.
QString ftpProgressLine(const net::FtpOperation& op, double fraction);

// Prints them.
class ConsoleFtpObserver final : public net::FtpObserver {
public:
    void ftpSucceeded(const net::FtpOperation& op) override;
    void ftpFailed(const net::FtpOperation& op, const net::FtpError& error) override;
    void ftpProgress(const net::FtpOperation& op, double fraction) override;
};

}  // namespace gt
