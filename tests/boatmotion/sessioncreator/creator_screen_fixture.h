/*
 * Each test gets its own application state and a shown session creator, built in SetUp and taken
 * down by TearDown. A test writes a recording with write(), brings it in through load(), then
 * drives the widgets with clicks and keys. Answers to dialogs are queued on the scripted dialogs
 * before the action that asks for them. The title and tag readers turn the marks table back into
 * plain lists for comparison.
 */
#pragma once
// The session creator on screen, with scripted dialogs and recordings written to a temporary
// folder. Recordings load on the thread pool: load() waits until the screen has applied one.
#include <gtest/gtest.h>
#include <QApplication>
#include <QTest>

#include "active_screen.h"
#include "app/app_state.h"
#include "app/helpers/drop_target.h"
#include "app/view_controller.h"
#include "boatmotion/boatmotion_screens.h"
#include "boatmotion/sessioncreator/creator_chart.h"
#include "boatmotion/sessioncreator/sbmCreatorVC.h"
#include "creator_recordings.h"
#include "drag_and_drop.h"
#include "log_capture.h"
#include "records/coding/coding.h"
#include "scripted_app_state.h"
#include "support/waits.h"
#include "temp_dir.h"

namespace gt::test {

class CreatorScreen : public TempDirTest {
protected:
    void SetUp() override {
        dialogs = installScriptedState(state);
        boatmotion::registerSessionCreatorScreens();
        ASSERT_NO_FATAL_FAILURE(showActiveScreen(QStringLiteral("sbmCreator"), vc));
    }
    void TearDown() override {
        // The screen goes while its state is still installed, and the installed pointer is cleared
        // before the state it refers to is destroyed.
        vc.reset();
        installAppState(nullptr);
        state.reset();
    }

    std::filesystem::path write(const std::filesystem::path& path, const bmrawdata_v5& r) {
        writeFile(path, *encodeDocument(r));
        return path;
    }
    // Loads and waits for the result to be applied (or refused).
    bool load(const std::filesystem::path& path) {
        vc->loadRecording(path);
        // True means only that loading ended in time, so a caller still has to check bmdata or
        // fileURL.
        return QTest::qWaitFor([&] { return !vc->isLoadingRecording(); }, gt::test::hangMs);
    }
    // One sample a second from kStart to kStart + seconds.
    static bmrawdata_v5 perSecond(int seconds) {
        bmrawdata_v5 r{};
        r.info = {736250400, "Tacen", "Training", "Unknown"};
        r.athleteinfo = {"Ana", "Slalom", 1, 1, 70, 2, 0.7, 0.5, 0.3};
        // Both ends count: perSecond(60) holds 61 samples and lasts 60 s, and perSecond(0) holds
        // one.
        for (int i = 0; i <= seconds; ++i) {
            boatmotionrawdata_v5 s{};
            s.timestamp = kStart + i;
            s.acceleration = {0.01, 0.02, 0.98};
            r.boatmotion.push_back(s);
        }
        return r;
    }
    void key(int k, Qt::KeyboardModifiers m = Qt::NoModifier) {
        QTest::keyClick(vc.get(), static_cast<Qt::Key>(k), m);
    }
    QStringList markTitles() const {
        QStringList t;
        for (int r = 0; r < vc->segmentsTV->rowCount(); ++r) t << vc->segmentButton(r)->text();
        return t;
    }
    std::vector<int> markTags() const {
        std::vector<int> t;
        for (int r = 0; r < vc->segmentsTV->rowCount(); ++r)
            t.push_back(vc->segmentButton(r)->property("tag").toInt());
        return t;
    }
    void addMarkAt(double seconds) {
        // The time counts from the first sample now loaded, so after a cut the same number marks a
        // later moment.
        vc->setSliderValue(seconds);
        QTest::mouseClick(vc->addSegmentB, Qt::LeftButton);
    }

    std::unique_ptr<AppState> state;
    ScriptedDialogs* dialogs = nullptr;
    std::unique_ptr<boatmotion::sbmCreatorVC> vc;
};

}  // namespace gt::test
