#pragma once
// A local FTP server for tests: pyftpdlib on 127.0.0.1, serving a folder with one account,
// started by the test and stopped with it.
#include <QProcess>
#include <QString>

namespace gt::test {

class LocalFtpServer {
public:
    LocalFtpServer(const QString& folder, const QString& user, const QString& password);
    ~LocalFtpServer();
    bool running() const { return ready_; }
    int port() const { return port_; }
    QString address() const { return QStringLiteral("127.0.0.1:%1").arg(port_); }
    QString output() const;

private:
    QProcess process_;
    int port_ = 0;
    bool ready_ = false;
};

}  // namespace gt::test
