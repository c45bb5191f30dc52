// The online save of a large group planning (12 athletes with 4 seasons of 52 weeks, sessions
// every week and daily heart data: about 15 MB of JSON) against pyftpdlib on 127.0.0.1, compared
// in the same run with what it cannot do without: one group-file download plus one planning
// download and one upload with the FTP client. The coach's save (the whole planning) and an
// athlete's save (one athlete put into the server's planning) are both measured. Both saves
// replace the server's file in one step (an upload under a name of its own, the file's time asked
// again, then a move), which the reference's plain upload over the file does not; the sweep of
// the folder for temporaries left by earlier attempts follows the save, behind its result. The
// save keeps one connection (one login) for all its operations, as the FTP client does; the
// reference opens one per transfer.
#include <benchmark/benchmark.h>

#include <malloc.h>
#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <iostream>
#include <memory>
#include <tuple>
#include <utility>
#include <vector>

#include "bench_stats.h"
#include "core/atomic_file.h"
#include "core/raw_file_writes.h"
#include "ftp_server.h"
#include "large_planning.h"
#include "planning/online/online_save_server.h"
#include "planning/online/planning_server.h"
#include "planning/online_save.h"
#include "planning_fixture.h"
#include "platform/crypto/password_hash.h"
#include "platform/net/ftp_client.h"
#include "records/coding/coding.h"
#include "records/planning/planning_group.h"

namespace {

using Clock = std::chrono::steady_clock;
double since(Clock::time_point t0) {
    return std::chrono::duration<double>(Clock::now() - t0).count();
}

const QString kUser = "planner";
const QString kPassword = "bench-Secret-1";
const QString kMember = "member-Secret-2";

struct Fixture {
    QTemporaryDir dir;
    std::unique_ptr<gt::test::LocalFtpServer> server;
    gt::planningdatac_v6 planning;
    gt::planningdatac_v6 onePlanning;  // an athlete's own: one athlete
    std::string bytes;
    QString local;
    Fixture() {
        QDir().mkpath(dir.path() + "/root/plannings");
        QDir().mkpath(dir.path() + "/local");
        local = dir.path() + "/local/season.planning";
        planning = gt::bench::largePlanning();
        onePlanning.coach = planning.coach;
        onePlanning.athletes.push_back(planning.athletes[3]);
        bytes = *gt::encodeDocument(planning);
        const std::string hashed = *gt::crypto::hashPassword(kMember.toStdString(), 1000);
        (void)gt::writeFileAtomically(
            std::filesystem::path(dir.path().toStdString()) / "root/plannings/slalom.planinfo",
            *gt::encodeDocument(gt::planninginfo_v1{{"Coach", "Ana"}, {hashed, hashed}, {"-1", "3"}, 1.0}));
        server = std::make_unique<gt::test::LocalFtpServer>(dir.path() + "/root", kUser, kPassword);
        if (!server->running()) std::cerr << "FTP server did not start\n";
        resetServerPlanning();
    }
    void resetServerPlanning() const {
        (void)gt::writeFileAtomically(
            std::filesystem::path(dir.path().toStdString()) / "root/plannings/slalom.planning", bytes);
    }
    gt::net::FtpAccount account() const { return {server->address(), kUser, kPassword, false, 10, 120}; }
};

Fixture& fixture() {
    static Fixture f;
    return f;
}

double referenceSeconds() {
    Fixture& f = fixture();
    // A client per transfer: an upload on a connection that has just downloaded waits about a
    // second in the Python server's single-threaded loop, which would make the reference slow.
    const auto t0 = Clock::now();
    auto info = gt::net::FtpClient(f.account()).download("plannings/slalom.planinfo");
    auto planning = gt::net::FtpClient(f.account()).download("plannings/slalom.planning");
    auto sent = gt::net::FtpClient(f.account())
                    .upload(QByteArray::fromStdString(f.bytes), "plannings/slalom.planning");
    const double s = since(t0);
    if (!info || !planning || !sent) std::cerr << "reference transfer failed\n";
    return s;
}

double onlineSaveSeconds(bool athlete) {
    Fixture& f = fixture();
    gt::planning::OnlineSaveRequest request;
    request.group = "Slalom";
    request.user = athlete ? "Ana" : "Coach";
    request.password = kMember;
    request.planning = athlete ? &f.onePlanning : &f.planning;
    request.athleteIndex = athlete ? 3 : -1;
    request.loadedSavedDate = 1.0;
    request.seenPlanningModified = 0;  // as seen at the load: the check asks the server each time
    request.localPlanningFile = f.local;
    auto client = std::make_shared<gt::PlanningServer>(f.account());
    const auto t0 = Clock::now();
    const auto out =
        gt::planning::saveOnline(request, gt::planning::ftpOnlineSaveServer(client, [] { return true; }));
    const double s = since(t0);
    if (out.result != gt::planning::OnlineSaveResult::Saved) std::cerr << "online save failed\n";
    return s;
}

using gt::bench::median;

// The save may take at most this much longer than the reference. An athlete's save holds one
// control connection (servers that allow one per address refuse a second), so its upload waits
// for the group planning's download instead of running beside it: 1.74 measured on a loaded
// machine, where the coach's save holds 1.12.
constexpr double coachRatioLimit = 1.3;
constexpr double athleteRatioLimit = 1.9;
double coachRatio = 0, athleteRatio = 0, coachExtraMs = 0, athleteExtraMs = 0;

// Both in every iteration, taking turns at going first, so the machine's load falls on both
// alike; the ratio is the median of the iterations' own ratios, which one disturbed iteration
// does not move.
void compare(benchmark::State& state, bool athlete) {
    std::vector<double> saves, references, ratios;
    for (auto _ : state) {
        const bool saveFirst = saves.size() % 2 == 1;
        const double first = saveFirst ? onlineSaveSeconds(athlete) : referenceSeconds();
        const double second = saveFirst ? referenceSeconds() : onlineSaveSeconds(athlete);
        const double save = saveFirst ? first : second;
        const double reference = saveFirst ? second : first;
        saves.push_back(save);
        references.push_back(reference);
        ratios.push_back(save / reference);
        state.SetIterationTime(save);
        // The server logs every command: its output is read off, or a full pipe stops it.
        QCoreApplication::processEvents();
        (void)fixture().server->output();
    }
    // The save must leave nothing aside on the server (an upload under another name not moved).
    const QStringList left = QDir(fixture().dir.path() + "/root/plannings").entryList(QDir::Files);
    if (left != QStringList{"slalom.planinfo", "slalom.planning"})
        state.SkipWithError("files left on the server");
    fixture().resetServerPlanning();
    state.counters["save_median_s"] = median(saves);
    state.counters["reference_median_s"] = median(references);
    state.counters["ratio"] = median(ratios);
    const double ratioLimit = athlete ? athleteRatioLimit : coachRatioLimit;
    state.counters["within_limit"] = median(ratios) <= ratioLimit ? 1 : 0;
    (athlete ? athleteRatio : coachRatio) = median(ratios);
    (athlete ? athleteExtraMs : coachExtraMs) = (median(saves) - median(references)) * 1000.0;
    state.counters["extra_ms"] = (median(saves) - median(references)) * 1000.0;
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                            static_cast<int64_t>(fixture().bytes.size()));
}

void BM_OnlineSaveCoach(benchmark::State& state) {
    compare(state, false);
}
void BM_OnlineSaveAthlete(benchmark::State& state) {
    compare(state, true);
}

BENCHMARK(BM_OnlineSaveCoach)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(15);
BENCHMARK(BM_OnlineSaveAthlete)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(15);

}  // namespace

int main(int argc, char** argv) {
    // Both halves allocate and free buffers of 15 MB. glibc's moving threshold would hand them out
    // as fresh pages or as warm reused memory depending on what ran before in the process (one
    // case alone measured the reference 50% slower than after the other); held fixed, large
    // buffers are reused alike for both halves, whatever runs before.
    mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
    mallopt(M_TRIM_THRESHOLD, 256 * 1024 * 1024);
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    fixture();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // The save's extra commands (the file's time, the move, the folder's listing, their logins)
    // take well under a millisecond each against the Python server. What the extra time is made
    // of is the save's own work, which the bare transfers do not have: the coach's encoding of
    // 15 MB (the upload follows it as it is written), an athlete's strict check of the downloaded
    // planning (its seasons checked on a few threads as they arrive, the rest on every core once
    // the last byte is there, before the move may go), and the server's move over a 15 MB file,
    // at which ext4 writes the new file out (about what the reference's upload pays when it
    // truncates the old file). That work is CPU on the machine the server runs on, so the ratio
    // grows with the machine's load (the checks beside the download then take the server's
    // time); over a real network the transfers take seconds and the same extra time is a few
    // percent.
    for (const auto& [name, ratio, extra, ratioLimit] :
         {std::tuple{"coach", coachRatio, coachExtraMs, coachRatioLimit},
          std::tuple{"athlete", athleteRatio, athleteExtraMs, athleteRatioLimit}})
        if (ratio > 0)
            std::cout << name << "'s online save / reference (median of the iterations' ratios): " << ratio
                      << " (limit " << ratioLimit << (ratio <= ratioLimit ? ", held" : ", not held")
                      << "); the save's extra time: " << extra
                      << " ms (encoding or checking 15 MB and the move, beside the transfers)\n";
    return 0;
}
