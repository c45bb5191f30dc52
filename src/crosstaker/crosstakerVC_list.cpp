// The time-trial list: its columns, adding a run, the save status and saving the list into an
// analysis file.
#include <QCloseEvent>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTableView>
#include <QToolButton>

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
#include "platform/media/player.h"
#include "records/coding/equality.h"

namespace gt {

using namespace crosstaker;

namespace {

QPixmap lamp(const QColor& colour) {
    QPixmap p(16, 16);
    p.fill(Qt::transparent);
    QPainter painter(&p);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(colour.darker(130), 1));
    painter.setBrush(colour);
    painter.drawEllipse(QRectF(1.5, 1.5, 13, 13));
    return p;
}

std::filesystem::path filePath(const QString& path) {
    return std::filesystem::path(QFile::encodeName(path).toStdString());
}

}  // namespace

void crosstakerVC::rebuildSplitColumns(bool show) {
    if (gatesBs.empty()) return;
    if (!show) {
        model_->setColumns({}, {});
        return;
    }
    model_->setColumns(timeTrialColumns(row_), row_);
    sizeListColumns();
}

void crosstakerVC::sizeListColumns() {
    // The name column grows to the list's longest name: start lists hold names of thirty letters.
    int widestName = 0;
    if (curCrossData)
        for (const ttdata030& run : curCrossData->timetrials)
            widestName = std::max(
                widestName, splitsTV->fontMetrics().horizontalAdvance(QString::fromStdString(run.athlete)));
    const auto& columns = model_->columns();
    for (std::size_t i = 0; i < columns.size(); ++i) {
        const bool name = columns[i].identifier == QLatin1String("idName");
        splitsTV->horizontalHeader()->resizeSection(
            static_cast<int>(i), name ? std::max(columns[i].width, widestName + 12) : columns[i].width);
    }
}

void crosstakerVC::setSaveStatus(const QString& status) {
    const bool notSaved = status.contains(QLatin1String("Not"));
    const QColor tint = notSaved ? QColor(255, 149, 0) : QColor(52, 199, 89);
    savefilestatusB->setProperty("tintColor", tint);
    savefilestatusB->setIcon(QIcon(lamp(tint)));
    savefileB->setChecked(notSaved);
    savefileB->setText(status);
    savefileB->adjustSize();
    savefilestatusB->setVisible(true);
    savefileB->setVisible(true);
}

// Nothing has been timed yet: there is nothing to save, so the lamp and its label are hidden
// rather than shown as a blank button.
void crosstakerVC::clearSaveStatus() {
    savefilestatusB->setVisible(false);
    savefileB->setVisible(false);
    savefilestatusB->setProperty("tintColor", QVariant());
    savefilestatusB->setIcon(QIcon());
    savefileB->setChecked(false);
    savefileB->setText(QString());
    savefileB->adjustSize();
}

void crosstakerVC::addTimeTrialRun() {
    ttdata030& run = *curCrossTTAthlete;
    // A typed value that is not a number is refused whole: storing the run with the previous
    // athlete's time or place would put a wrong figure in the list without anyone noticing.
    const QString posText = posTF->text();
    const QString timeText = timeTF->text();
    const auto pos = parseWholeNumber(posText.toStdString());
    const auto time = parseDecimalNumber(timeText.toStdString());
    QString refusal;
    if (!timeText.isEmpty() && !time)
        refusal = QStringLiteral("The time \"%1\" is not a number of seconds (like 58.9).").arg(timeText);
    else if (!posText.isEmpty() && !pos)
        refusal = QStringLiteral("The position \"%1\" is not a whole number (like 2).").arg(posText);
    if (!refusal.isEmpty()) {
        appState().dialogs().message(QStringLiteral("The run was not added"), refusal);
        return;
    }
    const QString name = ath1CB->currentText();
    if (!name.isEmpty()) {
        run.athlete = name.toStdString();
        ath1CB->setCurrentIndex(-1);
        ath1CB->clearEditText();
    }
    if (pos) run.pos = *pos;
    if (time) run.time = *time;
    curCrossData->timetrials.push_back(run);
    // The typed values belong to this run only: the next athlete starts from empty fields and
    // no time or place of its own.
    run.time = 0;
    run.pos = 0;
    timeTF->clear();
    posTF->clear();
    model_->reload();
    sizeListColumns();
    setSaveStatus(QStringLiteral("Not saved"));
}

bool crosstakerVC::hasUnsavedChanges() const {
    if (!curCrossData) return false;
    if (!lastWritten_) return !curCrossData->timetrials.empty();
    const crossdata030 now = shownBlock();
    return !sameRecord(now, *lastWritten_);
}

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
    if (saved->cancelled) {
        setSaveStatus(QStringLiteral("Not saved"));
        return false;
    }
    splitsfile = target;
    lastWritten_ = saved->block;
    setSaveStatus(QStringLiteral("Saved"));
    if (saved->merged || saved->answer) {
        // The list shows what the file holds now: the other window's time trials beside these,
        // on the course set-up the file keeps.
        showCourse(saved->block.crossinfo);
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

crossdata030 crosstakerVC::shownBlock() const {
    return blockToSave(*curCrossData, catPUB->currentText(), rollAfterS->value(), courseGates(row_));
}

void crosstakerVC::showCourse(const crossinfodata030& course) {
    if (sameRecord(course, shownBlock().crossinfo)) return;
    const auto steppers = steppersOfCourse(course);
    if (!steppers) return;
    gatesS->setValue(int(steppers->gates));
    rollAfterS->setValue(int(steppers->rollAfter));
    upGates = steppers->upGates;
    if (const int cat = catPUB->findText(QString::fromStdString(course.cat)); cat >= 0)
        catPUB->setCurrentIndex(cat);
    buildGateButtons();
}

QString crosstakerVC::unsavedChangesSubject() const {
    if (!splitsfile) return QStringLiteral("the time trials");
    return QStringLiteral("the time trials in \u201C%1\u201D").arg(QFileInfo(*splitsfile).fileName());
}

void crosstakerVC::closeEvent(QCloseEvent* event) {
    ViewControllerBase::closeEvent(event);
    if (event->isAccepted() && player_) player_->pause();
}

}  // namespace gt
