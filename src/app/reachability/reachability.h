#pragma once
// Whether the machine has a usable network path, from Qt's network information. A watcher
// reads false until the system's first report has arrived; afterwards it holds the latest one.
#include <QNetworkInformation>
#include <QObject>
#include <atomic>

namespace gt {

class Reachability : public QObject {
    Q_OBJECT
public:
    explicit Reachability(QObject* parent = nullptr);

    bool connected() const { return connected_.load(); }
    // False when no backend of the system's network information could be loaded: the flag
    // then stays false.
    bool observing() const { return observing_; }

    // Only an online path counts; a local or site-only network, a disconnected one and an
    // unknown state leave the flag false.
    static bool isSatisfied(QNetworkInformation::Reachability reachability);

public slots:
    // The handler of every report of the system.
    void pathUpdated(QNetworkInformation::Reachability reachability);

private:
    std::atomic<bool> connected_{false};
    bool observing_ = false;
};

// Loads a backend of the system's network information once per process: the default one, else
// "glib" by name, else any backend that reports reachability. Null when none loads.
QNetworkInformation* networkInformation();

}  // namespace gt
