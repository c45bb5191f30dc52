#pragma once
// Ctrl+S of a planning that belongs to an online group: the group file read, the newer-version
// check, the membership, the payload (the whole planning, or one athlete put into the group's
// planning), the upload copy "savetest.planning" beside the local file and the upload.
//
// The server and the question are callbacks, so the steps run on a worker and the screen asks
// "Careful!" on the main thread between them. Nothing here prints a password.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

#include "core/expected.h"
#include "platform/net/ftp_client.h"
#include "records/planning/planning_records.h"

namespace gt::planning {

struct OnlineSaveRequest {
    QString group;                               // first entry of "planningOnline"
    QString user;                                // second entry
    QString password;                            // the member's password, from the secure store
    const planningdatac_v6* planning = nullptr;  // the copy taken when the save started
    int athleteIndex = -1;                       // onlineAthleteIndex: -1 the whole planning
    std::optional<double> loadedSavedDate;       // onlinePlanningDate
    std::optional<qint64> seenPlanningModified;  // the group planning's time at the load / last save
    QString localPlanningFile;                   // planningFileURL: the upload copy goes beside it
    // The planning as the local file held it when last read or written; a local save merges
    // with what another program wrote to the file since.
    std::shared_ptr<const planningdatac_v6> localBase;
};

struct OnlineSaveServer {
    // Why a read failed; `absent` only when the server answered that the file does not exist.
    struct ReadError {
        QString reason;
        bool absent = false;
        bool changed = false;  // the file was replaced while it was read
    };
    std::function<Expected<QByteArray, ReadError>(const QString& remotePath)> fetch;
    // Optional: the group planning handed over as it arrives, so an athlete's upload copy is
    // written meanwhile.
    std::function<Expected<void, ReadError>(const QString& remotePath, const net::DownloadSink& sink)>
        fetchArriving;
    // Optional: a folder's names, which confirm that a file said to be absent is not there.
    std::function<Expected<QStringList, QString>(const QString& remoteFolder)> list;
    std::function<Expected<std::optional<qint64>, QString>(const QString& remotePath)> modificationTime;
    // Replaces the group planning in one step: the upload goes to `temporaryPath` beside it and is
    // moved over it on the same connection once it arrived and `beforeMove` agreed (the answer:
    // the moved file's time, as `modificationTime` tells it). `growing` (none: the file is whole)
    // follows the local file while it is written: the upload ends only once it is finished, and
    // stops unmoved when it is abandoned. Whatever way it fails, the upload is not left under
    // the temporary name (or is taken away by the next `sweep`).
    struct NotMoved {
        QString reason;
        bool declined = false;  // `beforeMove` said no
    };
    std::function<Expected<std::optional<qint64>, NotMoved>(
        const QString& localFile, const net::GrowingFile* growing, const QString& temporaryPath,
        const QString& remotePath, const net::BeforeMove& beforeMove)>
        uploadAndMove;
    // Optional: removes temporaries left in the folder by earlier attempts. Asked once the upload
    // is in place; it may return before it is done, and the save does not wait for it.
    std::function<void(const QString& remoteFolder)> sweep;
    // "Careful!" / "There is a newer version in the server. ...": true for "Save anyway".
    std::function<bool()> askOverwrite;
};

enum class OnlineSaveResult {
    Saved,
    Cancelled,                // "Cancel" to the newer-version question, at the start or right before the move
    NotMember,                // the server's group does not admit the user: written locally only
    GroupFileUnreadable,      // also a group name that is not a plain stem
    NoSuchAthlete,            // the member's athlete is not in the group planning, or none to send
    GroupPlanningUnreadable,  // the group planning could not be read whole or does not decode: nothing sent
    EncodeFailed,
    UploadCopyFailed,
    UploadFailed,
};

struct OnlineSaveOutcome {
    OnlineSaveResult result = OnlineSaveResult::UploadFailed;
    QString reason;                          // for the alert; never a password
    bool writtenLocally = false;             // NotMember: the local planning file was written
    std::optional<qint64> planningModified;  // Saved: the group planning's time after the upload
};

inline constexpr char uploadCopyName[] = "savetest.planning";

OnlineSaveOutcome saveOnline(const OnlineSaveRequest& request, const OnlineSaveServer& server);

}  // namespace gt::planning
