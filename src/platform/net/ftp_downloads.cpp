// Downloads whose bytes are held or kept: in memory through HeldBytes, never twice, whether the
// server told the size or not; into a local file, written as the bytes arrive into a temporary
// beside it, which replaces the file only once the whole download arrived.
#include <QSaveFile>
#include <QUrl>
#include <cerrno>

#include "core/atomic_file.h"
#include "core/held_bytes.h"
#include "platform/net/ftp_client.h"
#include "platform/net/ftp_transfer.h"

namespace gt::net {
namespace {

// An `error` of 0 means no system reason is at hand, and Qt's own text for the file stands in.
QString writeErrorText(int error, const QFileDevice& file) {
    return error != 0 ? QString::fromStdString(systemErrorText(error)) : file.errorString();
}

}  // namespace

Expected<QByteArray, FtpError> FtpClient::download(const QString& remotePath, const FileKind& kind) {
    return download(remotePath, kind, FtpOperationKind::Download);
}

Expected<QByteArray, FtpError> FtpClient::download(const QString& remotePath, const FileKind& kind,
                                                   FtpOperationKind reported) {
    auto url = urlFor(remotePath);
    if (!url) return Unexpected(url.error());
    const FtpOperation op{reported, url->toString(), {}};
    HeldBytes held;
    // The lambdas refer to `held`, so it has to outlive the transfer. `failed` is asked after each
    // chunk, and a true answer ends the transfer.
    const DownloadSink sink{
        [&held](qint64 size) { held.expect(size); },
        [&held](const char* data, std::size_t size) { held.append(data, static_cast<qint64>(size)); },
        [&held] { return held.failed(); }};
    Expected<QByteArray, FtpError> result;
    if (auto received = receiveInto(op, sink, kind); !received) {
        result = Unexpected(received.error());
    } else if (auto bytes = held.take(); !bytes) {
        result = Unexpected(FtpError{QStringLiteral("The download could not be held: ") + bytes.error() +
                                     QStringLiteral(" (") + url->toString() + QLatin1Char(')')});
    } else {
        result = std::move(*bytes);
    }
    // Another kind goes back unreported, success or failure alike, which leaves the telling to the
    // caller.
    if (reported != FtpOperationKind::Download) return result;
    return report(op, std::move(result));
}

Expected<void, FtpError> FtpClient::downloadToFile(const QString& remotePath, const QString& localPath) {
    auto url = urlFor(remotePath);
    if (!url) return Unexpected(url.error());
    const FtpOperation op{FtpOperationKind::Copy, url->toString(), QUrl::fromLocalFile(localPath).toString()};
    QSaveFile file(localPath);
    auto writeFailure = [&file, &localPath](int error) {
        return FtpError{localPath + QStringLiteral(": ") + writeErrorText(error, file)};
    };
    // Opened before anything is asked of the server: a path that cannot be written costs no
    // transfer.
    if (!file.open(QIODevice::WriteOnly))
        return report(op, Expected<void, FtpError>(Unexpected(writeFailure(0))));
    std::optional<FtpError> writeError;
    const DownloadSink sink{
        [](qint64) {},
        [&](const char* data, std::size_t size) {
            // A successful call need not clear errno, so an older value could otherwise be told as
            // this write's reason.
            errno = 0;
            // A short write counts as a failure too. The first error is kept, and nothing is
            // written after it.
            if (!writeError && file.write(data, static_cast<qint64>(size)) != qint64(size))
                writeError = writeFailure(errno);
        },
        [&] { return writeError.has_value(); }};
    auto received = receiveInto(op, sink, anyServerFileKind);
    errno = 0;
    if (received && !writeError && !file.commit()) writeError = writeFailure(errno);
    // Stopping on a failed write makes the transfer itself fail; the local reason, such as a full
    // disk, replaces that error. A failed commit becomes a failure here too.
    if (writeError) received = Unexpected(*writeError);
    // A file already at `localPath` stays as it was.
    if (!received) file.cancelWriting();
    return report(op, std::move(received));
}

}  // namespace gt::net
