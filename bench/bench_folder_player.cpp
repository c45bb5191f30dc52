// The folder player's load and first video, each against its bare counterpart in the same run:
//  - a folder of 200 clips and 50 other files loaded into the painted list: at most 1.5 x a bare
//    QDir listing of the folder plus a QListWidget of the same 200 names painted; the load opens
//    no clip (the run stops with an error if it does);
//  - the first Down after the load, to its first frame shown: at most 1.2 x a bare Player::open
//    of the same clip to its first frame.
// Each case reports the medians, the ratio, the limit and `within_limit` (1 or 0).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QKeyEvent>
#include <QListWidget>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include "app/app_state.h"
#include "bench_stats.h"
#include "platform/media/player.h"
#include "video_tools/folderplayer/folderplayerVC.h"

using namespace gt;
using Clock = std::chrono::steady_clock;

namespace {

QString folder;
QString firstClip;

// Answers every folder panel with the benchmark's folder.
class FolderDialogs final : public Dialogs {
public:
    int alert(const AlertRequest&) override { return 0; }
    std::optional<QStringList> openPanel(const OpenPanelRequest&) override { return QStringList{folder}; }
    std::optional<QString> savePanel(const SavePanelRequest&) override { return std::nullopt; }
};

double ms(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}
using gt::bench::median;

bool makeFolder(const QString& path) {
    QDir().mkpath(path);
    firstClip = path + "/clip_000.MOV";
    QProcess p;
    p.start(QStringLiteral("ffmpeg"), {"-hide_banner", "-loglevel", "error", "-y", "-f", "lavfi", "-i",
                                       "testsrc2=size=1280x720:rate=30:duration=4", "-c:v", "libx264",
                                       "-preset", "veryfast", "-pix_fmt", "yuv420p", "-f", "mov", firstClip});
    if (!p.waitForFinished(-1) || p.exitCode() != 0) return false;
    QFile source(firstClip);
    for (int k = 1; k < 200; ++k) {
        const char* ext[] = {"MOV", "mp4", "MTS", "MPG"};
        if (!source.copy(path + QString::asprintf("/clip_%03d.%s", k, ext[k % 4]))) return false;
    }
    for (int k = 0; k < 50; ++k) {
        QFile other(path + QString::asprintf("/notes_%02d.%s", k, k % 2 ? "txt" : "mts"));
        if (!other.open(QIODevice::WriteOnly)) return false;
        other.write("not a clip");
    }
    return true;
}

// Waits until the player shows the frame it was asked for.
void waitForFrame(media::Player& player) {
    if (!player.isBusy() && player.currentFrame().isValid()) return;
    QEventLoop loop;
    QObject::connect(&player, &media::Player::settled, &loop, &QEventLoop::quit);
    QTimer::singleShot(10000, &loop, &QEventLoop::quit);
    loop.exec();
}

void report(benchmark::State& state, double mine, double bare, double limit) {
    state.counters["median_ms"] = mine;
    state.counters["bare_median_ms"] = bare;
    state.counters["ratio"] = bare > 0 ? mine / bare : 0;
    state.counters["limit"] = limit;
    state.counters["within_limit"] = bare > 0 && mine / bare <= limit ? 1 : 0;
}

void BM_LoadAgainstBareListing(benchmark::State& state) {
    std::vector<double> mine, bare;
    for (auto _ : state) {
        {
            // Like the screen's list, the bare one is on screen before the clock starts.
            QListWidget list;
            list.resize(240, 700);
            list.show();
            const auto start = Clock::now();
            QDir dir(folder);
            QStringList names;
            for (const QString& n : dir.entryList(QDir::Files | QDir::Hidden, QDir::Name))
                if (n.endsWith(".MOV") || n.endsWith(".mp4") || n.endsWith(".MTS") || n.endsWith(".MPG") ||
                    n.endsWith(".MP4") || n.endsWith(".mov"))
                    names << n.section('.', 0, 0);
            list.addItems(names);
            benchmark::DoNotOptimize(list.grab());
            bare.push_back(ms(Clock::now() - start));
        }
        {
            video_tools::folderplayerVC vc;
            vc.show();
            const auto start = Clock::now();
            vc.loadPlayerFolder();
            benchmark::DoNotOptimize(vc.filesTV->grab());
            mine.push_back(ms(Clock::now() - start));
            if (vc.filesTV->pickModel()->rowCount() != 200)
                state.SkipWithError("the list does not hold the 200 clips");
            if (vc.mainPlayer()->hasItem()) state.SkipWithError("the load opened a clip");
        }
    }
    report(state, median(mine), median(bare), 1.5);
}
BENCHMARK(BM_LoadAgainstBareListing)->Iterations(15)->Unit(benchmark::kMillisecond);

void BM_FirstDownAgainstBareOpen(benchmark::State& state) {
    std::vector<double> mine, bare;
    for (auto _ : state) {
        {
            media::Player player;
            const auto start = Clock::now();
            if (!player.open(firstClip)) state.SkipWithError("the clip does not open");
            waitForFrame(player);
            bare.push_back(ms(Clock::now() - start));
        }
        {
            video_tools::folderplayerVC vc;
            vc.show();
            vc.loadPlayerFolder();
            QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
            const auto start = Clock::now();
            vc.handleKey(&down);
            waitForFrame(*vc.mainPlayer());
            vc.folderP->repaint();
            mine.push_back(ms(Clock::now() - start));
            if (!vc.mainPlayer()->currentFrame().isValid()) state.SkipWithError("no frame was shown");
        }
    }
    report(state, median(mine), median(bare), 1.2);
}
BENCHMARK(BM_FirstDownAgainstBareOpen)->Iterations(15)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QStandardPaths::setTestModeEnabled(true);  // preferences away from the user's own
    QApplication application(argc, argv);
    QTemporaryDir dir;
    folder = dir.filePath("clips");
    std::fprintf(stderr, "Making the folder of 200 clips...\n");
    if (!makeFolder(folder)) {
        std::fprintf(stderr, "could not make the folder\n");
        return 1;
    }
    AppState app;
    installAppState(&app);
    app.setDialogs(std::make_unique<FolderDialogs>());
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    installAppState(nullptr);
    return 0;
}
