#pragma once
// A local FTP server for tests: pyftpdlib on 127.0.0.1, serving a folder with one account,
// started by the test and stopped with it.
#include <QProcess>
#include <QString>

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

    LocalFtpServer(const QString& folder, const QString& user, const QString& password);
    LocalFtpServer(const QString& folder, const QString& user, const QString& password, const Tls& tls);
    ~LocalFtpServer();
    bool running() const { return ready_; }
    int port() const { return port_; }
    QString address() const { return QStringLiteral("127.0.0.1:%1").arg(port_); }
    QString output() const;

private:
    void start(const QStringList& arguments);
    QProcess process_;
    int port_ = 0;
    bool ready_ = false;
};

}  // namespace gt::test
