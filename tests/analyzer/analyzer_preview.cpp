// Opens an empty run-analysis screen for a look at it
// (analyzer_preview [--fullscreen-sensors] [--grab PATH]):
// with the option, the full-screen sensor display with both gauges.
#include <QApplication>
#include <QSettings>
#include <QStandardPaths>
#include <QTimer>
#include <cstring>

#include "analyzer/gauge2_view.h"
#include "analyzer/mainAnalyzerVC.h"
#include "app/app_state.h"
#include "app/preferences/preferences.h"
#include "app/qt_dialogs.h"

int main(int argc, char** argv) {
    QStandardPaths::setTestModeEnabled(true);  // preferences away from the user's own
    QApplication app(argc, argv);
    gt::AppState state;
    gt::installAppState(&state);
    state.setDialogs(std::make_unique<gt::QtDialogs>());
    const bool sensors = argc > 1 && std::strcmp(argv[1], "--fullscreen-sensors") == 0;
    gt::Preferences prefs;
    prefs.setBool(gt::pref::gaugeImpulse, sensors);
    prefs.setBool(gt::pref::gaugeStrokerate, sensors);
    gt::mainAnalyzerVC vc;
    vc.show();
    if (sensors) {
        vc.toggleFullScreenSensorMode();
        vc.gaugeImpulseHV->setValue(120);
        vc.gaugeRotationHV->setMaxValue(400);
        vc.gaugeRotationHV->setSteperSplit(40);
        vc.gaugeRotationHV->setValue(260);
    }
    // --grab PATH (last): saves the screen's picture instead of running.
    if (argc > 2 && std::strcmp(argv[argc - 2], "--grab") == 0) {
        app.processEvents();
        return vc.grab().save(QString::fromLocal8Bit(argv[argc - 1])) ? 0 : 1;
    }
    return app.exec();
}
