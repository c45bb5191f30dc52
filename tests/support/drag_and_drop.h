#pragma once
// Drags files onto a widget as a file manager does: the drag enters at the widget's centre,
// offering a copy, and is dropped there. Screen tests use it for every drop target. A dropped
// folder is walked off the main thread: the drop waits for the walk's end (an event), so what
// the folder gave has arrived when it returns; dropWithoutWaiting leaves the walk running.
#include <QApplication>
#include <QDeadlineTimer>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QStringList>
#include <QUrl>
#include <QWidget>
#include <filesystem>
#include <vector>

#include "app/helpers/drop_target.h"
#include "waits.h"

namespace gt::test {

struct DropOutcome {
    bool entered = false;  // the drag was offered the copy operation
    bool taken = false;    // the drop was accepted
};

inline DropOutcome dropWithoutWaiting(QWidget* target, const QList<QUrl>& urls) {
    QMimeData data;
    data.setUrls(urls);
    const QPoint at = target->rect().center();
    DropOutcome out;
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    out.entered = enter.isAccepted() && enter.dropAction() == Qt::CopyAction;
    QDropEvent dropped(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &dropped);
    out.taken = dropped.isAccepted();
    return out;
}

// Until every folder walk of a drop has been handed to its target.
inline void waitForFolderWalks() {
    const QDeadlineTimer hang(hangMs);
    while (DropTarget::walksInFlight() > 0 && !hang.hasExpired())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
}

inline DropOutcome dragAndDrop(QWidget* target, const QList<QUrl>& urls) {
    const DropOutcome out = dropWithoutWaiting(target, urls);
    waitForFolderWalks();
    return out;
}

// The file URL of a path with its raw bytes percent-encoded, as a file manager writes names
// that are not UTF-8.
inline QUrl localFileUrl(const std::filesystem::path& p) {
    return QUrl::fromEncoded(QByteArray("file://") + QByteArray(p.string().c_str()).toPercentEncoding("/"));
}

inline DropOutcome dragAndDrop(QWidget* target, const std::vector<std::filesystem::path>& paths) {
    QList<QUrl> urls;
    for (const auto& p : paths) urls << localFileUrl(p);
    return dragAndDrop(target, urls);
}

inline DropOutcome dragAndDrop(QWidget* target, const QStringList& paths) {
    QList<QUrl> urls;
    for (const QString& p : paths) urls << QUrl::fromLocalFile(p);
    return dragAndDrop(target, urls);
}

}  // namespace gt::test
