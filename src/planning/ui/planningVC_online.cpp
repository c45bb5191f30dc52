// Ctrl+S of a planning that belongs to an online group: the save's steps run on a worker over
// the planning server; the "Careful!" question, the status and the alerts are the main thread's.
// And the refresh after the group editor's Save.
#include <QComboBox>
#include <QCoreApplication>
#include <QPointer>
#include <QPushButton>
#include <QThreadPool>
#include <memory>

#include "app/app_state.h"
#include "app/installation/installation_settings.h"
#include "app/preferences/preferences.h"
#include "app/stored_planning.h"
#include "core/log.h"
#include "planning/online/online_group_settings.h"
#include "planning/online/online_save_server.h"
#include "planning/online/planning_server.h"
#include "planning/online_save.h"
#include "planning/planning_files.h"
#include "planning/ui/planningVC.h"
#include "platform/keychain/secret_store.h"

namespace gt {

namespace {

// One online save at a time, so two quick Ctrl+S never race on the server.
QThreadPool& onlineSavePool() {
    static QThreadPool* pool = [] {
        // The first call creates the pool and later calls return the same one. Its parent is the
        // application, so the pool belongs to no screen and a save goes on when the screen that
        // started it is closed.
        auto* p = new QThreadPool(QCoreApplication::instance());
        // With one thread, a second job waits in the queue until the first has returned, which
        // includes the time its question stays open.
        p->setMaxThreadCount(1);
        return p;
    }();
    return *pool;
}

}  // namespace

// Runs on the main thread and returns before anything is sent; the result comes back through
// planningUploadFinished. The current planning file must be set, because its URL is read without a
// check here; savePlanning calls this only after testing that it is a local file.
void planningVC::saveOnline() {
    AppState& state = appState();
    const QStringList membership = Preferences().textList(pref::planningOnline);
    auto job = std::make_shared<planning::OnlineSaveRequest>();
    // The copy is taken here, so edits made while the worker runs never race with it.
    auto copy = std::make_shared<const planningdatac_v6>(planning::snapshotPlanning(state.curPlanning));
    // The stored list is read by position: group, user, then the entry handed to the password
    // lookup. value() gives an empty string for a position that is not there, so a list of two
    // texts leaves olderEntry empty instead of failing.
    job->group = membership.value(0);
    job->user = membership.value(1);
    // The job only borrows the planning through a raw pointer. The worker's lambda must therefore
    // capture copy as well as job, or the pointer would dangle once this method returns.
    job->planning = copy.get();
    // What the worker needs from the shared state is put in the job now, on the main thread, so
    // the save works from one consistent moment.
    job->athleteIndex = state.onlinePlanningPermission;
    job->loadedSavedDate = state.onlinePlanningDate;
    job->seenPlanningModified = state.onlinePlanningModified;
    job->localPlanningFile = state.planningFileURL->toLocalFile();
    // The planning as last read or written goes along with the snapshot being saved; the shared
    // pointer keeps it alive even if another planning becomes the stored one meanwhile.
    job->localBase = storedPlanning(state);
    const QString olderEntry = membership.value(2);
    const InstallationSettings installation = loadInstallationSettings();
    std::shared_ptr<keychain::SecretStore> secrets = state.sharedSecrets();
    // Turns null when the screen is destroyed. It is tested inside the lambdas that run on the
    // main thread, where the screen lives, so the screen cannot vanish between the test and the
    // call.
    QPointer<planningVC> screen(this);

    // Everything is captured by value: this method's locals are gone by the time the worker runs,
    // and a raw "this" could outlive the screen.
    onlineSavePool().start([job, copy, olderEntry, installation, secrets, screen] {
        // A password that cannot be read does not stop the save: the reason is logged and the job
        // goes on with its password field untouched.
        if (auto password = readOnlineGroupPassword(*secrets, job->group, job->user, olderEntry))
            job->password = *password;
        else
            log(QStringLiteral("Secure store: ") + password.error());
        auto server = std::make_shared<PlanningServer>(installation, secrets);
        // The question waits on the main thread; the worker goes on with its answer.
        auto ask = [screen] {
            bool overwrite = false;
            // The blocking connection holds the worker until the answer is in, which is what makes
            // the reference to its local variable valid. It must be called off the main thread, as
            // a blocking call to one's own thread never returns. With the screen gone the answer
            // stays false, the same as Cancel.
            QMetaObject::invokeMethod(
                QCoreApplication::instance(),
                [screen, &overwrite] { overwrite = screen && screen->askOverwriteNewer(); },
                Qt::BlockingQueuedConnection);
            return overwrite;
        };
        auto outcome = std::make_shared<planning::OnlineSaveOutcome>(
            planning::saveOnline(*job, planning::ftpOnlineSaveServer(server, ask)));
        // The call is sent to the application and not to the screen, so it arrives even when the
        // screen has been closed.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [screen, outcome, copy, group = job->group, user = job->user] {
                // The uploaded snapshot becomes the stored planning, not the one in memory, which
                // may have been edited since. This comes before the screen is told, so whoever
                // waits for planningSaveFinished already finds it updated, and it happens without
                // a screen too.
                if (outcome->result == planning::OnlineSaveResult::Saved) setStoredPlanning(appState(), copy);
                if (screen) screen->planningUploadFinished(*outcome, group, user);
            },
            Qt::QueuedConnection);
    });
}

bool planningVC::askOverwriteNewer() {
    const int answer = appState().dialogs().alert(
        {QStringLiteral("Careful!"),
         QStringLiteral("There is a newer version in the server. Are you sure you want to overwrite it?"),
         {QStringLiteral("Save anyway"), QStringLiteral("Cancel")}});
    // The answer is the index of the button: 0 is "Save anyway", and any other value counts as a
    // refusal.
    return answer == 0;
}

void planningVC::showOnlineSaveProblem(const QString& reason) {
    const QString advice = QStringLiteral(
        "There was a problem saving the planning file online. Check the internet "
        "connection and try again :)");
    appState().dialogs().message(QStringLiteral("Oooops!"),
                                 reason.isEmpty() ? advice : advice + QStringLiteral("\n\n") + reason);
}

// Ends an online save on the main thread: the status is set first, then a failure is explained,
// and the signal goes out last, once the message call has returned.
void planningVC::planningUploadFinished(const planning::OnlineSaveOutcome& outcome, const QString& group,
                                        const QString& user) {
    using planning::OnlineSaveResult;
    Dialogs& dialogs = appState().dialogs();
    switch (outcome.result) {
        case OnlineSaveResult::Saved:
            // Our own upload is the version seen now: the next save is not warned about it.
            if (outcome.planningModified) appState().onlinePlanningModified = outcome.planningModified;
            setSaveStatus(true);
            break;
        case OnlineSaveResult::Cancelled:
            // showSavingStatus replaced the status with the progress indicator but left saved_
            // alone, so passing saved_ back restores what was shown before.
            setSaveStatus(saved_);
            break;
        case OnlineSaveResult::NotMember:
            setSaveStatus(false);
            // The user may be refused by the server while the local file was still written. The
            // headline tells the two cases apart, and the reason is added only when nothing was
            // written.
            dialogs.message(
                outcome.writtenLocally ? QStringLiteral("The planning was saved on this computer only.")
                                       : QStringLiteral("The planning could not be saved."),
                QStringLiteral("The planning server's group \"%1\" did not accept the user \"%2\" with the "
                               "password kept for "
                               "them. Check the group, the user name and the password in the settings.")
                        .arg(group, user) +
                    (outcome.writtenLocally ? QString() : QStringLiteral("\n\n") + outcome.reason));
            break;
        case OnlineSaveResult::GroupFileUnreadable:
        case OnlineSaveResult::UploadFailed:
            setSaveStatus(false);
            showOnlineSaveProblem(outcome.reason);
            break;
        case OnlineSaveResult::GroupPlanningUnreadable:
            setSaveStatus(false);
            dialogs.message(
                QStringLiteral("The planning was not saved online."),
                outcome.reason +
                    QStringLiteral("\n\nThe group's planning on the server was left as it is and "
                                   "your planning is kept here: save again once the server answers."));
            break;
        case OnlineSaveResult::NoSuchAthlete:
            setSaveStatus(false);
            dialogs.message(QStringLiteral("The planning was not saved online."), outcome.reason);
            break;
        case OnlineSaveResult::EncodeFailed:
        case OnlineSaveResult::UploadCopyFailed:
            setSaveStatus(false);
            dialogs.message(QStringLiteral("The planning could not be saved."), outcome.reason);
            break;
    }
    // Only Saved counts as written. A planning kept on this computer alone reports false, so
    // saveChanges returns false and its caller does not take the changes as saved.
    emit planningSaveFinished(outcome.result == OnlineSaveResult::Saved);
}

// An edit can leave the group empty or fill it for the first time, so the athletes, the chart and
// the controls are all brought up to date before the status.
void planningVC::refreshAfterGroupEdit() {
    loadAthletes();
    refreshLoadChart();
    const bool any = !appState().curPlanning.athletes.empty();
    setTopControlsEnabled(any);
    if (any) newgroupB->setText(QStringLiteral("Modify group"));
    // The planning in memory may have changed: the status compares it with the stored one.
    refreshSaveStatus();
}

}  // namespace gt
