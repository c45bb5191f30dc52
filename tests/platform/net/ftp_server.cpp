#include "ftp_server.h"

#include <QDeadlineTimer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>

namespace gt::test {
namespace {
// pyftpdlib's command line cannot bind port 0: take a free port from the system and hand it on.
int freePort() {
    QTcpServer probe;
    if (!probe.listen(QHostAddress::LocalHost, 0)) return 0;
    const int port = probe.serverPort();
    probe.close();
    return port;
}
}  // namespace

LocalFtpServer::LocalFtpServer(const QString& folder, const QString& user, const QString& password) {
    port_ = freePort();
    if (port_ == 0) return;
    process_.setProcessChannelMode(QProcess::MergedChannels);
    process_.start(QStringLiteral("/usr/bin/python3"),
                   {"-m", "pyftpdlib", "-i", "127.0.0.1", "-p", QString::number(port_), "-w", "-d", folder, "-u", user,
                    "-P", password});
    if (!process_.waitForStarted(5000)) return;
    const QDeadlineTimer deadline(10000);
    while (!deadline.hasExpired() && process_.state() == QProcess::Running) {
        QTcpSocket probe;
        probe.connectToHost(QHostAddress::LocalHost, static_cast<quint16>(port_));
        if (probe.waitForConnected(200)) {
            ready_ = true;
            return;
        }
        QThread::msleep(50);
    }
}

LocalFtpServer::~LocalFtpServer() {
    if (process_.state() != QProcess::NotRunning) {
        process_.terminate();
        if (!process_.waitForFinished(3000)) {
            process_.kill();
            process_.waitForFinished(3000);
        }
    }
}

QString LocalFtpServer::output() const { return QString::fromUtf8(const_cast<QProcess&>(process_).readAll()); }

}  // namespace gt::test
