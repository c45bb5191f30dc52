/*
 * Keeps the program-wide state behind a plain global pointer that doesn't own it. The state makes
 * its services at different times: dialogs and secrets in the constructor, the object store and
 * the update checker when first asked for, unless a setter has supplied one before.
 */
#include "app/app_state.h"

#include <QCoreApplication>
#include <cassert>

#include "app/object_store.h"
#include "app/stored_planning.h"
#include "app/tools_module.h"
#include "app/update/update_service.h"
#include "core/version.h"
#include "platform/keychain/secret_store.h"

namespace gt {
namespace {
AppState* g_state = nullptr;

// Answers every alert with its first button; only used until a real service is installed.
class DefaultDialogs final : public Dialogs {
public:
    int alert(const AlertRequest&) override { return 0; }
    // Both panels answer with an empty optional, not an empty list or path, so no file counts as
    // chosen.
    std::optional<QStringList> openPanel(const OpenPanelRequest&) override { return {}; }
    std::optional<QString> savePanel(const SavePanelRequest&) override { return {}; }
};
}  // namespace

AppState::AppState()
    : versionMajor(buildinfo::versionMajor),
      versionMinor(buildinfo::versionMinor),
      versionPatch(buildinfo::versionPatch),
      dialogs_(std::make_unique<DefaultDialogs>()),
      secrets_(std::make_shared<keychain::MemorySecretStore>()) {}

keychain::SecretStore& AppState::secrets() {
    return *secrets_;
}
std::shared_ptr<keychain::SecretStore> AppState::sharedSecrets() {
    return secrets_;
}
void AppState::setSecrets(std::shared_ptr<keychain::SecretStore> store) {
    secrets_ = std::move(store);
}
void AppState::useDesktopSecrets(std::unique_ptr<keychain::SecretStore> desktop) {
    setSecrets(std::make_shared<keychain::FallbackSecretStore>(std::move(desktop), [](const QString& notice) {
        QCoreApplication* app = QCoreApplication::instance();
        if (!app) return;
        // Queued to the application's thread with its own copy of the text, so the notice may come
        // from another thread.
        QMetaObject::invokeMethod(
            app,
            [notice] {
                // Asked on delivery, as the state may have been uninstalled while the call was
                // waiting.
                if (hasAppState()) appState().dialogs().message(notice);
            },
            Qt::QueuedConnection);
    }));
}

AppState::~AppState() {
    forgetStoredPlanning(this);
}

UpdateService& AppState::updateChecker() {
    if (!updateChecker_) {
        loadToolScreens();  // registers the maker
        // Read after the load, which registers the maker; an empty one leads to the unavailable
        // service, kept for later calls too.
        const UpdateCheckerMaker& make = registeredUpdateCheckerMaker();
        updateChecker_ = make ? make() : makeUnavailableUpdateService();
    }
    return *updateChecker_;
}

void AppState::setUpdateChecker(std::unique_ptr<UpdateService> checker) {
    updateChecker_ = std::move(checker);
}

void AppState::setDialogs(std::unique_ptr<Dialogs> dialogs) {
    dialogs_ = std::move(dialogs);
}

ObjectStore& AppState::objectStore() {
    if (!objectStore_) objectStore_ = std::make_unique<ObjectStore>();
    return *objectStore_;
}

void AppState::setObjectStore(std::unique_ptr<ObjectStore> store) {
    objectStore_ = std::move(store);
}

AppState& appState() {
    // The assert is gone in builds with NDEBUG, so code that may run without an installed state
    // has to ask hasAppState first.
    assert(g_state && "no AppState installed");
    return *g_state;
}

void installAppState(AppState* state) {
    g_state = state;
}

bool hasAppState() {
    return g_state != nullptr;
}

}  // namespace gt
