#pragma once
// Points QSettings at a temporary folder for the life of the object, so no test ever reads
// or writes a real user's settings.
#include <QTemporaryDir>

namespace gt::test {

class ScopedSettings {
public:
    ScopedSettings();
    ~ScopedSettings();
    QString folder() const { return dir_.path(); }

private:
    QTemporaryDir dir_;
    QByteArray oldConfigHome_;
};

}  // namespace gt::test
