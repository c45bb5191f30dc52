#include "app/helpers/workspace.h"

#include <QDesktopServices>

#include "app/app_state.h"
#include "core/log.h"

namespace gt {

bool openWithWorkspace(const QUrl& url) {
    if (url.isEmpty() || !url.isValid() || url.scheme().isEmpty()) {
        log(QStringLiteral("Cannot open the address ") + url.toString());
        return false;
    }
    if (hasAppState() && appState().openURL) return appState().openURL(url);
    return QDesktopServices::openUrl(url);
}

}  // namespace gt
