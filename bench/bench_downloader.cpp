// A race on the downloader screen: 40 runs (an 8 MB video each) in 40 folders, each run with its
// phase's 4 gate clips (2 MB each), every row with gate clips on, a 1 s interval, against a
// loopback media service on its own thread paced to 100 Mbit/s in all. Timed from Start to every
// file in place and every run's gate clips recorded in its analysis file, against a bare Qt
// Network GET of the same 200 files from the same server with the same parallelism (one
// manager, so the same six connections per host). Target: at most 1.1 times the bare fetch.
// Also reported: the Start press itself (it writes the 40 analysis files), the main thread's
// longest stall while the session runs after it (a 10 ms timer's largest gap) and the peak
// memory over what the process held at Start (at most 64 MB).
// Then one video streamed unpaced over the loopback (its peak memory, whatever the speed) and
// the start lists of a race code applied to the rows (linear in the rows and the starters).
#include <benchmark/benchmark.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QEventLoop>
#include <QLineEdit>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPushButton>
#include <QSaveFile>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <thread>

#include "app/app_state.h"
#include "app/helpers/segmented_control.h"
#include "app/installation/installation_settings.h"
#include "app/view_controller.h"
#include "downloader/download_rows.h"
#include "downloader/media_service.h"
#include "downloader/media_transfers.h"
#include "downloader/ui/downloaderproVC.h"
#include "formats/analysis/analysis.h"
#include "process_memory.h"
#include "support/local_http_server.h"
#include "support/scripted_dialogs.h"

namespace {
namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int runCount = 40;
constexpr int clipsPerPhase = 4;
constexpr int videoBytes = 8 << 20;
constexpr int clipBytes = 2 << 20;
constexpr int connections = 6;                 // Qt Network's connections per host
constexpr double linkBytesPerSecond = 12.5e6;  // 100 Mbit/s
constexpr int chunkIntervalMs = 10;
const char* const phases[] = {"H1", "H2", "SF", "FL"};

QByteArray video(int size) {
    QByteArray b(size, 'v');
    b.replace(0, 8,
              QByteArray("\0\0\0\x18"
                         "ftyp",
                         8));
    return b;
}

// Each connection gets its share of the link, so six busy connections fill it.
gt::test::HttpReply paced(const QByteArray& body) {
    gt::test::HttpReply r{200, body};
    r.chunkSize = int(linkBytesPerSecond / connections * chunkIntervalMs / 1000.0);
    r.chunkInterval = std::chrono::milliseconds(chunkIntervalMs);
    return r;
}

// The longest gap between two ticks of a 10 ms timer on the main thread.
class StallWatch {
public:
    StallWatch() {
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            const auto now = Clock::now();
            longest_ = std::max(longest_, std::chrono::duration<double, std::milli>(now - last_).count());
            last_ = now;
        });
        last_ = Clock::now();
        timer_.start(10);
    }
    double longestMs() const { return longest_; }

private:
    QTimer timer_;
    Clock::time_point last_;
    double longest_ = 0;
};

// Runs the main event loop, as the program does, until `done` holds (checked every 50 ms).
template <class Done>
bool runUntil(Done done, int timeoutMs) {
    QEventLoop loop;
    QTimer poll;
    bool met = false;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if ((met = done())) loop.quit();
    });
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    poll.start(50);
    loop.exec();
    return met;
}

struct Race {
    gt::test::LocalHttpServer server{gt::test::LocalHttpServer::Threading::OwnThread};
    QTemporaryDir dir;
    std::unique_ptr<gt::AppState> state;
    std::unique_ptr<gt::downloader::downloaderproVC> vc;
    std::vector<QUrl> fetchedUrls;  // the 200 files the session fetches

    Race() {
        server.setReply("/", {404, {}});
        const std::string ini = dir.filePath("gatetracer.ini").toStdString();
        std::ofstream(ini) << "[downloader]\nmediaServiceURL=" << server.base().toString().toStdString()
                           << "\n";
        gt::setInstallationSettingsPath(QString::fromStdString(ini));
        state = std::make_unique<gt::AppState>();
        gt::installAppState(state.get());
        state->setDialogs(std::make_unique<gt::test::ScriptedDialogs>());
        gt::downloader::registerDownloaderScreens();
        vc.reset(static_cast<gt::downloader::downloaderproVC*>(
            gt::instantiateController("downloaderpro").release()));
        vc->show();
        vc->modeSC->clickSegment(1);  // the twelve youth categories: 48 category and phase folders
        vc->eventCB->setEditText("WC1");
        vc->locationCB->setEditText("Tacen");
        for (int i = 0; i < runCount; ++i) {
            vc->categoryPUB->setCurrentIndex(i % vc->categoryPUB->count());
            vc->phasePUB->setCurrentText(phases[i / vc->categoryPUB->count()]);
            vc->bibTF->setText(QString::number(i + 1));
            vc->nameCB->setEditText(QString("Athlete %1").arg(i + 1));
            vc->addB->click();
        }
        QAbstractItemModel* model = vc->downloadTV->model();
        for (int c = 0; c < model->columnCount(); ++c)
            if (model->flags(model->index(0, c)) & Qt::ItemIsUserCheckable)
                for (int r = 0; r < model->rowCount(); ++r)
                    model->setData(model->index(r, c), Qt::Checked, Qt::CheckStateRole);
        vc->setDownloadFolder(dir.filePath("race"));
        vc->updateintervalTF->setText("1");
        serveMedia();
    }
    ~Race() {
        vc.reset();
        gt::installAppState(nullptr);
        state.reset();
        gt::setInstallationSettingsPath({});
    }

    void serveMedia() {
        using namespace gt::downloader;
        const MediaService service = *parseMediaService(server.base().toString());
        const QByteArray runVideo = video(videoBytes), clip = video(clipBytes);  // shared, not copied
        const QDate d = vc->dateDP->date();
        QByteArray index = "<html><body>";
        std::set<std::string> units;
        for (const auto& row : vc->rows()) {
            const QUrl even = runVideoUrl(service, "even", row.downloadString);
            server.setReply(even.path(QUrl::FullyEncoded).toUtf8(), paced(runVideo));
            fetchedUrls.push_back(even);
            units.insert(gateUnitPattern(row));
        }
        for (const std::string& unit : units)
            for (int g = 1; g <= clipsPerPhase; ++g) {
                const std::string name = "g" + std::to_string(g) + "_" + unit + "_" +
                                         gateDatePattern(d.year(), d.month(), d.day()) + ".mp4";
                const QUrl url = gateIndexUrl(service).resolved(QUrl(QString::fromStdString(name)));
                server.setReply(url.path(QUrl::FullyEncoded).toUtf8(), paced(clip));
                index += "<a href=\"" + QByteArray::fromStdString(name) + "\">" +
                         QByteArray::fromStdString(name) + "</a>\n";
            }
        server.setReply(gateIndexUrl(service).path(QUrl::FullyEncoded).toUtf8(),
                        {200, index + "</body></html>"});
        for (const auto& row : vc->rows())
            for (int g = 1; g <= clipsPerPhase; ++g)
                fetchedUrls.push_back(gateIndexUrl(service).resolved(
                    QUrl(QString::fromStdString("g" + std::to_string(g) + "_" + gateUnitPattern(row) + "_" +
                                                gateDatePattern(d.year(), d.month(), d.day()) + ".mp4"))));
    }

    // Every run's video and its 4 clips in its folder, none still arriving.
    bool allInPlace() const {
        for (const auto& row : vc->rows()) {
            const fs::path v(row.downloadURL);
            if (!fs::exists(v) || vc->session().inFlight(row.downloadURL)) return false;
            int clips = 0;
            for (const auto& e : fs::directory_iterator(v.parent_path()))
                if (e.path().filename().string().rfind("g", 0) == 0 && e.path().extension() == ".mp4" &&
                    !vc->session().inFlight(e.path().string()))
                    ++clips;
            if (clips != clipsPerPhase) return false;
        }
        return true;
    }
    bool allRecorded() const {
        for (const auto& row : vc->rows()) {
            const fs::path folder = fs::path(row.downloadURL).parent_path();
            bool found = false;
            for (const auto& e : fs::directory_iterator(folder))
                if (e.path().extension() == ".gkx")
                    if (auto rec = gt::readAnalysisFile(e.path()))
                        for (const auto& a : rec->athletes)
                            found = found || a.fixcameras.size() == clipsPerPhase;
            if (!found) return false;
        }
        return true;
    }
};

double sessionSeconds = 0, bareSeconds = 0;

void BM_DownloadSession(benchmark::State& state) {
    for (auto _ : state) {
        Race race;
        const double startMb = gt::bench::residentMb();
        gt::bench::resetPeakMemory();
        const auto t0 = Clock::now();
        race.vc->startB->click();
        const double startClickMs = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
        StallWatch watch;
        const bool done = runUntil([&] { return race.allInPlace(); }, 600000);
        const double seconds = std::chrono::duration<double>(Clock::now() - t0).count();
        if (!done || !race.allRecorded()) {
            state.SkipWithError("the session did not bring every file in place");
            return;
        }
        sessionSeconds = seconds;
        state.counters["seconds"] = seconds;
        state.counters["start_press_ms"] = startClickMs;
        state.counters["longest_stall_ms"] = watch.longestMs();
        state.counters["peak_over_start_mb"] = gt::bench::peakMb() - startMb;
        race.vc->startB->click();
    }
}
BENCHMARK(BM_DownloadSession)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

// The same 200 files fetched with nothing else: one manager, every GET at once, each body
// written to its own file as it arrives.
void BM_BareFetch(benchmark::State& state) {
    for (auto _ : state) {
        Race race;
        QNetworkAccessManager manager;
        int left = int(race.fetchedUrls.size());
        const auto t0 = Clock::now();
        int n = 0;
        StallWatch watch;
        for (const QUrl& url : race.fetchedUrls) {
            auto* file = new QSaveFile(race.dir.filePath(QString("bare%1.mp4").arg(n++)));
            file->open(QIODevice::WriteOnly);
            QNetworkReply* reply = manager.get(QNetworkRequest(url));
            QObject::connect(reply, &QNetworkReply::readyRead,
                             [reply, file] { file->write(reply->readAll()); });
            QObject::connect(reply, &QNetworkReply::finished, [reply, file, &left] {
                file->write(reply->readAll());
                file->commit();
                delete file;
                reply->deleteLater();
                --left;
            });
        }
        if (!runUntil([&] { return left == 0; }, 600000)) state.SkipWithError("the bare fetch did not end");
        bareSeconds = std::chrono::duration<double>(Clock::now() - t0).count();
        state.counters["seconds"] = bareSeconds;
        state.counters["files"] = double(race.fetchedUrls.size());
        state.counters["longest_stall_ms"] = watch.longestMs();
    }
    if (sessionSeconds > 0) state.counters["session_over_bare"] = sessionSeconds / bareSeconds;
}
BENCHMARK(BM_BareFetch)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

// One video streamed unpaced over the loopback, as fast as the sockets and the disk go: a
// server thread writes the body with blocking sends from one 1 MB piece, so it holds nothing
// itself, and the downloader's transfers take it to a partial file. Reported: the peak memory
// over what the process held before (the write buffer is bounded at maxBufferedBytes, whatever
// the speed), the seconds and the rate.
class StreamingServer {
public:
    explicit StreamingServer(qint64 bytes) : bytes_(bytes) {
        listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (::bind(listener_, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
            ::listen(listener_, 1) != 0 ||
            ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0)
            return;
        port_ = ntohs(address.sin_port);
        thread_ = std::thread([this] { serveOne(); });
    }
    ~StreamingServer() {
        ::shutdown(listener_, SHUT_RDWR);
        ::close(listener_);
        if (thread_.joinable()) thread_.join();
    }
    QUrl url() const { return QUrl(QString("http://127.0.0.1:%1/run.mp4").arg(port_)); }

private:
    void serveOne() {
        const int client = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
        if (client < 0) return;
        std::string request;
        char c[4096];
        while (request.find("\r\n\r\n") == std::string::npos) {
            const ssize_t n = ::recv(client, c, sizeof c, 0);
            if (n <= 0) break;
            request.append(c, std::size_t(n));
        }
        const std::string head =
            "HTTP/1.1 200 OK\r\nContent-Type: video/mp4\r\nContent-Length: " + std::to_string(bytes_) +
            "\r\nConnection: close\r\n\r\n";
        QByteArray piece = video(1 << 20);
        const QByteArray later(piece.size(), 'v');  // only the first piece starts the file
        bool ok = ::send(client, head.data(), head.size(), MSG_NOSIGNAL) == ssize_t(head.size());
        for (qint64 sent = 0; ok && sent < bytes_;) {
            const QByteArray& from = sent < piece.size() ? piece : later;
            const qint64 at = sent % from.size();
            const qint64 n = std::min<qint64>(from.size() - at, bytes_ - sent);
            const ssize_t w = ::send(client, from.constData() + at, std::size_t(n), MSG_NOSIGNAL);
            ok = w > 0;
            if (ok) sent += w;
        }
        ::close(client);
    }

    qint64 bytes_;
    int listener_ = -1;
    quint16 port_ = 0;
    std::thread thread_;
};

void BM_FastStream(benchmark::State& state) {
    const qint64 bytes = state.range(0) << 20;
    for (auto _ : state) {
        QTemporaryDir dir;
        StreamingServer server(bytes);
        gt::downloader::MediaTransfers transfers(std::nullopt);
        std::optional<gt::downloader::FetchOutcome> outcome;
        transfers.onFetched = [&](gt::downloader::FetchOutcome o) { outcome = std::move(o); };
        const double startMb = gt::bench::residentMb();
        gt::bench::resetPeakMemory();
        const auto t0 = Clock::now();
        transfers.fetch({1, server.url(), {}, fs::path(dir.filePath("run.mp4").toStdString())});
        if (!runUntil([&] { return outcome.has_value(); }, 600000) || !outcome->kept) {
            state.SkipWithError(outcome ? outcome->console.c_str() : "the stream did not end");
            return;
        }
        const double seconds = std::chrono::duration<double>(Clock::now() - t0).count();
        state.counters["peak_over_start_mb"] = gt::bench::peakMb() - startMb;
        state.counters["seconds"] = seconds;
        state.counters["mb_per_s"] = double(bytes) / 1e6 / seconds;
        state.counters["buffer_bound_mb"] = double(gt::downloader::MediaTransfers::maxBufferedBytes >> 20);
    }
}
BENCHMARK(BM_FastStream)->Arg(250)->Arg(2048)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

// Start lists fetched by race code applied to the rows: 4 lists of 2,000 starters each (the
// most a list may have) against 8,000 rows of the phase, every row matched by its name.
void BM_ReconcileRows(benchmark::State& state) {
    using namespace gt::downloader;
    const int perList = int(state.range(0));
    const char* cats[] = {"MK1", "WK1", "MC1", "WC1"};
    std::vector<allBibsData> lists;
    std::vector<downloaderStruct> rows;
    for (const char* cat : cats) {
        allBibsData list{cat, {}};
        for (int i = 1; i <= perList; ++i) {
            const std::string name = std::string(cat) + " Athlete " + std::to_string(i);
            list.bibs.push_back({i, name});
            downloaderStruct row;
            row.name = name;
            row.cat = QString(cat).toLower().toStdString();
            row.phase = "nht1";
            rows.push_back(row);
        }
        lists.push_back(std::move(list));
    }
    for (auto _ : state) {
        auto copy = rows;
        benchmark::DoNotOptimize(reconcileRowsWithStartLists(copy, lists, "H1"));
    }
    state.counters["rows"] = double(rows.size());
}
BENCHMARK(BM_ReconcileRows)->Arg(500)->Arg(2000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
