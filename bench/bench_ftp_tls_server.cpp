// Online saves against a real vsftpd with TLS on 127.0.0.1 (the Debian package, run by this
// benchmark as root with a configuration and a self-signed certificate of its own; skipped
// where either is missing). vsftpd 3.0.3 breaks off a share of the uploads whose data connection
// speaks TLS 1.3 ("426 Failure reading network stream." after about 112 KB), whatever their
// bytes. Two figures of a 334 KB planning, 100 times each: uploads of one try each, as every
// save made before (`failed` of `uploads`); then saves as they are made now, each with a client
// of its own (`failed` of `saves`, how many tries were broken off and sent again, and whether
// the server's TLS was capped at 1.2). And the peak memory an upload of a 200 MB file takes.
#include <benchmark/benchmark.h>
#include <pwd.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QThread>
#include <atomic>
#include <iostream>
#include <memory>
#include <string_view>

#include "core/log.h"
#include "ftp_server.h"
#include "platform/net/ftp_client.h"
#include "process_memory.h"

namespace {

constexpr int kSaves = 100;
constexpr qsizetype kPlanningBytes = 334670;

int freePort() {
    QTcpServer probe;
    return probe.listen(QHostAddress::LocalHost, 0) ? probe.serverPort() : 0;
}

struct Vsftpd {
    QTemporaryDir dir;
    QProcess process;
    int port = 0;
    QString why;  // empty: running
    gt::test::TestCertificate cert;

    Vsftpd() {
        const QString binary = QStringLiteral("/usr/sbin/vsftpd");
        const passwd* ftp = getpwnam("ftp");
        if (!QFile::exists(binary) || geteuid() != 0 || !ftp) {
            why = QStringLiteral("needs vsftpd (apt-get install vsftpd) and root");
            return;
        }
        cert = gt::test::makeTestCertificate(dir.path());
        const QString root = dir.path() + "/root";
        QDir().mkpath(root + "/plannings");
        // The anonymous account writes in its folder, never in the root it is shut in.
        if (::chown(QFile::encodeName(root + "/plannings").constData(), ftp->pw_uid, ftp->pw_gid) != 0 ||
            cert.serverPem.isEmpty()) {
            why = QStringLiteral("could not prepare the server's folder or certificate");
            return;
        }
        port = freePort();
        QFile conf(dir.path() + "/vsftpd.conf");
        if (!conf.open(QIODevice::WriteOnly)) return;
        conf.write(QStringLiteral("listen=YES\nlisten_ipv6=NO\nlisten_address=127.0.0.1\nlisten_port=%1\n"
                                  "background=NO\nanonymous_enable=YES\nanon_root=%2\nno_anon_password=YES\n"
                                  "write_enable=YES\nanon_upload_enable=YES\nanon_mkdir_write_enable=YES\n"
                                  "anon_other_write_enable=YES\nlocal_enable=NO\npasv_address=127.0.0.1\n"
                                  "ssl_enable=YES\nallow_anon_ssl=YES\nforce_anon_logins_ssl=YES\n"
                                  "force_anon_data_ssl=YES\nrsa_cert_file=%3\nseccomp_sandbox=NO\n"
                                  "max_per_ip=0\nmax_clients=0\nsecure_chroot_dir=/var/run/vsftpd/empty\n")
                       .arg(port)
                       .arg(root, cert.serverPem)
                       .toUtf8());
        conf.close();
        QDir().mkpath(QStringLiteral("/var/run/vsftpd/empty"));
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.start(binary, {conf.fileName()});
        for (int i = 0; i < 100 && process.state() != QProcess::NotRunning; ++i) {
            QTcpSocket probe;
            probe.connectToHost(QHostAddress::LocalHost, static_cast<quint16>(port));
            if (probe.waitForConnected(100)) return;
            QThread::msleep(50);
        }
        why = QStringLiteral("vsftpd did not listen: ") + QString::fromUtf8(process.readAll());
    }
    ~Vsftpd() {
        process.terminate();
        if (!process.waitForFinished(3000)) process.kill();
        process.waitForFinished(3000);
    }
    gt::net::FtpAccount account() const {
        gt::net::FtpAccount a{QStringLiteral("127.0.0.1:%1").arg(port), "anonymous", "bench", true, 15, 60};
        a.caFile = cert.caFile;
        return a;
    }
};

Vsftpd& server() {
    static Vsftpd s;
    return s;
}

QByteArray planningBytes() {
    QByteArray bytes(kPlanningBytes, '\0');
    for (qsizetype i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>("{\"athletes\":[]}"[i % 15]);
    return bytes;
}

// Before: every save's upload was one try.
void BM_OneTryUploadsAtTls13(benchmark::State& state) {
    Vsftpd& s = server();
    if (!s.why.isEmpty()) return state.SkipWithError(s.why.toStdString().c_str());
    const QByteArray bytes = planningBytes();
    int failed = 0;
    for (auto _ : state) {
        for (int i = 0; i < kSaves; ++i) {
            gt::net::FtpClient client(s.account());
            if (!client.upload(bytes, QStringLiteral("plannings/one-try-%1.bin").arg(i))) ++failed;
        }
    }
    state.counters["uploads"] = kSaves;
    state.counters["failed"] = failed;
}
BENCHMARK(BM_OneTryUploadsAtTls13)->Iterations(1)->Unit(benchmark::kMillisecond);

// Now: each save replaces the planning through a client of its own, as the program's saves do.
void BM_SavesThatSurviveTheTls13Breaks(benchmark::State& state) {
    Vsftpd& s = server();
    if (!s.why.isEmpty()) return state.SkipWithError(s.why.toStdString().c_str());
    const QByteArray bytes = planningBytes();
    std::atomic<int> sentAgain{0}, capped{0};
    const gt::ScopedLogSink sink([&](std::string_view line) {
        if (line.find("it is sent again") != std::string_view::npos) ++sentAgain;
        if (line.find("with TLS 1.2 from now on") != std::string_view::npos) ++capped;
    });
    int failed = 0;
    std::string firstFailure;
    for (auto _ : state) {
        for (int i = 0; i < kSaves; ++i) {
            gt::net::FtpClient client(s.account());
            const auto saved =
                client.uploadAndMove(bytes, gt::net::temporaryPathBeside("plannings/slalom.planning"),
                                     "plannings/slalom.planning");
            if (saved) continue;
            if (firstFailure.empty()) firstFailure = saved.error().error.message.toStdString();
            ++failed;
        }
    }
    if (!firstFailure.empty()) std::cerr << "first failure: " << firstFailure << "\n";
    state.counters["saves"] = kSaves;
    state.counters["failed"] = failed;
    state.counters["tries_sent_again"] = sentAgain.load();
    state.counters["tls_capped"] = capped.load();
}
BENCHMARK(BM_SavesThatSurviveTheTls13Breaks)->Iterations(1)->Unit(benchmark::kMillisecond);

// An upload of a file streams it: the peak memory stays far below the file's size.
void BM_UploadOf200MbFile(benchmark::State& state) {
    gt::bench::resetPeakMemory();
    QTemporaryDir dir;
    QDir().mkpath(dir.path() + "/root");
    gt::test::LocalFtpServer plain(dir.path() + "/root", "planner", "bench-Secret-1");
    if (!plain.running()) return state.SkipWithError("pyftpdlib did not start");
    const QString local = dir.path() + "/big.bin";
    {
        QFile out(local);
        if (!out.open(QIODevice::WriteOnly)) return state.SkipWithError("no local file");
        const QByteArray block(1 << 20, 'b');
        for (int i = 0; i < 200; ++i) out.write(block);
    }
    gt::net::FtpClient client({plain.address(), "planner", "bench-Secret-1", false, 15, 300});
    const double before = gt::bench::residentMb();
    gt::bench::resetPeakMemory();
    bool sent = true;
    for (auto _ : state) sent = sent && client.uploadFile(local, QStringLiteral("big.bin"));
    state.counters["sent"] = sent ? 1 : 0;
    state.counters["arrived_MB"] = static_cast<double>(QFile(dir.path() + "/root/big.bin").size() >> 20);
    state.counters["peak_extra_MB"] = gt::bench::peakMb() - before;
}
BENCHMARK(BM_UploadOf200MbFile)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
