#include "planning/online_save.h"

#include <QDir>
#include <QFileInfo>
#include <QFuture>
#include <QtConcurrent/QtConcurrentRun>
#include <algorithm>
#include <filesystem>
#include <future>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "core/log.h"
#include "formats/planning/planning_server_files.h"
#include "planning/arriving_splice.h"
#include "planning/group_members.h"
#include "planning/group_membership.h"
#include "planning/group_planning_bytes.h"
#include "planning/planning_files.h"
#include "planning/server_replacement.h"
#include "planning/upload_copy.h"
#include "platform/net/ftp_client.h"
#include "records/coding/coding.h"
#include "records/planning/planning_group.h"

namespace gt::planning {
namespace {

std::string_view view(const QByteArray& b) {
    return {b.constData(), static_cast<std::size_t>(b.size())};
}

using Encoded = Expected<std::string, EncodeError>;

// What the save sends is encoded while the server is asked: the coach's whole planning, or the
// athlete's own entry. Whatever way the save ends, the encoding is waited for, since it reads
// the request's planning.
template <class Result>
class EncodingAhead {
public:
    explicit EncodingAhead(std::function<Result()> encode) : future_(QtConcurrent::run(std::move(encode))) {}
    // A taken result leaves the future invalid (and waiting on it would never return).
    ~EncodingAhead() {
        if (future_.isValid()) future_.waitForFinished();
    }
    EncodingAhead(const EncodingAhead&) = delete;
    EncodingAhead& operator=(const EncodingAhead&) = delete;
    Result take() { return future_.takeResult(); }
    // The result, kept here, for callers on several threads; not mixed with `take`.
    const Result& get() {
        std::call_once(once_, [this] { result_.emplace(future_.takeResult()); });
        return *result_;
    }

private:
    QFuture<Result> future_;
    std::once_flag once_;
    std::optional<Result> result_;
};
// The coach's whole planning goes into the upload copy as it is encoded.
using WrittenAhead = EncodingAhead<Expected<void, EncodeError>>;

OnlineSaveOutcome outcome(OnlineSaveResult result, QString reason = {}) {
    OnlineSaveOutcome out;
    out.result = result;
    out.reason = std::move(reason);
    return out;
}

OnlineSaveOutcome encodeFailed(const EncodeError& e) {
    log("Failed to create file");
    log(QString::fromStdString(e.message()));
    return outcome(OnlineSaveResult::EncodeFailed, QString::fromStdString(e.message()));
}

bool samePieces(const std::vector<std::string_view>& a, const std::vector<std::string_view>& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](std::string_view x, std::string_view y) {
        return x.data() == y.data() && x.size() == y.size();
    });
}

// The upload copy for a member's athlete: the server's group planning with the member's entry
// swapped in, or this planning when the server has none it can read. The splice is written and
// sent ahead while the server's planning is checked.
Expected<void, OnlineSaveOutcome> writeMemberPayload(const OnlineSaveRequest& request,
                                                     Expected<QByteArray, OnlineSaveServer::ReadError> bytes,
                                                     EncodingAhead<Encoded>& athlete, UploadCopy& copy,
                                                     ServerReplacement& replacement,
                                                     const ArrivingSplice* arriving) {
    const planningdatac_v6& mine = *request.planning;
    if (bytes) {
        const Encoded& json = athlete.get();
        if (!json) return Unexpected(encodeFailed(json.error()));
        // A copy written while the planning arrived is already going up (or goes now); the check
        // then tells whether it holds the splice. One that did not arrive whole is not sent.
        bool arrived = arriving && arriving->completed();
        if (arrived) {
            copy.end();
            arrived = copy.written();
        }
        if (!arrived)
            replacement.abandon();
        else if (!replacement.started())
            replacement.start(copy.partPath(), copy.growing());
        std::vector<std::string_view> written;
        auto holds = [&](const std::vector<std::string_view>& pieces) {
            return copy.written() && (arrived ? arriving->wrote(pieces) : samePieces(written, pieces));
        };
        auto writeAndSend = [&](const std::vector<std::string_view>& pieces, bool send) {
            replacement.abandon();  // the file an earlier one reads goes now
            arrived = false;
            copy.write(pieces);
            written = pieces;
            if (send && copy.written()) replacement.start(copy.partPath(), copy.growing());
        };
        auto swapped = replaceEncodedAthlete(
            view(*bytes), static_cast<std::size_t>(request.athleteIndex), *json,
            [&](const SplicedPlanning& b) {
                if (!holds(b.pieces)) writeAndSend(b.pieces, true);
            },
            arriving ? &arriving->seasonsChecked() : nullptr);
        if (swapped) {
            log(QStringLiteral("Replacing athlete %1 (%2)")
                    .arg(request.athleteIndex)
                    .arg(QString::fromStdString(mine.athletes.front().name)));
            if (!holds(swapped->pieces)) writeAndSend(swapped->pieces, false);
            return {};
        }
        replacement.abandon();
        copy.discard();
        if (swapped.error().kind == AthleteSwapError::Kind::NoSuchAthlete)
            return Unexpected(outcome(OnlineSaveResult::NoSuchAthlete,
                                      QStringLiteral("The group's planning has no athlete %1 (it holds %2).")
                                          .arg(request.athleteIndex)
                                          .arg(swapped.error().athletes)));
        // Not ours to start again: the other athletes' work is in it.
        log("Failed reading");
        log(QString::fromStdString(swapped.error().reason));
        return Unexpected(
            outcome(OnlineSaveResult::GroupPlanningUnreadable,
                    QStringLiteral("The group's planning on the server does not read as a planning (%1).")
                        .arg(QString::fromStdString(swapped.error().reason))));
    }
    if (!bytes.error().absent) {
        // A read that failed is not a missing planning: the group's planning stays as it is.
        replacement.abandon();
        copy.discard();
        log("Failed reading");
        log(bytes.error().reason);
        return Unexpected(outcome(OnlineSaveResult::GroupPlanningUnreadable,
                                  QStringLiteral("The group's planning could not be read from the server: ") +
                                      bytes.error().reason));
    }
    log("Failed reading");
    log(bytes.error().reason);
    // No group planning yet: this one becomes it.
    replacement.abandon();
    log("create a new one");
    Encoded whole = encodePlanning(mine);
    if (!whole) return Unexpected(encodeFailed(whole.error()));
    copy.write({*whole});
    return {};
}

using Fetched = Expected<QByteArray, OnlineSaveServer::ReadError>;
using FileTime = Expected<std::optional<qint64>, QString>;

// A group name the server's file names cannot hold, or one that is not a plain stem.
std::optional<OnlineSaveOutcome> refusedGroupName(const QString& group, const QString& infoPath) {
    // A name whose upload's temporary the server's file names cannot hold fails every save.
    if (auto tooLong = groupNameLengthRefusal(group)) {
        const QString why =
            *tooLong + QStringLiteral(": the group's planning cannot be saved on the server.");
        log(why);
        return outcome(OnlineSaveResult::GroupFileUnreadable, why);
    }
    if (infoPath.isEmpty()) {
        const QString why = QStringLiteral("Not a plain group name: \"%1\"").arg(group);
        log(why);
        return outcome(OnlineSaveResult::GroupFileUnreadable, why);
    }
    return std::nullopt;
}

OnlineSaveOutcome copyFailed(const QString& why) {
    log("Failed to create file");
    log(why);
    return outcome(OnlineSaveResult::UploadCopyFailed, why);
}

// One save, step by step: what the server is asked ahead, the checks (the group file, a newer
// version, the membership), the payload written to the upload copy (merged into the server's
// planning for an athlete), the upload moved into place, and the answer to the coach. What the
// steps share lives here; the members go in reverse order, so that whatever is still running
// (an encoding, a read, the upload ahead) is waited for before what it uses goes.
class OnlineSaveRun {
public:
    OnlineSaveRun(const OnlineSaveRequest& request, const OnlineSaveServer& server, QString planningPath);
    OnlineSaveRun(const OnlineSaveRun&) = delete;
    OnlineSaveRun& operator=(const OnlineSaveRun&) = delete;

    OnlineSaveOutcome run(const QString& infoPath);

private:
    void startEncoding();
    void askServerAhead();
    Fetched readServerPlanning();
    Expected<planninginfo_v1, OnlineSaveOutcome> readGroupFile(const QString& infoPath);
    bool newerAccepted(const planninginfo_v1& info);
    std::optional<OnlineSaveOutcome> refusedMember(const planninginfo_v1& info);
    std::optional<OnlineSaveOutcome> writePayload();
    std::optional<OnlineSaveOutcome> placeCopy();
    OnlineSaveOutcome upload();
    OnlineSaveOutcome saved(std::optional<qint64> planningModified);
    // Right before the move: false keeps the server's planning as it is.
    bool moveAgreed(std::optional<qint64> now);
    // "Careful!" answered with "Save anyway".
    bool overwriteAgreed();

    const OnlineSaveRequest& request_;
    const OnlineSaveServer& server_;
    const QString planningPath_;
    const bool whole_;  // the coach's whole planning, not one athlete's entry
    // The upload copy beside the local planning file, which stays there. The coach's whole
    // planning is written to it as soon as it is encoded; it takes the copy's place only once
    // the save gets that far.
    const QString copyPath_;
    UploadCopy copy_;
    // The group planning's time as last seen (at the load, the last save or the question):
    // another upload since then is asked about again right before the move.
    const bool seenAtLoad_;
    std::optional<qint64> seen_;
    // The upload copy may take its name while the upload ahead ends: the move waits for it and
    // does not go when it failed.
    std::shared_future<Expected<void, QString>> committing_;
    ServerReplacement replacement_;
    // The coach's planning is written to the upload copy as it is encoded, and goes up behind
    // it once the membership is known.
    std::optional<WrittenAhead> wholePayload_;
    std::optional<EncodingAhead<Encoded>> payload_;
    std::future<FileTime> timeAhead_;
    std::optional<ArrivingSplice> arriving_;
    std::future<Fetched> planningAhead_;
};

OnlineSaveRun::OnlineSaveRun(const OnlineSaveRequest& request, const OnlineSaveServer& server,
                             QString planningPath)
    : request_(request),
      server_(server),
      planningPath_(std::move(planningPath)),
      whole_(request.athleteIndex < 0),
      copyPath_(QFileInfo(request.localPlanningFile).absoluteDir().filePath(QLatin1String(uploadCopyName))),
      copy_(copyPath_),
      seenAtLoad_(request.seenPlanningModified.has_value()),
      seen_(request.seenPlanningModified),
      replacement_(server, planningPath_, [this](std::optional<qint64> now) { return moveAgreed(now); }) {}

OnlineSaveOutcome OnlineSaveRun::run(const QString& infoPath) {
    startEncoding();
    askServerAhead();
    // 1. The group file.
    auto info = readGroupFile(infoPath);
    if (!info) return info.error();
    // 2. Newer than what was loaded.
    if (!newerAccepted(*info)) return outcome(OnlineSaveResult::Cancelled);
    // 3. Membership.
    if (auto refused = refusedMember(*info)) return *refused;
    log("you should load everythign");
    // The coach's upload follows the copy while the planning is encoded. An athlete's starts once
    // the group planning arrived: the server's one connection cannot take an upload whose bytes
    // come from a download still waiting for that connection.
    if (whole_ && copy_.opened()) replacement_.start(copy_.partPath(), copy_.growing());
    // 4, 5, 6. The payload, encoded and written to the upload copy.
    if (auto failed = writePayload()) return *failed;
    if (auto failed = placeCopy()) return *failed;
    // 7, 8. The upload, moved into the group planning's place.
    return upload();
}

void OnlineSaveRun::startEncoding() {
    if (whole_) {
        copy_.begin();
        wholePayload_.emplace([this]() -> Expected<void, EncodeError> {
            auto done = encodePlanningInOrder(*request_.planning,
                                              [this](std::string_view b) { return copy_.append(b); });
            if (done) copy_.end();
            return done;
        });
    } else if (!request_.planning->athletes.empty()) {
        payload_.emplace(
            [planning = request_.planning] { return encodeDocument(planning->athletes.front()); });
    }
}

// The server is asked side by side: the group planning's time while the group file comes, and
// for an athlete the group planning itself while the membership is checked (dropped when the save
// goes no further). A future of std::async waits for its answer when it goes, whatever way the
// save ends.
void OnlineSaveRun::askServerAhead() {
    if (request_.seenPlanningModified && server_.modificationTime)
        timeAhead_ =
            std::async(std::launch::async, [this] { return server_.modificationTime(planningPath_); });
    // The upload copy is written while the group planning arrives.
    if (!whole_ && payload_ && server_.fetchArriving) {
        copy_.begin();
        arriving_.emplace(
            static_cast<std::size_t>(request_.athleteIndex),
            [this]() -> std::optional<std::string_view> {
                const Encoded& json = payload_->get();
                if (!json) return std::nullopt;
                return std::string_view(*json);
            },
            [this](std::string_view b) { return copy_.append(b); });
    }
    if (!whole_ && payload_)
        planningAhead_ = std::async(std::launch::async, [this] { return readServerPlanning(); });
}

// The server's copy of the group planning, on the thread that asks ahead.
Fetched OnlineSaveRun::readServerPlanning() {
    Fetched fetched = [&]() -> Fetched {
        if (!arriving_) return server_.fetch(planningPath_);
        auto done = server_.fetchArriving(
            planningPath_, {[this](qint64 size) { arriving_->expect(size); },
                            [this](const char* d, std::size_t n) { arriving_->receive(d, n); }});
        QByteArray bytes = arriving_->finish();
        // Another save replaced the planning while it arrived: what the copy took of it is void,
        // and the planning is read again whole.
        if (!done && done.error().changed) {
            log(done.error().reason);
            arriving_.reset();
            return server_.fetch(planningPath_);
        }
        if (!done) return Unexpected(done.error());
        return bytes;
    }();
    // Absent only when the folder's listing agrees.
    if (!fetched && fetched.error().absent && server_.list) {
        const qsizetype slash = planningPath_.lastIndexOf(QLatin1Char('/'));
        auto names = server_.list(planningPath_.left(slash));
        if (!names || names->contains(planningPath_.mid(slash + 1))) fetched.error().absent = false;
    }
    return fetched;
}

Expected<planninginfo_v1, OnlineSaveOutcome> OnlineSaveRun::readGroupFile(const QString& infoPath) {
    auto infoBytes = server_.fetch(infoPath);
    if (!infoBytes) {
        log(infoBytes.error().reason);
        return Unexpected(outcome(OnlineSaveResult::GroupFileUnreadable, infoBytes.error().reason));
    }
    auto info = readPlanningGroupFile(view(*infoBytes));
    if (!info) {
        const QString why = QString::fromStdString(info.error().message());
        log(why);
        return Unexpected(outcome(OnlineSaveResult::GroupFileUnreadable, why));
    }
    return std::move(*info);
}

// The group file saved again by its editor, or the group planning uploaded by another member
// since the load or the last save: the coach is asked. False: "Cancel".
bool OnlineSaveRun::newerAccepted(const planninginfo_v1& info) {
    bool newer = request_.loadedSavedDate && *request_.loadedSavedDate < info.savedDate;
    if (timeAhead_.valid()) {
        auto now = timeAhead_.get();
        if (!now) {
            log(now.error());
        } else if (*now != seen_) {
            newer = newer || (*now && **now > *seen_);
            seen_ = *now;  // what the answer below is given about
        }
    }
    return !newer || overwriteAgreed();
}

// Not a member keeps the planning on this computer, nothing uploaded. An entry asking more
// hashing work than a check may take is not checked at all.
std::optional<OnlineSaveOutcome> OnlineSaveRun::refusedMember(const planninginfo_v1& info) {
    if (auto why = memberCheckRefusal(info, request_.user)) {
        log(*why);
        return outcome(OnlineSaveResult::GroupFileUnreadable, *why);
    }
    if (admitMember(info, request_.user, request_.password)) return std::nullopt;
    OnlineSaveOutcome out = outcome(OnlineSaveResult::NotMember);
    const std::filesystem::path local = request_.localPlanningFile.toStdString();
    if (auto written =
            savePlanningOverRead({local, request_.localBase.get(), request_.planning, std::nullopt});
        !written) {
        log("Failed to create file");
        log(QString::fromStdString(written.error().reason));
        out.reason = QString::fromStdString(written.error().reason);
    } else if (!written->written) {
        // Another program changed the same values of the file: left to the coach's next save.
        out.reason =
            QString::fromStdString(local.filename().string() + " was changed by another program too (" +
                                   written->conflicts.front() + "): nothing was written to it.");
        log(out.reason);
    } else {
        out.writtenLocally = true;
    }
    return out;
}

// The coach's whole planning needs nothing from the server: its copy is written once it is
// encoded. An athlete's entry is merged into the server's planning.
std::optional<OnlineSaveOutcome> OnlineSaveRun::writePayload() {
    if (whole_) {
        if (auto encoded = wholePayload_->take(); !encoded) return encodeFailed(encoded.error());
        return std::nullopt;
    }
    if (!payload_)
        return outcome(OnlineSaveResult::NoSuchAthlete,
                       QStringLiteral("This planning has no athlete to send."));
    Fetched fetched = planningAhead_.get();
    auto member = writeMemberPayload(request_, std::move(fetched), *payload_, copy_, replacement_,
                                     arriving_ ? &*arriving_ : nullptr);
    if (!member) return member.error();
    return std::nullopt;
}

// Its old copy removed (15 MB given back to the file system) while the server takes the end of
// the upload, when the upload does not read it by its name.
std::optional<OnlineSaveOutcome> OnlineSaveRun::placeCopy() {
    if (replacement_.follows(copy_.growing()))
        committing_ = std::async(std::launch::async, [this] { return copy_.commit(); }).share();
    else if (auto committed = copy_.commit(); !committed)
        return copyFailed(committed.error());
    return std::nullopt;
}

OnlineSaveOutcome OnlineSaveRun::upload() {
    auto placed = replacement_.finish(copyPath_, copy_.growing());
    if (committing_.valid())
        if (const auto& committed = committing_.get(); !committed) return copyFailed(committed.error());
    if (!placed) {
        log(placed.error().reason);
        if (placed.error().declined) return outcome(OnlineSaveResult::Cancelled);
        return outcome(OnlineSaveResult::UploadFailed, placed.error().reason);
    }
    return saved(*placed);
}

OnlineSaveOutcome OnlineSaveRun::saved(std::optional<qint64> planningModified) {
    log("Saved online!!");
    OnlineSaveOutcome out = outcome(OnlineSaveResult::Saved);
    out.planningModified = planningModified;
    if (!out.planningModified && server_.modificationTime)
        if (auto time = server_.modificationTime(planningPath_)) out.planningModified = *time;
    // Temporaries earlier attempts left in the folder go once the planning is in place, behind
    // the save's result.
    if (server_.sweep) server_.sweep(planningPath_.section(QLatin1Char('/'), 0, -2));
    return out;
}

bool OnlineSaveRun::moveAgreed(std::optional<qint64> now) {
    if (committing_.valid() && !committing_.get()) return false;
    if (!seenAtLoad_ || now == seen_) return true;
    return overwriteAgreed();
}

bool OnlineSaveRun::overwriteAgreed() {
    if (!server_.askOverwrite || !server_.askOverwrite()) return false;
    log("overwriting");
    return true;
}

}  // namespace

OnlineSaveOutcome saveOnline(const OnlineSaveRequest& request, const OnlineSaveServer& server) {
    const QString infoPath = groupRemotePath(request.group, QStringLiteral("planinfo"));
    const QString planningPath = groupRemotePath(request.group, QStringLiteral("planning"));
    if (auto refused = refusedGroupName(request.group, infoPath)) return *refused;
    OnlineSaveRun save(request, server, planningPath);
    return save.run(infoPath);
}

}  // namespace gt::planning
