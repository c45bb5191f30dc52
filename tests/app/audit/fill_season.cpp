// The season screens filled: the season summary and percentages with a season of weeks and
// races, the selection races with three races, the team with twenty athletes and the
// performance analysis with a season of races.
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <QTableWidget>
#include <numeric>

#include "app/app_state.h"
#include "app/helpers/segmented_control.h"
#include "app/settings/settingsVC.h"
#include "app/view_controller.h"
#include "filled_screens.h"
#include "performance/performanceanalysisVC.h"
#include "performance/race_fixture.h"
#include "platform/charts/pie_chart.h"
#include "records/coding/coding.h"
#include "reports/ranking/racereportVC.h"
#include "season/season_fixtures.h"
#include "season/season_summary_fixtures.h"
#include "season/ui/detailsVC.h"
#include "season/ui/percentageyearVC.h"
#include "season/ui/season_ui_kit.h"
#include "selection/screens/selectionracesVC.h"
#include "selection/series_fixture.h"
#include "support/largest_race.h"
#include "support/waits.h"
#include "team/team_fixtures.h"
#include "team/ui/myTeamVC.h"

namespace gt::test {
namespace {

// A season of 43 weeks with sessions, heart data, race results and penalties.
void fillSeason(AppState& state) {
    season::SeasonChartView::setAnimationsEnabled(false);
    charts::PieChartView::setAnimationsEnabled(false);
    planningdatac_v6& p = state.curPlanning;
    p.athletes.resize(1);
    p.athletes[0].name = longNames()[2];
    p.athletes[0].year.push_back(penaltySeason());
    yearsplannings_v6& s = p.athletes[0].year[0];
    s.year = 2025;
    for (int d = 0; d < 300; d += 7)
        s.micros.push_back(
            week(d, {10, 4 + d % 3, 3, 3 - d % 3}, {session(d % 2 ? "Loops" : "Technique", 2.5 + d % 5)}));
    for (std::size_t i = 0; i < s.micros.size(); ++i) {
        s.micros[i].event = i % 5 == 0 ? "World Cup Tacen" : i % 7 == 0 ? "Training Camp Pau" : "Home";
        s.micros[i].percentaje = 50 + double(i % 6) * 10;
        s.heartdata.resting.push_back({s.micros[i].monday + 3600 * 8, 48 + double(i % 5)});
    }
    s.icfdata = {{1, 2, 3, 4}, {120, 150, 160, 180}, {30, 25, 22, 20}};
    auto& r = s.statisticsdata.racedata;
    r.event = {"World Cup Tacen", "World Cup Tacen"};
    r.location = {"Tacen", "Tacen"};
    r.pos = {3, 5};
    r.time = {90.37, 91.12};
    r.timePen = {0, 2};
    r.bestTime = {89.04, 89.04};
    r.bestTimePen = {0, 0};
}

QWidget* seasonSummary(FillContext& c, const char* part) {
    fillSeason(c.state);
    auto* screen = present<season::detailsVC>("detailsID");
    if (part) {
        screen->mainselectionPUB->setCurrentText(QString::fromLatin1(part));
        screen->showMainSelection();
    }
    QApplication::processEvents();
    const ChartContents charts = shownCharts(screen->window());
    EXPECT_GT(charts.points + charts.bars + charts.slices, 0) << "the season's charts are empty";
    return screen->window();
}

// Four race files of five-split courses, three athletes, penalties in some sections.
QWidget* seasonPercentages(FillContext& c) {
    fillSeason(c.state);
    for (int f = 0; f < 4; ++f) {
        GkwSpec spec;
        spec.athletes = {longNames()[0], longNames()[1], longNames()[2]};
        spec.phase = f % 2 ? "H2" : "H1";
        spec.event = f < 2 ? "World Cup" : "European Championships";
        for (int k = 0; k < 6; ++k) spec.times[std::size_t(k)] = {40.0 + k + f, 41.0 + k, 42.5 - f};
        spec.pens[std::size_t(f + 1)] = {2, 0, 50};
        spec.positions = std::vector<std::int64_t>{1, 2, 3};
        writeFile(c.dir / ("r" + std::to_string(f) + ".gkw"), gkwBytes(spec));
    }
    auto* screen = present<season::percentageyearVC>("percentageyear");
    screen->importFolder(c.dir);
    screen->athletenameCB->setEditText(QString::fromStdString(longNames()[2]));
    screen->renewchart();
    QApplication::processEvents();
    EXPECT_GT(shownCharts(screen->window()).points + shownCharts(screen->window()).bars, 0)
        << "the four races' percentages are not drawn";
    return screen->window();
}

// Three races of a series, ten athletes in the first category; `race` chosen in the pop-up and
// scored with Update, as the coach does after choosing it.
QWidget* selectionRaces(FillContext& c, int race) {
    auto s = seriesWithRaces({"Tacen", "Bratislava", "Solkan"});
    for (int i = 0; i < 10; ++i) {
        auto& a = addAthlete(s, 0, longNames()[std::size_t(i)], 1996 + i,
                             i % 2 ? "Kajak Kanu Klub Tacen Ljubljana" : "KK Soške Elektrarne Nova Gorica");
        setTimes(a, {90.0 + i * 0.7, 91.5 + (i * 3) % 5, 89.2 + (i * 7) % 4});
        a.racedata[1].pen = i % 3 * 2;
    }
    c.state.curSelectionRaces = s;
    auto* screen = present<selectionracesVC>("selectionraces");
    screen->updateStandings();
    if (race >= 0) {
        auto* pick = screen->findChild<QComboBox*>(QStringLiteral("racePUB"));
        pick->setCurrentIndex(race);
        emit pick->activated(race);
        screen->findChild<QPushButton*>(QStringLiteral("updateB"))->click();
    }
    expectShown(screen->window(), {longNames()[0], longNames()[9]});
    return screen->window();
}

// Three World Cup races of seven-split courses, ten runs each under the long names, dropped on
// the race ranking in one go.
QWidget* raceRanking(FillContext& c) {
    std::vector<std::filesystem::path> files;
    const char* const events[] = {"World Cup Tacen", "World Cup Pau", "World Cup Augsburg"};
    for (int e = 0; e < 3; ++e) {
        splittakerdata031 race = largestRace();
        race.info.event = events[e];
        race.info.category = "WK1";
        for (athletedata031& run : race.athletes)
            for (double& t : run.sectioninfo.times)
                if (t > 0) t += 0.37 * e;
        files.push_back(c.dir / ("ranking" + std::to_string(e) + ".gkx"));
        writeFile(files.back(), *encodeDocument(race));
    }
    auto* screen = present<racereportVC>("racereport");
    screen->importRaceFiles(files);
    QApplication::processEvents();
    expectRows(screen->window(), "analysisTV", 10);
    expectShown(screen->window(), {longestStartListNames()[0], longestStartListNames()[9]});
    return screen->window();
}

// Twenty athletes, the first with a season of races.
QWidget* team(FillContext& c) {
    const double june = localDate(2025, 6, 14);
    std::vector<mtRaceStruct> races;
    for (int r = 0; r < 6; ++r)
        races.push_back({r % 2 ? "La Seu d'Urgell" : "Augsburg Eiskanal",
                         "WC" + std::to_string(r + 1),
                         25,
                         {phaseOf("H1", 12 + r, 95.31 + r, 2, june + r * 86400.0 * 14),
                          phaseOf("SF", 5 + r, 93.51, 0, june + r * 86400.0 * 14),
                          phaseOf("FL", 3 + r, 92.08, 50, june + r * 86400.0 * 14)}});
    for (int a = 0; a < 20; ++a)
        c.state.myTeamList.push_back(athleteOf(longNames()[std::size_t(a % 10)] + (a >= 10 ? " II" : ""),
                                               {categoryOf(a % 2 ? "WK1" : "MK1", {seasonOf(2025, races)})},
                                               1995 + a % 10));
    auto* screen = present<myTeamVC>("myTeam");
    screen->chooseAthlete(0);
    screen->chooseRace(1);
    expectShown(screen->window(), {longNames()[1], longNames()[9] + " II"});
    return screen->window();
}

// The settings' My team section: a ranking list of twenty athletes under names of forty
// characters, all of them in the team, as the coach sees it after adding them.
QWidget* settingsWithTwentyAthletes(FillContext& c) {
    for (std::size_t a = 0; a < fortyCharacterNames().size(); ++a) {
        const std::string& name = fortyCharacterNames()[a];
        c.state.icfRankingList.push_back({name,
                                          a % 2 ? "ESP" : "CZE",
                                          {std::int64_t(a + 1)},
                                          {a % 2 ? "WK1" : "MK1"},
                                          {900.0f - float(a)}});
        c.state.myTeamList.push_back(
            athleteOf(name, {categoryOf(a % 2 ? "WK1" : "MK1", {})}, 1995 + int(a % 10)));
    }
    c.state.myPoIList = poiStruct{{{"MK1", {}}, {"WK1", {}}}};
    for (std::size_t a = 0; a < 10; ++a)
        c.state.myPoIList->cats[0].athletes.push_back({fortyCharacterNames()[a], std::int64_t(a + 1)});
    registerSettingsScreens();
    auto* screen = present<QWidget>("settings");
    screen->findChild<SegmentedControl*>(QStringLiteral("settingsSC"))->clickSegment(4);
    QApplication::processEvents();
    expectRows(screen->window(), "mtMyAthletesTV", 20);
    expectRows(screen->window(), "mtRankingAthletesTV", 20);
    expectRows(screen->window(), "mtpoiTV", 10);
    expectShown(screen->window(), {fortyCharacterNames()[0], fortyCharacterNames()[19]});
    // Names of forty characters are given their room, not cut into their tooltips.
    for (const char* list : {"mtRankingAthletesTV", "mtMyAthletesTV", "mtpoiTV"}) {
        const auto* table = screen->findChild<QTableWidget*>(QLatin1String(list));
        for (int r = 0; table && r < table->rowCount(); ++r)
            for (int c = 0; c < table->columnCount(); ++c)
                EXPECT_TRUE(!table->item(r, c) || table->item(r, c)->toolTip().isEmpty())
                    << list << " cuts " << qPrintable(table->item(r, c)->text());
    }
    return screen->window();
}

// What the coach marked on a run: a touch or a fifty on some sections, with every detail; each
// upstream gate passed with its stroke and direction; two time losses, on an upstream and on a
// wave. The codes go round their lists, so every style and reason has a slice or a bar.
void markRun(athletedata031& run, int race, int athlete) {
    const int k = race * 10 + athlete;
    auto& info = run.sectioninfo;
    info.pens.assign(4, 0);
    info.pendetails.assign(4, {});
    for (std::size_t s = 0; s < 4; ++s) {
        if ((k + int(s)) % 3 != 0) continue;
        const bool up = s % 2 == 1;
        const bool fifty = (k + int(s)) % 9 == 0;
        info.pens[s] = fifty ? 50 : 2;
        pendata030& d = info.pendetails[s];
        d.gate = {std::int64_t(5 * s + 2)};
        d.gatekind = {up ? upstreamGate : downstreamGate};
        d.penkind = {fifty ? fiftyPenalty : touchPenalty};
        d.polekind = {1 + k % 2};
        d.penway = {fifty ? 1 + k % 4 : 1 + k % 7};
        d.moment = {1 + k % 3};
        d.direction = {1 + k % 2};
        d.style = {1 + k % 5};
        d.eye = {1 + k % 2};
    }
    info.totalpen = std::accumulate(info.pens.begin(), info.pens.end(), std::int64_t(0));
    run.upstreams.clear();
    for (const std::int64_t gate : {4, 9, 14, 19}) {
        const int g = int(gate) + k;
        run.upstreams.push_back(
            {gate, 1 + g % 2, 1 + g % 5, {}, 3.1 + g % 7 * 0.23, 1.4 + g % 3 * 0.1, 1.7 + g % 4 * 0.1});
    }
    run.timeslosses = {
        {"self",
         0,
         k % 4,
         1 + k % 5,
         k % 4,
         {"Late on the entry", "Wide line"},
         {},
         {},
         0.41 + k % 5 * 0.1,
         0.45,
         ""},
        {"self", 1, k % 2, k % 6, 3, {"Pushed off line by the wave"}, {}, {}, 0.27 + k % 3 * 0.1, 0.3, ""},
    };
}

// A season of eight races of four-split courses, ten athletes in each with penalties, upstreams
// and time losses marked; `view` chosen in the preview pop-up. The races alternate semifinals
// and finals, or carry the phase names of `phases` in turn.
QWidget* performance(FillContext& c, const char* view, const std::vector<std::string>* phases = nullptr) {
    charts::PieChartView::setAnimationsEnabled(false);
    std::vector<std::filesystem::path> files;
    static const char* const events[] = {"World Cup Tacen",    "World Cup Pau",    "European Championships",
                                         "World Cup Augsburg", "World Cup Prague", "World Championships",
                                         "World Cup La Seu",   "World Cup Final"};
    for (int e = 0; e < 8; ++e) {
        std::vector<athletedata031> runs;
        for (int a = 0; a < 10; ++a) {
            const std::string phase =
                phases ? (*phases)[std::size_t(e) % phases->size()] : std::string(e % 2 ? "FL" : "SF");
            runs.push_back(raceRun(longNames()[std::size_t(a)], phase,
                                   {20.37 + a * 0.21, 30.11 + e * 0.3, 21.9, 19.4 + a * 0.1}, 91.8 + a,
                                   a % 3 * 2, "MK1", a + 1));
            markRun(runs.back(), e, a);
        }
        files.push_back(c.dir / ("race" + std::to_string(e) + ".gkx"));
        writeRace(files.back(), raceFile(events[e], 2025, runs));
    }
    auto* screen = present<performanceanalysisVC>("performanceanalysis");
    QSignalSpy loaded(screen, &performanceanalysisVC::racesLoaded);
    screen->loadRaceFiles(files);
    if (loaded.isEmpty()) loaded.wait(gt::test::hangMs);  // a load may end within the call
    screen->mainFolder = c.dir;
    if (!screen->athletes.empty()) screen->athletesTV->selectRow(0);
    auto* pick = screen->findChild<QComboBox*>(QStringLiteral("previewPUB"));
    pick->setCurrentText(QString::fromLatin1(view));
    emit pick->activated(pick->currentIndex());
    QApplication::processEvents();
    EXPECT_EQ(pick->currentText(), QString::fromLatin1(view));
    EXPECT_EQ(screen->athletes.size(), 10u) << "the eight races' athletes";
    expectShown(screen->window(), {longNames()[0]});
    return screen->window();
}

// The marked penalties, upstreams and time losses drawn: pies with labelled slices and bars,
// never a chart of nothing ("Total upstreams: 0").
QWidget* withMarkedCharts(QWidget* window) {
    const ChartContents charts = shownCharts(window);
    EXPECT_GT(charts.slices + charts.bars, 1) << "the charts show no marked data";
    for (const QString& label : charts.labels)
        EXPECT_FALSE(label.trimmed().isEmpty()) << "a slice without label";
    for (const auto* label : window->findChildren<QLabel*>())
        EXPECT_FALSE(label->isVisibleTo(window) &&
                     label->text().contains(QStringLiteral("Total upstreams: 0")))
            << qPrintable(label->text());
    return window;
}

}  // namespace

std::vector<FilledScreen> seasonScreens() {
    return {
        {"detailsID/overview", [](FillContext& c) { return seasonSummary(c, nullptr); }},
        {"detailsID/penalties", [](FillContext& c) { return seasonSummary(c, "Penalty statistics"); }},
        {"detailsID/races", [](FillContext& c) { return seasonSummary(c, "Race data"); }},
        {"percentageyear/fourRaces", seasonPercentages},
        {"selectionraces/overview", [](FillContext& c) { return selectionRaces(c, -1); }},
        {"selectionraces/race", [](FillContext& c) { return selectionRaces(c, 1); }},
        {"myTeam/twentyAthletes", team},
        {"settings/myTeamOfTwenty", settingsWithTwentyAthletes},
        {"racereport/threeRaces", raceRanking},
        {"performanceanalysis/season", [](FillContext& c) { return performance(c, "ICF Ranking"); }},
        {"performanceanalysis/races",
         [](FillContext& c) {
             QWidget* window = performance(c, "Races", &everyPhaseName());
             expectRows(window, "raceResultsTV", 8);
             expectShown(window, {"Semifinal", "Heats 2", "Final"});
             return window;
         }},
        {"performanceanalysis/penalties",
         [](FillContext& c) { return withMarkedCharts(performance(c, "Penalty statistics")); }},
        {"performanceanalysis/upstream",
         [](FillContext& c) { return withMarkedCharts(performance(c, "Upstream analysis")); }},
        {"performanceanalysis/timeLoss",
         [](FillContext& c) { return withMarkedCharts(performance(c, "Time loss analysis")); }},
        {"performanceanalysis/xTimes", [](FillContext& c) { return performance(c, "xTimes"); }},
    };
}

}  // namespace gt::test
