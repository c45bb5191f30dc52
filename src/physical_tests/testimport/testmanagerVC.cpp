/*
 * Loads and saves the tests record held in the application state, in answer to key presses, and
 * shows its group and athlete count. Opening a file also keeps its path and a copy of what it
 * held. A save back to that file hands the copy over as the base for merging what changed on disk
 * meanwhile, while a save anywhere else writes the record alone. After either write, path and copy
 * are renewed, so the next save compares with what was last written.
 */
#include "physical_tests/testimport/testmanagerVC.h"

#include <QKeyEvent>
#include <QLabel>
#include <QVBoxLayout>

#include "app/app_state.h"
#include "app/helpers/keep_which.h"
#include "app/helpers/key_commands.h"
#include "core/file_names.h"
#include "core/log.h"
#include "formats/analysis/analysis_save_guard.h"
#include "formats/lists/tests_file.h"
#include "formats/record_save.h"

namespace gt {

testmanagerVC::testmanagerVC(QWidget* parent) : ViewControllerBase(parent) {
    setObjectName(QStringLiteral("testmanager"));
    setWindowTitle(QStringLiteral("Test manager"));
    auto* root = new QVBoxLayout(this);
    summaryL_ = new QLabel;
    summaryL_->setObjectName(QStringLiteral("summaryL"));
    root->addWidget(summaryL_);
    auto* keys = new QLabel(QStringLiteral("Ctrl+I open a tests file   Ctrl+S save   Ctrl+Shift+S save as"));
    keys->setObjectName(QStringLiteral("keysL"));
    root->addWidget(keys);
    root->addStretch();
    new KeyCommandFilter(this, [this](QKeyEvent* e) { return handleKey(e); });
    showRecord();
}

bool testmanagerVC::handleKey(QKeyEvent* event) {
    const auto mods = event->modifiers();
    if (mods == Qt::ControlModifier && event->key() == Qt::Key_I) {
        openTestsFile();
        return true;
    }
    if (event->key() == Qt::Key_S &&
        (mods == Qt::ControlModifier || mods == (Qt::ControlModifier | Qt::ShiftModifier))) {
        saveTestsFile(mods == Qt::ControlModifier);
        return true;
    }
    return false;
}

void testmanagerVC::openTestsFile() {
    OpenPanelRequest request;
    request.title = QStringLiteral("Open a tests file");
    request.extensions = {QStringLiteral("testing")};
    request.chooseFiles = true;
    request.chooseDirectories = false;
    const auto chosen = appState().dialogs().openPanel(request);
    // A cancelled panel leaves the record, its path and its base as they were.
    if (!chosen || chosen->isEmpty()) return;
    const std::filesystem::path file = chosen->first().toStdString();
    auto read = readTestsFile(file);
    if (!read) {
        log(read.error());
        return;
    }
    // The base is copied before the record is moved out of the result; the other way round it
    // would copy a moved-from record.
    testsBase_ = *read;
    appState().curTestsData = std::move(*read);
    testsFile_ = file;
    showRecord();
}

void testmanagerVC::saveTestsFile(bool withoutPanel) {
    std::filesystem::path target;
    // Ctrl+S before any file was opened or saved has no target yet, so it goes through the panel
    // too.
    if (withoutPanel && testsFile_) {
        target = *testsFile_;
    } else {
        SavePanelRequest request;
        request.title = QStringLiteral("Save the tests file");
        request.suggestedName = sanitizeFileName(QString::fromStdString(appState().curTestsData.group) +
                                                 QStringLiteral(".testing"));
        request.extensions = {QStringLiteral("testing")};
        const auto chosen = appState().dialogs().savePanel(request);
        if (!chosen) return;
        target = chosen->toStdString();
    }
    testsData_v1& data = appState().curTestsData;
    // The file it read, by Ctrl+S or chosen again in the panel: what another program wrote to it
    // since is kept beside these changes.
    if (testsFile_ && (target == *testsFile_ || isSameFile(target, *testsFile_))) {
        // The panel may give another path to the same file; the remembered one is kept.
        target = *testsFile_;
        // The request holds pointers to the base and to the live record, so neither may be
        // replaced until the save returns.
        RecordSaveRequest<testsData_v1> request{
            target, testsBase_ ? &*testsBase_ : nullptr, &data, readTestsFile, {}};
        request.ask = [&](const std::vector<std::string>& conflicts) {
            return askWhichToKeep(appState().dialogs(), target, conflicts);
        };
        auto saved = saveRecordOverRead(request);
        if (!saved) return tellSaveFailed(saved.error());
        // Nothing was written, though nothing failed: base and path stay, so the next save still
        // compares with the earlier read.
        if (!saved->written) return;
        // A merge or an answer can make the saved record differ from the one in memory. Memory
        // takes it over here, before the base is copied from it below.
        if (saved->merged || !saved->answered.empty()) {
            data = saved->record;
            showRecord();
            appState().dialogs().message(QString::fromStdString(
                mergedMessage(target, saved->answered, saved->answer, "in another program")));
        }
    } else if (auto written = writeTestsFile(chosenFile(target), data); !written) {
        return tellSaveFailed(written.error());
    }
    // Reached only after a successful write; a failed or abandoned save returns earlier and keeps
    // the old base.
    testsBase_ = data;
    testsFile_ = target;
}

void testmanagerVC::tellSaveFailed(const std::string& reason) {
    log("Failed to create file");
    log(reason);
    appState().dialogs().message(QStringLiteral("The tests file could not be saved."),
                                 QString::fromStdString(reason));
}

void testmanagerVC::showRecord() {
    const testsData_v1& data = appState().curTestsData;
    summaryL_->setText(QStringLiteral("Group: %1 — %2 athletes")
                           .arg(QString::fromStdString(data.group))
                           .arg(data.athletes.size()));
}

}  // namespace gt
