#include "planning/online_save.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFuture>
#include <QTemporaryFile>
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

// The upload copy only shows what went up: the next save replaces it and nothing reads it back,
// so it is not synced to the disk (the local planning file's own save is). It is written to a
// temporary file beside it, which an upload may follow while it is written, and which gives it
// its name once the bytes are the ones to send, so it never holds half of an upload. The old
// copy is removed first: a rename over a file makes the file system write the new one out at once.
class UploadCopy {
public:
    explicit UploadCopy(QString path) : path_(std::move(path)) {}
    void write(const std::vector<std::string_view>& pieces) {
        begin();
        for (std::string_view p : pieces) append(p);
        end();
    }
    // The same in steps, from one thread at a time.
    void begin() {
        part_ = std::make_unique<QTemporaryFile>(path_ + QStringLiteral(".XXXXXX.part"));
        growing_ = std::make_shared<net::GrowingFile>();
        size_ = 0;
        written_ = false;
        good_ = opened_ = part_->open();
        if (!good_) error_ = part_->errorString();
    }
    bool append(std::string_view bytes) {
        // Flushed at once: an upload following the file reads what `growing` says is there.
        good_ = good_ &&
                part_->write(bytes.data(), static_cast<qint64>(bytes.size())) ==
                    static_cast<qint64>(bytes.size()) &&
                part_->flush();
        if (!good_) error_ = part_->errorString();
        if (good_) growing_->grew(size_ += static_cast<qint64>(bytes.size()));
        return good_;
    }
    void end() {
        written_ = good_ && part_->flush();
        if (!written_) error_ = part_->errorString();
    }
    // Drops what was written: the bytes are not the ones to send after all.
    void discard() {
        part_.reset();
        written_ = false;
    }
    // Whether `begin` made the file, for another thread than the writer's.
    bool opened() const { return opened_; }
    bool written() const { return written_; }
    QString partPath() const { return part_ ? part_->fileName() : QString(); }
    // How far the file being written is, for an upload that follows it.
    std::shared_ptr<net::GrowingFile> growing() const { return growing_; }
    // The copy gets its name as a second name of the written file, since an upload may still be
    // reading the first one; on a file system without second names, as a copy of it.
    Expected<void, QString> commit() {
        if (!written_) return Unexpected(path_ + QStringLiteral(": ") + error_);
        part_->close();
        part_->setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                              QFileDevice::ReadOther);
        const std::string from = QFile::encodeName(part_->fileName()).toStdString();
        const std::string to = QFile::encodeName(path_).toStdString();
        std::error_code error;
        std::filesystem::remove(to, error);
        std::filesystem::create_hard_link(from, to, error);
        if (!error) return {};  // the temporary name goes with `part_`
        error.clear();
        std::filesystem::copy_file(from, to, std::filesystem::copy_options::overwrite_existing, error);
        if (error) return Unexpected(path_ + QStringLiteral(": ") + QString::fromStdString(error.message()));
        return {};
    }

private:
    QString path_;
    std::unique_ptr<QTemporaryFile> part_;  // removed with it
    std::shared_ptr<net::GrowingFile> growing_;
    qint64 size_ = 0;
    bool good_ = false;
    bool opened_ = false;
    bool written_ = false;
    QString error_;
};

bool samePieces(const std::vector<std::string_view>& a, const std::vector<std::string_view>& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](std::string_view x, std::string_view y) {
        return x.data() == y.data() && x.size() == y.size();
    });
}

// Every save replaces the group planning on the server in one step: the upload goes to a name
// of its own beside it and is moved over it on the same connection once it arrived, so another
// member's load or save never reads half of it. The coach's upload starts while the planning is
// encoded, an athlete's once the server's planning arrived, while it is checked: it only
// ends, and is only moved, once the copy is whole (and the check found an athlete's splice good).
// Whatever way the save ends, an upload not moved into place is stopped and taken away.
class ServerReplacement {
public:
    ServerReplacement(const OnlineSaveServer& server, QString target, net::BeforeMove beforeMove)
        : server_(server), target_(std::move(target)), beforeMove_(std::move(beforeMove)) {}
    ~ServerReplacement() { abandon(); }
    ServerReplacement(const ServerReplacement&) = delete;
    ServerReplacement& operator=(const ServerReplacement&) = delete;

    bool started() const { return sending_.valid(); }
    // Whether the upload ahead follows `written`, so that `finish` needs no file by its name.
    bool follows(const std::shared_ptr<net::GrowingFile>& written) const {
        return sending_.valid() && growing_ == written;
    }
    // Sends `localFile` under a temporary name, on a thread of its own, following `growing`
    // while it is written; it ends (and is moved) only at `finish`.
    void start(const QString& localFile, std::shared_ptr<net::GrowingFile> growing) {
        abandon();
        if (!server_.uploadAndMove || !growing) return;
        growing_ = std::move(growing);
        sending_ = std::async(std::launch::async, [this, localFile, growing = growing_,
                                                   temporary = net::temporaryPathBeside(target_)] {
            return server_.uploadAndMove(localFile, growing.get(), temporary, target_, beforeMove_);
        });
    }
    // A started upload is not wanted: stopped and waited for (never moved; the server's side
    // takes away what arrived of it).
    void abandon() {
        if (!sending_.valid()) return;
        growing_->abandon();
        (void)sending_.get();
        growing_.reset();
    }
    // `copyPath` (written whole, as `written` tells) in the target's place; an upload ahead that
    // follows another file than that one is dropped. The answer: the target's modification time
    // when the server told it.
    Expected<std::optional<qint64>, OnlineSaveServer::NotMoved> finish(
        const QString& copyPath, const std::shared_ptr<net::GrowingFile>& written) {
        if (growing_ != written) abandon();
        if (!server_.uploadAndMove)
            return Unexpected(
                OnlineSaveServer::NotMoved{QStringLiteral("The server cannot replace a file in one step")});
        if (!sending_.valid())
            return server_.uploadAndMove(copyPath, nullptr, net::temporaryPathBeside(target_), target_,
                                         beforeMove_);
        growing_->finish();
        auto sent = sending_.get();
        growing_.reset();
        return sent;
    }

private:
    const OnlineSaveServer& server_;
    QString target_;
    net::BeforeMove beforeMove_;
    std::shared_ptr<net::GrowingFile> growing_;
    std::future<Expected<std::optional<qint64>, OnlineSaveServer::NotMoved>> sending_;
};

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

}  // namespace

OnlineSaveOutcome saveOnline(const OnlineSaveRequest& request, const OnlineSaveServer& server) {
    const QString infoPath = groupRemotePath(request.group, QStringLiteral("planinfo"));
    const QString planningPath = groupRemotePath(request.group, QStringLiteral("planning"));
    // A name whose upload's temporary the server's file names cannot hold fails every save.
    if (auto tooLong = groupNameLengthRefusal(request.group)) {
        const QString why =
            *tooLong + QStringLiteral(": the group's planning cannot be saved on the server.");
        log(why);
        return outcome(OnlineSaveResult::GroupFileUnreadable, why);
    }
    if (infoPath.isEmpty()) {
        const QString why = QStringLiteral("Not a plain group name: \"%1\"").arg(request.group);
        log(why);
        return outcome(OnlineSaveResult::GroupFileUnreadable, why);
    }

    const planningdatac_v6* planning = request.planning;
    const bool whole = request.athleteIndex < 0;
    // The upload copy beside the local planning file, which stays there. The coach's whole
    // planning is written to it as soon as it is encoded; it takes the copy's place only once
    // the save gets that far.
    const QString copyPath =
        QFileInfo(request.localPlanningFile).absoluteDir().filePath(QLatin1String(uploadCopyName));
    UploadCopy copy(copyPath);
    // The group planning's time as last seen (at the load, the last save or the question below):
    // another upload since then is asked about again right before the move.
    const bool seenAtLoad = request.seenPlanningModified.has_value();
    std::optional<qint64> seen = request.seenPlanningModified;
    // The upload copy may take its name while the upload ahead ends: the move waits for it and
    // does not go when it failed.
    std::shared_future<Expected<void, QString>> committing;
    ServerReplacement replacement(server, planningPath,
                                  [&server, &seen, seenAtLoad, &committing](std::optional<qint64> now) {
                                      if (committing.valid() && !committing.get()) return false;
                                      if (!seenAtLoad || now == seen) return true;
                                      if (!server.askOverwrite || !server.askOverwrite()) return false;
                                      log("overwriting");
                                      return true;
                                  });
    // The coach's planning is written to the upload copy as it is encoded, and goes up behind
    // it once the membership is known.
    std::optional<WrittenAhead> wholePayload;
    std::optional<EncodingAhead<Encoded>> payload;
    if (whole) {
        copy.begin();
        wholePayload.emplace([planning, &copy]() -> Expected<void, EncodeError> {
            auto done =
                encodePlanningInOrder(*planning, [&copy](std::string_view b) { return copy.append(b); });
            if (done) copy.end();
            return done;
        });
    } else if (!planning->athletes.empty()) {
        payload.emplace([planning] { return encodeDocument(planning->athletes.front()); });
    }

    // The server is asked side by side: the group planning's time while the group file comes,
    // and for an athlete the group planning itself while the membership is checked (dropped
    // when the save goes no further). A future of std::async waits for its answer when it goes,
    // whatever way the save ends.
    using Fetched = Expected<QByteArray, OnlineSaveServer::ReadError>;
    using Time = Expected<std::optional<qint64>, QString>;
    std::future<Time> timeAhead;
    if (request.seenPlanningModified && server.modificationTime)
        timeAhead = std::async(std::launch::async,
                               [&server, &planningPath] { return server.modificationTime(planningPath); });
    // The upload copy is written while the group planning arrives.
    std::optional<ArrivingSplice> arriving;
    if (!whole && payload && server.fetchArriving) {
        copy.begin();
        arriving.emplace(
            static_cast<std::size_t>(request.athleteIndex),
            [&payload]() -> std::optional<std::string_view> {
                const Encoded& json = payload->get();
                if (!json) return std::nullopt;
                return std::string_view(*json);
            },
            [&copy](std::string_view b) { return copy.append(b); });
    }
    std::future<Fetched> planningAhead;
    if (!whole && payload)
        planningAhead = std::async(std::launch::async, [&server, &planningPath, &arriving]() -> Fetched {
            Fetched fetched = [&]() -> Fetched {
                if (!arriving) return server.fetch(planningPath);
                auto done = server.fetchArriving(
                    planningPath, {[&arriving](qint64 size) { arriving->expect(size); },
                                   [&arriving](const char* d, std::size_t n) { arriving->receive(d, n); }});
                QByteArray bytes = arriving->finish();
                // Another save replaced the planning while it arrived: what the copy took of it is
                // void, and the planning is read again whole.
                if (!done && done.error().changed) {
                    log(done.error().reason);
                    arriving.reset();
                    return server.fetch(planningPath);
                }
                if (!done) return Unexpected(done.error());
                return bytes;
            }();
            // Absent only when the folder's listing agrees.
            if (!fetched && fetched.error().absent && server.list) {
                const qsizetype slash = planningPath.lastIndexOf(QLatin1Char('/'));
                auto names = server.list(planningPath.left(slash));
                if (!names || names->contains(planningPath.mid(slash + 1))) fetched.error().absent = false;
            }
            return fetched;
        });

    // 1. The group file.
    auto infoBytes = server.fetch(infoPath);
    if (!infoBytes) {
        log(infoBytes.error().reason);
        return outcome(OnlineSaveResult::GroupFileUnreadable, infoBytes.error().reason);
    }
    auto info = readPlanningGroupFile(view(*infoBytes));
    if (!info) {
        const QString why = QString::fromStdString(info.error().message());
        log(why);
        return outcome(OnlineSaveResult::GroupFileUnreadable, why);
    }

    // 2. Newer than what was loaded: the group file saved again by its editor, or the group
    // planning uploaded by another member since the load or the last save.
    bool newer = request.loadedSavedDate && *request.loadedSavedDate < info->savedDate;
    if (timeAhead.valid()) {
        auto now = timeAhead.get();
        if (!now) {
            log(now.error());
        } else if (*now != seen) {
            newer = newer || (*now && **now > *seen);
            seen = *now;  // what the answer below is given about
        }
    }
    if (newer) {
        if (!server.askOverwrite || !server.askOverwrite()) return outcome(OnlineSaveResult::Cancelled);
        log("overwriting");
    }

    // 3. Membership: not a member keeps the planning on this computer, nothing uploaded. An entry
    // asking more hashing work than a check may take is not checked at all.
    if (auto why = memberCheckRefusal(*info, request.user)) {
        log(*why);
        return outcome(OnlineSaveResult::GroupFileUnreadable, *why);
    }
    if (!admitMember(*info, request.user, request.password)) {
        OnlineSaveOutcome out = outcome(OnlineSaveResult::NotMember);
        const std::filesystem::path local = request.localPlanningFile.toStdString();
        if (auto written =
                savePlanningOverRead({local, request.localBase.get(), request.planning, std::nullopt});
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
    log("you should load everythign");
    // The coach's upload follows the copy while the planning is encoded. An athlete's starts once
    // the group planning arrived: the server's one connection cannot take an upload whose bytes
    // come from a download still waiting for that connection.
    if (whole && copy.opened()) replacement.start(copy.partPath(), copy.growing());

    // 4, 5, 6. The payload, encoded and written to the upload copy. The coach's whole planning
    // needs nothing from the server: its copy is written once it is encoded.
    if (whole) {
        if (auto encoded = wholePayload->take(); !encoded) return encodeFailed(encoded.error());
    } else if (!payload) {
        return outcome(OnlineSaveResult::NoSuchAthlete,
                       QStringLiteral("This planning has no athlete to send."));
    } else {
        Fetched fetched = planningAhead.get();
        auto member = writeMemberPayload(request, std::move(fetched), *payload, copy, replacement,
                                         arriving ? &*arriving : nullptr);
        if (!member) return member.error();
    }
    auto copyFailed = [](const QString& why) {
        log("Failed to create file");
        log(why);
        return outcome(OnlineSaveResult::UploadCopyFailed, why);
    };
    // Its old copy removed (15 MB given back to the file system) while the server takes the end
    // of the upload, when the upload does not read it by its name.
    if (replacement.follows(copy.growing()))
        committing = std::async(std::launch::async, [&copy] { return copy.commit(); }).share();
    else if (auto committed = copy.commit(); !committed)
        return copyFailed(committed.error());

    // 7, 8. The upload, moved into the group planning's place.
    auto placed = replacement.finish(copyPath, copy.growing());
    if (committing.valid())
        if (const auto& committed = committing.get(); !committed) return copyFailed(committed.error());
    if (!placed) {
        log(placed.error().reason);
        if (placed.error().declined) return outcome(OnlineSaveResult::Cancelled);
        return outcome(OnlineSaveResult::UploadFailed, placed.error().reason);
    }
    log("Saved online!!");
    OnlineSaveOutcome out = outcome(OnlineSaveResult::Saved);
    out.planningModified = *placed;
    if (!out.planningModified && server.modificationTime)
        if (auto time = server.modificationTime(planningPath)) out.planningModified = *time;
    // Temporaries earlier attempts left in the folder go once the planning is in place, behind
    // the save's result.
    if (server.sweep) server.sweep(planningPath.section(QLatin1Char('/'), 0, -2));
    return out;
}

}  // namespace gt::planning
