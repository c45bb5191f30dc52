// The group editor's online panel: the member lists, the network check, the group-name check
// against the planning folder and the publishing of the member file. Server work runs on a
// worker; its results come back to the main thread, which alone touches lists and widgets.
#include <QCheckBox>
#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QProgressBar>
#include <QThreadPool>

#include "app/app_state.h"
#include "app/installation/installation_settings.h"
#include "app/preferences/preferences.h"
#include "app/reachability/reachability.h"
#include "core/log.h"
#include "formats/planning/planning_server_files.h"
#include "planning/online/ftp_upload.h"
#include "planning/online/planning_server.h"
#include "planning/ui/newgroupVC.h"
#include "records/coding/coding.h"

namespace gt {

namespace {

// The system's network information; no backend at all tells nothing, and nothing is then
// refused on its account (the server's own answer will say).
class SystemNetworkWatcher final : public newgroupVC::NetworkWatcher {
public:
    // With no observing backend the left side is already true, so a `connected()` of false cannot
    // refuse anything; once something is observed, its answer alone decides.
    bool connected() const override { return !reachability_.observing() || reachability_.connected(); }

private:
    Reachability reachability_;
};

// The planning server for a worker; its account and the secure store are read on the worker.
std::shared_ptr<PlanningServer> planningServer() {
    // The settings are loaded on the calling thread, as the callers build the server in their
    // lambda's capture. The shared pointer lets the lambda own the server until the worker has
    // finished with it, even if the editor closes first.
    return std::make_shared<PlanningServer>(loadInstallationSettings(), appState().sharedSecrets());
}

// Runs `work` on a worker and `done` with its result on the main thread while the editor lives.
template <class Work, class Done>
void onWorker(newgroupVC* editor, Work work, Done done) {
    // Only the queued step on the main thread looks through this pointer. `work` runs whether or
    // not the editor is still there, so it must capture copies and never `this`; `done` may use
    // `this`, since it is skipped once the editor is gone.
    QPointer<newgroupVC> self(editor);
    QThreadPool::globalInstance()->start([self, work = std::move(work), done = std::move(done)]() mutable {
        auto result = std::make_shared<decltype(work())>(work());
        // Posting to the application object, not to the editor, brings the step to the main thread
        // without the worker touching a widget that may be destroyed meanwhile. The result sits in
        // a shared pointer so it outlives the worker's lambda and can be moved into `done`.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [self, result, done = std::move(done)]() mutable {
                if (self) done(std::move(*result));
            },
            Qt::QueuedConnection);
    });
}

QPixmap checkMark(const QColor& color) {
    QPixmap picture(20, 20);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    // The points span 4 to 16 across and 5 to 15 down; half the pen's width adds 1.5, so the round
    // ends stay inside the 20 x 20 picture.
    painter.setPen(QPen(color, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    QPainterPath tick;
    tick.moveTo(4, 10);
    tick.lineTo(8, 15);
    tick.lineTo(16, 5);
    painter.drawPath(tick);
    return picture;
}

const QString publishFailed = QStringLiteral("The group could not be published.");

}  // namespace

// Held in a variable, so another function can be assigned to supply a different watcher;
// `onlineSwitchA` calls it whenever it needs a new one.
std::function<std::unique_ptr<newgroupVC::NetworkWatcher>()> newgroupVC::makeNetworkWatcher = [] {
    return std::unique_ptr<NetworkWatcher>(std::make_unique<SystemNetworkWatcher>());
};

// ---- Member lists ---------------------------------------------------------------------------

void newgroupVC::prepareMembers() {
    const AppState& state = appState();
    if (state.curPlanning.athletes.empty()) {
        members = planning::coachOnlyMembers();
        return;
    }
    // An empty list means "not known": it stays so until `readGroupMembers` succeeds, and
    // `publish` takes it as the sign to build fresh entries.
    members = {};
    // A member admitted as one athlete edits no group.
    if (state.onlinePlanningPermission == -1) readGroupMembers();
}

void newgroupVC::readGroupMembers() {
    // `value(0)` gives an empty string when no group is stored, instead of reading past the end of
    // the list.
    const QString group = Preferences().textList(pref::planningOnline).value(0);
    const QString path = PlanningServer::groupFilePath(group);
    if (path.isEmpty()) {
        log(QStringLiteral("Not a plain group name: \"%1\"").arg(group));
        log("JSONDecoder NO");
        emit groupMembersRead(false);
        return;
    }
    // The worker's answer is used only if this counter still has the same value. Comparing the
    // number of athletes would not do: one added and one deleted leaves the number equal but moves
    // the entries.
    const int editsAtStart = memberEdits_;
    onWorker(
        this,
        [server = planningServer(), path]() -> Expected<planninginfo_v1, QString> {
            auto bytes = server->fetch(path);
            if (!bytes) return Unexpected(bytes.error().message);
            // The view points into `bytes` without copying, so `bytes` has to stay alive until the
            // parse returns.
            auto info = readPlanningGroupFile(
                std::string_view(bytes->constData(), static_cast<std::size_t>(bytes->size())));
            if (!info) return Unexpected(QString::fromStdString(info.error().message()));
            return std::move(*info);
        },
        [this, group, editsAtStart](Expected<planninginfo_v1, QString> info) {
            if (!info) {
                log(info.error());
                log("JSONDecoder NO");
                emit groupMembersRead(false);
                return;
            }
            log("JSONDecoder YES");
            if (memberEdits_ != editsAtStart) {
                // Athletes were added or deleted meanwhile: the file's entries would no longer sit
                // at their athletes.
                log("The group's members arrived after the athletes changed: not used");
                emit groupMembersRead(false);
                return;
            }
            members = planning::GroupMembers::fromGroupFile(*info);
            // Set only after a successful read, and in lower case, because `runNameCheck` compares
            // it with the lower-cased name to let the coach publish over this group again.
            ownGroup_ = group.toLower();
            // Only an empty field is filled, so a name typed while the file was being fetched is
            // kept.
            if (onlineGroupTF->text().isEmpty()) onlineGroupTF->setText(group);
            // Entry 0 is the coach and athlete i sits at entry i + 1: with `selectedAthelte` at 2
            // entry 3 is shown, and with -1 (nobody selected) the coach's.
            showMemberEntry(selectedAthelte >= 0 ? static_cast<std::size_t>(selectedAthelte) + 1 : 0);
            emit groupMembersRead(true);
        });
}

void newgroupVC::showMemberEntry(std::size_t entry) {
    // Covers the list that is still empty as well as an entry past its end; the indexing below
    // relies on this check.
    if (entry >= members.size()) {
        onlineUserTF->clear();
        onlinePasswordTF->clear();
        onlinePasswordTF->setPlaceholderText(QString());
        return;
    }
    onlineUserTF->setText(QString::fromStdString(members.onlineUsers[entry]));
    const QString shown = members.shownPassword(entry);
    onlinePasswordTF->setText(shown);
    // Passwords read from the server are hashes, or were the member's own: never shown again.
    onlinePasswordTF->setPlaceholderText(shown.isEmpty() ? QStringLiteral("stored, not shown") : QString());
}

// ---- Switch and name check -------------------------------------------------------------------

void newgroupVC::onlineSwitchA(bool on) {
    if (!on) {
        onlineV->hide();
        return;
    }
    onlineV->show();
    // A watcher that reports a connection is kept; one that reports none is replaced, so turning
    // the switch on again asks afresh.
    if (!reach || !reach->connected()) reach = makeNetworkWatcher();
    if (!reach->connected()) {
        // Without the blocker, setting the switch back would emit its change signals as if the
        // coach had turned it off.
        const QSignalBlocker quiet(onlineS);
        onlineS->setChecked(false);
        onlineV->hide();
        appState().dialogs().message(
            QStringLiteral("Careful!"),
            QStringLiteral("For creating an online file, internet connection is needed.\n\n"
                           "Check your WiFi connection and try again."));
        return;
    }
    log("Internet Connection Available!");
}

void newgroupVC::setCheckMark(bool green) {
    checkIV->setPixmap(checkMark(green ? QColor(0, 170, 60) : QColor(230, 30, 30)));
    checkIV->setProperty("checkColor", green ? QStringLiteral("green") : QStringLiteral("red"));
}

void newgroupVC::checkOnline() {
    runNameCheck(onlineGroupTF->text(), [](int) {});
}

void newgroupVC::runNameCheck(const QString& name, std::function<void(int)> then) {
    checkPI->show();
    checkIV->hide();
    // Both the refused name and the server's answer end here, so the progress bar is always taken
    // down again. Any result but `Free` gives the red mark, -1 for a failed listing included.
    // `then` comes last, when the mark and the signal are already out.
    auto finish = [this, then](int result) {
        setCheckMark(result == static_cast<int>(planning::GroupNameCheck::Free));
        checkPI->hide();
        checkIV->show();
        emit groupNameChecked(result);
        then(result);
    };
    if (auto why = planning::groupNameRefusal(name)) {
        // Never put into a server address: nothing is listed, read or written under it.
        appState().dialogs().message(QStringLiteral("Please use another name"), *why);
        finish(static_cast<int>(planning::GroupNameCheck::Refused));
        return;
    }
    onWorker(
        this,
        [server = planningServer()]() -> Expected<QStringList, net::FtpError> {
            return server->list(PlanningServer::groupFolder());
        },
        [this, name, finish](Expected<QStringList, net::FtpError> listing) {
            // Stored before `finish` runs, because the callback of `publish` reads it for its
            // message when the result is -1. A successful listing clears the reason left by an
            // earlier failure.
            checkProblem_ = listing ? QString() : listing.error().message;
            checkReasonL->setText(checkProblem_);
            if (!listing) {
                log(listing.error().message);
                finish(-1);
                return;
            }
            // Example: with "Juniors" read from the server, `ownGroup_` is "juniors"; typing
            // "JUNIORS" turns a `Taken` into `Free`, while another group's existing name stays
            // `Taken` and brings up the message.
            auto result = planning::checkGroupName(*listing, name);
            // The group this editor read is the coach's own: publishing it again replaces it.
            if (result == planning::GroupNameCheck::Taken && !ownGroup_.isEmpty() &&
                name.toLower() == ownGroup_)
                result = planning::GroupNameCheck::Free;
            if (result == planning::GroupNameCheck::Taken)
                appState().dialogs().message(QStringLiteral("Group name taken!"),
                                             QStringLiteral("Please use another name"));
            finish(static_cast<int>(result));
        });
}

// ---- Publishing ------------------------------------------------------------------------------

void newgroupVC::addOnlineA() {
    publish(false);
}

void newgroupVC::writeGroupFile() {
    publish(false);
}

void newgroupVC::onlineSaveStep() {
    // With the switch off the editor closes without any contact with the server.
    if (!onlineS->isChecked()) {
        closeEditor();
        return;
    }
    const int answer = appState().dialogs().alert({QStringLiteral("Online option selected"),
                                                   QStringLiteral("Do you want to add an online file?"),
                                                   {QStringLiteral("Yes"), QStringLiteral("No")}});
    // The answer is the index of the button: 0 is "Yes"; any other value closes without
    // publishing.
    if (answer != 0) {
        closeEditor();
        return;
    }
    publish(true);
}

void newgroupVC::publish(bool closeAfter) {
    // One publish at a time: `busy_` is held across all the worker steps below and released only
    // in `finishPublish`, so every way out after it is set must pass through there.
    if (busy_) return;
    const QString name = onlineGroupTF->text();
    // Entries are matched to athletes by position, so a list of the wrong length is not published.
    // An empty list passes, as it is filled further down once the name proves free.
    if (members.size() != 0 && !planning::membersComplete(members, thedata.athletes.size())) {
        appState().dialogs().message(
            publishFailed,
            QStringLiteral(
                "The member list (%1 entries) does not fit the %2 athletes of the group and its coach. "
                "Open the editor again once the group's file can be read from the planning server.")
                .arg(members.size())
                .arg(thedata.athletes.size()));
        finishPublish(closeAfter);
        return;
    }
    busy_ = true;
    // Checked afresh, whatever the mark says: another coach may have taken the name meanwhile.
    runNameCheck(name, [this, name, closeAfter](int result) {
        if (result != static_cast<int>(planning::GroupNameCheck::Free)) {
            if (result == -1)
                appState().dialogs().message(
                    publishFailed,
                    QStringLiteral("The planning server's group folder could not be listed.") +
                        (checkProblem_.isEmpty() ? QString() : QStringLiteral("\n\n") + checkProblem_));
            finishPublish(closeAfter);
            return;
        }
        // Lists left empty by a group file that could not be read: a new group gets fresh ones.
        if (members.size() == 0) {
            // Coach first, then the athletes in their order, which is the layout `showMemberEntry`
            // counts on. Done on the main thread, before the copy for the worker is taken.
            members = planning::coachOnlyMembers();
            for (std::size_t i = 0; i < thedata.athletes.size(); ++i)
                planning::addAthleteMember(members, thedata.athletes[i].name, i);
            showMemberEntry(selectedAthelte >= 0 ? static_cast<std::size_t>(selectedAthelte) + 1 : 0);
        }
        onWorker(
            this,
            [lists = members, now = planning::nowSince2001()] {
                return planning::encodeGroupFile(lists, now);
            },
            [this, name, closeAfter](Expected<QByteArray, QString> encoded) {
                if (!encoded) {
                    log("Failed to create file");
                    log(encoded.error());
                    appState().dialogs().message(publishFailed, encoded.error());
                    finishPublish(closeAfter);
                    return;
                }
                // The file name is in lower case whatever was typed: "Juniors" is stored as
                // "juniors.planinfo", so spellings that differ only in case lead to the same file.
                uploadGroupBytes(*encoded, name.toLower() + QStringLiteral(".planinfo"), closeAfter);
            });
    });
}

void newgroupVC::uploadGroupBytes(const QByteArray& bytes, const QString& fileName, bool closeAfter) {
    // `publish` and `writeTestGroupFile` arrive with the flag already set; setting it here keeps
    // it held for the upload whoever calls.
    busy_ = true;
    onWorker(
        this,
        [server = planningServer(), bytes, fileName]() -> Expected<void, net::FtpError> {
            return server->groupFolderUpload().uploadFile(bytes, fileName);
        },
        [this, closeAfter](Expected<void, net::FtpError> stored) {
            if (!stored) appState().dialogs().message(publishFailed, stored.error().message);
            // Sent for success and failure alike, and before `finishPublish`, which may close the
            // editor.
            emit groupFilePublished(bool(stored));
            finishPublish(closeAfter);
        });
}

void newgroupVC::finishPublish(bool closeAfter) {
    busy_ = false;
    if (closeAfter) closeEditor();
}

void newgroupVC::writeTestGroupFile() {
    // Shares `busy_` with `publish`, so the two cannot overlap. No name check runs here, since the
    // file name is fixed and not taken from the text field.
    if (busy_) return;
    busy_ = true;
    // Only the names are copied out, so the worker never reads `thedata` while the main thread may
    // change it.
    std::vector<std::string> names;
    for (const auto& athlete : thedata.athletes) names.push_back(athlete.name);
    onWorker(
        this,
        [coach = thedata.coach, names, now = planning::nowSince2001()] {
            return planning::encodeTestGroupFile(coach, names, now);
        },
        [this](Expected<QByteArray, QString> encoded) {
            if (!encoded) {
                log("Failed to create file");
                log(encoded.error());
                finishPublish(false);
                return;
            }
            uploadGroupBytes(*encoded,
                             QLatin1String(planning::selfTestGroupName) + QStringLiteral(".planinfo"), false);
        });
}

}  // namespace gt
