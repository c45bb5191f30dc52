// The video tools filled: the table analyzer with three analysis files of a race weekend and
// the kayak-cross timing with a heat and a full time-trial list, the session library with
// fifty sessions and the physical tests with a figure-eight test day of ten athletes.
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "app/app_state.h"
#include "app/view_controller.h"
#include "crosstaker/crosstakerVC.h"
#include "filled_screens.h"
#include "physical_tests/test_samples.h"
#include "physical_tests/testimport/newtestVC.h"
#include "records/coding/coding.h"
#include "records/sensors/test_session.h"
#include "reports/analysis_fixture.h"
#include "sessions/sessionVC.h"
#include "sessions/session_rows.h"
#include "support/scripted_dialogs.h"
#include "support/temp_dir.h"
#include "video_tools/tableanalyzer/tableanalyzerVC.h"

namespace gt::test {
namespace {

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
    expectRows(screen->window(), "splitsTV", 30);
    expectShown(screen->window(), {longNames()[0], longNames()[9]});
    return screen->window();
}

// A kayak-cross heat of four and a time-trial list of ten runs under the long names of the
// ranking list, each run added as the coach adds it: athlete, place and time, then Save.
QWidget* crossTakerWithFullList(FillContext& c) {
    c.state.icfRankingList.clear();
    for (const std::string& name : longNames())
        c.state.icfRankingList.push_back({name, "CZE", {1}, {"MX1"}, {1.0f}});
    auto* screen = present<crosstakerVC>("crossTaker");
    screen->catPUB->setCurrentIndex(0);
    emit screen->catPUB->activated(0);
    screen->locationCB->setEditText(QStringLiteral("Pau Pyrénées Stade d'Eaux Vives"));
    for (int r = 0; r < 10; ++r) {
        screen->ath1CB->setEditText(QString::fromStdString(longNames()[std::size_t(r)]));
        screen->posTF->setText(QString::number(r + 1));
        screen->timeTF->setText(QString::number(58.37 + r * 0.91, 'f', 2));
        screen->saveB->click();
        QApplication::processEvents();
    }
    for (std::size_t b = 0; b < screen->athletesCBs.size(); ++b)
        screen->athletesCBs[b]->setEditText(QString::fromStdString(longNames()[b + 3]));
    // Every Save added its run.
    expectRows(screen->window(), "splitsTV", 10);
    expectShown(screen->window(), {longNames()[0], longNames()[9], "58.37"});
    // The ten runs show at the window's opening size, the last as whole as the first.
    QApplication::processEvents();
    expectRowsInView(screen->window(), "splitsTV", 10);
    return screen->window();
}

// A heat of four in the elimination panel under the long names of the ranking list: the four
// athlete boxes as the coach fills them, then the gate order picked one athlete a box.
QWidget* crossTakerWithAHeat(FillContext& c) {
    c.state.icfRankingList.clear();
    for (const std::string& name : longNames())
        c.state.icfRankingList.push_back({name, "CZE", {1}, {"MX1"}, {1.0f}});
    auto* screen = present<crosstakerVC>("crossTaker");
    screen->eventPUB->setCurrentIndex(1);
    emit screen->eventPUB->activated(1);
    screen->locationCB->setEditText(QStringLiteral("Pau Pyrénées Stade d'Eaux Vives"));
    for (std::size_t b = 0; b < screen->athletesCBs.size(); ++b) {
        screen->athletesCBs[b]->setEditText(QString::fromStdString(longNames()[b + 3]));
        emit screen->athletesCBs[b]->lineEdit()->editingFinished();
    }
    // Each box chosen from its pop-up, as the coach chooses: the last one keeps the keyboard.
    const int order[] = {2, 0, 3, 1};
    for (std::size_t k = 0; k < screen->eliGenOrderCBs.size(); ++k) {
        QComboBox* box = screen->eliGenOrderCBs[k];
        box->setFocus(Qt::PopupFocusReason);
        box->setCurrentIndex(order[k]);
        emit box->activated(order[k]);
    }
    QApplication::processEvents();
    EXPECT_TRUE(screen->eliGenOrderCBs.back()->hasFocus()) << "the last chosen box has the keyboard";
    expectShown(screen->window(), {longNames()[3], longNames()[6]});
    for (std::size_t k = 0; k < screen->eliGenOrderCBs.size(); ++k)
        EXPECT_EQ(screen->eliGenOrderCBs[k]->currentIndex(), order[k]) << "gate order box " << k;
    return screen->window();
}

// Fifty sessions in the library's index: long venues, three long-named athletes a session,
// tags on the runs, comments, watched or not.
QWidget* sessionLibraryWithFiftySessions(FillContext& c) {
    static const char* const places[] = {"Pau Pyrénées Stade d'Eaux Vives", "Čunovo Divoká voda Bratislava",
                                         "Tacen Kajak Kanu Klub Ljubljana", "La Seu d'Urgell Parc Olímpic"};
    const double first = localSeconds2001(2025, 3, 3);
    for (int s = 0; s < 50; ++s) {
        RowSpec row(first + s * 86400.0 * 3, QString::fromUtf8(places[s % 4]));
        for (int a = 0; a < 3; ++a)
            row.athletes << QString::fromStdString(longNames()[std::size_t((s + a) % 10)]);
        row.athletes.removeFirst();
        row.tags = {{QStringLiteral("Upstream gate 7"), QStringLiteral("Roll")}, {QStringLiteral("Touch")}};
        row.comments = QStringLiteral("Session comments:\nfast on the upstream, late on the offset");
        row.watched = s % 3 ? QStringLiteral("Yes") : QStringLiteral("No");
        c.state.sessionIndex.push_back(rowOf(row));
    }
    for (const std::string& name : longNames()) c.state.sessionAthleteNames << QString::fromStdString(name);
    c.state.sessionTagNames = {QStringLiteral("Upstream gate 7"), QStringLiteral("Roll"),
                               QStringLiteral("Touch")};
    QWidget* window = present<sessionVC>("sessionID")->window();
    expectRows(window, "infoTV", 50);
    expectShown(window, {longNames()[1], "Tacen Kajak Kanu Klub Ljubljana"});
    return window;
}

// A figure-eight test day of ten athletes under the long names, imported as the coach imports
// it: Ctrl+I, "8 Test", the day's analysis file with each athlete's recording beside it.
QWidget* physicalTestsWithTenAthletes(FillContext& c) {
    std::vector<athletedata031> runs;
    for (int r = 0; r < 10; ++r) {
        std::vector<double> laps;
        for (int k = 0; k < 5; ++k) laps.push_back(29.37 + k * 0.61 + r * 0.43);
        runs.push_back(makeRun(longNames()[std::size_t(r)], "1", "K1M", tenSlots(laps), 0));
    }
    writeFile(c.dir / "day.gkx", *encodeDocument(makeAnalysis("Training", 5, runs)));
    const vorlanTestAlldata recording = fiveLapEightTest();
    for (const std::string& name : longNames())
        writeFile(c.dir / (name + "_8test.bms"), *encodeDocument(recording));
    auto* screen = present<newtestVC>("testID");
    auto* dialogs = dynamic_cast<ScriptedDialogs*>(&c.state.dialogs());
    dialogs->answerAlert(0);
    dialogs->answerOpenPanel({QString::fromStdString((c.dir / "day.gkx").string())});
    QTest::keyClick(screen, Qt::Key_I, Qt::ControlModifier);
    // Ctrl+I read the day and every athlete's recording.
    EXPECT_TRUE(dialogs->openPanels.size() == 1u) << "Ctrl+I asked for no file";
    expectRows(screen->window(), "dataTV", 10);
    expectShown(screen->window(), {longNames()[0], longNames()[9]});
    return screen->window();
}

}  // namespace

std::vector<FilledScreen> toolScreens() {
    return {
        {"tableanalyzer/threeFiles", tableAnalyzerWithThreeFiles},
        {"crossTaker/fullList", crossTakerWithFullList},
        {"crossTaker/heat", crossTakerWithAHeat},
        {"sessionID/fiftySessions", sessionLibraryWithFiftySessions},
        {"testID/eightTestDay", physicalTestsWithTenAthletes},
    };
}

}  // namespace gt::test
