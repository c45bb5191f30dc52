/*
 * Opens URLs on the desktop and shows files in the file manager. A hook set in the application
 * state takes the call and its answer is final. Without a reveal hook, the file manager is asked
 * over D-Bus first, and if that fails the folder is opened through openWithWorkspace, where the
 * openURL hook still applies.
 */
#include "app/helpers/workspace.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDesktopServices>
#include <QFile>

#include "app/app_state.h"
#include "core/log.h"

namespace gt {
namespace {

// A file URL that percent-encodes the path's own bytes.
QUrl fileURLOf(const std::filesystem::path& path) {
    const std::filesystem::path absolute = path.is_absolute() ? path : std::filesystem::absolute(path);
    const QByteArray bytes(absolute.string().data(), qsizetype(absolute.string().size()));
    // Encoding the raw bytes keeps a name that is not UTF-8 intact: the byte 0xE9 becomes %E9. The
    // slash is exempt so that it still separates folders.
    return QUrl::fromEncoded(QByteArrayLiteral("file://") + bytes.toPercentEncoding("/"), QUrl::StrictMode);
}

bool showItemsOverDBus(const QUrl& file) {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) return false;
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("/org/freedesktop/FileManager1"),
        QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("ShowItems"));
    call << QStringList{QString::fromLatin1(file.toEncoded())} << QString();
    // A file manager answers at once; one that is not there must not hold the screen long.
    const QDBusMessage reply = bus.call(call, QDBus::Block, 3000);
    // An error reply, which is also what a timeout gives, makes the caller fall back to the
    // folder.
    return reply.type() == QDBusMessage::ReplyMessage;
}

}  // namespace

bool openWithWorkspace(const QUrl& url) {
    if (url.isEmpty() || !url.isValid() || url.scheme().isEmpty()) {
        log(QStringLiteral("Cannot open the address ") + url.toString());
        return false;
    }
    if (hasAppState() && appState().openURL) return appState().openURL(url);
    return QDesktopServices::openUrl(url);
}

bool revealInFileManager(const std::filesystem::path& path) {
    if (path.empty()) return false;
    const QUrl file = fileURLOf(path);
    if (hasAppState() && appState().revealURL) return appState().revealURL(file);
    if (showItemsOverDBus(file)) return true;
    // Only the last component goes: /a/b.txt opens /a/.
    return openWithWorkspace(fileURLOf(std::filesystem::path(path).remove_filename()));
}

bool revealInFileManager(const QString& path) {
    const QByteArray bytes = QFile::encodeName(path);
    return revealInFileManager(std::filesystem::path(bytes.toStdString()));
}

}  // namespace gt
