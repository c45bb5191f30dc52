/*
 * Runs the saves of marks from button press to result. autosave collects the pending saves, queue
 * hands each to the writer and counts it in inFlight_, and done adopts the result, asks about a
 * conflict or rolls the base back. An answered conflict passes through queue again with the answer
 * attached. The saved state depends on both inFlight_ and marksAllSaved, since a run's base moves
 * on before its write has ended.
 */
#include "analyzer/tables/mark_saves.h"

#include <QCoreApplication>
#include <QPlainTextEdit>
#include <QPushButton>

#include "analyzer/mainAnalyzerVC.h"
#include "analyzer/tables/marking.h"
#include "app/app_state.h"
#include "app/dialogs.h"
#include "app/helpers/keep_which.h"
#include "app/images.h"
#include "core/log.h"
#include "formats/analysis/analysis_save_guard.h"

namespace gt::analyzer {

void MarkSaves::setUp() {
    connect(screen_.comAndTagSavedB, &QPushButton::clicked, this, [this] { autosave(); });
    connect(screen_.comAndTagSavedStatusB, &QPushButton::clicked, this, [this] { autosave(); });
}

void MarkSaves::showStatus(bool saved) {
    QPushButton* text = screen_.comAndTagSavedB;
    QPushButton* status = screen_.comAndTagSavedStatusB;
    text->setText(saved ? QStringLiteral("Saved") : QStringLiteral("Not saved"));
    const QString image =
        saved ? QStringLiteral("NSStatusAvailable") : QStringLiteral("NSStatusPartiallyAvailable");
    status->setIcon(QIcon(productPixmap(image, QSize(16, 16))));
    status->setProperty("statusImage", image);
    status->setToolTip(text->text());
    if (saved) status->setStyleSheet(QStringLiteral("color: rgb(40, 180, 60);"));
}

void MarkSaves::autosave() {
    log("AUTOSAVING COMS AND TAGS");
    AnalyzerState& st = screen_.state();
    auto save = markSaveOf(st);
    // Other runs are queued even when the selected row has no save of its own, so this comes
    // before the early return.
    for (MarkSave& other : otherUnsavedMarkSaves(st)) queue(std::move(other));
    if (!save) {
        // A row that stands for no file of its own (a summary row, a tagged part, a video).
        if (hasSelectedRun(st)) {
            showStatus(false);
            appState().dialogs().message(
                QStringLiteral("The marks of this row cannot be saved: it belongs to no analysis file."));
        }
        return;
    }
    queue(std::move(*save));
}

void MarkSaves::showCurrentStatus() {
    showStatus(inFlight_ == 0 && marksAllSaved(screen_.state()));
}

bool MarkSaves::hasUnsaved() const {
    return inFlight_ > 0 || !marksAllSaved(screen_.state());
}

bool MarkSaves::saveAll() {
    AnalyzerState& st = screen_.state();
    // A comment being typed is taken as its editing ends.
    if (st.isEditingText) {
        for (QPlainTextEdit* v : {screen_.tagCommentTextView, screen_.commentsTextV, screen_.timelossTextV})
            if (v->hasFocus()) screen_.textDidEndEditing(v);
        // marksAllSaved reports false while this flag is set, so it must be cleared for the result
        // below to be true.
        st.isEditingText = false;
    }
    autosave();
    // The writes end on the writer's threads and are taken here; a question about marks another
    // window changed is asked on the way.
    while (inFlight_ > 0) {
        // Waiting alone does not lower inFlight_; the callback does, when the events below are
        // handled. An answered conflict queues a new write from there, so the loop runs until the
        // count is back to zero.
        screen_.analysisFileWriter().waitForDone();
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
    // False after a failed or cancelled write, because the run's base was put back and differs
    // from its marks again.
    return marksAllSaved(st);
}

void MarkSaves::queue(MarkSave save) {
    // Copied first because `save` is moved into the callback within the same call that takes these
    // two, and the order in which arguments are evaluated is not fixed.
    const std::filesystem::path file = save.file;
    const AthleteKey athlete = save.athlete;
    // Shared by the change, which fills it in, and the callback, which reads it afterwards.
    auto found = std::make_shared<MarkMerge>();
    AnalysisFileWriter::Change change = markSaveChange(save, found);
    ++inFlight_;
    screen_.analysisFileWriter().change(file, athlete, std::move(change), this,
                                        [this, save = std::move(save), found](const WriteOutcome& outcome) {
                                            // Lowered before done runs, so that the status shown
                                            // there can already count this write as finished.
                                            --inFlight_;
                                            done(save, *found, outcome);
                                        });
}

void MarkSaves::done(const MarkSave& save, const MarkMerge& found, const WriteOutcome& outcome) {
    AnalyzerState& st = screen_.state();
    const QString fileName = QString::fromStdString(save.file.filename().string());
    if (outcome.written) {
        // A later failure of this file will be announced again.
        failedFiles_.erase(save.file);
        log("timeslosses.count written");
        if (adoptWrittenMarks(st, save, found.written)) {
            screen_.reloadTagTables();
            screen_.refreshTimeLossPanel();
        }
        showCurrentStatus();
        if (found.merged || save.answer)
            appState().dialogs().message(QString::fromStdString(mergedMessage(
                save.file, save.answer ? found.conflicts : std::vector<MergeConflict>{}, save.answer)));
        return;
    }
    if (!found.conflicts.empty() && !save.answer) {
        // Another save can report its conflict while the question is open. It waits here, so there
        // is no second dialog on top of the first.
        if (asking_) {
            awaitingAnswer_.push_back(save);
            return;
        }
        asking_ = true;
        const ConflictAnswer answer = askWhichToKeep(appState().dialogs(), save.file, found.conflicts);
        asking_ = false;
        answerConflict(save, answer);
        // The list is emptied before the loop because answerConflict may show a message, during
        // which further saves could be added to it.
        for (auto waiting = std::exchange(awaitingAnswer_, {}); const MarkSave& w : waiting)
            answerConflict(w, answer);
        return;
    }
    forgetUnwrittenMarks(st, save);
    log(QStringLiteral("Failed to create file\n%1").arg(outcome.reason));
    showStatus(false);
    // insert reports true only for a file not yet in the set, so repeated failures of one file
    // show one message.
    if (failedFiles_.insert(save.file).second)
        appState().dialogs().message(
            QStringLiteral("The marks could not be saved in %1: %2").arg(fileName, outcome.reason));
}

void MarkSaves::answerConflict(const MarkSave& save, ConflictAnswer answer) {
    if (answer != ConflictAnswer::cancel) {
        // The retry keeps the same base and marks and is merged with the file as it then stands.
        // Having an answer, it is no longer refused for conflicts.
        MarkSave again = save;
        again.answer = answer;
        queue(std::move(again));
        return;
    }
    // With the base put back, the marks stay on screen as unsaved and the next save raises the
    // question again.
    forgetUnwrittenMarks(screen_.state(), save);
    showStatus(false);
    appState().dialogs().message(
        QStringLiteral("Not saved: the marks of %1 %2 in %3 were left as the other window saved them.")
            .arg(QString::fromStdString(save.athlete.name), QString::fromStdString(save.athlete.phase),
                 QString::fromStdString(save.file.filename().string())));
}

}  // namespace gt::analyzer
