/*
 * Finds the autosave copies in a folder that should be offered to the coach, and converts between
 * a copy's name and the analysis file it stands for. The folder listing uses broad wildcards,
 * fileOfAutosave then decides which names really are copies, and only those that also read as an
 * analysis file are returned. A plain copy counts only while its file is absent; a copy with its
 * own name counts regardless.
 */
#include "splittaker/folder_autosaves.h"

#include <QDir>
#include <QFileInfo>

#include "formats/analysis/current_analysis_file.h"
#include "splittaker/split_file.h"

namespace gt::splittaker {

namespace {

const QString copySuffix = QStringLiteral("autosave");
// ".<name>.gkx.<moment>.autosave": a file's own copy ends in "gkxautosave", a file in ".gkx".
const QString momentFormat = QStringLiteral("yyyyMMdd-HHmmss-zzz");
const QString ownNameSuffix = QStringLiteral(".autosave");

// The file name inside an own-name copy's name, empty when it is none.
QString ownNameFile(const QString& name) {
    // ".A.gkx.20300102-101500-250.autosave" has the inner part "A.gkx.20300102-101500-250". The
    // moment format holds no dot, so the last dot splits it into "A.gkx" and the moment. A bare
    // ".gkx" is refused by the length test.
    if (!name.startsWith(QLatin1Char('.')) || !name.endsWith(ownNameSuffix)) return {};
    const QString inner = name.mid(1, name.size() - 1 - ownNameSuffix.size());
    const int dot = inner.lastIndexOf(QLatin1Char('.'));
    if (dot < 0) return {};
    const QString file = inner.left(dot);
    if (!file.endsWith(QLatin1String(".gkx")) || file.size() <= 4) return {};
    if (!QDateTime::fromString(inner.mid(dot + 1), momentFormat).isValid()) return {};
    return file;
}

}  // namespace

QString fileOfAutosave(const QString& autosavePath) {
    const QFileInfo info(autosavePath);
    const QString name = info.fileName();
    // This form is tried first because such a name also ends in "autosave"; the plain rule below
    // would cut it to "A.gkx.<moment>." and reject it.
    if (const QString own = ownNameFile(name); !own.isEmpty()) return info.dir().filePath(own);
    if (!name.startsWith(QLatin1Char('.')) || !name.endsWith(copySuffix)) return {};
    const QString file = name.mid(1, name.size() - 1 - copySuffix.size());
    if (!file.endsWith(QLatin1String(".gkx")) || file.size() <= 4) return {};
    return info.dir().filePath(file);
}

QString ownNameAutosavePath(const QString& file, const QDateTime& now) {
    const QFileInfo info(file);
    return info.path() + QStringLiteral("/.") + info.fileName() + QLatin1Char('.') +
           now.toString(momentFormat) + ownNameSuffix;
}

bool isOwnNameAutosave(const QString& autosavePath) {
    return !ownNameFile(QFileInfo(autosavePath).fileName()).isEmpty();
}

std::vector<FolderAutosave> autosavesWithoutFile(const QString& folder) {
    std::vector<FolderAutosave> out;
    const QDir dir(folder);
    // The Hidden filter is needed because the names begin with a dot, which Unix systems treat as
    // hidden.
    const QStringList names =
        dir.entryList({QStringLiteral(".*.gkx") + copySuffix, QStringLiteral(".*.gkx.*") + ownNameSuffix},
                      QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    for (const QString& name : names) {
        const QString path = dir.filePath(name);
        const QString file = fileOfAutosave(path);
        // The file of an own-name copy usually exists and belongs to another session, so its
        // presence must not exclude the copy.
        if (file.isEmpty() || (!isOwnNameAutosave(path) && QFileInfo::exists(file))) continue;
        auto record = readCurrentAnalysisFile(path.toStdString());
        if (!record) continue;
        out.push_back({path, file, std::move(*record)});
    }
    return out;
}

QString folderAutosaveQuestion(const splittakerdata031& autosave) {
    const QString when =
        dateFromSeconds2001(autosave.info.lastSavedDate).toString(QStringLiteral("dd/MM HH:mm"));
    return QStringLiteral("An autosave of %1 from %2 is in this folder.")
        .arg(autosaveContents(autosave), when);
}

}  // namespace gt::splittaker
