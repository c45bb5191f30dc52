/*
 * Writes a reply's body to a temporary file as it arrives and reports through done_ whether it
 * came whole. announced() checks the length the server gives, take() stores the pieces and counts
 * them in written_, and finished() fetches the rest and judges the result. They share problem_:
 * once it is set nothing more is stored, and the first problem is the one reported.
 */
#include "app/update/installer_download.h"

#include <QNetworkReply>
#include <algorithm>
#include <cerrno>

#include "core/atomic_file.h"
#include "core/byte_sizes.h"

namespace gt {
namespace {
QString sizeText(qint64 bytes) {
    // A negative count is raised to 0 before the cast, which would otherwise turn -1 into a huge
    // size.
    return QString::fromStdString(megabytesText(static_cast<std::uint64_t>(std::max<qint64>(0, bytes))));
}
}  // namespace

InstallerDownload::InstallerDownload(QNetworkReply* reply, std::shared_ptr<QTemporaryFile> partial,
                                     qint64 freeBytes, Done done)
    : QObject(reply),
      reply_(reply),
      file_(std::move(partial)),
      freeBytes_(freeBytes),
      done_(std::move(done)) {
    connect(reply, &QNetworkReply::metaDataChanged, this, &InstallerDownload::announced);
    connect(reply, &QNetworkReply::readyRead, this, &InstallerDownload::take);
    connect(reply, &QNetworkReply::finished, this, &InstallerDownload::finished);
}

void InstallerDownload::announced() {
    bool known = false;
    const qint64 length = reply_->header(QNetworkRequest::ContentLengthHeader).toLongLong(&known);
    // Without an announced length nothing is refused here; take() still enforces the limit as the
    // bytes come in.
    if (!known || !problem_.isEmpty()) return;
    if (length > maxInstallerBytes)
        refuse(QStringLiteral("The installer is too large (%1 announced; at most %2).")
                   .arg(sizeText(length), sizeText(maxInstallerBytes)));
    else if (freeBytes_ >= 0 && length > freeBytes_)
        refuse(QStringLiteral("The Downloads folder has %1 free; the installer needs %2.")
                   .arg(sizeText(freeBytes_), sizeText(length)));
}

void InstallerDownload::take() {
    while (problem_.isEmpty() && reply_->bytesAvailable() > 0) {
        const QByteArray piece = reply_->read(reply_->bytesAvailable());
        // A read that gives nothing ends the loop, which would otherwise spin while
        // bytesAvailable() stays above 0.
        if (piece.isEmpty()) return;
        // Checked before writing, so the file does not grow past the limit even when the announced
        // length was missing or too small.
        if (written_ + piece.size() > maxInstallerBytes) {
            refuse(QStringLiteral("The installer passed the %1 it may have: it was not downloaded further.")
                       .arg(sizeText(maxInstallerBytes)));
            return;
        }
        // Cleared so that an older error code is not taken for this one; if it is still 0 after a
        // failure, the file's own error text is used.
        errno = 0;
        if (file_->write(piece) != piece.size()) {
            const int error = errno;
            refuse(error != 0 ? QString::fromStdString(systemErrorText(error)) : file_->errorString());
            return;
        }
        written_ += piece.size();
    }
}

void InstallerDownload::refuse(const QString& problem) {
    problem_ = problem;
    // From the event loop: an abort inside the reply's own signal is reported twice.
    QMetaObject::invokeMethod(reply_, &QNetworkReply::abort, Qt::QueuedConnection);
}

void InstallerDownload::finished() {
    // Stores what is still waiting in the reply, which must happen before the flush and the
    // comparison of lengths.
    take();
    InstallerBody body;
    errno = 0;
    // Writes are buffered, so a full disk may show only at this point.
    if (problem_.isEmpty() && !file_->flush()) {
        const int error = errno;
        problem_ = error != 0 ? QString::fromStdString(systemErrorText(error)) : file_->errorString();
    }
    // Closed before endsAsZipArchive opens the same file by its name.
    file_->close();
    body.problem = problem_;
    // A connection closed early may come as an error or as none: either is a body cut short.
    const auto error = reply_->error();
    // Other network errors add no problem text here; done receives the reply and can read the
    // error from it.
    if (problem_.isEmpty() &&
        (error == QNetworkReply::NoError || error == QNetworkReply::RemoteHostClosedError)) {
        // A body is whole when it is as long as it said, or, saying nothing, when the archive
        // shows its own end; chunks show theirs (Qt reports a cut one as an error).
        bool known = false;
        const qint64 length = reply_->header(QNetworkRequest::ContentLengthHeader).toLongLong(&known);
        const bool encoded = !reply_->rawHeader("Content-Encoding").isEmpty();
        const bool chunked = reply_->rawHeader("Transfer-Encoding").toLower().contains("chunked");
        // With a content encoding the length counts encoded bytes while written_ may count decoded
        // ones, so they are not compared. Otherwise 990 bytes written of 1000 announced is a
        // download cut short.
        if (known && !encoded && written_ != length)
            body.problem = QStringLiteral("The download was cut short: %1 of the %2 bytes announced arrived.")
                               .arg(written_)
                               .arg(length);
        else if (!known && !chunked && !endsAsZipArchive(file_->fileName()))
            body.problem =
                QStringLiteral(
                    "The download was cut short: the %1 bytes that arrived are no whole zip archive.")
                    .arg(written_);
        // A connection closed by the server does not count as whole, even if the length matches.
        body.whole = body.problem.isEmpty() && error == QNetworkReply::NoError;
    }
    // Moved into a local first, so the callback stays alive while it runs, even if it leads to
    // this object being deleted.
    auto done = std::move(done_);
    if (done) done(reply_, body);
}

bool endsAsZipArchive(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return false;
    constexpr qint64 record = 22;
    // The zip end record has 22 bytes and may be followed by a comment of up to 65535, so reading
    // at most the last 65557 bytes is enough.
    const qint64 tail = std::min<qint64>(file.size(), record + 65535);
    if (tail < record || !file.seek(file.size() - tail)) return false;
    const QByteArray end = file.read(tail);
    // The record's signature, with a comment length that reaches exactly the file's end.
    for (qint64 at = end.size() - record; at >= 0; --at) {
        if (end.at(at) != 'P' || end.mid(at, 4) != QByteArray("PK\x05\x06", 4)) continue;
        const auto low = static_cast<unsigned char>(end.at(at + 20));
        const auto high = static_cast<unsigned char>(end.at(at + 21));
        // The comment length is stored low byte first: 5 and 1 give 5 + 256 = 261. In a 300-byte
        // file, a record at 278 needs a comment length of 0 and one at 270 needs 8; a signature
        // that occurs by chance rarely fits.
        if (at + record + (low | (high << 8)) == end.size()) return true;
    }
    return false;
}

}  // namespace gt
