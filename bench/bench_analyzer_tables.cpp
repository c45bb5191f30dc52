// The run tables' costs. The save of a run's marks against its floor (read, decode, encode and
// atomic write of the same 94 MB analysis file), with the part the screen's own thread does (copying
// the mark lists); and every cell of a 1,000-run, 11-section session in the training colours
// against the race colours, the column lists built once per reload.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QTemporaryDir>
#include <chrono>

#include "analysis_document.h"
#include "analyzer/analysis_file_writer.h"
#include "analyzer/sessions/session_open.h"
#include "analyzer/tables/cell_values.h"
#include "analyzer/tables/mark_autosave.h"
#include "analyzer/tables/table_columns.h"
#include "core/atomic_file.h"
#include "core/raw_file_writes.h"
#include "records/coding/coding.h"

namespace {

namespace fs = std::filesystem;
using namespace gt::analyzer;

struct SavedFile {
    QTemporaryDir dir;
    fs::path path;
    SavedFile() {
        path = fs::path(dir.path().toStdString()) / "splits.gkx";
        (void)gt::writeFileAtomically(path, gt::bench::analysisDocument());
    }
};

AnalyzerState stateOn(const fs::path& file) {
    AnalyzerState st;
    gt::analyzerdata run{};
    run.name = "Athlete 3";
    run.phase = "H1";
    run.athleteInt = 3;
    run.fileURL = fileUrl(file);
    // The run holds the marks read from the file; the new ones are changes of the screen's.
    const auto bytes = gt::readWholeFile(file);
    const auto record = gt::decodeDocument<gt::splittakerdata031>(*bytes, bytes->capacity());
    const auto& read = record->athletes.at(3);
    run.customData = read.customData;
    run.timeloss = read.timeslosses;
    run.sectioninfo.comments = read.sectioninfo.comments;
    st.alldata = {run};
    st.selectedAthlete = 0;
    st.curCustomData = {gt::newTagMark("entry 5"), gt::newTagMark("gate 9")};
    st.curtimelosses = {gt::newTimeLoss("self", {"run3.mov"}, gt::bench::at(30.5))};
    return st;
}

void BM_MarkSave(benchmark::State& state) {
    SavedFile f;
    const AnalyzerState st = stateOn(f.path);
    double mainThread = 0;
    for (auto _ : state) {
        AnalyzerState marked = st;  // every save writes the same changed marks
        const auto t0 = std::chrono::steady_clock::now();
        auto save = markSaveOf(marked);  // what the screen's thread does
        mainThread += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        const auto file = save->file;
        const auto athlete = save->athlete;
        const auto outcome = AnalysisFileWriter::applyNow(
            file, athlete, markSaveChange(std::move(*save), std::make_shared<MarkMerge>()));
        if (!outcome.written) {
            state.SkipWithError(outcome.reason.toStdString().c_str());
            break;
        }
    }
    state.counters["main_thread_us"] =
        benchmark::Counter(mainThread * 1e6, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_MarkSave)->Unit(benchmark::kMillisecond);

void BM_DecodeEncodeWriteFloor(benchmark::State& state) {
    SavedFile f;
    for (auto _ : state) {
        auto bytes = gt::readWholeFile(f.path);
        auto record = gt::decodeDocument<gt::splittakerdata031>(*bytes, bytes->capacity());
        if (!record) state.SkipWithError(record.error().message().c_str());
        auto out = gt::encodeDocument(*record);
        (void)gt::writeFileAtomically(f.path, *out);
    }
}
BENCHMARK(BM_DecodeEncodeWriteFloor)->Unit(benchmark::kMillisecond);

// 1,000 runs of 11 sections, 10 athletes.
AnalyzerState bigSession() {
    AnalyzerState st;
    st.totalsplits = 11;
    for (int r = 0; r < 1000; ++r) {
        gt::analyzerdata a{};
        a.name = "Athlete " + std::to_string(r % 10);
        auto& s = a.sectioninfo;
        for (int k = 0; k < 12; ++k) {
            const double t = k == 11 ? 0 : 10 + 0.01 * ((r * 31 + k * 7) % 400);
            s.times.push_back(t);
            s.pens.push_back((r + k) % 9 == 0 ? 2 : 0);
            s.pertimes.push_back(t / 10 - 1);
        }
        s.pertimesandpen = s.accutimes = s.peraccutimes = s.pertimes;
        s.comments.assign(11, "");
        s.teamradio.assign(10, gt::Bytes{});
        s.totaltime = 120 + 0.1 * (r % 50);
        st.alldata.push_back(std::move(a));
    }
    st.maxredper.assign(14, 40);
    return st;
}

void BM_AllCells(benchmark::State& state) {
    const AnalyzerState st = bigSession();
    const auto columns =
        splitsTableColumns("Splits", st.totalsplits, {}, st.alldata, 0, std::nullopt).columns;
    CellSettings settings;
    settings.raceColours = state.range(0) == 0;
    for (auto _ : state) {
        const CellContext ctx = makeCellContext(st, settings);  // once per reload
        for (int row = 0; row < int(st.alldata.size()); ++row)
            for (const auto& c : columns) benchmark::DoNotOptimize(splitsCell(ctx, row, c.id));
    }
    state.SetLabel(settings.raceColours ? "race colours" : "training colours");
}
BENCHMARK(BM_AllCells)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
