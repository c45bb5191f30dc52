#include "ftp_server.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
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
// The faulty server: pyftpdlib's handlers with the faults of a control file (JSON). Threaded, so
// a stalled transfer holds only its own connection.
const char* const faultyServerScript = R"(
import json, os, sys, time
from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import FTPHandler, DTPHandler
from pyftpdlib.servers import ThreadedFTPServer
port, folder, user, password, control, commands = sys.argv[1:7]
def faults():
    try:
        with open(control) as f:
            return json.load(f)
    except Exception:
        return {}
def concerns(f, path):
    name = os.path.basename(path or "")
    return bool(f.get("file")) and (name == f["file"] or name.startswith(f["file"] + "."))
class Limited:
    def __init__(self, producer, handler, limit, drop):
        self.producer, self.handler, self.left, self.drop = producer, handler, limit, drop
    def more(self):
        if self.left <= 0:
            if self.drop:
                self.handler.close()
            return b""
        data = self.producer.more()[:self.left]
        self.left -= len(data)
        return data
class DataHandler(DTPHandler):
    def handle_read(self):
        f = faults()
        path = getattr(self.file_obj, "name", "") if self.receive else ""
        if self.receive and concerns(f, path):
            if f.get("stallUploadSeconds", 0) > 0 and not getattr(self, "stalled", False):
                self.stalled = True
                time.sleep(f["stallUploadSeconds"])
            if 0 <= f.get("dropUploadAfter", -1) <= self.tot_bytes_received:
                self.cmd_channel.close()
                return
        DTPHandler.handle_read(self)
    handle_read_event = handle_read
class Handler(FTPHandler):
    dtp_handler = DataHandler
    def pre_process_command(self, line, cmd, arg):
        with open(commands, "a") as log:
            log.write(cmd + "\n")
        f = faults()
        if cmd == "PASS" and f.get("refuseLogin"):
            self.respond("530 Authentication failed.")
            return
        if cmd in f.get("garbageOn", []) and concerns(f, arg):
            self.push("hello there, this is no reply\r\n999 ?\r\n")
            return
        FTPHandler.pre_process_command(self, line, cmd, arg)
    def ftp_RNTO(self, path):
        f = faults()
        if f.get("refuseRename") and concerns(f, path):
            self._rnfr = None
            self.respond("550 Renaming onto an existing file is not allowed here.")
            return
        return FTPHandler.ftp_RNTO(self, path)
    def ftp_SIZE(self, path):
        result = FTPHandler.ftp_SIZE(self, path)
        f = faults()
        if f.get("replaceAfterSize") and concerns(f, path):
            os.replace(os.path.join(folder, f["replaceAfterSize"]), path)
        return result
    def push_dtp_data(self, data, isproducer=False, file=None, cmd=None):
        f = faults()
        if cmd == "RETR" and file is not None and concerns(f, file.name):
            if f.get("stallDownloadSeconds", 0) > 0:
                time.sleep(f["stallDownloadSeconds"])
            if f.get("dropDownloadAfter", -1) >= 0:
                data = Limited(data, self, f["dropDownloadAfter"], True)
            elif f.get("shortDownloadAfter", -1) >= 0:
                data = Limited(data, self, f["shortDownloadAfter"], False)
        FTPHandler.push_dtp_data(self, data, isproducer, file, cmd)
authorizer = DummyAuthorizer()
authorizer.add_user(user, password, folder, perm="elradfmwMT")
Handler.authorizer = authorizer
ThreadedFTPServer(("127.0.0.1", int(port)), Handler).serve_forever()
)";
}  // namespace

void setFtpFaults(const QString& controlFile, const FtpFaults& f) {
    QJsonObject o;
    o["file"] = f.file;
    o["dropUploadAfter"] = f.dropUploadAfter;
    o["dropDownloadAfter"] = f.dropDownloadAfter;
    o["shortDownloadAfter"] = f.shortDownloadAfter;
    o["stallDownloadSeconds"] = f.stallDownloadSeconds;
    o["stallUploadSeconds"] = f.stallUploadSeconds;
    o["refuseRename"] = f.refuseRename;
    o["refuseLogin"] = f.refuseLogin;
    o["garbageOn"] = QJsonArray::fromStringList(f.garbageOn);
    o["replaceAfterSize"] = f.replaceAfterSize;
    QSaveFile out(controlFile);
    if (out.open(QIODevice::WriteOnly)) {
        out.write(QJsonDocument(o).toJson());
        out.commit();
    }
}

LocalFtpServer::LocalFtpServer(const QString& folder, const QString& user, const QString& password, const Faulty& faulty) {
    port_ = freePort();
    if (port_ == 0) return;
    start({"-c", QString::fromLatin1(faultyServerScript), QString::number(port_), folder, user, password, faulty.controlFile,
           faulty.commandLog});
}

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
