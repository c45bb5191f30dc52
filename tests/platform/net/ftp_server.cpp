/*
 * Starts Python FTP servers as child processes for tests and steers the faults of one kind while
 * it runs. A constructor picks one of three embedded scripts, and start() runs it behind the
 * shared listen() function, then reads the child's output until the port line tells where to
 * connect. After that, control goes through files: setFtpFaults() replaces a JSON file which the
 * faulty server's handlers read again at each command, data read and accepted connection. The
 * certificate maker has to run before a TLS server, whose script loads the PEM file it returns.
 * The object owns its child process and ends it on destruction.
 */
#include "ftp_server.h"
#include "support/waits.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <algorithm>
#include <cstring>
#include <utility>

namespace gt::test {
namespace {
// Every server binds port 0 and prints the port the system gave it: a port picked beforehand
// could be taken meanwhile by a test running beside, whose server this one would then talk to.
const char* const portLine = "listening on port ";
// Put in front of each server script by start(), so listen() is defined when the script's last
// line calls it. The printed text has to begin exactly as portLine does. The flush matters because
// stdout is a pipe here: without it the line would stay in Python's buffer while serve_forever()
// runs, and start() would wait until its deadline.
const char* const listenScript = R"(
def listen(server):
    print("listening on port %d" % server.socket.getsockname()[1], flush=True)
    server.serve_forever()
)";

// As pyftpdlib's command line with -w serves one account, single-threaded.
const char* const plainServerScript = R"(
import sys
from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import FTPHandler
from pyftpdlib.servers import FTPServer
folder, user, password = sys.argv[1:4]
authorizer = DummyAuthorizer()
authorizer.add_user(user, password, folder, perm="elradfmwMT")
FTPHandler.authorizer = authorizer
listen(FTPServer(("127.0.0.1", 0), FTPHandler))
)";

// The fifth argument arrives as text, hence the comparison with "1": "0" leaves TLS on offer but
// also lets clients log in and transfer in the clear. Only certfile is set, so that one PEM file
// has to hold the private key as well.
const char* const tlsServerScript = R"(
import sys
from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import TLS_FTPHandler, TLS_DTPHandler
from pyftpdlib.servers import FTPServer
folder, user, password, cert, required = sys.argv[1:6]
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
listen(FTPServer(("127.0.0.1", 0), handler))
)";
// The faulty server: pyftpdlib's handlers with the faults of a control file (JSON). Threaded, so
// a stalled transfer holds only its own connection. With a certificate, TLS is required.
const char* const faultyServerScript = R"(
import json, os, random, sys, time
from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import FTPHandler, DTPHandler, TLS_FTPHandler, TLS_DTPHandler
from pyftpdlib.servers import ThreadedFTPServer
folder, user, password, control, commands, cert = sys.argv[1:7]
BaseHandler = TLS_FTPHandler if cert else FTPHandler
BaseData = TLS_DTPHandler if cert else DTPHandler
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
class Listing:
    # As many temporary-like names as make `size` bytes, new ones each time, counted as sent.
    def __init__(self, size, log):
        self.left, self.log, self.sent = size, log, 0
    def more(self):
        if self.left <= 0:
            return b""
        chunk = b"".join(b"slalom.planning.%08x.part\r\n" % random.getrandbits(32) for _ in range(4096))
        chunk = chunk[:self.left]
        self.left -= len(chunk)
        self.sent += len(chunk)
        with open(self.log, "w") as out:
            out.write(str(self.sent))
        return chunk
def log_command(line):
    with open(commands, "a") as log:
        log.write(line + "\n")
def take_break(f, tls):
    # The uploads to break off: the first `breakUploads` of the run (counted in a file beside the
    # control file, which setting the faults removes), or every one spoken at TLS 1.3.
    if f.get("breakTls13Uploads"):
        return tls == "TLSv1.3"
    wanted = f.get("breakUploads", 0)
    counter = control + ".broken"
    try:
        with open(counter) as c:
            done = int(c.read())
    except Exception:
        done = 0
    if done >= wanted:
        return False
    with open(counter, "w") as c:
        c.write(str(done + 1))
    return True
class DataHandler(BaseData):
    def readable(self):
        # libcurl starts a data connection's TLS handshake before the transfer command.
        if cert:
            return self._ssl_accepting or self._ssl_want_read or BaseData.readable(self)
        return BaseData.readable(self)
    def close(self):
        # As vsftpd answers an upload whose TLS 1.3 data connection it failed to read: every byte
        # taken, then "426" instead of "226". Decided at the first close, while TLS still speaks.
        f = faults()
        path = getattr(self.file_obj, "name", "") if self.receive else ""
        if self.receive and self.transfer_finished and not hasattr(self, "decided") and concerns(f, path):
            self.decided = True
            try:
                tls = self.socket.get_protocol_version_name() if cert else ""
            except Exception:
                tls = ""
            if take_break(f, tls):
                self.transfer_finished = False
                self._resp = ("426 Failure reading network stream.", lambda *a, **k: None)
        BaseData.close(self)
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
        BaseData.handle_read(self)
    if not cert:  # with TLS, the read event also drives the handshake
        handle_read_event = handle_read
class Handler(BaseHandler):
    dtp_handler = DataHandler
    def pre_process_command(self, line, cmd, arg):
        log_command(cmd)
        f = faults()
        if cmd == "PASS" and f.get("refuseLogin"):
            self.respond("530 Authentication failed.")
            return
        if cmd in f.get("garbageOn", []) and concerns(f, arg):
            self.push("hello there, this is no reply\r\n999 ?\r\n")
            return
        if cmd == "RETR" and f.get("denyDownload") and concerns(f, arg):
            self.respond("550 Permission denied.")
            return
        if cmd == "DELE" and f.get("refuseDelete") and concerns(f, arg):
            self.respond("550 Delete operation failed.")
            return
        BaseHandler.pre_process_command(self, line, cmd, arg)
    def ftp_NLST(self, path):
        f = faults()
        if f.get("holdListingUntil"):
            deadline = time.time() + 120
            while not os.path.exists(f["holdListingUntil"]) and time.time() < deadline:
                time.sleep(0.05)
        if f.get("listingBytes", 0) > 0:
            self.push_dtp_data(Listing(f["listingBytes"], f.get("listingLog") or os.devnull), isproducer=True,
                               cmd="NLST")
            log_command("NLST answered")
            return path
        result = BaseHandler.ftp_NLST(self, path)
        log_command("NLST answered")
        return result
    def ftp_RNTO(self, path):
        f = faults()
        if f.get("refuseRename") and concerns(f, path):
            self._rnfr = None
            self.respond("550 Renaming onto an existing file is not allowed here.")
            return
        return BaseHandler.ftp_RNTO(self, path)
    def ftp_SIZE(self, path):
        f = faults()
        if f.get("refuseSize") and concerns(f, path):
            self.respond("502 SIZE is not told here.")
            return
        if f.get("announceSize", -1) >= 0 and concerns(f, path):
            self.respond("213 %d" % f["announceSize"])
            return
        result = BaseHandler.ftp_SIZE(self, path)
        other = os.path.join(folder, f.get("replaceAfterSize") or "")
        if f.get("replaceAfterSize") and concerns(f, path) and os.path.exists(other):
            if f.get("keepReplacing"):
                # The two files trade places: every read meets another save.
                os.replace(path, path + ".swap")
                os.replace(other, path)
                os.replace(path + ".swap", other)
            else:
                os.replace(other, path)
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
        BaseHandler.push_dtp_data(self, data, isproducer, file, cmd)
class Server(ThreadedFTPServer):
    def handle_accepted(self, sock, addr):
        self.max_cons_per_ip = faults().get("connectionsPerAddress", 0)
        return ThreadedFTPServer.handle_accepted(self, sock, addr)
authorizer = DummyAuthorizer()
authorizer.add_user(user, password, folder, perm="elradfmwMT")
Handler.authorizer = authorizer
Handler.dtp_handler = DataHandler
if cert:
    Handler.certfile = cert
    Handler.tls_control_required = True
    Handler.tls_data_required = True
listen(Server(("127.0.0.1", 0), Handler))
)";
}  // namespace

// Each call writes every key, so it replaces the former faults instead of adding to them. The keys
// must be spelled as the script's f.get() calls spell them: an unknown key is ignored there and
// the fault stays off without any message. An empty `file` switches off the faults tied to a file,
// but refuseLogin, connectionsPerAddress, listingBytes and holdListingUntil act without one.
void setFtpFaults(const QString& controlFile, const FtpFaults& f) {
    QJsonObject o;
    // Compared with the base name of a path, folders left out: "plan.json" also covers
    // "plan.json.part", but not "plan.json2".
    o["file"] = f.file;
    // Zero is a real limit, so -1 means off. The count is checked before each read, not within it:
    // with 1000, the connection closes at the first read event after 1000 or more bytes have come
    // in, so more than 1000 may have been stored.
    o["dropUploadAfter"] = f.dropUploadAfter;
    // Wins over shortDownloadAfter when both are set. Both cut the block that crosses the limit:
    // with 100, the first block is trimmed to 100 bytes, and the next request for data ends the
    // transfer.
    o["dropDownloadAfter"] = f.dropDownloadAfter;
    o["shortDownloadAfter"] = f.shortDownloadAfter;
    o["stallDownloadSeconds"] = f.stallDownloadSeconds;
    // Happens once per data connection, so a client that tries again on a new one is stalled
    // again.
    o["stallUploadSeconds"] = f.stallUploadSeconds;
    // The refusal also drops the name given by RNFR, so a client has to begin the rename anew.
    o["refuseRename"] = f.refuseRename;
    o["refuseLogin"] = f.refuseLogin;
    // Holds command names in upper case, such as "SIZE". It is looked at before denyDownload and
    // refuseDelete, so garbage on "RETR" or "DELE" hides those two.
    o["garbageOn"] = QJsonArray::fromStringList(f.garbageOn);
    o["refuseSize"] = f.refuseSize;
    // A name relative to the served folder. Without keepReplacing the move uses that file up, so
    // later SIZE commands change nothing until a test puts another there. refuseSize and
    // announceSize answer earlier and keep the exchange from happening.
    o["replaceAfterSize"] = f.replaceAfterSize;
    o["announceSize"] = f.announceSize;
    o["denyDownload"] = f.denyDownload;
    o["refuseDelete"] = f.refuseDelete;
    // Read as each connection is accepted, so a lower number does not close those already open.
    o["connectionsPerAddress"] = f.connectionsPerAddress;
    // Names come in blocks of 4096 at 31 bytes, 126976 bytes a block, and the last block is cut to
    // fit. For 200000 the log file reads 126976, then 200000, and the last name may be incomplete.
    o["listingBytes"] = f.listingBytes;
    o["listingLog"] = f.listingLog;
    o["holdListingUntil"] = f.holdListingUntil;
    o["keepReplacing"] = f.keepReplacing;
    // With 2, the first finished upload writes 1 to the counter file and the second writes 2; both
    // get "426", and the third passes as 2 >= 2. breakTls13Uploads is tested first and bypasses
    // this count.
    o["breakUploads"] = f.breakUploads;
    o["breakTls13Uploads"] = f.breakTls13Uploads;
    // The count has to start anew with the new faults: a leftover 1 would make a fresh
    // breakUploads of 1 break nothing.
    QFile::remove(controlFile + QStringLiteral(".broken"));
    // The server may read at any moment. QSaveFile keeps the former file in place until commit()
    // renames the new one over it; a half-written file would fail to parse, and the script takes
    // that as no faults at all.
    QSaveFile out(controlFile);
    if (out.open(QIODevice::WriteOnly)) {
        out.write(QJsonDocument(o).toJson());
        out.commit();
    }
}

// The control file need not exist yet: the script treats a missing one as no faults.
LocalFtpServer::LocalFtpServer(const QString& folder, const QString& user, const QString& password,
                               const Faulty& faulty) {
    // The order is that of the script's unpacking of sys.argv[1:7], which needs all six values. An
    // empty certificate path is therefore still passed, and being false in Python it selects the
    // plain handlers.
    start(QString::fromLatin1(faultyServerScript),
          {folder, user, password, faulty.controlFile, faulty.commandLog, faulty.certificateFile});
}

LocalFtpServer::LocalFtpServer(const QString& folder, const QString& user, const QString& password) {
    start(QString::fromLatin1(plainServerScript), {folder, user, password});
}

LocalFtpServer::LocalFtpServer(const QString& folder, const QString& user, const QString& password,
                               const Tls& tls) {
    start(QString::fromLatin1(tlsServerScript),
          {folder, user, password, tls.certificateFile, tls.tlsRequired ? "1" : "0"});
}

// Blocks until the server listens, ends or runs out of time. Failure is not thrown but shows as
// running() being false and the port staying 0, so a test should check running() before it
// connects.
void LocalFtpServer::start(const QString& script, const QStringList& arguments) {
    // Python writes tracebacks and pyftpdlib its log to stderr; merging puts them in the one
    // stream that is read here and by output().
    process_.setProcessChannelMode(QProcess::MergedChannels);
    // With -c, Python sets sys.argv[0] to "-c", so the first of `arguments` is sys.argv[1], as the
    // scripts expect.
    process_.start(QStringLiteral("/usr/bin/python3"),
                   QStringList{"-c", QString::fromLatin1(listenScript) + script} + arguments);
    if (!process_.waitForStarted(gt::test::hangMs)) return;
    // The port line comes once the server listens; what the server says before it is kept.
    const QDeadlineTimer deadline(gt::test::hangMs);
    while (!deadline.hasExpired()) {
        // Only whole lines are taken: a piece such as "listening on port 4" of a line ending in
        // 40213 would otherwise give port 4.
        while (process_.canReadLine()) {
            const QByteArray line = process_.readLine();
            if (line.startsWith(portLine)) {
                // The prefix is 18 characters long, so "listening on port 40213\n" leaves
                // "40213\n", which trims and converts to 40213. Text that is no number converts to
                // 0 and leaves ready_ false.
                port_ = line.mid(qsizetype(std::strlen(portLine))).trimmed().toInt();
                ready_ = port_ > 0;
                return;
            }
            early_ += QString::fromUtf8(line);
        }
        // Checked after the lines are drained, so the last words of a server that has ended are
        // kept before the loop stops.
        if (process_.state() != QProcess::Running) break;
        // The deadline may pass between the loop's check and this call; the floor of 1 keeps the
        // wait positive, as -1 would mean waiting without limit.
        process_.waitForReadyRead(static_cast<int>(std::max<qint64>(1, deadline.remainingTime())));
    }
    // Reached when the server ended or time ran out. This also takes an unfinished last line, so
    // output() can tell a test why the server did not come up.
    early_ += QString::fromUtf8(process_.readAll());
}

// The folder has to exist. The files have fixed names in it, so a second call for the same folder
// overwrites the first pair.
TestCertificate makeTestCertificate(const QString& folder) {
    const QString key = folder + "/server-key.pem";
    const QString cert = folder + "/server-cert.pem";
    QProcess openssl;
    // -nodes leaves the key unencrypted, so the server can load it without a passphrase. The
    // subjectAltName entry is there because clients match an IP address against that list and may
    // not look at the CN.
    openssl.start("openssl",
                  {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout", key, "-out", cert, "-days",
                   "2", "-subj", "/CN=127.0.0.1", "-addext", "subjectAltName=IP:127.0.0.1"});
    // waitForFinished() is also false when openssl could not be started, so a machine without it
    // ends here too.
    if (!openssl.waitForFinished(gt::test::hangMs) || openssl.exitStatus() != QProcess::NormalExit ||
        openssl.exitCode() != 0)
        return {};
    QFile k(key), c(cert), both(folder + "/server.pem");
    if (!k.open(QIODevice::ReadOnly) || !c.open(QIODevice::ReadOnly) || !both.open(QIODevice::WriteOnly))
        return {};
    both.write(k.readAll());
    both.write(c.readAll());
    // The return value is built first, then the QFile objects are destroyed, which flushes and
    // closes server.pem; the caller thus finds it complete.
    return {both.fileName(), cert};
}

// Asks the process to end and kills it after three seconds, so a hanging server holds up a test by
// about six seconds at most. The wait after kill() lets QProcess see the end before it is itself
// destroyed.
LocalFtpServer::~LocalFtpServer() {
    if (process_.state() != QProcess::NotRunning) {
        process_.terminate();
        if (!process_.waitForFinished(3000)) {
            process_.kill();
            process_.waitForFinished(3000);
        }
    }
}

// Empties what it returns: each call gives only the output since the one before, which is why the
// members are mutable. It does not wait, and returns what QProcess has already taken from the
// pipe, which happens in the event loop or in a waitFor call.
QString LocalFtpServer::output() const {
    // Text from before the port line goes first, keeping the order in which the server wrote it,
    // and early_ is left empty for the next call.
    QString out = std::exchange(early_, QString());
    return out + QString::fromUtf8(process_.readAll());
}

}  // namespace gt::test
