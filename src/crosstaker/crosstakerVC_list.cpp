// The time-trial list: its columns, adding a run and the save status (its save in
// crosstakerVC_save.cpp).
#include <QCloseEvent>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTableView>
#include <QToolButton>

#include "app/app_state.h"
#include "app/dialogs.h"
#include "app/session_index/session_index.h"
#include "core/log.h"
#include "core/numbers.h"
#include "crosstaker/course_setup.h"
#include "crosstaker/cross_file.h"
#include "crosstaker/cross_stepper.h"
#include "crosstaker/crosstakerVC.h"
#include "crosstaker/time_trial_model.h"
#include "platform/media/player.h"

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

void crosstakerVC::closeEvent(QCloseEvent* event) {
    ViewControllerBase::closeEvent(event);
    if (event->isAccepted() && player_) player_->pause();
}

}  // namespace gt
