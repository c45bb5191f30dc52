// The training analysis's loading: dropped analysis files read off the main thread, one batch
// after another, and merged into the screen's sessions and athletes.
#include <QCheckBox>
#include <QComboBox>
#include <QFutureWatcher>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>

#include "app/app_state.h"
#include "app/helpers/drop_target.h"
#include "app/helpers/view_helpers.h"
#include "app/images.h"
#include "core/file_urls.h"
#include "core/log.h"
#include "platform/charts/pie_chart.h"
#include "sessions/session_loading.h"
#include "sessions/traininganalysisVC.h"

namespace gt {

namespace fs = std::filesystem;

// A non-null loading_ is the busy sign: the batch is then left in pending_ for the finished
// handler to take up. Both members are used on the main thread only and need no lock.
void traininganalysisVC::loadTrainingFiles(std::vector<fs::path> files) {
    pending_.push_back(std::move(files));
    if (!loading_) startNextLoad();
}

void traininganalysisVC::startNextLoad() {
    if (pending_.empty()) return;
    std::vector<fs::path> files = std::move(pending_.front());
    pending_.erase(pending_.begin());
    loading_ = new QFutureWatcher<TrainingRead>(this);
    // Connected before setFuture, so that a batch that finishes at once cannot be missed.
    connect(loading_, &QFutureWatcherBase::finished, this, [this] {
        // loading_ is cleared first, so isLoading() is already false when trainingsLoaded is
        // received. The watcher is still sending its signal, hence deleteLater instead of delete,
        // and its result can still be read below.
        QFutureWatcher<TrainingRead>* done = loading_;
        loading_ = nullptr;
        done->deleteLater();
        mergeLoaded(done->result());
        emit trainingsLoaded();
        startNextLoad();
    });
    // The list is moved into the task, so the worker uses nothing that belongs to the screen.
    loading_->setFuture(QtConcurrent::run([files = std::move(files)] { return readTrainingFiles(files); }));
}

void traininganalysisVC::mergeLoaded(const TrainingRead& read) {
    int counted = 0;
    std::vector<LeftOutFile> left;
    for (const TrainingFile& file : read.files) {
        const MergeOutcome outcome = mergeTrainingFile(data_, file);
        if (outcome.counted)
            ++counted;
        else
            left.push_back({displayText(file.file.filename()), file.session != "Training"
                                                                   ? QStringLiteral("not a training session")
                                                                   : QStringLiteral("counted already")});
        // A new row is always the last one, as the merge only appends.
        if (outcome.newRow) addSessionRow(data_.trainings.size() - 1);
        for (const std::string& name : outcome.newAthletes) {
            // The first athlete ever met replaces the "-" and becomes the selection. Later names
            // are added at the end, in step with savathletes, so the selected index keeps pointing
            // at the same athlete.
            if (!athletesPUB->isEnabled()) {
                athletesPUB->setEnabled(true);
                athletesPUB->clear();
                selectedAthlete_ = 0;
            }
            athletesPUB->addItem(QString::fromStdString(name));
        }
    }
    // The pies read athletes_, not data_, so the copy has to be refreshed before the redraw. The
    // messages come last, when the screen already shows the merged data.
    athletes_ = data_.savathletes;
    updateTrainingCharts();
    appState().olderFileNotices.tellAll(appState().dialogs(), read.upgraded);
    if (!read.skipped.empty()) appState().dialogs().message(skippedFilesMessage(read.skipped));
    tellLeftOutFiles(counted, QStringLiteral("training session"), QStringLiteral("training sessions"), left);
}

void traininganalysisVC::addSessionRow(std::size_t row) {
    // Table rows and trainings share their numbering: the third title has index 2 and is inserted
    // when the table holds 2 rows.
    const int r = static_cast<int>(row);
    trainingSessionsTV->insertRow(r);
    auto* check = new QCheckBox(trainingSessionsTV);
    check->setObjectName(QStringLiteral("check"));
    // Ticked before the signal is connected, so that setting up the row does not cause a redraw.
    check->setChecked(true);
    // The row's index is captured, not a reference to its entry, because trainings may move its
    // entries in memory as it grows.
    connect(check, &QCheckBox::toggled, this, [this, row](bool on) {
        if (row < data_.trainings.size()) data_.trainings[row].check = on;
        trainingSelection();
    });
    trainingSessionsTV->setCellWidget(r, 0, check);
    auto* item = new QTableWidgetItem(QString::fromStdString(data_.trainings[row].title));
    item->setTextAlignment(Qt::AlignCenter);
    item->setToolTip(QString::fromStdString(data_.trainings[row].location));
    trainingSessionsTV->setItem(r, 1, item);
}

}  // namespace gt
