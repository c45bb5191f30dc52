#include "planning/online_save.h"

#include <QDir>
#include <QFileInfo>
#include <QFuture>
#include <QtConcurrent/QtConcurrentRun>

#include "core/atomic_file.h"
#include "core/log.h"
#include "planning/group_membership.h"
#include "planning/planning_files.h"
#include "records/coding/coding.h"
#include "records/planning/planning_group.h"

namespace gt::planning {
namespace {

std::string_view view(const QByteArray& b) { return {b.constData(), static_cast<std::size_t>(b.size())}; }

using Encoded = Expected<std::string, EncodeError>;

// The coach's whole planning is encoded while the server is asked; whatever way the save ends,
// the encoding is waited for, since it reads the request's planning.
class EncodingAhead {
public:
    explicit EncodingAhead(const planningdatac_v6* planning)
        : future_(QtConcurrent::run([planning] { return encodePlanning(*planning); })) {}
    // A taken result leaves the future invalid (and waiting on it would never return).
    ~EncodingAhead() {
        if (future_.isValid()) future_.waitForFinished();
    }
    EncodingAhead(const EncodingAhead&) = delete;
    EncodingAhead& operator=(const EncodingAhead&) = delete;
    Encoded take() { return future_.takeResult(); }

private:
    QFuture<Encoded> future_;
};

OnlineSaveOutcome outcome(OnlineSaveResult result, QString reason = {}) {
    OnlineSaveOutcome out;
    out.result = result;
    out.reason = std::move(reason);
    return out;
}

// Either the server's group planning with the member's athlete put in, or a reason.
Expected<planningdatac_v6, OnlineSaveOutcome> memberPayload(const OnlineSaveRequest& request, const OnlineSaveServer& server,
                                                            const QString& planningPath) {
    const planningdatac_v6& mine = *request.planning;
    const auto index = static_cast<std::size_t>(request.athleteIndex);
    if (mine.athletes.empty())
        return Unexpected(outcome(OnlineSaveResult::NoSuchAthlete, QStringLiteral("This planning has no athlete to send.")));
    auto bytes = server.fetch(planningPath);
    if (bytes) {
        auto decoded = decodeDocument<planningdatac_v6>(view(*bytes));
        if (decoded) {
            if (index >= decoded->athletes.size())
                return Unexpected(outcome(OnlineSaveResult::NoSuchAthlete,
                                          QStringLiteral("The group's planning has no athlete %1 (it holds %2).")
                                              .arg(request.athleteIndex)
                                              .arg(decoded->athletes.size())));
            log(QStringLiteral("Replacing athlete %1 (%2)").arg(request.athleteIndex).arg(QString::fromStdString(mine.athletes.front().name)));
            decoded->athletes[index] = mine.athletes.front();
            return std::move(*decoded);
        }
        log("Failed reading");
        log(QString::fromStdString(decoded.error().message()));
    } else {
        log("Failed reading");
        log(bytes.error());
    }
    // No group planning yet: this one becomes it.
    log("create a new one");
    return mine;
}

}  // namespace

OnlineSaveOutcome saveOnline(const OnlineSaveRequest& request, const OnlineSaveServer& server) {
    const QString infoPath = groupRemotePath(request.group, QStringLiteral("planinfo"));
    const QString planningPath = groupRemotePath(request.group, QStringLiteral("planning"));
    if (infoPath.isEmpty()) {
        const QString why = QStringLiteral("Not a plain group name: \"%1\"").arg(request.group);
        log(why);
        return outcome(OnlineSaveResult::GroupFileUnreadable, why);
    }

    std::optional<EncodingAhead> coachPayload;
    if (request.athleteIndex < 0) coachPayload.emplace(request.planning);

    // 1. The group file.
    auto infoBytes = server.fetch(infoPath);
    if (!infoBytes) {
        log(infoBytes.error());
        return outcome(OnlineSaveResult::GroupFileUnreadable, infoBytes.error());
    }
    auto info = decodeDocument<planninginfo_v1>(view(*infoBytes));
    if (!info) {
        const QString why = QString::fromStdString(info.error().message());
        log(why);
        return outcome(OnlineSaveResult::GroupFileUnreadable, why);
    }

    // 2. Newer than what was loaded: the group file saved again by its editor, or the group
    // planning uploaded by another member since the load or the last save.
    bool newer = request.loadedSavedDate && *request.loadedSavedDate < info->savedDate;
    if (!newer && request.seenPlanningModified && server.modificationTime) {
        auto now = server.modificationTime(planningPath);
        if (!now) log(now.error());
        else if (*now && **now > *request.seenPlanningModified) newer = true;
    }
    if (newer) {
        if (!server.askOverwrite || !server.askOverwrite()) return outcome(OnlineSaveResult::Cancelled);
        log("overwriting");
    }

    // 3. Membership: not a member keeps the planning on this computer, nothing uploaded.
    if (!admitMember(*info, request.user, request.password)) {
        OnlineSaveOutcome out = outcome(OnlineSaveResult::NotMember);
        if (auto written = writePlanningFile(request.localPlanningFile.toStdString(), *request.planning); written) {
            out.writtenLocally = true;
        } else {
            log("Failed to create file");
            log(QString::fromStdString(written.error().reason));
            out.reason = QString::fromStdString(written.error().reason);
        }
        return out;
    }
    log("you should load everythign");

    // 4, 5, 6. The payload, encoded and written to the upload copy beside the local planning
    // file, which stays there. The coach's whole planning needs nothing from the server.
    const QString copy = QFileInfo(request.localPlanningFile).absoluteDir().filePath(QLatin1String(uploadCopyName));
    {
        std::optional<planningdatac_v6> memberPlanning;
        if (request.athleteIndex >= 0) {
            auto payload = memberPayload(request, server, planningPath);
            if (!payload) return payload.error();
            memberPlanning = std::move(*payload);
        }
        const Encoded json = coachPayload ? coachPayload->take() : encodePlanning(*memberPlanning);
        if (!json) {
            log("Failed to create file");
            log(QString::fromStdString(json.error().message()));
            return outcome(OnlineSaveResult::EncodeFailed, QString::fromStdString(json.error().message()));
        }
        if (auto written = writeFileAtomically(copy.toStdString(), *json); !written) {
            const QString why = QString::fromStdString(written.error().path + ": " + written.error().reason);
            log("Failed to create file");
            log(why);
            return outcome(OnlineSaveResult::UploadCopyFailed, why);
        }
    }

    // 7, 8. The upload.
    if (auto sent = server.upload(copy, planningPath); !sent) {
        log(sent.error());
        return outcome(OnlineSaveResult::UploadFailed, sent.error());
    }
    log("Saved online!!");
    OnlineSaveOutcome out = outcome(OnlineSaveResult::Saved);
    if (server.modificationTime)
        if (auto time = server.modificationTime(planningPath)) out.planningModified = *time;
    return out;
}

}  // namespace gt::planning
