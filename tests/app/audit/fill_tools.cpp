// The video tools filled: the table analyzer with three analysis files of a race weekend.
#include <QApplication>

#include "app/app_state.h"
#include "app/view_controller.h"
#include "filled_screens.h"
#include "records/coding/coding.h"
#include "reports/analysis_fixture.h"
#include "support/temp_dir.h"
#include "video_tools/tableanalyzer/tableanalyzerVC.h"

namespace gt::test {
namespace {

template <typename T>
T* present(const char* identifier) {
    auto made = instantiateController(QString::fromLatin1(identifier));
    auto* screen = qobject_cast<T*>(made.get());
    made.release()->presentInNewWindow();
    QApplication::processEvents();
    return screen;
}

// Three files (heats, semifinal, final) of a seven-split course, ten runs each under the long
// names, penalties and a 50 on some runs.
QWidget* tableAnalyzerWithThreeFiles(FillContext& c) {
    auto* screen = present<video_tools::tableanalyzerVC>("tableanalyzer");
    std::vector<std::filesystem::path> files;
    const char* const phases[] = {"Heats", "Semifinal", "Final"};
    for (int f = 0; f < 3; ++f) {
        std::vector<athletedata031> runs;
        for (int r = 0; r < 10; ++r) {
            std::vector<double> times;
            for (int s = 0; s < 7; ++s) times.push_back(11.37 + s * 1.91 + r * 0.43 + (s * r % 5) * 0.17 + f);
            runs.push_back(makeRun(longNames()[std::size_t(r)], phases[f], "WK1", tenSlots(times),
                                   r % 3 == 0 ? 52 : r % 2 * 2));
            runs.back().pos = r + 1;
        }
        files.push_back(c.dir / (std::string(phases[f]) + ".gkx"));
        writeFile(files.back(), *encodeDocument(makeAnalysis("Race", 7, runs)));
    }
    screen->loadAnalysisFiles(files);
    return screen->window();
}

}  // namespace

std::vector<FilledScreen> toolScreens() {
    return {
        {"tableanalyzer/threeFiles", tableAnalyzerWithThreeFiles},
    };
}

}  // namespace gt::test
