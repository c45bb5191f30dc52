/*
 * Gets from a stored video name to a file on disk. videoPathOf turns stored URL text into a path,
 * the form findVideoFile takes, and findVideoFile looks only in that path's own folder, first by
 * building names and then by listing the entries.
 */
#include "kit/playback/video_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "core/file_urls.h"

namespace gt::analyzer {

const std::vector<QString>& videoExtensions() {
    // The order is the priority when several files share a base name: "clip.mov" wins over
    // "clip.MP4".
    static const std::vector<QString> v{"mov", "MP4", "mp4", "MPG", "mpg", "MTS", "mts"};
    return v;
}

QStringList videoPanelExtensions() {
    return {QStringLiteral("mov"), QStringLiteral("mp4"), QStringLiteral("mpeg"), QStringLiteral("mpg"),
            QStringLiteral("MOV"), QStringLiteral("MP4"), QStringLiteral("MPEG"), QStringLiteral("MPG")};
}

std::optional<QString> findVideoFile(const QString& storedPath) {
    return findVideoFile(storedPath, videoExtensions());
}

std::optional<QString> findVideoFile(const QString& storedPath, const std::vector<QString>& extensions) {
    if (storedPath.isEmpty()) return std::nullopt;
    const QFileInfo stored(storedPath);
    if (stored.isFile()) return storedPath;
    const QDir folder = stored.dir();
    if (!folder.exists()) return std::nullopt;
    // The name without its last extension, as the stored name gives it.
    const QString base = stored.suffix().isEmpty() ? stored.fileName() : stored.completeBaseName();
    // Exact spellings first (the usual case, and the only one when two spellings exist), then
    // any other case of the same extension.
    for (const QString& ext : extensions) {
        // Only the last extension is exchanged: "race.1.MTS" has the base "race.1", so
        // "race.1.mov" is tried first.
        const QString candidate = folder.filePath(base + QLatin1Char('.') + ext);
        if (QFileInfo(candidate).isFile()) return candidate;
    }
    // Sorting by name keeps the choice independent of the order in which the file system lists its
    // entries. The extension loop is the outer one, so extension priority still comes before the
    // name.
    const QStringList entries = folder.entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    for (const QString& ext : extensions) {
        for (const QString& entry : entries) {
            const QFileInfo e(entry);
            if (e.completeBaseName() == base && e.suffix().compare(ext, Qt::CaseInsensitive) == 0)
                return folder.filePath(entry);
        }
    }
    return std::nullopt;
}

QString videoPathOf(const std::string& urlText) {
    const QString text = QString::fromStdString(urlText);
    if (text.isEmpty()) return {};
    const QUrl url(text);
    // Only file URLs are converted; text with another scheme comes back unchanged, just like a
    // bare path.
    if (url.isLocalFile()) return QFile::decodeName(QByteArray(localPathOf(url).c_str()));
    return text;  // a bare path
}

}  // namespace gt::analyzer
