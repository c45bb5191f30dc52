#pragma once
// A split taker on the offscreen platform with scripted dialogs, installation settings of its
// own and the PDF preview registered; drags and drops are sent to the targets as the window
// system would send them.
#include <QApplication>
#include <QElapsedTimer>
#include <QSettings>
#include <QUrl>
#include <functional>
#include <memory>

#include "../kit/official_results/run_fixture.h"
#include "app/app_state.h"
#include "app/installation/installation_settings.h"
#include "platform/media/player.h"
#include "reports/report_screens.h"
#include "splittaker/splittakerVC.h"
#include "support/drag_and_drop.h"
#include "support/scripted_app_state.h"
#include "support/scripted_dialogs.h"
#include "support/temp_dir.h"
#include "support/waits.h"

namespace gt::test {

class SplitTakerFixture : public TempDirTest {
protected:
    void SetUp() override {
        dialogs = installScriptedState(state);
        registerReportScreens();
        settingsPath = qdir() + QStringLiteral("/gatetracer.ini");
        setInstallationSettingsPath(settingsPath);
        vc = openScreen();
    }
    void TearDown() override {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String("pdfplanningID")) delete w;
        extra.reset();
        vc.reset();
        setInstallationSettingsPath({});
        installAppState(nullptr);
        state.reset();
    }

    static std::unique_ptr<splittakerVC> openScreen() {
        auto screen = std::make_unique<splittakerVC>();
        screen->show();
        QApplication::processEvents();
        return screen;
    }

    void setting(const QString& key, const QString& value) {
        QSettings ini(settingsPath, QSettings::IniFormat);
        ini.setValue(key, value);
    }

    // Runs stored in the session, each with its custom-export row.
    void storeRuns(const std::vector<athletedata031>& runs) {
        for (const auto& r : runs) {
            vc->session().athletesdata.push_back(r);
            vc->session().customExport.push_back(
                {false, r.names.empty() ? std::string() : r.names.front(), r.pos});
        }
    }

    static DropOutcome drop(QWidget* target, const QStringList& paths) {
        const DropOutcome out = dragAndDrop(target, paths);
        QApplication::processEvents();
        return out;
    }

    // The run video opens off the window's thread: true once it is in the player with its first
    // frame shown.
    bool waitForRunVideo() {
        return waitFor([this] { return vc->player() && vc->player()->hasItem() && !vc->player()->isBusy(); });
    }

    static bool waitFor(const std::function<bool()>& done, int ms = gt::test::hangMs) {
        QElapsedTimer t;
        t.start();
        while (!done() && t.elapsed() < ms) QApplication::processEvents(QEventLoop::AllEvents, 20);
        return done();
    }

    std::unique_ptr<AppState> state;
    ScriptedDialogs* dialogs = nullptr;
    QString settingsPath;
    std::unique_ptr<splittakerVC> vc;
    std::unique_ptr<splittakerVC> extra;  // a second window, when a test opens one
};

}  // namespace gt::test
