/*
 * Turns drag events into calls of the target's takeDroppedItem. The label's own events and those
 * of watched areas meet in handleDragEvent, which reads the dragged data afresh at the enter and
 * again at the drop. A drop is then refused with a message, handed to take at once, or, for a
 * folder with a walk rule, handed to take later by the callback of walkThenTake. take checks the
 * content and runs the target's code inside the coach action guard, so an exception there becomes
 * a message.
 */
#include "app/helpers/drop_target.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QImageReader>
#include <QMimeData>
#include <QUrl>
#include <algorithm>
#include <system_error>

#include "app/app_state.h"
#include "app/dialogs.h"
#include "app/helpers/coach_action.h"
#include "app/helpers/folder_walk_job.h"
#include "core/file_names.h"
#include "core/file_urls.h"
#include "core/log.h"

namespace gt {
namespace fs = std::filesystem;

namespace {

// The path's bytes as the URL carries them, so names that are not UTF-8 survive.
fs::path draggedPathOf(const QUrl& url) {
    // A name holding the byte FF travels as %FF. The encoded path is plain ASCII, so toLatin1
    // loses nothing, and decoding brings the byte back.
    const QByteArray bytes = QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1());
    return fs::path(bytes.toStdString());
}

QString lowerExtension(const fs::path& path) {
    std::string ext = path.extension().string();
    // extension() keeps its dot: "Run.MP4" gives ".MP4" and ends as "mp4". A name without an
    // ending, or one like ".mp4" that only starts with a dot, gives an empty text.
    if (!ext.empty()) ext.erase(0, 1);
    return QString::fromUtf8(ext.data(), qsizetype(ext.size())).toLower();
}

int walksInFlight_ = 0;

}  // namespace

DroppedKind classifyDroppedPath(const fs::path& path, bool isFolder) {
    // Tested before the name, so a folder called "heats.mp4" is a folder and not a video.
    if (isFolder) return DroppedKind::folder;
    const QString ext = lowerExtension(path);
    if (hasExtension(path, "gkx")) return DroppedKind::analysisFile;
    if (ext == QLatin1String("gkf")) return DroppedKind::fixedCameraFile;
    for (const char* v : {"mov", "mp4", "mpg", "mts"})
        if (ext == QLatin1String(v)) return DroppedKind::video;
    for (const char* p : {"png", "jpg", "jpeg"})
        if (ext == QLatin1String(p)) return DroppedKind::picture;
    if (ext == QLatin1String("pdf")) return DroppedKind::pdf;
    return DroppedKind::other;
}

std::optional<DraggedItem> readDraggedItem(const QMimeData* data) {
    if (!data || !data->hasUrls()) return std::nullopt;
    const QList<QUrl> urls = data->urls();
    if (urls.isEmpty() || !urls.front().isLocalFile()) return std::nullopt;
    DraggedItem item;
    for (const QUrl& url : urls)
        if (url.isLocalFile()) item.paths.push_back(draggedPathOf(url));
    // The front URL was found to be local above, so the list holds at least one path here.
    item.path = item.paths.front();
    if (item.path.empty()) return std::nullopt;
    std::error_code ec;
    // The error_code form keeps a path that cannot be looked up from throwing inside an event
    // handler. Links are followed, so a link to a folder counts as a folder. Only the first path
    // is looked up.
    const fs::file_status status = fs::status(item.path, ec);
    if (ec || !fs::exists(status)) return std::nullopt;
    const bool isFolder = fs::is_directory(status);
    item.kind = classifyDroppedPath(item.path, isFolder);
    if (!isFolder) item.extension = lowerExtension(item.path);
    return item;
}

QString contentRefusal(const fs::path& path, DroppedKind kind) {
    if (kind != DroppedKind::pdf && kind != DroppedKind::picture) return {};
    QFile file(QFile::decodeName(QByteArray(path.c_str())));
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("it cannot be read (%1)").arg(file.errorString());
    // An empty or shorter file gives fewer than five bytes and is refused by the same comparison.
    if (kind == DroppedKind::pdf)
        return file.read(5) == "%PDF-" ? QString() : QStringLiteral("not a PDF document");
    QImageReader reader(&file);
    // canRead is a quick test and does not decode the picture, so one damaged further in can still
    // pass and fail later in the target.
    return reader.canRead() ? QString() : QStringLiteral("not a picture");
}

QString alreadyOpenReason() {
    return QStringLiteral("already open");
}

bool sameFile(const fs::path& a, const fs::path& b) {
    std::error_code ec;
    const bool same = fs::equivalent(a, b, ec);
    // When the file system cannot compare the two, for instance because both are gone, the
    // spelling decides: "/a/x/../b" and "/a/b" are then the same.
    return ec ? a.lexically_normal() == b.lexically_normal() : same;
}

DropTarget::DropTarget(QObject* screen, QWidget* parent) : QLabel(parent), screen_(screen) {
    setAcceptDrops(true);
    setAlignment(Qt::AlignCenter);
}

void DropTarget::watch(QWidget* area) {
    if (!area) return;
    // Without this the area gets no drag events, and the filter would have nothing to pass on.
    area->setAcceptDrops(true);
    area->installEventFilter(this);
}

bool DropTarget::accepts(const std::optional<DraggedItem>& item) const {
    return item && acceptsDraggedItem(*item);
}

QString DropTarget::refusalMessage(const QString& droppedName) {
    return QStringLiteral("\u201C%1\u201D was not taken here").arg(droppedName);
}

QString DropTarget::refusalInformativeText() const {
    return takes_.isEmpty() ? QStringLiteral("This box does not take such files.")
                            : QStringLiteral("This box takes %1.").arg(takes_);
}

QString DropTarget::onlyFirstFileMessage(const QString& firstName) {
    return QStringLiteral("Only the first file is read here: %1").arg(firstName);
}

QString DropTarget::folderNotReadMessage(const QString& folderName) {
    return QStringLiteral("Nothing was taken from \u201C%1\u201D").arg(folderName);
}

int DropTarget::walksInFlight() {
    return walksInFlight_;
}

bool DropTarget::take(const DraggedItem& item) {
    const QString name = displayText(item.path.filename());
    // The content is read only here, at the drop, so a drag over the target can look acceptable
    // and still be refused. Folders pass, as their kind is not looked into.
    if (const QString why = contentRefusal(item.path, item.kind); !why.isEmpty()) {
        if (hasAppState())
            appState().dialogs().message(refusalMessage(name),
                                         why + QStringLiteral(". ") + refusalInformativeText());
        return false;
    }
    bool taken = false;
    // When the target's code throws, taken stays false and the guard has already told the coach,
    // so the caller only has to ignore the drop.
    runCoachAction(QStringLiteral("The drop of \"%1\"").arg(name), [&] { taken = takeDroppedItem(item); });
    if (taken && item.paths.size() > 1 && !readsEveryPath() && hasAppState()) {
        QStringList left;
        // Starts at 1 because the first path was read: for a drop of a, b and c the message names
        // a and lists "b, c".
        for (std::size_t k = 1; k < item.paths.size(); ++k) left << displayText(item.paths[k].filename());
        appState().dialogs().message(onlyFirstFileMessage(name),
                                     QStringLiteral("Not read: ") + left.join(QStringLiteral(", ")));
    }
    return taken;
}

void DropTarget::walkThenTake(DraggedItem item, const FolderWalkRule& rule) {
    ++walksInFlight_;
    log(QStringLiteral("Reading the folder ") + displayText(item.path));
    // The callback holds its own copies of the item and the rule, since the drop event and its
    // data are gone when the walk ends. It is mutable so that it can fill in filesBelow.
    walkFolderOffMainThread(this, item.path, rule, [this, item, rule](FolderWalk walk) mutable {
        // Lowered before the early returns below, so neither a closed screen nor a walk cut short
        // leaves the count raised.
        --walksInFlight_;
        // The screen may have closed during the walk, and takeDroppedItem must only run while it
        // lives.
        if (!screen_) return;
        if (!walk.whole()) {
            // Part of a tree would decide wrongly what the folder is: nothing is taken from it.
            QString why = QString::fromStdString(folderWalkStopReason(walk, rule.limits));
            why[0] = why[0].toUpper();
            if (hasAppState())
                appState().dialogs().message(
                    folderNotReadMessage(displayText(item.path.filename())),
                    why + QStringLiteral(". Drop a folder that holds only the files to load."));
            return;
        }
        item.filesBelow = std::move(walk.files);
        // The result is not used: the drop event was answered when the walk began.
        take(item);
    });
}

bool DropTarget::handleDragEvent(QEvent* event) {
    switch (event->type()) {
        case QEvent::DragEnter: {
            auto* e = static_cast<QDragEnterEvent*>(event);
            const auto item = readDraggedItem(e->mimeData());
            // accepts is false for an empty item, so the item's kind is read below only when there
            // is one.
            fileTypeIsOk_ = accepts(item);
            if (fileTypeIsOk_ && item->kind == DroppedKind::folder) log(QStringLiteral("is directory"));
            // Anything that exists reaches the drop: what the target cannot take is told there.
            if (item) {
                e->setDropAction(Qt::CopyAction);
                e->accept();
            } else {
                e->ignore();
            }
            return true;
        }
        case QEvent::DragMove: {
            auto* e = static_cast<QDragMoveEvent*>(event);
            // Accepted without reading the data again, as Qt sends moves to a widget that accepted
            // the enter. The action is set to copy whatever was proposed, because a source told of
            // a move may delete its files.
            e->setDropAction(Qt::CopyAction);
            e->accept();
            return true;
        }
        case QEvent::DragLeave:
            return true;
        case QEvent::Drop: {
            auto* e = static_cast<QDropEvent*>(event);
            // The same test as while dragging: a drop may also arrive without its drag having
            // entered here, and the file may have gone in between.
            const auto item = readDraggedItem(e->mimeData());
            bool taken = false;
            // A refusal is told only when the path exists and the screen lives; otherwise the drop
            // is ignored in silence.
            if (item && screen_ && !accepts(item)) {
                const QString name = displayText(item->path.filename());
                if (hasAppState())
                    appState().dialogs().message(refusalMessage(name), refusalInformativeText());
            } else if (accepts(item) && screen_) {
                const auto rule = item->kind == DroppedKind::folder ? folderWalkRule() : std::nullopt;
                if (rule) {
                    // The walk's end hands the folder over and says what came of it.
                    walkThenTake(*item, *rule);
                    // The event needs its answer now, before the walk's outcome is known, so the
                    // drop counts as taken even if the walk later stops early.
                    taken = true;
                } else {
                    taken = take(*item);
                }
            }
            if (!taken) {
                e->ignore();
                // An ignored drop is still reported as handled, which keeps a watched area from
                // acting on it too.
                return true;
            }
            e->setDropAction(Qt::CopyAction);
            e->accept();
            return true;
        }
        default:
            return false;
    }
}

void DropTarget::dragEnterEvent(QDragEnterEvent* event) {
    handleDragEvent(event);
}
void DropTarget::dragMoveEvent(QDragMoveEvent* event) {
    handleDragEvent(event);
}
void DropTarget::dropEvent(QDropEvent* event) {
    handleDragEvent(event);
}

bool DropTarget::eventFilter(QObject* watched, QEvent* event) {
    // The target's own events arrive through the overrides above. Events that are not drags come
    // back false and go on to the area, which is how it keeps its clicks.
    if (watched != this && handleDragEvent(event)) return true;
    return QLabel::eventFilter(watched, event);
}

QString dropReportLine(int taken, const QString& singular, const QString& plural,
                       const std::vector<LeftOutFile>& left, const QString& verb) {
    // For 3 taken, the number fills %1 first and the pair then fills %2 and %3 together, giving "3
    // race files loaded".
    QString line = taken == 0   ? QStringLiteral("No %1 %2").arg(singular, verb)
                   : taken == 1 ? QStringLiteral("1 %1 %2").arg(singular, verb)
                                : QStringLiteral("%1 %2 %3").arg(taken).arg(plural, verb);
    if (left.empty()) return line;
    // A single left-out file always shares its own reason, so it is named in the line. Two files
    // with different reasons give "2 left out: see below", which relies on the list
    // tellLeftOutFiles puts underneath.
    const bool oneReason = std::all_of(left.begin(), left.end(),
                                       [&](const LeftOutFile& f) { return f.why == left.front().why; });
    return line + QStringLiteral("; %1 left out: %2")
                      .arg(qsizetype(left.size()))
                      .arg(oneReason ? left.front().why : QStringLiteral("see below"));
}

void tellLeftOutFiles(int taken, const QString& singular, const QString& plural,
                      const std::vector<LeftOutFile>& left, const QString& verb) {
    if (left.empty() || !hasAppState()) return;
    QStringList lines;
    for (const LeftOutFile& f : left) lines << f.name + QStringLiteral(": ") + f.why;
    appState().dialogs().message(dropReportLine(taken, singular, plural, left, verb),
                                 lines.join(QLatin1Char('\n')));
}

// --- analysis files ---------------------------------------------------------------------------

std::optional<FolderWalkRule> AnalysisDropTarget::folderWalkRule() const {
    return FolderWalkRule{{"gkx"}, {}};
}

AnalysisDropTarget::AnalysisDropTarget(QObject* screen, Handler handler, QWidget* parent)
    : DropTarget(screen, parent), handler_(std::move(handler)) {
    setTakesText(QStringLiteral("analysis files (.gkx) or folders of them"));
}

bool AnalysisDropTarget::acceptsDraggedItem(const DraggedItem& item) const {
    return item.kind == DroppedKind::folder || item.kind == DroppedKind::analysisFile;
}

bool AnalysisDropTarget::takeDroppedItem(const DraggedItem& item) {
    AnalysisDrop drop;
    std::vector<LeftOutFile> left;
    if (item.kind == DroppedKind::folder) {
        // The folder is passed on even when nothing was found below it, so the handler must cope
        // with an empty file list.
        drop.folder = item.path;
        drop.files = item.filesBelow;  // "X.GKX" is taken alone too
    } else if (everyFile_) {
        for (const fs::path& path : item.paths) {
            // Paths after the first have not been looked up on disk and are judged by name alone:
            // "notes.pdf" or a folder "heats" goes to the left-out list.
            if (classifyDroppedPath(path, false) == DroppedKind::analysisFile)
                drop.files.push_back(path);
            else
                left.push_back({displayText(path.filename()), QStringLiteral("not an analysis file (.gkx)")});
        }
    } else {
        // The first path needs no test here, since acceptsDraggedItem has let it through as an
        // analysis file.
        drop.files.push_back(item.path);
    }
    // Runs before the report, so if it throws, the guard in take tells of the failure and no
    // report follows. The report counts the files handed over, not what the handler made of them.
    if (handler_) handler_(drop);
    // What the drop held beside the analysis files is named, not dropped without a word.
    tellLeftOutFiles(int(drop.files.size()), QStringLiteral("analysis file"),
                     QStringLiteral("analysis files"), left);
    return true;
}

}  // namespace gt
