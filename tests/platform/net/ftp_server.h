#pragma once
// A local FTP server for tests: pyftpdlib on 127.0.0.1 (a port of its own), serving a folder
// with one account, started by the test and stopped with it.
#include <QProcess>
#include <QString>
#include <QStringList>

namespace gt::test {

// A self-signed certificate for 127.0.0.1 made with the openssl command line: key and
// certificate in one PEM file for the server, the certificate alone for a client's caFile.
// Empty paths when openssl fails.
struct TestCertificate {
    QString serverPem;
    QString caFile;
};
TestCertificate makeTestCertificate(const QString& folder);

class LocalFtpServer {
public:
    // A server that speaks TLS with the certificate and key of one PEM file (FTPS, AUTH TLS):
    // with `tlsRequired` it refuses logins and transfers in the clear.
    struct Tls {
        QString certificateFile;
        bool tlsRequired = true;
    };

    // A plain server whose faults a test switches while it runs (see FtpFaults), and which
    // writes each command it receives, without its argument, one a line to `commandLog`.
    struct Faulty {
        QString controlFile;
        QString commandLog;
        QString certificateFile{};  // as Tls's: TLS required; none: plain FTP
    };

    LocalFtpServer(const QString& folder, const QString& user, const QString& password);
    LocalFtpServer(const QString& folder, const QString& user, const QString& password, const Tls& tls);
    LocalFtpServer(const QString& folder, const QString& user, const QString& password, const Faulty& faulty);
    ~LocalFtpServer();
    bool running() const { return ready_; }
    int port() const { return port_; }
    QString address() const { return QStringLiteral("127.0.0.1:%1").arg(port_); }
    QString output() const;

private:
    void start(const QString& script, const QStringList& arguments);
    mutable QProcess process_;
    mutable QString early_;  // the server's output before it listened
    int port_ = 0;
    bool ready_ = false;
};

// What a faulty server does wrong, for the file named `file` (and the uploads beside it,
// "<file>.<anything>"); read again for every transfer and command.
struct FtpFaults {
    QString file;
    qint64 dropUploadAfter = -1;     // closes both connections once this many bytes arrived
    qint64 dropDownloadAfter = -1;   // closes both connections once this many bytes were sent
    qint64 shortDownloadAfter = -1;  // ends the transfer as if whole after this many bytes
    int stallDownloadSeconds = 0;    // waits this long before sending the file
    int stallUploadSeconds = 0;      // stops reading the upload this long
    bool refuseRename = false;       // "550" to RNTO onto the file
    bool refuseLogin = false;        // "530" to every PASS
    QStringList garbageOn;           // commands on the file answered with a line that is no reply
    QString replaceAfterSize;        // a server file moved onto the file once SIZE on it is answered
    bool keepReplacing = false;      // ... and the two trade places at every SIZE, not only once
    bool refuseSize = false;         // "502" to SIZE on the file: its size is not known before RETR
    qint64 announceSize = -1;        // SIZE on the file answers this, whatever the file's size
    bool denyDownload = false;       // "550 Permission denied." to RETR of the file
    bool refuseDelete = false;       // "550" to DELE of the file and its uploads
    int connectionsPerAddress = 0;   // more connections from one address get "421" (0: any number)
    qint64 listingBytes = 0;         // every NLST answers this many bytes of temporary-like names
    QString listingLog;              // where the bytes of such a listing sent so far are written
    QString holdListingUntil;        // every NLST waits (at most 2 minutes) until this file exists
    int breakUploads = 0;            // the first N uploads of the file get "426" once all arrived
    bool breakTls13Uploads = false;  // every upload of the file at TLS 1.3 does (vsftpd's fault)
};
// The file that a faulty server's commands log names each command in (and "NLST answered").
// Writes `faults` where the server reads them; default faults: none.
void setFtpFaults(const QString& controlFile, const FtpFaults& faults);

}  // namespace gt::test
