// The athlete renamer's Change: the inputs checked on the main thread, the plan, its check and
// its application on the thread pool, the outcome told on the main thread.
#include <QThreadPool>
#include <algorithm>

#include "app/app_state.h"
#include "video_tools/athleterenamer/athleterenamerVC.h"

namespace gt::video_tools {
namespace fs = std::filesystem;

namespace {
// Builds the text of both counters: 3 and 12 give "3 / 12".
QString pair(std::size_t a, std::size_t b) {
    return QString::number(a) + QStringLiteral(" / ") + QString::number(b);
}
QString text(const std::string& s) {
    return QString::fromStdString(s);
}
}  // namespace

// The flag and the disabled widgets work together: changeA and butfunc are public and test the
// flag themselves, since a direct call does not pass through a widget. The two name fields stay
// editable, which cannot alter a running rename because its request holds copies.
void athleterenamerVC::setWorking(bool working) {
    renaming_ = working;
    for (QWidget* w :
         {static_cast<QWidget*>(importB), static_cast<QWidget*>(changeB), static_cast<QWidget*>(athleteTV)})
        w->setEnabled(!working);
}

void athleterenamerVC::showProgress(const PlanProgress& p) {
    noffilesL->setText(pair(p.file, p.files));
    nofvideosL->setText(pair(p.videosDone, p.videosTotal));
    // Emitted after both labels are set, so a listener may read the labels as well as the
    // arguments.
    emit progressShown(noffilesL->text(), nofvideosL->text());
}

// Checks the inputs, copies them into a request and starts the planning job. The job changes no
// files; its result comes back to confirmPlan, which decides whether anything is applied.
void athleterenamerVC::changeA() {
    if (renaming_) return;
    processL->setText(QStringLiteral("Working"));
    Dialogs& dialogs = appState().dialogs();
    // The list may have been reloaded since the row was chosen, so the index is tested against the
    // present names before it is used below.
    if (selectedAthelte < 0 || selectedAthelte >= int(names.size())) {
        dialogs.message(QStringLiteral("Careful!"), QStringLiteral("Choose an athlete first."));
        return;
    }
    if (oldnameTF->text().isEmpty()) {
        dialogs.message(QStringLiteral("Careful!"), QStringLiteral("The old name is empty."));
        return;
    }
    if (newnameTF->text().isEmpty()) {
        dialogs.message(QStringLiteral("Careful!"),
                        QStringLiteral("New name text field is empty. Please introduce a valid name."));
        return;
    }
    // The request holds copies of the lists and texts, so the pool thread never reads the screen's
    // members. The selected name and the old name are separate values because the old name field
    // can be edited.
    AthleteRenameRequest request;
    request.files = filesURL;
    request.selectedName = names[std::size_t(selectedAthelte)];
    request.oldName = oldnameTF->text().toStdString();
    request.newName = newnameTF->text().toStdString();
    request.knownAthletes = names;

    // Set only once the inputs have passed, so the refusals above leave the buttons enabled.
    setWorking(true);
    noffilesL->setText(pair(0, filesURL.size()));
    nofvideosL->setText(pair(0, 0));
    // The last reference may be dropped on the pool thread, while a QObject has to be deleted in
    // the thread it lives in. deleteLater hands the deletion to that thread's event loop.
    std::shared_ptr<AthleteRenameRelay> relay(new AthleteRenameRelay,
                                              [](AthleteRenameRelay* r) { r->deleteLater(); });
    // With the screen as receiver, Qt drops these connections when the screen is destroyed, and
    // late reports then reach nobody. The job itself captures no pointer to the screen.
    connect(relay.get(), &AthleteRenameRelay::progress, this, &athleterenamerVC::showProgress);
    connect(relay.get(), &AthleteRenameRelay::planned, this, &athleterenamerVC::confirmPlan);
    QThreadPool::globalInstance()->start([relay, request = std::move(request)]() mutable {
        // Reports reach the relay's thread (the main one) in order, each as its own event.
        AthleteRenameRelay* r = relay.get();
        auto result = std::make_shared<AthleteRenameResult>();
        result->oldName = request.oldName;
        result->newName = request.newName;
        // The progress value is copied into the queued call, since the reference need not outlive
        // the callback. The captured relay keeps r valid until that call has run.
        result->plan = planAthleteRename(request, [relay, r](const PlanProgress& p) {
            QMetaObject::invokeMethod(
                r, [relay, p] { emit relay->progress(p); }, Qt::QueuedConnection);
        });
        // The signal is emitted inside the queued call, thus already on the main thread, so the
        // slot runs directly and the argument types need no registration for a queued signal.
        QMetaObject::invokeMethod(
            r, [relay, result] { emit relay->planned(result); }, Qt::QueuedConnection);
    });
}

// Runs on the main thread with three ways on: problems go straight to finishRename with applied
// still empty, a refusal ends here, and anything else starts the applying job.
void athleterenamerVC::confirmPlan(const std::shared_ptr<AthleteRenameResult>& result) {
    const AthleteRenamePlan& plan = result->plan;
    const std::size_t changes = plan.moves.size() + plan.rewrites.size();
    if (!plan.problems.empty()) return finishRename(result);
    // A plan without changes skips the question but still goes through the applying job, so it
    // ends in finishRename like the others.
    if (changes > 0) {
        // The coach sees every file the rename changes before one is touched.
        const std::vector<std::string> lines = planLines(plan, involvingFolder.value_or(fs::path()));
        QString list;
        // At most 20 lines are shown: of 27 lines, 20 are listed and the last entry says 7 more.
        const std::size_t shownLines = std::min<std::size_t>(lines.size(), 20);
        for (std::size_t i = 0; i < shownLines; ++i) list += QStringLiteral("\n") + text(lines[i]);
        if (lines.size() > shownLines)
            list += QStringLiteral("\n\u2026 and %1 more").arg(lines.size() - shownLines);
        const QString what = changes == 1 ? QStringLiteral("This file changes:")
                                          : QStringLiteral("These %1 files change:").arg(changes);
        const int answer = appState().dialogs().alert(
            {QStringLiteral("Rename %1 to %2?").arg(text(result->oldName), text(result->newName)),
             what + list,
             {QStringLiteral("Rename"), QStringLiteral("Cancel")}});
        // Only answer 0, the first button, goes ahead; any other value counts as a refusal.
        // finishRename is not reached this way, so the buttons, the label and the closing signal
        // are handled here.
        if (answer != 0) {
            setWorking(false);
            processL->setText(QStringLiteral("Nothing changed"));
            emit renameFinished();
            return;
        }
    }
    std::shared_ptr<AthleteRenameRelay> relay(new AthleteRenameRelay,
                                              [](AthleteRenameRelay* r) { r->deleteLater(); });
    connect(relay.get(), &AthleteRenameRelay::finished, this, &athleterenamerVC::finishRename);
    // The options are copied on the main thread. The job fills in result->applied before it queues
    // the report, and the main thread reads it only when that report arrives, so no lock is
    // needed.
    QThreadPool::globalInstance()->start([relay, result, hooks = applyOptions] {
        result->applied = applyAthleteRename(result->plan, hooks);
        AthleteRenameRelay* r = relay.get();
        QMetaObject::invokeMethod(
            r, [relay, result] { emit relay->finished(result); }, Qt::QueuedConnection);
    });
}

// Ends a rename that was refused by its plan, completed or broken off. The buttons come back
// first, whichever branch follows.
void athleterenamerVC::finishRename(const std::shared_ptr<AthleteRenameResult>& result) {
    setWorking(false);
    Dialogs& dialogs = appState().dialogs();
    const AthleteRenamePlan& plan = result->plan;
    UpgradeNotes older;
    for (const auto& [file, note] : plan.upgradeNotes)
        if (note.keptOlderLayout()) older.emplace_back(file, note);
    // Problems are tested first because applied is empty in that case.
    if (!plan.problems.empty()) {
        processL->setText(QStringLiteral("Nothing changed"));
        dialogs.message(QStringLiteral("Careful!"),
                        QStringLiteral("Nothing was renamed:\n") + text(describeProblems(plan.problems)));
    } else if (result->applied && result->applied->complete) {
        processL->setText(QStringLiteral("Done!"));
        // The list is read again from disk, so it shows the names the files now hold.
        if (involvingFolder) reloadAthletes(*involvingFolder);
    } else if (result->applied) {
        const bool restored = result->applied->allRestored;
        processL->setText(restored ? QStringLiteral("Nothing changed") : QStringLiteral("Not finished"));
        dialogs.message(
            QStringLiteral("Careful!"),
            (restored
                 ? QStringLiteral("The rename could not be finished; everything it had done was undone:\n")
                 : QStringLiteral("The rename could not be finished, and not all of it could be undone:\n")) +
                text(describeOutcome(*result->applied)));
    }
    if (!older.empty()) appState().olderFileNotices.tellAll(dialogs, older);
    // Comes last, so listeners find the final label and a reloaded list. The refusal in
    // confirmPlan emits it too.
    emit renameFinished();
}

}  // namespace gt::video_tools
