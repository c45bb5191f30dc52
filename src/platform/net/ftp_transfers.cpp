// The client's transfers one by one: a download into a sink within its file kind's limit (and
// whether a short one met a file replaced meanwhile), uploads of bytes or a file, a copy, a
// delete and a file's time.
#include <QFile>
#include <QUrl>
#include <utility>

#include "platform/net/ftp_client.h"
#include "platform/net/ftp_transfer.h"

namespace gt::net {

Expected<QByteArray, FtpError> FtpClient::download(const QString& remotePath) {
    return download(remotePath, anyServerFileKind);
}

Expected<void, FtpError> FtpClient::downloadInto(const QString& remotePath, const DownloadSink& sink) {
    return downloadInto(remotePath, sink, anyServerFileKind);
}

Expected<void, FtpError> FtpClient::downloadInto(const QString& remotePath, const DownloadSink& sink,
                                                 const FileKind& kind) {
    auto url = urlFor(remotePath);
    if (!url) return Unexpected(url.error());
    const FtpOperation op{FtpOperationKind::Download, url->toString(), {}};
    return report(op, receiveInto(op, sink, kind));
}

Expected<void, FtpError> FtpClient::receiveInto(const FtpOperation& op, const DownloadSink& sink,
                                                const FileKind& kind) {
    Transfer t;
    t.sink = &sink;
    t.limit = &kind;
    auto done = perform(op, t);
    if (done) return {};
    // `op`'s source is the file's URL: its path, less the leading slash, is the remote path.
    if (t.cameShortWhole &&
        sizeChangedSince(QUrl(op.source).path(QUrl::FullyDecoded).mid(1), t.announcedSize))
        done.error().kind = FtpErrorKind::Changed;
    return Unexpected(done.error());
}

Expected<void, FtpError> FtpClient::upload(const QByteArray& bytes, const QString& remotePath) {
    auto url = urlFor(remotePath);
    if (!url) return Unexpected(url.error());
    const FtpOperation op{FtpOperationKind::Upload, {}, url->toString()};
    Transfer t;
    t.upload = true;
    t.toSend = bytes;
    auto sent = perform(op, t);
    Expected<void, FtpError> result;
    if (!sent) result = Unexpected(sent.error());
    return report(op, std::move(result));
}

Expected<void, FtpError> FtpClient::uploadFile(const QString& localPath, const QString& remotePath) {
    auto url = urlFor(remotePath);
    if (!url) return Unexpected(url.error());
    const FtpOperation op{FtpOperationKind::Copy, QUrl::fromLocalFile(localPath).toString(), url->toString()};
    Expected<void, FtpError> result;
    QFile file(localPath);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
        result = Unexpected(FtpError{localPath + QStringLiteral(": ") + file.errorString()});
    } else {
        Transfer t;  // read as it goes, never held whole
        t.upload = true;
        t.source = &file;
        if (auto sent = perform(op, t); !sent) result = Unexpected(sent.error());
    }
    return report(op, std::move(result));
}

Expected<void, FtpError> FtpClient::copy(const QString& fromRemotePath, const QString& toRemotePath) {
    auto from = urlFor(fromRemotePath);
    auto to = urlFor(toRemotePath);
    if (!from) return Unexpected(from.error());
    if (!to) return Unexpected(to.error());
    const FtpOperation op{FtpOperationKind::Copy, from->toString(), to->toString()};
    Expected<void, FtpError> result;
    auto bytes = download(fromRemotePath, anyServerFileKind, FtpOperationKind::Copy);
    if (!bytes) {
        result = Unexpected(bytes.error());
    } else {
        Transfer up;
        up.upload = true;
        up.toSend = *bytes;
        if (auto sent = perform(op, up); !sent) result = Unexpected(sent.error());
    }
    return report(op, std::move(result));
}

Expected<void, FtpError> FtpClient::remove(const QString& remotePath) {
    auto url = urlFor(remotePath);
    if (!url) return Unexpected(url.error());
    const FtpOperation op{FtpOperationKind::Remove, url->toString(), {}};
    auto folder = folderUrlOf(remotePath);
    if (!folder) return Unexpected(folder.error());
    // Sent in the file's folder: commands before the operation would go in whatever folder the
    // connection's last operation left it in.
    Transfer t;
    t.infoOnly = true;
    t.after = {"DELE " + nameOf(remotePath).toUtf8()};
    const FtpOperation session{FtpOperationKind::Remove, folder->toString(), {}};
    auto done = perform(session, t);
    Expected<void, FtpError> result;
    if (!done) result = Unexpected(done.error());
    return report(op, std::move(result));
}

Expected<std::optional<qint64>, FtpError> FtpClient::modificationTime(const QString& remotePath) {
    auto url = urlFor(remotePath);
    if (!url) return Unexpected(url.error());
    const FtpOperation op{FtpOperationKind::ModificationTime, url->toString(), {}};
    auto folder = folderUrlOf(remotePath);
    if (!folder) return Unexpected(folder.error());
    // Asked as a command in the folder, as after a move: libcurl's own file time is not asked
    // again on a connection it reuses. "*": no answer when the file is absent.
    Transfer t;
    t.infoOnly = true;
    t.afterStarted = true;
    t.after = {"*MDTM " + nameOf(remotePath).toUtf8()};
    const FtpOperation asking{FtpOperationKind::ModificationTime, folder->toString(), {}};
    auto done = perform(asking, t);
    Expected<std::optional<qint64>, FtpError> result = std::optional<qint64>();
    if (!done)
        result = Unexpected(done.error());
    else
        result = secondsOfFileTime(t.afterTime);
    return report(op, std::move(result));
}

bool FtpClient::sizeChangedSince(const QString& remotePath, qint64 announced) {
    auto folder = folderUrlOf(remotePath);
    if (!folder) return false;
    Transfer size;
    size.infoOnly = true;
    size.after = {"*TYPE I", "*SIZE " + nameOf(remotePath).toUtf8()};
    const FtpOperation asking{FtpOperationKind::Download, folder->toString(), {}};
    if (!perform(asking, size)) return false;
    return size.announcedSize != announced;  // none now: it went, which is a change too
}

}  // namespace gt::net
