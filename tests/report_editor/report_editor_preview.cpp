// The report editor on a report of six runs, for looking at it under a virtual display (not a
// test). "marks": the third run chosen with a few wrong values saved, so the field colours show;
// "video FOLDER": the report written into FOLDER and the third run's video ("Cid_H1.MOV" there)
// opened in its player window.
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>

#include "app/app_state.h"
#include "core/file_urls.h"
#include "report_editor/ui/reportmodifier.h"
#include "report_fixtures.h"

using namespace gt;

namespace {
class NoDialogs final : public Dialogs {
public:
    int alert(const AlertRequest&) override { return 0; }
    std::optional<QStringList> openPanel(const OpenPanelRequest&) override { return std::nullopt; }
    std::optional<QString> savePanel(const SavePanelRequest&) override { return std::nullopt; }
};
}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QString mode = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    AppState state;
    installAppState(&state);
    state.setDialogs(std::make_unique<NoDialogs>());
    registerReportEditorScreens();

    QTemporaryDir dir;
    splittakerdata031 record = test::analysisRecord(5);
    record.info.totalsplits = 8;
    record.info.tags = {"wet", "high water", "gate 12 moved"};
    record.info.comments = "Fast water after the rain.\nGate 12 moved 1 m right.";
    for (auto& run : record.athletes) run.sectioninfo.pens = {0, 2, 0, 0, 50, 0, 2, 0, 0, 0};
    const bool video = mode == QLatin1String("video") && argc > 2;
    const std::filesystem::path folder =
        video ? std::filesystem::path(argv[2]) : std::filesystem::path(dir.path().toStdString());
    const std::filesystem::path file = folder / "splits_K1M_H1.gkx";
    test::writeAnalysis(file, record);

    auto made = instantiateController(QStringLiteral("reportModifier"));
    auto* vc = qobject_cast<reportmodifier*>(made.get());
    vc->presentInNewWindow();
    vc->move(20, 20);
    vc->openReportFromBrowser(fileUrlOf(file));
    if (video) vc->openvideoB->setChecked(true);
    qobject_cast<QPushButton*>(vc->athletesTV->cellWidget(2, 0))->click();
    if (mode == QLatin1String("marks")) {
        vc->penTFs[1]->setText(QStringLiteral("3"));
        vc->penTFs[4]->setText(QStringLiteral("x"));
        vc->saveA();
        vc->penTFs[1]->setText(QStringLiteral("2"));
        vc->penTFs[4]->setText(QStringLiteral("50"));
        vc->phaseTF->setText(QStringLiteral("h1"));
        vc->saveA();
        vc->penTFs[1]->setText(QStringLiteral("3"));
    }
    made.release();
    return app.exec();
}
