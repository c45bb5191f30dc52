#pragma once
// What the session browser hands to a split taker: one session's splits file. The split taker
// implements the interface (Q_INTERFACES); the browser opens a new "splitTaker" window and
// reaches it through qobject_cast on that window's screen, so neither library links the other.
#include <QObject>
#include <QString>

namespace gt {

class SplitsFileTarget {
public:
    virtual ~SplitsFileTarget() = default;

    // Loads the file as the coach's own "Open" would, without an open panel.
    virtual void openSplitsFileFromBrowser(const QString& path) = 0;
};

}  // namespace gt

#define GT_SPLITS_FILE_TARGET_IID "org.gatetracer.SplitsFileTarget/1.0"
Q_DECLARE_INTERFACE(gt::SplitsFileTarget, GT_SPLITS_FILE_TARGET_IID)
