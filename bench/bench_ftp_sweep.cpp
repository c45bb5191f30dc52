// The sweep of upload temporaries that follows every online save, against pyftpdlib on
// 127.0.0.1 listing N temporary-like names (new ones each time, none stale): one listing, read
// in time linear in N, and at most FtpClient::sweepNamesPerCall names asked about, on one
// connection. And a listing of 200 MB refused at its 16 MB limit: the time and the process's
// peak memory it takes. And a download of a file whose size the server does not tell.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <iostream>
#include <memory>

#include "ftp_server.h"
#include "platform/net/ftp_client.h"
#include "process_memory.h"

namespace {

const QString kUser = "planner";
const QString kPassword = "bench-Secret-1";

struct Fixture {
    QTemporaryDir dir;
    QString control;
    std::unique_ptr<gt::test::LocalFtpServer> server;
    Fixture() {
        QDir().mkpath(dir.path() + "/root/plannings");
        control = dir.path() + "/faults.json";
        gt::test::setFtpFaults(control, {});
        server = std::make_unique<gt::test::LocalFtpServer>(
            dir.path() + "/root", kUser, kPassword,
            gt::test::LocalFtpServer::Faulty{control, dir.path() + "/commands.log"});
        if (!server->running()) std::cerr << "FTP server did not start\n";
    }
    gt::net::FtpAccount account() const { return {server->address(), kUser, kPassword, false, 60, 300}; }
    // The server logs every command: its output is read off, or a full pipe stops it.
    void drain() const {
        QCoreApplication::processEvents();
        (void)server->output();
    }
    void listing(qint64 bytes) const {
        gt::test::FtpFaults f;
        f.listingBytes = bytes;
        gt::test::setFtpFaults(control, f);
    }
};

Fixture& fixture() {
    static Fixture f;
    return f;
}

constexpr qint64 kNameBytes = 31;  // "slalom.planning.xxxxxxxx.part\r\n"

void BM_SweepAgainstNames(benchmark::State& state) {
    Fixture& f = fixture();
    f.listing(state.range(0) * kNameBytes);
    gt::net::FtpClient client(f.account());
    std::size_t asked = 0;
    for (auto _ : state) {
        asked = client.sweepTemporaries("plannings");
        f.drain();
    }
    state.counters["names"] = static_cast<double>(state.range(0));
    state.counters["asked"] = static_cast<double>(asked);
    state.counters["us_per_name"] =
        benchmark::Counter(static_cast<double>(state.range(0)),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_SweepAgainstNames)->Arg(300)->Arg(3000)->Arg(30000)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_ListingOf200MbRefused(benchmark::State& state) {
    Fixture& f = fixture();
    f.listing(qint64{200} << 20);
    gt::net::FtpClient client(f.account());
    const double before = gt::bench::residentMb();
    gt::bench::resetPeakMemory();
    bool refused = true;
    for (auto _ : state) {
        refused = refused && !client.list("plannings");
        f.drain();
    }
    state.counters["refused"] = refused ? 1 : 0;
    state.counters["peak_extra_MB"] = gt::bench::peakMb() - before;
}
BENCHMARK(BM_ListingOf200MbRefused)->Iterations(3)->Unit(benchmark::kMillisecond);

// A planning of 128 MB whose size the server does not tell, downloaded into a file: the bytes go
// to the file as they arrive, so the peak over the start stays small; held in memory, the body
// waits in a temporary file and is read back once, so the peak is the body, not twice it.
void BM_DownloadToFileWithoutItsSize(benchmark::State& state) {
    Fixture& f = fixture();
    const QString remote = f.dir.path() + "/root/plannings/big.planning";
    {
        QFile file(remote);
        if (!file.open(QIODevice::WriteOnly) || !file.resize(qint64{128} << 20))
            return state.SkipWithError("no room for the server's file");
    }
    gt::test::FtpFaults faults;
    faults.file = "big.planning";
    faults.refuseSize = true;
    gt::test::setFtpFaults(f.control, faults);
    gt::net::FtpClient client(f.account());
    const bool toFile = state.range(0) == 1;
    const double before = gt::bench::residentMb();
    gt::bench::resetPeakMemory();
    bool whole = true;
    for (auto _ : state) {
        if (toFile) {
            whole = whole &&
                    bool(client.downloadToFile("plannings/big.planning", f.dir.path() + "/local.planning"));
        } else {
            const auto bytes = client.download("plannings/big.planning");
            whole = whole && bytes && bytes->size() == (qint64{128} << 20);
        }
        f.drain();
    }
    gt::test::setFtpFaults(f.control, {});
    QFile::remove(remote);
    state.SetLabel(toFile ? "into a file" : "into memory");
    state.counters["whole"] = whole ? 1 : 0;
    state.counters["peak_extra_MB"] = gt::bench::peakMb() - before;
}
BENCHMARK(BM_DownloadToFileWithoutItsSize)->Arg(1)->Arg(0)->Iterations(2)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
