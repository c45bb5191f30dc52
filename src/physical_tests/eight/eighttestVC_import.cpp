// The import: one row per run of a split archive, appended after the rows already there.
#include <QFile>
#include <QFileInfo>
#include <QTableView>

#include "app/app_state.h"
#include "core/log.h"
#include "physical_tests/eight/eight_archive.h"
#include "physical_tests/eight/eight_models.h"
#include "physical_tests/eight/eighttestVC.h"

namespace gt::eight {

void eighttestVC::importEightTest() {
    OpenPanelRequest request;
    request.title = QStringLiteral("Import a figure-eight test");
    request.extensions = {QStringLiteral("gkw"), QStringLiteral("str"), QStringLiteral("gke")};
    const auto chosen = appState().dialogs().openPanel(request);
    if (!chosen || chosen->isEmpty()) return;
    importEightTestFile(chosen->front());
}

void eighttestVC::importEightTestFile(const QString& path) {
    const std::filesystem::path file(QFile::encodeName(path).toStdString());
    folderpath = file.parent_path();
    auto rows = readEightTestArchive(file);
    if (rows) {
        alldata.insert(alldata.end(), rows->begin(), rows->end());
    } else {
        log(file.string() + ": " + rows.error());
        appState().dialogs().message(
            QStringLiteral("The file could not be read as a figure-eight test."),
            QFileInfo(path).fileName() + QStringLiteral(": ") + QString::fromStdString(rows.error()));
    }
    // Old rows and new: the peaks always come from the rows' own series.
    computeTurnPeaks(alldata);
    const int row = selectedRow();
    splitsModel->reload();
    if (row >= 0) splitsTV->selectRow(row);
    isimported = true;
}

}  // namespace gt::eight
