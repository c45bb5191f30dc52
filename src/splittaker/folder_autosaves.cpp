#include "splittaker/folder_autosaves.h"

#include <QDir>
#include <QFileInfo>

#include "formats/analysis/current_analysis_file.h"
#include "splittaker/split_file.h"

namespace gt::splittaker {

namespace {

const QString copySuffix = QStringLiteral("autosave");

}  // namespace

QString fileOfAutosave(const QString& autosavePath) {
    const QFileInfo info(autosavePath);
    const QString name = info.fileName();
    if (!name.startsWith(QLatin1Char('.')) || !name.endsWith(copySuffix)) return {};
    const QString file = name.mid(1, name.size() - 1 - copySuffix.size());
    if (!file.endsWith(QLatin1String(".gkx")) || file.size() <= 4) return {};
    return info.dir().filePath(file);
}

std::vector<FolderAutosave> autosavesWithoutFile(const QString& folder) {
    std::vector<FolderAutosave> out;
    const QDir dir(folder);
    const QStringList names = dir.entryList({QStringLiteral(".*.gkx") + copySuffix},
                                            QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    for (const QString& name : names) {
        const QString path = dir.filePath(name);
        const QString file = fileOfAutosave(path);
        if (file.isEmpty() || QFileInfo::exists(file)) continue;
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
