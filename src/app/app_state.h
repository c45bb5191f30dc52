#pragma once
// Program-wide state: one object owned by the application, reached through appState().
// Screens read and change it on the main thread.
#include <QString>
#include <memory>

#include "app/dialogs.h"

namespace gt {

class ObjectStore;

class AppState {
public:
    AppState();
    ~AppState();

    Dialogs& dialogs() { return *dialogs_; }
    void setDialogs(std::unique_ptr<Dialogs> dialogs);

    // Created at first use, as the quit protocol expects.
    ObjectStore& objectStore();
    bool objectStoreCreated() const { return objectStore_ != nullptr; }
    void setObjectStore(std::unique_ptr<ObjectStore> store);

    // The printed form of the last list of files the system asked the program to open.
    QString openedFilesText = QStringLiteral("Waiting");

    // The running version, from the build.
    int versionMajor;
    int versionMinor;
    int versionPatch;

private:
    std::unique_ptr<Dialogs> dialogs_;
    std::unique_ptr<ObjectStore> objectStore_;
};

// The state of the running application. Installed by the application (or a test fixture)
// for its lifetime.
AppState& appState();
void installAppState(AppState* state);

}  // namespace gt
