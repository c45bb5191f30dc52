#pragma once
// The installer's body, streamed into a private partial file beside its destination as it
// arrives, within a size limit and the free space of that folder. Only a whole body is kept: as
// long as its announced length or, with no length and no chunks to show its end, ending in a
// zip archive's end record. Whatever the outcome, the partial file is closed when it is told.
#include <QObject>
#include <QString>
#include <QTemporaryFile>
#include <functional>
#include <memory>

class QNetworkReply;

namespace gt {

struct InstallerBody {
    bool whole = false;
    QString problem;  // why it is not whole, for the alert; empty when the reply itself failed
};

class InstallerDownload : public QObject {
public:
    // An installer archive is some hundred MB; a body larger than this is no installer.
    static constexpr qint64 maxInstallerBytes = qint64{1} << 30;

    // Takes `reply`'s body into `partial` (open for writing), refusing one larger than
    // `freeBytes` (< 0: unknown); `done` runs once, when the reply finished, the reply still
    // there to be asked. The object belongs to the reply.
    using Done = std::function<void(QNetworkReply*, const InstallerBody&)>;
    InstallerDownload(QNetworkReply* reply, std::shared_ptr<QTemporaryFile> partial, qint64 freeBytes,
                      Done done);

private:
    void announced();
    void take();
    void finished();
    void refuse(const QString& problem);

    QNetworkReply* reply_;
    std::shared_ptr<QTemporaryFile> file_;
    qint64 freeBytes_;
    qint64 written_ = 0;
    QString problem_;
    Done done_;
};

// Whether a file ends in a zip archive's end record (22 bytes and a comment of at most 65535).
bool endsAsZipArchive(const QString& path);

}  // namespace gt
