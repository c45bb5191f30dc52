#include "app/helpers/drop_target.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
#include <system_error>

#include "app/helpers/coach_action.h"
#include "core/file_names.h"
#include "core/log.h"
#include "formats/sessions/sessions.h"

namespace gt {
namespace fs = std::filesystem;

namespace {

// The path's bytes as the URL carries them, so names that are not UTF-8 survive.
fs::path localPathOf(const QUrl& url) {
    const QByteArray bytes = QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1());
    return fs::path(bytes.toStdString());
}

QString lowerExtension(const fs::path& path) {
    std::string ext = path.extension().string();
    if (!ext.empty()) ext.erase(0, 1);
    return QString::fromUtf8(ext.data(), qsizetype(ext.size())).toLower();
}

}  // namespace

DroppedKind classifyDroppedPath(const fs::path& path, bool isFolder) {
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
        if (url.isLocalFile()) item.paths.push_back(localPathOf(url));
    item.path = item.paths.front();
    if (item.path.empty()) return std::nullopt;
    std::error_code ec;
    const fs::file_status status = fs::status(item.path, ec);
    if (ec || !fs::exists(status)) return std::nullopt;
    const bool isFolder = fs::is_directory(status);
    item.kind = classifyDroppedPath(item.path, isFolder);
    if (!isFolder) item.extension = lowerExtension(item.path);
    return item;
}

DropTarget::DropTarget(QObject* screen, QWidget* parent) : QLabel(parent), screen_(screen) {
    setAcceptDrops(true);
    setAlignment(Qt::AlignCenter);
}

void DropTarget::watch(QWidget* area) {
    if (!area) return;
    area->setAcceptDrops(true);
    area->installEventFilter(this);
}

bool DropTarget::accepts(const std::optional<DraggedItem>& item) const {
    return item && acceptsDraggedItem(*item);
}

bool DropTarget::handleDragEvent(QEvent* event) {
    switch (event->type()) {
        case QEvent::DragEnter: {
            auto* e = static_cast<QDragEnterEvent*>(event);
            const auto item = readDraggedItem(e->mimeData());
            fileTypeIsOk_ = accepts(item);
            if (fileTypeIsOk_ && item->kind == DroppedKind::folder) log(QStringLiteral("is directory"));
            if (fileTypeIsOk_) {
                e->setDropAction(Qt::CopyAction);
                e->accept();
            } else {
                e->ignore();
            }
            return true;
        }
        case QEvent::DragMove: {
            auto* e = static_cast<QDragMoveEvent*>(event);
            if (fileTypeIsOk_) {
                e->setDropAction(Qt::CopyAction);
                e->accept();
            } else {
                e->ignore();
            }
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
            if (accepts(item) && screen_) {
                const QString name = QString::fromStdString(item->path.filename().string());
                runCoachAction(QStringLiteral("The drop of \"%1\"").arg(name),
                               [&] { taken = takeDroppedItem(*item); });
            }
            if (!taken) {
                e->ignore();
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
    if (watched != this && handleDragEvent(event)) return true;
    return QLabel::eventFilter(watched, event);
}

// --- analysis files ---------------------------------------------------------------------------

AnalysisDropTarget::AnalysisDropTarget(QObject* screen, Handler handler, QWidget* parent)
    : DropTarget(screen, parent), handler_(std::move(handler)) {}

bool AnalysisDropTarget::acceptsDraggedItem(const DraggedItem& item) const {
    return item.kind == DroppedKind::folder || item.kind == DroppedKind::analysisFile;
}

bool AnalysisDropTarget::takeDroppedItem(const DraggedItem& item) {
    AnalysisDrop drop;
    if (item.kind == DroppedKind::folder) {
        drop.folder = item.path;
        drop.files = listAnalysisFiles(item.path, true);  // "X.GKX" is taken alone too
    } else if (everyFile_) {
        for (const fs::path& path : item.paths)
            if (classifyDroppedPath(path, false) == DroppedKind::analysisFile) drop.files.push_back(path);
    } else {
        drop.files.push_back(item.path);
    }
    if (handler_) handler_(drop);
    return true;
}

}  // namespace gt
