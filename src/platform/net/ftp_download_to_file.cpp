// A download into a local file: written as it arrives into a temporary beside the file, which
// replaces it only once the whole download arrived and was written, so neither a size the
// server does not tell nor a large file is ever held in memory.
#include <QSaveFile>
#include <QUrl>
#include <cerrno>

#include "core/atomic_file.h"
#include "platform/net/ftp_client.h"

namespace gt::net {

Expected<void, FtpError> FtpClient::downloadToFile(const QString& remotePath, const QString& localPath) {
    auto url = urlFor(remotePath);
    if (!url) return Unexpected(url.error());
    const FtpOperation op{FtpOperationKind::Copy, url->toString(), QUrl::fromLocalFile(localPath).toString()};
    QSaveFile file(localPath);
    auto writeFailure = [&file, &localPath](int error) {
        return FtpError{localPath + QStringLiteral(": ") +
                        (error != 0 ? QString::fromStdString(systemErrorText(error)) : file.errorString())};
    };
    if (!file.open(QIODevice::WriteOnly))
        return report(op, Expected<void, FtpError>(Unexpected(writeFailure(0))));
    std::optional<FtpError> writeError;
    const DownloadSink sink{
        [](qint64) {},
        [&](const char* data, std::size_t size) {
            errno = 0;
            if (!writeError && file.write(data, static_cast<qint64>(size)) != qint64(size))
                writeError = writeFailure(errno);
        },
        [&] { return writeError.has_value(); }};
    auto received = receiveInto(op, sink, anyServerFileKind);
    errno = 0;
    if (received && !writeError && !file.commit()) writeError = writeFailure(errno);
    if (writeError) received = Unexpected(*writeError);
    if (!received) file.cancelWriting();
    return report(op, std::move(received));
}

}  // namespace gt::net
