// Opens the four season statistics windows on small data and saves a picture of each into the
// folder given, for looking at them (not a test).
#include <QApplication>
#include <QComboBox>
#include <QPixmap>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "app/app_state.h"
#include "platform/charts/pie_chart.h"
#include "season/ui/detailsVC.h"
#include "season/ui/penaltiesracesVC.h"
#include "season/ui/penaltiesyearVC.h"
#include "season/ui/percentageyearVC.h"
#include "season/ui/season_ui_kit.h"
#include "season_fixtures.h"
#include "season_summary_fixtures.h"
#include "support/temp_dir.h"

using namespace gt;

namespace {
// Answers each request at once, with 0 or with nothing chosen, so that no window waits for a user
// while the pictures are made.
class NoDialogs final : public Dialogs {
public:
    int alert(const AlertRequest&) override { return 0; }
    std::optional<QStringList> openPanel(const OpenPanelRequest&) override { return std::nullopt; }
    std::optional<QString> savePanel(const SavePanelRequest&) override { return std::nullopt; }
};

// The events are processed between show and grab so that pending layout and painting are done
// before the picture is taken.
void save(QWidget* w, const QString& path) {
    w->resize(1200, 800);
    w->show();
    QApplication::processEvents();
    w->grab().save(path);
}
}  // namespace

int main(int argc, char** argv) {
    // Test mode sends the standard paths to separate test locations, away from the user's own
    // settings. It is set before the state is created.
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    // The state is installed by address. It is declared before the windows, so it is destroyed
    // after them.
    AppState state;
    installAppState(&state);
    state.setDialogs(std::make_unique<NoDialogs>());
    // Without this a grab could catch a chart in the middle of its animation.
    season::SeasonChartView::setAnimationsEnabled(false);
    charts::PieChartView::setAnimationsEnabled(false);

    planningdatac_v6& p = state.curPlanning;
    p.athletes.resize(1);
    p.athletes[0].name = "Ana";
    p.athletes[0].year.push_back(test::penaltySeason());
    // A reference into the vector: adding another year to this athlete could leave it dangling.
    yearsplannings_v6& s = p.athletes[0].year[0];
    s.year = 2025;
    // Steps of 7 from 0 to 294 make 43 weeks. The second and fourth values shift against each
    // other, so each week still adds up to 20.
    for (int d = 0; d < 300; d += 7)
        s.micros.push_back(
            test::week(d, {10, 4 + d % 3, 3, 3 - d % 3}, {test::session(d % 2 ? "Loops" : "Technique", 2)}));
    for (std::size_t i = 0; i < s.micros.size(); ++i) {
        // The first match wins, so week 35, divisible by both 5 and 7, becomes a World Cup.
        s.micros[i].event = i % 5 == 0 ? "World Cup" : i % 7 == 0 ? "Training Camp" : "Home";
        s.micros[i].percentaje = 50 + double(i % 6) * 10;
        s.heartdata.resting.push_back({s.micros[i].monday + 3600 * 8, 48 + double(i % 5)});
    }
    s.icfdata = {{1, 2, 3, 4}, {120, 150, 160, 180}, {30, 25, 22, 20}};
    // The race lists run parallel by index, so all seven get two entries.
    auto& r = s.statisticsdata.racedata;
    r.event = {"Cup", "Cup"};
    r.location = {"Tacen", "Tacen"};
    r.pos = {3, 5};
    r.time = {90, 91};
    r.timePen = {0, 2};
    r.bestTime = {89, 89};
    r.bestTimePen = {0, 0};

    season::detailsVC details;
    save(&details, out + "/details_overview.png");
    details.mainselectionPUB->setCurrentText("Penalty statistics");
    details.showMainSelection();
    save(&details, out + "/details_penalties.png");
    details.mainselectionPUB->setCurrentText("Race data");
    details.showMainSelection();
    save(&details, out + "/details_races.png");

    QTemporaryDir dir;
    const std::filesystem::path root = dir.path().toStdString();
    // The files alternate H1 and H2, two for Cup and two for Euro. Ana gets slower by one second
    // with each file and Cid faster, and the penalties move on by one section, so the charts show
    // some variation.
    for (int f = 0; f < 4; ++f) {
        test::GkwSpec spec;
        spec.athletes = {"Ana", "Ben", "Cid"};
        spec.phase = f % 2 ? "H2" : "H1";
        spec.event = f < 2 ? "Cup" : "Euro";
        for (int k = 0; k < 6; ++k) spec.times[std::size_t(k)] = {40.0 + k + f, 41.0 + k, 42.5 - f};
        spec.pens[std::size_t(f + 1)] = {2, 0, 50};
        spec.positions = std::vector<std::int64_t>{1, 2, 3};
        test::writeFile(root / ("r" + std::to_string(f) + ".gkw"), test::gkwBytes(spec));
    }
    test::writeFile(root / "t.gkp", test::gkpBytes({}));
    season::penaltiesracesVC races;
    races.viewDidLoad();
    // The folder is passed in directly, because the dialogs installed above would cancel the
    // panel.
    races.importFolder(root);
    races.athletesCB->setEditText("");
    races.updateStatistics();
    save(&races, out + "/penaltiesraces.png");
    season::penaltiesyearVC year;
    year.viewDidLoad();
    year.importFolder(root);
    // Ana is the one athlete in the default .gkp file written above.
    year.athleteCB->setEditText("Ana");
    year.athleteCBA();
    save(&year, out + "/penaltiesyear.png");
    season::percentageyearVC pct;
    pct.viewDidLoad();
    pct.importFolder(root);
    pct.athletenameCB->setEditText("Cid");
    pct.renewchart();
    save(&pct, out + "/percentageyear.png");
    return 0;
}
