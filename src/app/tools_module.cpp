#include "app/tools_module.h"

#include <dlfcn.h>

#include <QFile>

#include <optional>

#include "app/app_state.h"
#include "core/log.h"

namespace gt {
namespace {

std::function<bool()>& installedLoader() {
    static std::function<bool()> loader;
    return loader;
}

std::optional<bool>& loadOutcome() {
    static std::optional<bool> outcome;
    return outcome;
}

bool cannotLoad(const QString& why) {
    const QString text = QStringLiteral("The tools could not be loaded: ") + why;
    log(text);
    if (hasAppState()) appState().dialogs().message(text, QStringLiteral("Their windows cannot open."));
    return false;
}

}  // namespace

void setToolScreensLoader(std::function<bool()> loader) {
    installedLoader() = std::move(loader);
    loadOutcome().reset();
}

bool loadToolScreens() {
    std::optional<bool>& outcome = loadOutcome();
    if (!outcome) outcome = installedLoader() ? installedLoader()() : true;
    return *outcome;
}

bool openToolScreensModule(const QString& path) {
    // Bound at once, so a module that does not match the program is refused here, not at the
    // first call that misses.
    void* module = dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_LOCAL);
    if (!module) return cannotLoad(QString::fromLocal8Bit(dlerror()));
    auto entry = reinterpret_cast<RegisterToolScreens>(dlsym(module, registerToolScreensEntry));
    if (!entry) {
        dlclose(module);
        return cannotLoad(path + QStringLiteral(" has no entry ") + QLatin1String(registerToolScreensEntry));
    }
    entry();  // the module stays open until the program ends
    return true;
}

}  // namespace gt
