#pragma once
// An analysis screen on the offscreen platform with scripted dialogs and empty preferences.
#include <gtest/gtest.h>
#include <QApplication>
#include <QRect>
#include <QSettings>
#include <QWidget>
#include <memory>

#include "analyzer/mainAnalyzerVC.h"
#include "app/app_state.h"
#include "support/scripted_app_state.h"
#include "support/scripted_dialogs.h"
#include "support/temp_dir.h"

namespace gt::test {

// A widget's frame in its window's coordinates.
inline QRect inWindow(const QWidget* w) {
    return QRect(w->mapTo(w->window(), QPoint(0, 0)), w->size());
}

class AnalyzerScreenTest : public TempDirTest {
protected:
    void SetUp() override {
        QSettings().clear();
        dialogs = installScriptedState(state);
    }
    void TearDown() override {
        extra.reset();
        vc.reset();
        installAppState(nullptr);
        state.reset();
        QSettings().clear();
    }

    // A screen shown (and so set up) at the size it is designed for.
    static std::unique_ptr<mainAnalyzerVC> openScreen(
        const std::function<void(mainAnalyzerVC&)>& before = {}) {
        auto screen = std::make_unique<mainAnalyzerVC>();
        if (before) before(*screen);
        screen->show();
        QApplication::processEvents();
        return screen;
    }
    void open() { vc = openScreen(); }

    std::unique_ptr<AppState> state;
    ScriptedDialogs* dialogs = nullptr;
    std::unique_ptr<mainAnalyzerVC> vc;
    std::unique_ptr<mainAnalyzerVC> extra;
};

}  // namespace gt::test
