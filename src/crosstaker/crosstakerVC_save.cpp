// The time-trial list saved into an analysis file: what is unsaved, the save beside what the file
// holds (the coach's answer where they differ), and the course the file keeps shown again.
#include <QComboBox>
#include <QFile>
#include <QFileInfo>

#include "app/app_state.h"
#include "app/dialogs.h"
#include "app/helpers/keep_which.h"
#include "app/session_index/session_index.h"
#include "core/log.h"
#include "core/numbers.h"
#include "crosstaker/course_setup.h"
#include "crosstaker/cross_file.h"
#include "crosstaker/cross_stepper.h"
#include "crosstaker/crosstakerVC.h"
#include "crosstaker/time_trial_model.h"
#include "formats/analysis/analysis_save_guard.h"
#include "records/coding/equality.h"

namespace gt {

using namespace crosstaker;

namespace {

std::filesystem::path filePath(const QString& path) {
    return std::filesystem::path(QFile::encodeName(path).toStdString());
}

}  // namespace

// Before the first write, runs in the list count as unsaved and settings alone do not. After it,
// the whole block is compared with the one written, so a change that is taken back no longer
// counts.
bool crosstakerVC::hasUnsavedChanges() const {
    if (!curCrossData) return false;
    if (!lastWritten_) return !curCrossData->timetrials.empty();
    const crossdata030 now = shownBlock();
    return !sameRecord(now, *lastWritten_);
}

// Settles the target file, builds the block, saves it and only then updates splitsfile and
// lastWritten_. Each early return leaves those two as they were, so a failed or cancelled save can
// simply be repeated.
bool crosstakerVC::saveTimeTrials(bool chooseAgain) {
    if (!curCrossData) return false;
    QString target = splitsfile.value_or(QString());
    if (chooseAgain || !splitsfile) {
        SavePanelRequest request;
        request.title = QStringLiteral("Save the time trials");
        request.suggestedName = QStringLiteral("crossfiletest");
        request.extensions = {QStringLiteral("gkx")};
        if (splitsfile) request.directory = QFileInfo(*splitsfile).absolutePath();
        const auto chosen = appState().dialogs().savePanel(request);
        if (!chosen || chosen->isEmpty()) return false;
        log("OK");
        target = *chosen;
        // "heat1" becomes "heat1.gkx", while a name that already has a suffix is kept as typed.
        if (QFileInfo(target).suffix().isEmpty()) target += QStringLiteral(".gkx");
    }
    const crossdata030 block = shownBlock();
    CrossSaveRequest request;
    request.file = filePath(target);
    request.block = block;
    // Only what this screen wrote into this very file is its base: into any other file its time
    // trials are added beside those already there.
    if (splitsfile && filePath(*splitsfile) == request.file) request.base = lastWritten_;
    request.place = locationCB->currentText();
    request.category = catPUB->currentText();
    request.now = nowSince2001();
    // Captures request by reference, so it may be called only while this method is running.
    request.ask = [&](const std::vector<MergeConflict>& conflicts) {
        return askWhichToKeep(appState().dialogs(), request.file, conflicts);
    };
    const auto saved = saveCrossFile(request);
    if (!saved) {
        const QString name = QFileInfo(target).fileName();
        const QString reason = QString::fromStdString(saved.error().reason);
        QString text;
        switch (saved.error().kind) {
            case CrossSaveError::unreadable:
                text = QStringLiteral(
                           "\"%1\" could not be read as an analysis file, so the time trials were not "
                           "saved into it. The file was left as it was.\n%2")
                           .arg(name, reason);
                break;
            case CrossSaveError::unencodable:
                text = QStringLiteral("The time trials could not be written: %1").arg(reason);
                break;
            case CrossSaveError::unwritable:
                text = QStringLiteral("The time trials could not be saved to \"%1\": %2").arg(name, reason);
                break;
        }
        log(QStringLiteral("Not saved: ") + text);
        appState().dialogs().message(QStringLiteral("Careful!"), text);
        setSaveStatus(QStringLiteral("Not saved"));
        return false;
    }
    // A cancelled save comes back as a result and not as an error, so no message is shown.
    if (saved->cancelled) {
        setSaveStatus(QStringLiteral("Not saved"));
        return false;
    }
    // These two belong together: the next save takes lastWritten_ as its base only when it goes
    // into the file named here.
    splitsfile = target;
    lastWritten_ = saved->block;
    setSaveStatus(QStringLiteral("Saved"));
    if (saved->merged || saved->answer) {
        // The list shows what the file holds now: the other window's time trials beside these,
        // on the course set-up the file keeps.
        showCourse(saved->block.crossinfo);
        // The runs are assigned into the existing vector, because the table model was given its
        // address in viewDidLoad; a reload is then enough.
        curCrossData->timetrials = saved->block.timetrials;
        curCrossData->eliphase = saved->block.eliphase;
        model_->reload();
        sizeListColumns();
        const QString text =
            QString::fromStdString(mergedMessage(request.file, saved->answered, saved->answer));
        log(text);
        appState().dialogs().message(text);
    }
    noteSessionSaved(filePath(target));
    return true;
}

// curCrossData must hold a value here, as it is read unchecked. The gates come from row_ and not
// from the stepper, so the row has to be rebuilt before a changed stepper shows in the block.
crossdata030 crosstakerVC::shownBlock() const {
    return blockToSave(*curCrossData, catPUB->currentText(), rollAfterS->value(), courseGates(row_));
}

void crosstakerVC::showCourse(const crossinfodata030& course) {
    // An equal course is left alone, since rebuilding the row would replace the marks of the run
    // being timed.
    if (sameRecord(course, shownBlock().crossinfo)) return;
    const auto steppers = steppersOfCourse(course);
    if (!steppers) return;
    // setValue sends no signal, so the row is rebuilt once, below, from all the new values
    // together, and the status stays "Saved".
    gatesS->setValue(int(steppers->gates));
    rollAfterS->setValue(int(steppers->rollAfter));
    upGates = steppers->upGates;
    // A category that is not in the box gives -1 and leaves the choice as it is. Setting the index
    // from code does not send activated, so the athlete boxes are not refilled.
    if (const int cat = catPUB->findText(QString::fromStdString(course.cat)); cat >= 0)
        catPUB->setCurrentIndex(cat);
    buildGateButtons();
}

QString crosstakerVC::unsavedChangesSubject() const {
    if (!splitsfile) return QStringLiteral("the time trials");
    return QStringLiteral("the time trials in \u201C%1\u201D").arg(QFileInfo(*splitsfile).fileName());
}

}  // namespace gt
