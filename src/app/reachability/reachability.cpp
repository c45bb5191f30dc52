#include "app/reachability/reachability.h"

#include <QTimer>

#include "core/log.h"

namespace gt {

QNetworkInformation* networkInformation() {
    static const bool loaded = [] {
        if (QNetworkInformation::loadDefaultBackend()) return true;
        // Without NetworkManager the default backend does not load.
        if (QNetworkInformation::loadBackendByName(u"glib")) return true;
        if (QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability))
            return true;
        log(QStringLiteral("No network information backend could be loaded"));
        return false;
    }();
    return loaded ? QNetworkInformation::instance() : nullptr;
}

bool Reachability::isSatisfied(QNetworkInformation::Reachability reachability) {
    return reachability == QNetworkInformation::Reachability::Online;
}

Reachability::Reachability(QObject* parent) : QObject(parent) {
    QNetworkInformation* info = networkInformation();
    if (!info) return;
    observing_ = true;
    connect(info, &QNetworkInformation::reachabilityChanged, this, &Reachability::pathUpdated);
    // The system's current state is the first report; it arrives after construction, as a
    // report would, so a fresh watcher reads false until then.
    QTimer::singleShot(0, this, [this] {
        if (QNetworkInformation* current = QNetworkInformation::instance())
            pathUpdated(current->reachability());
    });
}

void Reachability::pathUpdated(QNetworkInformation::Reachability reachability) {
    connected_.store(isSatisfied(reachability));
}

}  // namespace gt
