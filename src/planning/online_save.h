#pragma once
// Ctrl+S of a planning that belongs to an online group: the group file read, the newer-version
// check, the membership, the payload (the whole planning, or one athlete put into the group's
// planning), the upload copy "savetest.planning" beside the local file and the upload.
//
// The server and the question are callbacks, so the steps run on a worker and the screen asks
// "Careful!" on the main thread between them. Nothing here prints a password.
#include <QByteArray>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

#include "core/expected.h"
#include "platform/net/ftp_client.h"
#include "records/planning/planning_records.h"

namespace gt::planning {

struct OnlineSaveRequest {
    QString group;     // first entry of "planningOnline"
    QString user;      // second entry
    QString password;  // the member's password, from the secure store
    const planningdatac_v6* planning = nullptr;  // the copy taken when the save started
    int athleteIndex = -1;                       // onlineAthleteIndex: -1 the whole planning
    std::optional<double> loadedSavedDate;       // onlinePlanningDate
    std::optional<qint64> seenPlanningModified;  // the group planning's time at the load / last save
    QString localPlanningFile;                   // planningFileURL: the upload copy goes beside it
};

struct OnlineSaveServer {
    std::function<Expected<QByteArray, QString>(const QString& remotePath)> fetch;
    // Optional: the group planning handed over as it arrives, so an athlete's upload copy is
    // written meanwhile.
    std::function<Expected<void, QString>(const QString& remotePath, const net::DownloadSink& sink)> fetchArriving;
    std::function<Expected<std::optional<qint64>, QString>(const QString& remotePath)> modificationTime;
    std::function<Expected<void, QString>(const QString& localFile, const QString& remotePath)> upload;
    // Optional. With `uploadAndMove`, an athlete's upload goes to a temporary name beside the
    // group planning and is moved over it on the same connection once it arrived (the answer: the
    // moved file's time, as `modificationTime` tells it; the error says whether only the move was
    // refused). `growing` (none: the file is whole) follows the local file while it is written:
    // the upload ends only once it is finished. `remove` takes away an upload that was not moved.
    struct NotMoved {
        QString reason;
        bool arrived = false;  // the upload arrived under the temporary name, the move was refused
    };
    std::function<Expected<std::optional<qint64>, NotMoved>(const QString& localFile, const net::GrowingFile* growing,
                                                            const QString& temporaryPath, const QString& remotePath)>
        uploadAndMove;
    std::function<Expected<void, QString>(const QString& remotePath)> remove;
    // "Careful!" / "There is a newer version in the server. ...": true for "Save anyway".
    std::function<bool()> askOverwrite;
};

enum class OnlineSaveResult {
    Saved,
    Cancelled,            // "Cancel" to the newer-version question
    NotMember,            // the server's group does not admit the user: written locally only
    GroupFileUnreadable,  // also a group name that is not a plain stem
    NoSuchAthlete,        // the member's athlete is not in the group planning, or none to send
    EncodeFailed,
    UploadCopyFailed,
    UploadFailed,
};

struct OnlineSaveOutcome {
    OnlineSaveResult result = OnlineSaveResult::UploadFailed;
    QString reason;                         // for the alert; never a password
    bool writtenLocally = false;            // NotMember: the local planning file was written
    std::optional<qint64> planningModified;  // Saved: the group planning's time after the upload
};

inline constexpr char uploadCopyName[] = "savetest.planning";

OnlineSaveOutcome saveOnline(const OnlineSaveRequest& request, const OnlineSaveServer& server);

// The save's server over our FTP client (calls from several threads at once).
OnlineSaveServer ftpOnlineSaveServer(std::shared_ptr<net::FtpClient> client, std::function<bool()> askOverwrite);

}  // namespace gt::planning
