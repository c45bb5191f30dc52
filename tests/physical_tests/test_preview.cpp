// Opens the test import screen on sample figure-eight rows, for a look at it (not a test):
// physical_tests_preview [--pages FOLDER] (with --pages the first pages of a sprint and a
// figure-eight report are written into FOLDER as pictures and the program ends).
#include <QApplication>
#include <QTableWidget>

#include "app/app_state.h"
#include "physical_tests/reports/eight_report.h"
#include "physical_tests/reports/sprint_report.h"
#include "physical_tests/testimport/newtestVC.h"
#include "platform/charts/chart_picture.h"
#include "platform/pdf/page_renderer.h"
#include "support/scripted_dialogs.h"
#include "test_rows_fixture.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    gt::charts::installChartPainter();  // as the program does at start
    const QStringList args = app.arguments();
    gt::AppState state;
    gt::installAppState(&state);
    state.setDialogs(std::make_unique<gt::test::ScriptedDialogs>());
    if (const int at = int(args.indexOf(QStringLiteral("--pages"))); at > 0 && at + 1 < args.size()) {
        const QString folder = args[at + 1];
        const auto sprint =
            gt::reports::pagesOf(gt::tests::sprintReportPages(gt::test::sprintRow("Ana Lopez")));
        const auto eight =
            gt::reports::pagesOf(gt::tests::eightReportPages(gt::test::eightRow("Ben Oak"), 5, 20));
        for (int i : {0, 1, 2, 12})
            gt::pdf::renderPage(sprint[std::size_t(i)], 1)
                .save(folder + QStringLiteral("/sprint_%1.png").arg(i));
        for (int i : {0, 1, 2, 3, 15})
            gt::pdf::renderPage(eight[std::size_t(i)], 1)
                .save(folder + QStringLiteral("/eight_%1.png").arg(i));
        return 0;
    }
    gt::newtestVC vc;
    vc.show();
    for (const char* name : {"Mario Rossi", "Clara Diaz", "Ari Koskinen", "Ben Oak"})
        vc.testAllData.push_back(gt::test::eightRow(name));
    vc.savedTestAllData = vc.testAllData;
    vc.fileURL = std::filesystem::path("/tmp/day.gkx");
    vc.reloadTable();
    vc.resize(900, 420);
    return app.exec();
}
