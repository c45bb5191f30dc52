#pragma once
// A fresh program state for a screen test: installed as the program's own, with dialogs that
// follow a script. The test keeps the state and uninstalls it in its tear-down.
#include <memory>

#include "app/app_state.h"
#include "scripted_dialogs.h"

namespace gt::test {

inline ScriptedDialogs* installScriptedState(std::unique_ptr<AppState>& state) {
    state = std::make_unique<AppState>();
    installAppState(state.get());
    auto d = std::make_unique<ScriptedDialogs>();
    ScriptedDialogs* dialogs = d.get();
    state->setDialogs(std::move(d));
    return dialogs;
}

}  // namespace gt::test
