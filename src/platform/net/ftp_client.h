#pragma once
// Our FTP client over libcurl: list, download, upload, copy and delete on one server account,
// with progress and the outcome of every operation told to an observer. An account requires TLS
// unless it says otherwise (then TLS is still used where offered). The password travels only through
// libcurl's own user and password options: it never appears in a URL, an error text or a log line. Calls
// block; run them on a worker thread. One client holds one control connection, kept open between
// its operations: calls from several threads take turns on it, so a server that allows one
// connection per address serves every load and save.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>

#include "core/atomic_file.h"
#include "core/expected.h"
#include "platform/net/growing_file.h"

namespace gt::net {

struct FtpAccount {
    QString server;  // "host", "host:port" or "ftp://host:port"; any user part is ignored
    QString user;
    QString password;
    bool requireTls = true;  // false: plain FTP where the server offers no TLS
    long connectTimeoutSeconds = 15;
    long transferTimeoutSeconds = 120;
    QString caFile{};  // PEM certificates to trust for a server with its own; empty: the system's
    // The setting that allows plain FTP, named when a server without TLS is refused.
    QString requireTlsSetting{};
};

enum class FtpOperationKind { List, Download, Upload, Copy, Remove, ModificationTime };

struct FtpOperation {
    FtpOperationKind kind;
    QString source;               // URL text: ftp://host/path or file:///path; never with a user part
    QString destination;          // empty when the operation has none
    QString description() const;  // "list", "download", "upload", "copy", "remove", "modification time"
};

enum class FtpErrorKind {
    Other,
    Absent,        // the server answered that the file does not exist (550)
    LoginRefused,  // the server refused the user or the password
    NoTls,         // TLS required, the server offers none: nothing was sent after the greeting
    Short,         // fewer bytes arrived than the server announced
    Timeout,
    TooLarge,     // a download over the caller's limit: stopped before its bytes were held
    Unreachable,  // no connection could be made (no such host, nothing listening)
    Lost,         // the connection broke during the operation
    Refused,      // the server answered a command with a refusal (4xx, 5xx)
    Denied,       // the server refused access to the file (550 "Permission denied" and the like)
    Untrusted,    // the server's TLS certificate is not trusted: nothing was sent after the greeting
    Busy,         // the server takes no more connections (421): "too many connections"
    Changed,      // the file was replaced while it was read: another size came than the one announced
};

struct FtpError {
    QString message;  // libcurl's text and the URL without user information
    FtpErrorKind kind = FtpErrorKind::Other;
    QString reply{};  // the server's refusal as it stood ("550 Rename failed."), when it gave one
};

// The largest folder listing taken: longer ones are refused (TooLarge), not held.
inline constexpr std::size_t maxListingBytes = std::size_t{16} << 20;
inline constexpr std::size_t maxListingNames = 100000;
// A download asked without a file kind: no file of the planning server is larger.
inline constexpr FileKind anyServerFileKind{"server", std::uint64_t{256} << 20};
// The names of an NLST answer (one a line, CR LF or LF), at most `maxNames`: more is an error
// naming the limit.
Expected<QStringList, QString> parseNameListing(const QByteArray& listing,
                                                std::size_t maxNames = maxListingNames);

class FtpObserver {
public:
    virtual ~FtpObserver() = default;
    virtual void ftpSucceeded(const FtpOperation&) {}
    virtual void ftpFailed(const FtpOperation&, const FtpError&) {}
    virtual void ftpProgress(const FtpOperation&, double /*fraction 0..1*/) {}
};

// Takes a download's bytes as they arrive, on the downloading thread.
struct DownloadSink {
    std::function<void(qint64 size)> expect;  // first: the size the server told, -1 when it did not
    std::function<void(const char* data, std::size_t size)> receive;
    std::function<bool()> failed{};  // asked after each piece: true ends the transfer there
};

// Why an upload that replaces a file did not: `declined` when the caller's check before the move
// said no; `temporaryLeft` when what arrived under the temporary name is still on the server after
// its DELE (the next sweepTemporaries of that folder in this run tries again), with the server's
// answer to the DELE in `temporaryReply`; `atMove` when the upload arrived and the move over the
// file was what failed. `deleteRefused`: the server refused the DELE for good (5xx), so a sweep
// cannot be counted on; at the first such refusal of the run in that folder, `temporariesHeld`
// tells how many temporaries of our name form the folder holds (none later: it is told once).
struct UploadMoveError {
    FtpError error;
    bool declined = false;
    bool temporaryLeft = false;
    bool atMove = false;
    QString temporaryReply{};
    bool deleteRefused = false;
    std::optional<std::size_t> temporariesHeld{};
};

// Asked once the upload arrived, right before the move, with the target's time on the server now
// (none when it is absent or the server does not tell): false keeps the target as it is.
using BeforeMove = std::function<bool(std::optional<qint64> targetTime)>;

// A name of our own beside `remotePath` for an upload that replaces it: "<path>.<8 hex>.part".
QString temporaryPathBeside(const QString& remotePath);
// What temporaryPathBeside adds to the file's name, in bytes: a name that must be uploaded so
// keeps this much room below the file systems' limit.
inline constexpr std::size_t temporarySuffixBytes = 14;
// Whether a file name of a folder has that form.
bool isTemporaryName(const QString& name);

struct FtpTransfer;
class FtpConnection;

class FtpClient {
public:
    explicit FtpClient(FtpAccount account, FtpObserver* observer = nullptr);
    ~FtpClient();
    FtpClient(FtpClient&&) noexcept;
    FtpClient& operator=(FtpClient&&) noexcept;

    // Remote paths are relative to the account's home ("plannings/slalom.planinfo"); a path with
    // a control character or a ".." part is refused before anything is sent.
    // A listing over maxListingBytes or maxListingNames is refused (TooLarge), stopped at the limit.
    Expected<QStringList, FtpError> list(const QString& remoteFolder);
    // Without a kind: within anyServerFileKind.
    Expected<QByteArray, FtpError> download(const QString& remotePath);
    Expected<void, FtpError> downloadInto(const QString& remotePath, const DownloadSink& sink);
    // The same within the limit of a file of `kind`: a file the server says is larger is not
    // transferred at all, and a transfer that passes the limit stops there; both are refused
    // with tooLargeText and the limit (FtpErrorKind::TooLarge).
    Expected<QByteArray, FtpError> download(const QString& remotePath, const FileKind& kind);
    Expected<void, FtpError> downloadInto(const QString& remotePath, const DownloadSink& sink,
                                          const FileKind& kind);
    // Within anyServerFileKind, as copy: the bytes go to the file as they arrive, and the file
    // is written whole or not at all.
    Expected<void, FtpError> downloadToFile(const QString& remotePath, const QString& localPath);
    Expected<void, FtpError> upload(const QByteArray& bytes, const QString& remotePath);
    Expected<void, FtpError> uploadFile(const QString& localPath, const QString& remotePath);
    Expected<void, FtpError> copy(const QString& fromRemotePath, const QString& toRemotePath);
    Expected<void, FtpError> remove(const QString& remotePath);
    // Replaces `remotePath` in one step on one connection: `localPath` sent under `temporaryPath`
    // (in the same folder), `beforeMove` asked with the target's time (MDTM), the upload moved
    // over `remotePath` (RNFR/RNTO), and the moved file's time asked (MDTM; none when the server
    // does not tell). With `growing`, the local file is still being written: its bytes go as
    // they are written, and the upload only ends once the writer finishes it; when the writer
    // abandons it, the upload stops and nothing is moved. A reader sees the old file or the new
    // one, never a part. Whatever way it fails, what arrived under the temporary name is deleted
    // on the same connection (or remembered for the next sweep); the target is never written
    // any other way. An upload the server broke off (426, or the data connection closed before
    // its reply) is sent once more under a new temporary name; a server that breaks off uploads
    // twice at TLS 1.3 gets TLS 1.2 from then on, for the rest of the run, and one more try.
    Expected<std::optional<qint64>, UploadMoveError> uploadFileAndMove(const QString& localPath,
                                                                       const QString& temporaryPath,
                                                                       const QString& remotePath,
                                                                       const GrowingFile* growing = nullptr,
                                                                       const BeforeMove& beforeMove = {});
    // The same for bytes in memory.
    Expected<std::optional<qint64>, UploadMoveError> uploadAndMove(const QByteArray& bytes,
                                                                   const QString& temporaryPath,
                                                                   const QString& remotePath,
                                                                   const BeforeMove& beforeMove = {});
    // Deletes the temporaries of `remoteFolder` that an attempt of this run could not remove, and
    // those of our name form older than `maxAgeSeconds` (another member's upload in flight is
    // younger), never one that an upload of this run is sending (nor asks its time). One listing
    // and at most `maxNames` names asked about or deleted, on the client's connection: this run's
    // own first, then those known to be stale, oldest first, then names not asked about yet (a
    // name's time, once asked, is remembered for the next sweeps). Failures are only logged: the
    // next sweep tries again. The answer: how many names were asked about or deleted.
    std::size_t sweepTemporaries(const QString& remoteFolder, qint64 maxAgeSeconds = 24 * 3600,
                                 std::size_t maxNames = sweepNamesPerCall);
    static constexpr std::size_t sweepNamesPerCall = 40;
    // The file's modification time on the server (MDTM), in whole seconds since 1970 UTC; none
    // when the file does not exist or the server does not tell.
    Expected<std::optional<qint64>, FtpError> modificationTime(const QString& remotePath);

    // The URL of a remote path, for messages: no user information in it.
    Expected<QUrl, FtpError> urlFor(const QString& remotePath, bool folder = false) const;
    // The URL of the folder a remote path lies in (the account's home for a bare name).
    Expected<QUrl, FtpError> folderUrlOf(const QString& remotePath) const;

private:
    using Transfer = FtpTransfer;      // ftp_transfer.h
    using Connection = FtpConnection;  // ftp_connection.h
    // On the client's connection, which the calling thread holds (or takes for this operation).
    Expected<QByteArray, FtpError> perform(const FtpOperation& op, Transfer& transfer);
    // Held in memory, reported only as a download.
    Expected<QByteArray, FtpError> download(const QString& remotePath, const FileKind& kind,
                                            FtpOperationKind reported);
    // `op`'s source into `sink`, within `kind`, not reported.
    Expected<void, FtpError> receiveInto(const FtpOperation& op, const DownloadSink& sink,
                                         const FileKind& kind);
    // Every try of an upload that replaces a file; `fill` sets a fresh transfer's bytes or file.
    Expected<std::optional<qint64>, UploadMoveError> replace(const FtpOperation& op,
                                                             const std::function<void(Transfer&)>& fill,
                                                             const QString& temporaryPath,
                                                             const QString& remotePath,
                                                             const BeforeMove& beforeMove);
    Expected<std::optional<qint64>, UploadMoveError> replaceOnce(const FtpOperation& op, Transfer& upload,
                                                                 const QString& temporaryPath,
                                                                 const QString& remotePath,
                                                                 const BeforeMove& beforeMove);
    // After a DELE of the temporary refused for good: the error's part of it.
    void noteDeleteRefused(UploadMoveError& error, const QString& remoteFolder);
    // A download that came whole but shorter than announced: whether the file's size is another now.
    bool sizeChangedSince(const QString& remotePath, qint64 announced);
    // "host:port", what this run remembers of a server by.
    QString serverKey() const;
    template <class T>
    T report(const FtpOperation& op, T result);

    FtpAccount account_;
    FtpObserver* observer_;
    std::unique_ptr<Connection> connection_;
};

// True when the path can be sent: no control characters, no empty or ".." parts.
bool isSafeRemotePath(const QString& remotePath);

}  // namespace gt::net
