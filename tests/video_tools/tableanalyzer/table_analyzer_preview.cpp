// Opens the table analyzer on a generated race, for a look at it (not a test):
//   table_analyzer_preview light|dark    the split table of twelve runs, a run selected
//   table_analyzer_preview compare       two runs compared, the player window stacked, the chronometer on
//   table_analyzer_preview big FILE      writes the race with 50000 boat-motion samples per run (about 90 MB)
//   table_analyzer_preview load FILE     loads the file into the screen and ends (for a peak-memory look)
#include <QApplication>
#include <QPalette>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QTimer>
#include <cstring>
#include <fstream>

#include "app/app_state.h"
#include "app/preferences/preferences.h"
#include "app/qt_dialogs.h"
#include "formats/analysis/analysis_files.h"
#include "records/analysis/splittakerdata031.h"
#include "video_fixture.h"
#include "video_tools/tableanalyzer/tableanalyzerVC.h"
#include "video_tools/tableanalyzer/tableanalyzerplayerVC.h"

using namespace gt;
namespace fs = std::filesystem;

namespace {

// A timescale of 600 holds common frame rates such as 24, 25 and 30 in whole ticks: 1.6 s becomes
// 960. The cast drops any fraction of a tick.
CMTime at(double seconds) {
    return CMTime{std::int64_t(seconds * 600), 600, CMTime::Valid, 0};
}

// Twelve runs of an eight-section race; the first three have videos.
splittakerdata031 race() {
    const char* names[] = {"Jessica Fox",     "Ricarda Funk",    "Mallory Franklin", "Klaudia Zwolinska",
                           "Eva Tercelj",     "Camille Prigent", "Elena Lilik",      "Marta Bertoncelj",
                           "Kimberley Woods", "Stefanie Horn",   "Evy Leibfarth",    "Noemie Fox"};
    splittakerdata031 s{};
    s.info.session = "Race";
    s.info.event = "World Cup";
    s.info.place = "Augsburg";
    s.info.totalsplits = 8;
    for (int r = 0; r < 12; ++r) {
        athletedata031 a{};
        a.names = {names[r]};
        a.hand = "R";
        a.phase = r < 6 ? "SF" : "H1";
        double total = 0;
        for (int k = 0; k < 8; ++k) {
            // A fixed formula in place of random numbers gives the same table at each start. For r
            // = 1 and k = 2 it is 10.5 + 1.4 + (13 % 11) * 0.23 = 12.36. The remainder changes
            // which run is best from section to section.
            const double t = 10.5 + k * 0.7 + ((r * 7 + k * 3) % 11) * 0.23;
            a.sectioninfo.times.push_back(t);
            a.sectioninfo.pens.push_back((r + k) % 9 == 0 ? 2 : 0);
            // Each section is marked from 0.4 to 1.6 s, which fits inside the 2 s clips that main
            // makes for the compare mode.
            a.sectioninfo.cmtimes.push_back({at(0.4), at(1.6)});
            a.sectioninfo.teamradio.push_back(r == 1 && k == 2 ? Bytes::fromString("clip") : Bytes{});
            total += t;
        }
        a.sectioninfo.totaltime = total;
        for (auto p : a.sectioninfo.pens) a.sectioninfo.totalpen += p;
        // The real time is the total plus 3.1 s and 0.05 s per run, so the sprint time below comes
        // out between 3.1 for the first run and 3.65 for the last. Penalties are in neither.
        a.sectioninfo.realtime = total + 3.1 + r * 0.05;
        a.sectioninfo.sprinttime = a.sectioninfo.realtime - total;
        // Runs and sections count from 1 in these names, and the files made for the compare mode
        // must be named in the same way to be found.
        if (r < 3)
            for (int k = 1; k <= 8; ++k)
                a.videoname.push_back("R" + std::to_string(r + 1) + "_S" + std::to_string(k) + ".mov");
        s.athletes.push_back(a);
    }
    return s;
}

}  // namespace

int main(int argc, char** argv) {
    const char* mode = argc > 1 ? argv[1] : "light";
    // A mode that needs a file but gets none falls through to the window, as does an unknown mode,
    // which then looks like light. This mode and the next return before a QApplication is created,
    // as neither shows anything.
    if (std::strcmp(mode, "big") == 0 && argc > 2) {
        splittakerdata031 s = race();
        for (auto& a : s.athletes)
            for (int k = 0; k < 50000; ++k) {
                boatmotionrawdata_v5 sample{};
                // The samples lie 0.01 s apart, so 50000 of them cover about 500 s for each run.
                sample.timestamp = 700000000 + k * 0.01;
                a.bm.push_back(sample);
            }
        std::ofstream(argv[2], std::ios::binary) << *encodeDocument(s);
        return 0;
    }
    if (std::strcmp(mode, "read") == 0 && argc > 2) {  // the shared reader alone, to compare with
        std::size_t runs = 0;
        // A result without a record adds nothing to the count, so a file that cannot be read ends
        // with exit code 1.
        readAnalysisFiles({fs::path(argv[2])}, {},
                          [&](AnalysisFileResult& r) { runs += r.record ? r.record->athletes.size() : 0; });
        return runs > 0 ? 0 : 1;
    }
    QApplication app(argc, argv);
    if (std::strcmp(mode, "load") == 0 && argc > 2) {
        AppState state;
        installAppState(&state);
        video_tools::registerTableAnalyzerScreens();
        auto screen = instantiateController(QStringLiteral("tableanalyzer"));
        static_cast<video_tools::tableanalyzerVC*>(screen.get())->loadAnalysisFiles({fs::path(argv[2])});
        // The count is taken before the reset, since st belongs to the screen. The screen is then
        // destroyed while the state is still installed.
        const std::size_t runs = static_cast<video_tools::tableanalyzerVC*>(screen.get())->st.alldata.size();
        screen.reset();
        installAppState(nullptr);
        return runs > 0 ? 0 : 1;
    }
    if (std::strcmp(mode, "dark") == 0) {
        // Native styles may ignore parts of a palette. Fusion draws with it, so the dark colours
        // do show.
        app.setStyle(QStyleFactory::create("Fusion"));
        QPalette p;
        p.setColor(QPalette::Window, QColor(45, 45, 45));
        p.setColor(QPalette::Base, QColor(30, 30, 30));
        p.setColor(QPalette::Text, QColor(230, 230, 230));
        p.setColor(QPalette::WindowText, QColor(230, 230, 230));
        p.setColor(QPalette::Button, QColor(60, 60, 60));
        p.setColor(QPalette::ButtonText, QColor(230, 230, 230));
        app.setPalette(p);
    }
    AppState state;
    installAppState(&state);
    state.setDialogs(std::make_unique<QtDialogs>());
    QTemporaryDir tmp;
    // Points the settings at the temporary folder before the screen is created, so that a look at
    // the screen need not touch the user's own preferences.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, tmp.path());
    const fs::path folder = fs::path(tmp.path().toStdString()) / "race";
    fs::create_directories(folder);
    const bool compare = std::strcmp(mode, "compare") == 0;
    if (compare) {
        // Clips are made for the first three sections only, although race() names eight for each
        // of these runs.
        for (int r = 1; r <= 3; ++r)
            for (int k = 1; k <= 3; ++k) {
                test::VideoSpec v;
                v.name = "R" + std::to_string(r) + "_S" + std::to_string(k) + ".mov";
                v.seconds = 2;
                v.fps = 25;
                v.width = 640;
                v.height = 360;
                test::makeVideo(folder, v);
            }
    }
    const auto bytes = encodeDocument(race());
    // The stream is a temporary that closes at the end of the statement, so the whole file is on
    // disk before loadAnalysisFiles reads it.
    std::ofstream(folder / "race.gkx", std::ios::binary) << *bytes;

    video_tools::registerTableAnalyzerScreens();
    auto made = instantiateController(QStringLiteral("tableanalyzer"));
    auto* vc = static_cast<video_tools::tableanalyzerVC*>(made.get());
    vc->move(10, 10);
    vc->show();
    vc->loadAnalysisFiles({folder / "race.gkx"});
    // Picks the second run's third section, the one cell to which race() gives a team-radio clip.
    vc->butfunc(1, QStringLiteral("idS3"));
    if (compare) {
        // The order matters: the run picked here becomes the first compared when the comparison is
        // switched on, and the move then brings in the next run as the second.
        vc->butfunc(0, QStringLiteral("idS2"));
        vc->toggleComparison();
        vc->moveSelectedRun(+1);
        vc->playerWindow()->move(10, 560);
        vc->playerWindow()->resize(800, 420);
        // The timers start to fire once app.exec() runs, which gives the windows time to appear.
        // With vc as their context they are dropped if the screen is destroyed first.
        QTimer::singleShot(800, vc, [vc] {
            vc->frameStep(0.04);
            vc->playerWindow()->toggleChrono();
            vc->playerWindow()->mainPlayer()->setRate(1);
        });
        // This comes 600 ms after the step above, so the video plays for about that long before it
        // is stopped.
        QTimer::singleShot(1400, vc, [vc] {
            vc->playerWindow()->mainPlayer()->setRate(0);
            vc->playerWindow()->chronotimerfunc();
            vc->cycleSpeed();
        });
    } else if (vc->playerWindow()) {
        vc->playerWindow()->hide();
    }
    const int rc = app.exec();
    // The screen must go while the application and the installed state still exist; both are
    // locals that end with main.
    made.reset();
    installAppState(nullptr);
    return rc;
}
