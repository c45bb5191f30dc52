#include "ftp_server.h"

#include <QDeadlineTimer>
#include <QFile>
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

// pyftpdlib's command line has no TLS options: the TLS server is this small script.
const char* const tlsServerScript = R"(
import sys
from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import TLS_FTPHandler, TLS_DTPHandler
from pyftpdlib.servers import FTPServer
port, folder, user, password, cert, required = sys.argv[1:7]
authorizer = DummyAuthorizer()
authorizer.add_user(user, password, folder, perm="elradfmwMT")
class DataHandler(TLS_DTPHandler):
    # libcurl starts a data connection's TLS handshake before the transfer command; pyftpdlib
    # would take the early bytes for a hang-up.
    def readable(self):
        return self._ssl_accepting or self._ssl_want_read or super().readable()
handler = TLS_FTPHandler
handler.dtp_handler = DataHandler
handler.certfile = cert
handler.authorizer = authorizer
handler.tls_control_required = required == "1"
handler.tls_data_required = required == "1"
FTPServer(("127.0.0.1", int(port)), handler).serve_forever()
)";
}  // namespace

LocalFtpServer::LocalFtpServer(const QString& folder, const QString& user, const QString& password) {
    port_ = freePort();
    if (port_ == 0) return;
    start({"-m", "pyftpdlib", "-i", "127.0.0.1", "-p", QString::number(port_), "-w", "-d", folder, "-u", user, "-P",
           password});
}

LocalFtpServer::LocalFtpServer(const QString& folder, const QString& user, const QString& password, const Tls& tls) {
    port_ = freePort();
    if (port_ == 0) return;
    start({"-c", QString::fromLatin1(tlsServerScript), QString::number(port_), folder, user, password, tls.certificateFile,
           tls.tlsRequired ? "1" : "0"});
}

void LocalFtpServer::start(const QStringList& arguments) {
    process_.setProcessChannelMode(QProcess::MergedChannels);
    process_.start(QStringLiteral("/usr/bin/python3"), arguments);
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

TestCertificate makeTestCertificate(const QString& folder) {
    const QString key = folder + "/server-key.pem";
    const QString cert = folder + "/server-cert.pem";
    QProcess openssl;
    openssl.start("openssl", {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout", key, "-out", cert, "-days", "2",
                              "-subj", "/CN=127.0.0.1", "-addext", "subjectAltName=IP:127.0.0.1"});
    if (!openssl.waitForFinished(60000) || openssl.exitStatus() != QProcess::NormalExit || openssl.exitCode() != 0) return {};
    QFile k(key), c(cert), both(folder + "/server.pem");
    if (!k.open(QIODevice::ReadOnly) || !c.open(QIODevice::ReadOnly) || !both.open(QIODevice::WriteOnly)) return {};
    both.write(k.readAll());
    both.write(c.readAll());
    return {both.fileName(), cert};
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
