#include "app/session_index/session_index.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QtConcurrent/QtConcurrentMap>
#include <algorithm>
#include <atomic>
#include <map>
#include <optional>

#include "app/app_state.h"
#include "app/session_index/analysis_file_reader.h"
#include "core/log.h"

namespace gt {
namespace {

constexpr auto walkFilters = QDir::Files | QDir::Dirs | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;

QString qs(const std::string& s) { return QString::fromStdString(s); }
QByteArray bytesOf(const Bytes& b) { return QByteArray(reinterpret_cast<const char*>(b.data()), static_cast<qsizetype>(b.size())); }

void appendOnce(QStringList& list, const QString& text) {
    if (!list.contains(text)) list.push_back(text);
}

struct FileDigest {
    std::optional<eventdata> row;
    QStringList athletes;
    QStringList tags;
};

}  // namespace

QStringList findAnalysisFiles(const QString& mainFolder) {
    const QDir root(mainFolder);
    std::vector<std::pair<QByteArray, QString>> found;
    QDirIterator it(mainFolder, walkFilters, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        const QFileInfo info = it.fileInfo();
        if (!info.isFile() || info.suffix() != QLatin1String("gkx")) continue;
        found.emplace_back(root.relativeFilePath(info.filePath()).toUtf8(), info.filePath());
    }
    std::sort(found.begin(), found.end());
    QStringList out;
    for (auto& [key, path] : found) out << path;
    return out;
}

bool folderHoldsBoatMotion(const QString& folder) {
    if (!QFileInfo(folder).isDir()) return false;
    QDirIterator it(folder, walkFilters, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        if (it.fileInfo().suffix() == QLatin1String("gkb")) return true;
    }
    return false;
}

eventdata makeSessionRow(const QString& path, const splittakerdata031& record, bool hasBoatMotion,
                         QStringList* athleteOrder, QStringList* tagOrder) {
    const infodata031& info = record.info;
    eventdata row;
    row.fileurl = QUrl::fromLocalFile(path);
    row.date = info.date;
    row.water = qs(info.watertype);
    row.locationplace = qs(info.place);
    row.comments = qs(info.comments);
    for (const auto& t : info.tags) row.sessiontags << qs(t);
    row.hasboatmotion = hasBoatMotion;
    row.session = qs(info.session);
    row.event = qs(info.event);
    row.techniquetype = qs(info.techniquetype);
    row.gates = info.gates;
    row.cat = qs(info.category);
    row.course = bytesOf(info.coursedesign);
    row.results = bytesOf(info.officialresults);
    if (!record.athletes.empty())
        row.phase = info.session == "Training" ? QString::number(info.totalsplits) : qs(record.athletes.front().phase);

    for (const athletedata031& run : record.athletes) {
        const QString name = run.names.empty() ? QString() : qs(run.names.front());
        if (!row.athletes.contains(name)) {
            row.athletes << name;
            if (athleteOrder) appendOnce(*athleteOrder, name);
        }
        row.realtimes.push_back(run.sectioninfo.realtime);
        row.realpen.push_back(run.sectioninfo.realpen);
        row.realpos.push_back(run.pos);
        QStringList runTags;
        for (const customData020& mark : run.customData)
            for (const auto& tag : mark.tags) {
                const QString t = qs(tag);
                if (runTags.contains(t)) continue;
                runTags << t;
                if (tagOrder) appendOnce(*tagOrder, t);
            }
        row.tags.push_back(runTags);
        if (!run.fixcameras.empty()) row.hasfixcams = true;
    }
    return row;
}

SessionIndexBuild indexSessionFiles(const QStringList& files, const QStringList& existingRowFiles,
                                    AnalysisFileReader& reader, const std::function<void(int, int)>& progress) {
    const int total = static_cast<int>(files.size());
    std::atomic<int> done{0};
    const std::function<FileDigest(const QString&)> digestOf = [&](const QString& path) {
        FileDigest digest;
        auto record = reader.read(path);
        if (!record) {
            log(record.error());
            log(QStringLiteral("Skipping ") + QUrl::fromLocalFile(path).toString());
        } else {
            const QFileInfo info(path);
            const QString ownFolder = info.dir().filePath(info.completeBaseName());
            digest.row = makeSessionRow(path, *record, folderHoldsBoatMotion(ownFolder), &digest.athletes, &digest.tags);
        }
        const int count = ++done;
        if (progress) progress(count, total);
        return digest;
    };
    const QList<FileDigest> digests = QtConcurrent::blockingMapped<QList<FileDigest>>(files, digestOf);

    SessionIndexBuild build;
    for (const FileDigest& d : digests) {
        if (!d.row) continue;
        build.rows.push_back(*d.row);
        for (const QString& a : d.athletes) appendOnce(build.athleteNames, a);
        for (const QString& t : d.tags) appendOnce(build.tagNames, t);
    }

    // Boat-motion pass: a recording anywhere in a session's folder marks every file of it.
    std::map<QString, bool> walked;
    auto visit = [&](const QString& file) {
        const QString folder = QFileInfo(file).absolutePath();
        auto [it, fresh] = walked.try_emplace(folder, false);
        if (fresh) it->second = folderHoldsBoatMotion(folder);
        if (it->second) build.boatMotionFolders.insert(folder);
    };
    for (const eventdata& row : build.rows) visit(row.fileurl.toLocalFile());
    for (const QString& file : existingRowFiles) visit(file);
    return build;
}

void applySessionIndexBuild(AppState& state, SessionIndexBuild build) {
    for (eventdata& row : build.rows) state.sessionIndex.push_back(std::move(row));
    for (const QString& a : build.athleteNames) appendOnce(state.sessionAthleteNames, a);
    for (const QString& t : build.tagNames) appendOnce(state.sessionTagNames, t);
    for (eventdata& row : state.sessionIndex)
        if (build.boatMotionFolders.count(QFileInfo(row.fileurl.toLocalFile()).absolutePath())) row.hasboatmotion = true;
}

}  // namespace gt
