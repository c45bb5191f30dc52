// Inputs no real club produces, made to stall or swamp a reader, against the limits that hold
// them off: what each costs now in time and memory.
//  - An athlete's online save and a member's start-up load over a 2 GB group planning on the
//    server (a sparse file against pyftpdlib on 127.0.0.1): refused at the size the server
//    tells, so the peak memory stays near what the process held before (it peaked at 8.4 GB).
//  - An athlete's save over a group file with four decoy entries of the athlete's name at
//    10 million hashing rounds each (3.5 s a decoy before): refused unhashed, in milliseconds.
//  - The bibs of a start list of 50,000 lines given to 50,000 rows (59 s before, matched line
//    by line for every row): a map of names makes it linear.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <string>

#include "downloader/start_list_csv.h"
#include "ftp_server.h"
#include "planning/online/online_planning.h"
#include "planning/online/online_save_server.h"
#include "planning/online/planning_server.h"
#include "planning/online_save.h"
#include "platform/crypto/password_hash.h"
#include "process_memory.h"
#include "records/coding/coding.h"
#include "records/planning/planning_group.h"

namespace {

const QString kUser = "planner";
const QString kPassword = "bench-Secret-1";
const QString kMember = "member-Secret-2";

struct Server {
    QTemporaryDir dir;
    std::unique_ptr<gt::test::LocalFtpServer> ftp;
    std::filesystem::path folder() const {
        return std::filesystem::path(dir.path().toStdString()) / "root/plannings";
    }
    Server() {
        QDir().mkpath(dir.path() + "/root/plannings");
        QDir().mkpath(dir.path() + "/local");
        ftp = std::make_unique<gt::test::LocalFtpServer>(dir.path() + "/root", kUser, kPassword);
        if (!ftp->running()) std::cerr << "FTP server did not start\n";
    }
    void groupFile(const std::vector<std::string>& passwords) const {
        std::vector<std::string> people(passwords.size(), "Ana");
        std::vector<std::string> permissions(passwords.size(), "1");
        std::ofstream(folder() / "slalom.planinfo", std::ios::binary)
            << *gt::encodeDocument(gt::planninginfo_v1{people, passwords, permissions, 1.0});
    }
    void planning(std::uintmax_t bytes) const {
        const auto path = folder() / "slalom.planning";
        std::filesystem::remove(path);
        std::ofstream(path, std::ios::binary) << "x";
        std::filesystem::resize_file(path, bytes);  // sparse
    }
    gt::net::FtpAccount account() const { return {ftp->address(), kUser, kPassword, false, 10, 120}; }
    gt::planning::OnlineSaveOutcome athleteSave(const gt::planningdatac_v6& mine) const {
        gt::planning::OnlineSaveRequest request;
        request.group = "Slalom";
        request.user = "Ana";
        request.password = kMember;
        request.planning = &mine;
        request.athleteIndex = 1;
        request.localPlanningFile = dir.path() + "/local/season.planning";
        auto client = std::make_shared<gt::PlanningServer>(account());
        return gt::planning::saveOnline(request,
                                        gt::planning::ftpOnlineSaveServer(client, [] { return true; }));
    }
};

std::string hashed() {
    static const std::string h = *gt::crypto::hashPassword(kMember.toStdString(), 1000);
    return h;
}

gt::planningdatac_v6 onePlanning() {
    gt::planningdatac_v6 p{};
    p.coach = "Coach";
    p.athletes.emplace_back().name = "Ana";
    return p;
}

void peakCounter(benchmark::State& state, double before) {
    state.counters["peak_MB_over_start"] = gt::bench::peakMb() - before;
}

void BM_AthleteSaveOverA2GbGroupPlanning(benchmark::State& state) {
    Server server;
    server.groupFile({hashed()});
    server.planning(std::uintmax_t{2} << 30);
    const auto mine = onePlanning();
    gt::bench::resetPeakMemory();
    const double before = gt::bench::residentMb();
    for (auto _ : state) {
        const auto out = server.athleteSave(mine);
        if (out.result != gt::planning::OnlineSaveResult::GroupPlanningUnreadable)
            return state.SkipWithError("the save was not refused");
    }
    peakCounter(state, before);
}
BENCHMARK(BM_AthleteSaveOverA2GbGroupPlanning)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_MemberLoadOfA2GbGroupPlanning(benchmark::State& state) {
    Server server;
    server.groupFile({hashed()});
    server.planning(std::uintmax_t{2} << 30);
    gt::PlanningServer client(server.account());
    const gt::PlanningFetch fetch = [&client](const QString& path) -> gt::Expected<QByteArray, QString> {
        auto bytes = client.fetch(path);
        if (!bytes) return gt::Unexpected(bytes.error().message);
        return std::move(*bytes);
    };
    gt::bench::resetPeakMemory();
    const double before = gt::bench::residentMb();
    for (auto _ : state) {
        const auto out = gt::loadOnlinePlanningGroup(fetch, "Slalom", "Ana", kMember, onePlanning());
        if (out.planning) return state.SkipWithError("a planning was loaded");
    }
    peakCounter(state, before);
}
BENCHMARK(BM_MemberLoadOfA2GbGroupPlanning)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_AthleteSaveWithFourDecoyEntries(benchmark::State& state) {
    Server server;
    const std::string decoy =
        "pbkdf2-sha256$10000000$c2FsdHNhbHRzYWx0c2FsdA==$" + QByteArray(32, 'h').toBase64().toStdString();
    server.groupFile({decoy, decoy, decoy, decoy, hashed()});
    server.planning(1000);
    const auto mine = onePlanning();
    for (auto _ : state) {
        const auto out = server.athleteSave(mine);
        if (out.result != gt::planning::OnlineSaveResult::GroupFileUnreadable)
            return state.SkipWithError("the decoys were not refused");
    }
}
BENCHMARK(BM_AthleteSaveWithFourDecoyEntries)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_AssignStartListBibs(benchmark::State& state) {
    const auto n = static_cast<std::size_t>(state.range(0));
    std::string text = "Pos;Bib;Name\n";
    for (std::size_t i = 1; i <= n; ++i)
        text += std::to_string(i) + ";" + std::to_string(i) + ";ATHLETE " + std::to_string(i) + "\n";
    const auto lines = gt::downloader::splitStartList(text);
    std::vector<gt::downloader::downloaderStruct> rows(n);
    for (std::size_t i = 0; i < n; ++i) {
        rows[i].name = "ATHLETE " + std::to_string(n - i);
        rows[i].cat = "mk1";
        rows[i].phase = "nht1";
    }
    for (auto _ : state) {
        state.PauseTiming();
        auto working = rows;
        state.ResumeTiming();
        const auto removed = gt::downloader::assignStartListBibs(working, lines, "MK1", "H1");
        if (!removed.empty() || working.size() != n) return state.SkipWithError("bibs were not given");
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_AssignStartListBibs)
    ->Arg(5000)
    ->Arg(50000)
    ->Iterations(2)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
