#include "planning/online_save.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFuture>
#include <QTemporaryFile>
#include <QtConcurrent/QtConcurrentRun>
#include <filesystem>
#include <future>
#include <memory>
#include <vector>

#include "core/log.h"
#include "planning/group_membership.h"
#include "planning/group_planning_bytes.h"
#include "planning/planning_files.h"
#include "records/coding/coding.h"
#include "records/planning/planning_group.h"

namespace gt::planning {
namespace {

std::string_view view(const QByteArray& b) { return {b.constData(), static_cast<std::size_t>(b.size())}; }

using Encoded = Expected<std::string, EncodeError>;

// What the save sends is encoded while the server is asked: the coach's whole planning, or the
// athlete's own entry. Whatever way the save ends, the encoding is waited for, since it reads
// the request's planning.
class EncodingAhead {
public:
    explicit EncodingAhead(std::function<Encoded()> encode) : future_(QtConcurrent::run(std::move(encode))) {}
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

OnlineSaveOutcome encodeFailed(const EncodeError& e) {
    log("Failed to create file");
    log(QString::fromStdString(e.message()));
    return outcome(OnlineSaveResult::EncodeFailed, QString::fromStdString(e.message()));
}

// The upload copy only shows what went up: the next save replaces it and nothing reads it back,
// so it is not synced to the disk (the local planning file's own save is). It is written to a
// temporary file beside it, which takes its place by one rename once the bytes are the ones
// to send, so it never holds half of an upload. The old copy is removed first: a rename over
// a file makes the file system write the new one out at once.
class UploadCopy {
public:
    explicit UploadCopy(QString path) : path_(std::move(path)) {}
    void write(const std::vector<std::string_view>& pieces) {
        part_ = std::make_unique<QTemporaryFile>(path_ + QStringLiteral(".XXXXXX.part"));
        written_ = part_->open();
        for (std::string_view p : pieces)
            written_ = written_ && part_->write(p.data(), static_cast<qint64>(p.size())) == static_cast<qint64>(p.size());
        written_ = written_ && part_->flush();
        if (!written_) error_ = part_->errorString();
    }
    // Drops what was written: the bytes are not the ones to send after all.
    void discard() {
        part_.reset();
        written_ = false;
    }
    bool written() const { return written_; }
    Expected<void, QString> commit() {
        if (!written_) return Unexpected(path_ + QStringLiteral(": ") + error_);
        part_->close();
        part_->setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther);
        const std::string from = QFile::encodeName(part_->fileName()).toStdString();
        const std::string to = QFile::encodeName(path_).toStdString();
        std::error_code error;
        std::filesystem::remove(to, error);
        std::filesystem::rename(from, to, error);
        if (error) return Unexpected(path_ + QStringLiteral(": ") + QString::fromStdString(error.message()));
        part_->setAutoRemove(false);
        return {};
    }

private:
    QString path_;
    std::unique_ptr<QTemporaryFile> part_;  // removed with it unless it became the copy
    bool written_ = false;
    QString error_;
};

// The upload copy for a member's athlete: the server's group planning with the member's entry
// swapped in, or this planning when the server has none it can read.
Expected<void, OnlineSaveOutcome> writeMemberPayload(const OnlineSaveRequest& request, Expected<QByteArray, QString> bytes,
                                                       EncodingAhead& athlete, UploadCopy& copy) {
    const planningdatac_v6& mine = *request.planning;
    if (bytes) {
        Encoded json = athlete.take();
        if (!json) return Unexpected(encodeFailed(json.error()));
        auto swapped = replaceEncodedAthlete(view(*bytes), static_cast<std::size_t>(request.athleteIndex), *json,
                                             [&copy](const SplicedPlanning& b) { copy.write(b.pieces); });
        if (swapped) {
            log(QStringLiteral("Replacing athlete %1 (%2)").arg(request.athleteIndex).arg(QString::fromStdString(mine.athletes.front().name)));
            if (!copy.written()) copy.write(swapped->pieces);
            return {};
        }
        if (swapped.error().kind == AthleteSwapError::Kind::NoSuchAthlete)
            return Unexpected(outcome(OnlineSaveResult::NoSuchAthlete,
                                      QStringLiteral("The group's planning has no athlete %1 (it holds %2).")
                                          .arg(request.athleteIndex)
                                          .arg(swapped.error().athletes)));
        copy.discard();
        log("Failed reading");
        log(QString::fromStdString(swapped.error().reason));
    } else {
        log("Failed reading");
        log(bytes.error());
    }
    // No group planning yet: this one becomes it.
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
    const QString copyPath = QFileInfo(request.localPlanningFile).absoluteDir().filePath(QLatin1String(uploadCopyName));
    UploadCopy copy(copyPath);
    std::optional<EncodingAhead> payload;
    if (whole)
        payload.emplace([planning, &copy] {
            Encoded json = encodePlanning(*planning);
            if (json) copy.write({*json});
            return json;
        });
    else if (!planning->athletes.empty()) payload.emplace([planning] { return encodeDocument(planning->athletes.front()); });

    // The server is asked side by side: the group planning's time while the group file comes,
    // and for an athlete the group planning itself while the membership is checked (dropped
    // when the save goes no further). A future of std::async waits for its answer when it goes,
    // whatever way the save ends.
    using Fetched = Expected<QByteArray, QString>;
    using Time = Expected<std::optional<qint64>, QString>;
    std::future<Time> timeAhead;
    if (request.seenPlanningModified && server.modificationTime)
        timeAhead = std::async(std::launch::async, [&server, &planningPath] { return server.modificationTime(planningPath); });
    std::future<Fetched> planningAhead;
    if (!whole && payload)
        planningAhead = std::async(std::launch::async, [&server, &planningPath] { return server.fetch(planningPath); });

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
    if (!newer && timeAhead.valid()) {
        auto now = timeAhead.get();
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

    // 4, 5, 6. The payload, encoded and written to the upload copy. The coach's whole planning
    // needs nothing from the server.
    if (!payload) return outcome(OnlineSaveResult::NoSuchAthlete, QStringLiteral("This planning has no athlete to send."));
    if (whole) {
        if (Encoded encoded = payload->take(); !encoded) return encodeFailed(encoded.error());
    } else if (auto member = writeMemberPayload(request, planningAhead.get(), *payload, copy); !member) {
        return member.error();
    }
    if (auto committed = copy.commit(); !committed) {
        log("Failed to create file");
        log(committed.error());
        return outcome(OnlineSaveResult::UploadCopyFailed, committed.error());
    }

    // 7, 8. The upload.
    if (auto sent = server.upload(copyPath, planningPath); !sent) {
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
