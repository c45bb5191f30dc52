/*
 * Gives each test a fresh app state, scripted dialogs and one open kayak-cross window, and takes
 * them down again in the reverse order. Tests queue the answer to a dialog first, then send a key
 * or a click, and then read the window's own fields or the recorded dialogs. Key presses end in
 * settle(), which runs the event loop until the video work is done, so that a check sees the
 * finished result. The helpers work on whatever window vc holds, so a test with two windows swaps
 * the one it means into vc.
 */
#pragma once
// A kayak-cross screen on the offscreen platform with scripted dialogs and a small ranking
// list; keys go to the focus widget as the window system sends them, and a clip with numbered
// frames (20 fps: one A/D step is one frame) can be opened with the "i" key.
#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <memory>

#include "app/app_state.h"
#include "crosstaker/cross_drop_targets.h"
#include "crosstaker/cross_stepper.h"
#include "crosstaker/crosstakerVC.h"
#include "crosstaker/time_trial_model.h"
#include "platform/media/player.h"
#include "support/scripted_app_state.h"
#include "support/scripted_dialogs.h"
#include "support/temp_dir.h"
#include "support/video_fixture.h"
#include "support/waits.h"

namespace gt::test {

class CrossTakerFixture : public TempDirTest {
protected:
    void SetUp() override {
        // The state and its ranking list are in place before the window opens, so the window has
        // both from its first moment.
        dialogs = installScriptedState(state);
        state->icfRankingList = {
            {"Zoe Rider", "FRA", {1}, {"WX1"}, {1.0f}},       {"Adam Mora", "CZE", {1}, {"MX1"}, {1.0f}},
            {"Bea Kral", "CZE", {3}, {"WK1", "MX1"}, {1.0f}}, {"No Category", "GER", {}, {}, {}},
            {"Dan Vik", "SVK", {2}, {"MK1", "WX1"}, {1.0f}},
        };
        vc = openScreen();
    }
    void TearDown() override {
        // The window goes first, while the state it works with still exists. The installed pointer
        // is then cleared before the state it points to is destroyed.
        vc.reset();
        installAppState(nullptr);
        state.reset();
    }

    static std::unique_ptr<crosstakerVC> openScreen() {
        auto screen = std::make_unique<crosstakerVC>();
        screen->show();
        screen->activateWindow();
        (void)QTest::qWaitForWindowActive(screen.get());
        QApplication::processEvents();
        return screen;
    }

    static QWidget* focused() { return QApplication::focusWidget(); }
    void press(int key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        // With no focus widget the key goes to the window itself.
        QWidget* target = focused() ? focused() : vc.get();
        QTest::keyClick(target, static_cast<Qt::Key>(key), mods);
        settle();
    }
    void settle() {
        QElapsedTimer t;
        t.start();
        // Events are processed at least once, even without a video, and a hang ends after hangMs
        // instead of blocking the run.
        do QApplication::processEvents(QEventLoop::AllEvents, 20);
        while (vc && (vc->isOpeningVideo() || (vc->player() && vc->player()->isBusy())) &&
               t.elapsed() < gt::test::hangMs);
    }
    int frameShown() {
        settle();
        return vc->player() ? readFrameNumber(vc->player()->currentFrame().image) : -1;
    }
    // A clip with numbered frames, opened through the "i" key and the scripted panel.
    std::filesystem::path openClip(const std::string& name = "race.mov", double seconds = 6.0) {
        VideoSpec spec;
        spec.name = name;
        spec.seconds = seconds;
        const auto clip = makeVideo(dir(), spec);
        // An empty path tells the caller that no clip could be made, so callers check it before
        // going on.
        if (clip.empty()) return {};
        // Focus leaves the edit boxes, so that "i" acts as a shortcut and is not typed as text.
        vc->setFocus();
        dialogs->answerOpenPanel({QString::fromStdString(clip.string())});
        // Sent directly and not through press(), which would settle and so finish the opening
        // before the next check could see it under way.
        QTest::keyClick(vc.get(), Qt::Key_I);
        // The file is read off the window's thread: the screen goes on at once.
        EXPECT_TRUE(vc->isOpeningVideo()) << "the open held the window's thread";
        settle();
        return clip;
    }
    void step(int frames) {
        // The sign gives the direction: step(-3) presses A three times, and step(0) presses
        // nothing.
        for (int i = 0; i < std::abs(frames); ++i) press(frames > 0 ? Qt::Key_D : Qt::Key_A);
    }

    QPushButton* gate(const QString& title) const {
        for (QPushButton* b : vc->gatesBs)
            if (b->text() == title) return b;
        return nullptr;
    }
    std::vector<std::string> gateTitles() const {
        std::vector<std::string> out;
        for (QPushButton* b : vc->gatesBs) out.push_back(b->text().toStdString());
        return out;
    }
    std::vector<std::string> headers() const {
        std::vector<std::string> out;
        const auto* m = vc->timeTrialModel();
        for (int c = 0; c < m->columnCount(); ++c)
            out.push_back(m->headerData(c, Qt::Horizontal).toString().toStdString());
        return out;
    }
    QString cell(int row, const char* identifier) const {
        const auto* m = vc->timeTrialModel();
        const int c = m->columnOf(QString::fromLatin1(identifier));
        // A missing column gives a text of its own, so a failed check can be told from an empty
        // cell.
        return c < 0 ? QStringLiteral("<no column>") : m->data(m->index(row, c)).toString();
    }
    void click(QPushButton* b) {
        // A failed ASSERT leaves this helper and not the test that called it.
        ASSERT_NE(b, nullptr);
        b->click();
        QApplication::processEvents();
    }
    QString path(const std::string& name) const { return QString::fromStdString(file(name).string()); }
    // A reference into the window now in vc, so it must not be kept once that window is replaced.
    const std::vector<ttdata030>& runs() const { return vc->curCrossData->timetrials; }

    std::unique_ptr<AppState> state;
    ScriptedDialogs* dialogs = nullptr;
    std::unique_ptr<crosstakerVC> vc;
};

}  // namespace gt::test
