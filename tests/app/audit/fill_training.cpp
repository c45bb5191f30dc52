// The training screens filled: the split taker with ten runs of a seven-split course, the
// week planner with two sessions a day, the season planning and the interval windows.
#include <QApplication>
#include <QTest>

#include "app/app_state.h"
#include "app/view_controller.h"
#include "filled_screens.h"
#include "records/coding/coding.h"
#include "reports/analysis_fixture.h"
#include "splittaker/splittakerVC.h"
#include "support/temp_dir.h"

namespace gt::test {

const std::vector<std::string>& longNames() {
    static const std::vector<std::string> names = {
        "Jiří Prskavec-Hořejšová Kühnle", "Maialen Chourraut Yurramendiño", "Benjamin Savšek-Zupančič Oblak",
        "Ricarda Funk-Bärtschi Lindgren", "Mallory Franklin-Ó Súilleabhán", "Luka Božič-Kauzer Štefančičová",
        "Ève Chloé Pérez-Lefèvre Dubois", "Ondřej Tunka-Přibyl Vávrovský",  "Łukasz Połaczyk-Grzegorczykowa",
        "Núria Vilarrubla-Gómez Ibáñez",
    };
    return names;
}

namespace {

template <typename T>
T* present(const char* identifier) {
    auto made = instantiateController(QString::fromLatin1(identifier));
    auto* screen = qobject_cast<T*>(made.get());
    made.release()->presentInNewWindow();
    QApplication::processEvents();
    return screen;
}

// Ten runs of a seven-split course, penalties on some, the names of a final's start list.
std::filesystem::path writeSevenSplitRace(const std::filesystem::path& dir) {
    std::vector<athletedata031> runs;
    for (int r = 0; r < 10; ++r) {
        std::vector<double> times;
        for (int s = 0; s < 7; ++s) times.push_back(11.37 + s * 1.91 + r * 0.43 + (s * r % 5) * 0.17);
        runs.push_back(makeRun(longNames()[std::size_t(r)], r < 5 ? "Semifinal" : "Final", "WK1",
                               tenSlots(times), r % 3 == 0 ? 52 : r % 2 * 2));
        runs.back().pos = r + 1;
    }
    auto record = makeAnalysis("Race", 7, runs);
    const auto path = dir / "final.gkx";
    writeFile(path, *encodeDocument(record));
    return path;
}

QWidget* splitTakerWithTenRuns(FillContext& c) {
    auto* screen = present<splittakerVC>("splitTaker");
    screen->openSplitsFileFromBrowser(QString::fromStdString(writeSevenSplitRace(c.dir).string()));
    return screen->window();
}

}  // namespace

std::vector<FilledScreen> trainingScreens() {
    return {
        {"splitTaker/tenRuns", splitTakerWithTenRuns},
    };
}

}  // namespace gt::test
