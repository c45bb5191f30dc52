// The race video downloader filled as a coach has it at a World Cup before the heats: the base
// of the course loaded (venue, event and race code come from it), the race's download folder
// chosen, the men's kayak start list dropped on the empty table and the download lists of the
// three other categories dropped after it: sixty runs under the long names of the start lists.
#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QTableView>

#include "app/app_state.h"
#include "downloader/ui/downloaderproVC.h"
#include "filled_screens.h"
#include "records/analysis/splittakerdata031.h"
#include "records/coding/coding.h"
#include "records/lists/download_list.h"
#include "support/drag_and_drop.h"
#include "support/scripted_dialogs.h"
#include "support/temp_dir.h"

namespace gt::test {
namespace {

constexpr int runsPerCategory = 15;

// The given name of one long name with the family names of another: as long and as accented as
// the start lists' names, and a category's fifteen all different.
std::string starterName(int category, int run) {
    const std::string& given = longNames()[std::size_t(run % 10)];
    const std::string& family = longNames()[std::size_t((run + category + 1 + run / 10) % 10)];
    return given.substr(0, given.find(' ')) + family.substr(family.find(' '));
}

QWidget* downloaderWithSixtyRuns(FillContext& c) {
    c.state.icfRankingList.clear();
    for (int r = 0; r < runsPerCategory; ++r)
        c.state.icfRankingList.push_back(
            {starterName(0, r), "CZE", {std::int64_t(r + 1)}, {"MK1"}, {100.0f - float(r)}});
    auto* screen = present<downloader::downloaderproVC>("downloaderpro");
    auto* dialogs = dynamic_cast<ScriptedDialogs*>(&c.state.dialogs());

    splittakerdata031 base{};
    base.info.place = "Pau Pyrénées Stade d'Eaux Vives";
    base.info.event = "ICF Canoe Slalom World Cup 3";
    base.info.siwicode = "CSL-2026-WC3-FRA";
    base.info.gates = 24;
    base.info.totalsplits = 7;
    writeFile(c.dir / "Pau course.gkx", *encodeDocument(base));
    dialogs->answerOpenPanel({QString::fromStdString((c.dir / "Pau course.gkx").string())});
    screen->addBaseB->click();

    const std::filesystem::path folder = c.dir / "Race videos 2026" / "World Cup 3 Pau Pyrénées";
    std::filesystem::create_directories(folder);
    dialogs->answerOpenPanel({QString::fromStdString(folder.string())});
    screen->folderB->click();

    screen->phasePUB->setCurrentText("H1");
    screen->categoryPUB->setCurrentText("MK1");
    std::string startList = "Pos;Bib;Name;Nation\r\n";
    for (int r = 0; r < runsPerCategory; ++r)
        startList +=
            std::to_string(r + 1) + ";" + std::to_string(r + 1) + ";" + starterName(0, r) + ";CZE\r\n";
    writeFile(c.dir / "MK1 heats start list.csv", startList);
    dialogs->answerAlert(0);  // "OK": the start list brings its own rows
    dragAndDrop(screen->downloadTV->viewport(), {localFileUrl(c.dir / "MK1 heats start list.csv")});

    const char* const others[] = {"wk1", "mc1", "wc1"};
    for (int k = 0; k < 3; ++k) {
        gkdData_v2 list{others[k], {}};
        for (int r = 0; r < runsPerCategory; ++r)
            list.athletes.push_back({starterName(k + 1, r), "H1", 100 * (k + 1) + r + 1, r % 4 == 0});
        const std::filesystem::path file = c.dir / (std::string(others[k]) + "s.gkd");
        writeFile(file, *encodeDocument(list));
        dragAndDrop(screen->downloadTV->viewport(), {localFileUrl(file)});
    }
    QApplication::processEvents();
    expectRows(screen->window(), "downloadTV", 4 * runsPerCategory);
    expectShown(screen->window(), {starterName(0, 0), starterName(3, runsPerCategory - 1), "Pau Pyrénées"});
    return screen->window();
}

}  // namespace

std::vector<FilledScreen> downloaderScreens() {
    return {
        {"downloaderpro/sixtyRuns", downloaderWithSixtyRuns},
    };
}

}  // namespace gt::test
