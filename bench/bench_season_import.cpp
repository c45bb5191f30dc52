// Importing a season of legacy race files (300 files of 20 athletes in 10 folders) into the race
// penalty and season percentage windows, from Import to the filled athlete box, against reading
// and parsing the same files one after another on one thread. The windows read on a pool of
// threads, so their import should take no longer than the plain single-threaded read.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <fstream>

#include "app/app_state.h"
#include "formats/legacy/legacy_split_archive.h"
#include "keyed_archive_builder.h"
#include "season/legacy_folder_import.h"
#include "season/ui/penaltiesracesVC.h"
#include "season/ui/percentageyearVC.h"

namespace {

// Answers at once in place of a person: alerts return 0 and both file panels return nothing, so no
// window can hold up a timed import.
class SilentDialogs final : public gt::Dialogs {
public:
    int alert(const gt::AlertRequest&) override { return 0; }
    std::optional<QStringList> openPanel(const gt::OpenPanelRequest&) override { return std::nullopt; }
    std::optional<QString> savePanel(const gt::SavePanelRequest&) override { return std::nullopt; }
};

// Builds one archive whose root list is read by position: names at 1, times and penalties of
// section k at 3 + 2k and 4 + 2k, the 95.0 values at 25, the race details at 39 and the positions
// at 40. The padding loops hold these places, so an entry added before them shifts nothing only
// while it fits in the padding.
std::string raceFile(int file) {
    gt::test::KeyedArchiveBuilder b;
    std::vector<std::string> names;
    // The window of 20 names slides by one per file and wraps at 40, so athletes recur across the
    // season: file 25 has Athlete 25 to 39 and then 0 to 4.
    for (int a = 0; a < 20; ++a) names.push_back("Athlete " + std::to_string((a + file) % 40));
    std::vector<gt::test::KeyedArchiveBuilder::Uid> root{b.text("v"), b.texts(names), b.texts({"H1"})};
    for (int k = 0; k < 10; ++k) {
        std::vector<double> times;
        std::vector<std::int64_t> pens;
        for (int a = 0; a < 20; ++a) {
            // Eight sections carry times and the last two are zero: athlete 2 in section 3 has
            // 10.0 + 0.2 + 3 = 13.2.
            times.push_back(k < 8 ? 10.0 + a * 0.1 + k : 0.0);
            pens.push_back((a + k) % 7 == 0 ? 2 : 0);
        }
        root.push_back(b.reals(times));
        root.push_back(b.integers(pens));
    }
    while (root.size() < 25) root.push_back(b.integer(0));
    root.push_back(b.reals(std::vector<double>(20, 95.0)));
    while (root.size() < 39) root.push_back(b.integer(0));
    // Files are a day apart, and integer division gives three files in a row the same race name:
    // files 3, 4 and 5 are all "Race 1".
    root.push_back(
        b.list({b.date(7e8 + file * 86400.0), b.null(), b.text("Tacen"), b.text(""), b.text(""), b.texts({}),
                b.text("Race " + std::to_string(file / 3)), b.integer(22), b.text("K1M")}));
    std::vector<std::int64_t> pos;
    for (int a = 0; a < 20; ++a) pos.push_back(a + 1);
    root.push_back(b.integers(pos));
    b.setRoot(b.list(root));
    return b.binary();
}

// Writes the files on construction and owns them: the temporary folder is removed with this
// object, so the paths are good only while it lives.
struct Season {
    QTemporaryDir dir;
    std::vector<std::filesystem::path> files;
    Season() {
        for (int f = 0; f < 300; ++f) {
            // Spreads the files evenly, 30 to a folder: file 23 becomes folder3/race23.gkw.
            const auto folder =
                std::filesystem::path(dir.path().toStdString()) / ("folder" + std::to_string(f % 10));
            std::filesystem::create_directories(folder);
            const auto path = folder / ("race" + std::to_string(f) + ".gkw");
            // The stream is a temporary, closed at the end of the statement, so the file is
            // complete before its path is listed.
            std::ofstream(path, std::ios::binary) << raceFile(f);
            files.push_back(path);
        }
    }
    std::filesystem::path root() const { return dir.path().toStdString(); }
};

// Made on the first call and kept until the program ends, so the imports and the reference read
// the same files.
Season& season() {
    static Season s;
    return s;
}

// Runs the same measurement for either window; the member pointer says which combo box holds its
// athletes.
template <class Screen, class Box>
void importInto(benchmark::State& state, Box Screen::*box) {
    gt::AppState app;
    // Gets the address of a local, which must therefore outlive the screens; they are made and
    // destroyed inside the loop below.
    gt::installAppState(&app);
    app.setDialogs(std::make_unique<SilentDialogs>());
    for (auto _ : state) {
        // A new window each time, so no iteration finds the athletes of the one before. Making and
        // destroying it is part of the time.
        Screen screen;
        screen.importFolder(season().root());
        benchmark::DoNotOptimize((screen.*box)->count());
    }
    // 300 is the number of files Season writes; the two must change together, here and in
    // BM_SingleThreadedParse.
    state.SetItemsProcessed(state.iterations() * 300);
}

void BM_ImportRacePenalties(benchmark::State& state) {
    importInto(state, &gt::season::penaltiesracesVC::athletesCB);
}
void BM_ImportSeasonPercentages(benchmark::State& state) {
    importInto(state, &gt::season::percentageyearVC::athletenameCB);
}

// The reference: every file read and parsed in turn on this thread.
void BM_SingleThreadedParse(benchmark::State& state) {
    for (auto _ : state) {
        std::size_t values = 0;
        for (const auto& f : season().files) {
            auto archive = gt::legacy::LegacySplitArchive::readFile(f);
            // The sum gives the parsed archives a visible use. A file that fails to parse adds
            // nothing and raises no error.
            if (archive) values += archive->size();
        }
        benchmark::DoNotOptimize(values);
    }
    state.SetItemsProcessed(state.iterations() * 300);
}

BENCHMARK(BM_SingleThreadedParse)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ImportRacePenalties)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ImportSeasonPercentages)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Sends Qt's standard locations to test folders, so the benchmark keeps away from the user's
    // own settings and data.
    QStandardPaths::setTestModeEnabled(true);
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
