#pragma once
// The run analysis on a generated race read from an analysis file, as a coach opens it: three
// runs of two 20 fps clips with numbered frames and recording starts, clicked and keyed.
#include <QApplication>
#include <QChart>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QWheelEvent>

#include "../screen_fixture.h"
#include "analyzer/analyzer_views.h"
#include "analyzer/input/help_card.h"
#include "analyzer/input/video_views.h"
#include "analyzer/playback/playback.h"
#include "analyzer/sessions/session_loader.h"
#include "analyzer/tables/table_models.h"
#include "app/helpers/key_event_views.h"
#include "app/helpers/segmented_control.h"
#include "app/view_controller.h"
#include "formats/analysis/analysis.h"
#include "kit/drawing/drawing_views.h"
#include "kit/playback/mode_badge.h"
#include "kit/playback/pp_player_view.h"
#include "platform/charts/chart_render.h"
#include "platform/media/player.h"
#include "platform/media/player_group.h"
#include "records/coding/coding.h"
#include "reports/analysis_fixture.h"
#include "support/video_fixture.h"
#include "support/waits.h"

namespace gt::test {

using media::MediaTime;
using media::Player;

constexpr double firstStart = 1688996434.0;  // run 1's recording start, seconds since 1970

class InputScreenTest : public AnalyzerScreenTest {
protected:
    void SetUp() override {
        AnalyzerScreenTest::SetUp();
        ASSERT_TRUE(ffmpegAvailable());
        registerAnalyzerScreens();
    }
    void TearDown() override {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w != vc.get() && qobject_cast<mainAnalyzerVC*>(w)) delete w;
        if (vc) {
            vc->analysisFileWriter().waitForDone();
            vc->mainPV->setPlayer(nullptr);
            vc->compPV->setPlayer(nullptr);
        }
        AnalyzerScreenTest::TearDown();
    }

    std::filesystem::path writeRace() {
        std::vector<athletedata031> runs;
        std::filesystem::create_directories(dir() / "race");
        const std::vector<std::string> names{"A", "B", "C"};
        for (std::size_t i = 0; i < names.size(); ++i) {
            auto r = makeRun(names[i], "1", "K1", {10, 11});
            for (int s = 1; s <= 2; ++s) {
                const std::string clip = names[i] + "_" + std::to_string(s) + ".MOV";
                r.videoname.push_back(clip);
                VideoSpec spec;
                spec.name = clip;
                spec.seconds = 3;
                spec.copyright = QString::number(firstStart + 100.0 * double(i), 'f', 2);
                EXPECT_FALSE(makeVideo(dir() / "race", spec).empty());
            }
            runs.push_back(r);
        }
        const auto path = dir() / "race" / "splits.gkx";
        writeFile(path, *encodeDocument(makeAnalysis("Race", 2, runs)));
        return path;
    }
    void openRace() {
        file = writeRace();
        open();
        vc->videoViews().fullScreenAnimationMs = 0;
        vc->loadAnalyzerSession(QUrl::fromLocalFile(QString::fromStdString(file.string())));
        ASSERT_TRUE(QTest::qWaitFor([&] { return !vc->sessions().isLoadingSession(); }, gt::test::hangMs));
        ASSERT_EQ(vc->state().alldata.size(), 3u);
        vc->datatypePUB->setCurrentIndex(1);  // "Splits": a cell per section
        vc->datatypePUBA();
        vc->splitsTV->setFocus();  // a table: it takes no text, so the keys are the screen's
    }
    void click(QTableView* t, int row, const QString& id) {
        auto* m = vc->tableModel(t);
        int c = -1;
        for (int k = 0; k < m->columnCount(); ++k)
            if (m->columnId(k) == id) c = k;
        ASSERT_GE(c, 0);
        t->scrollTo(m->index(row, c));
        QTest::mouseClick(t->viewport(), Qt::LeftButton, {}, t->visualRect(m->index(row, c)).center());
    }
    // A key pressed and released where the coach has the focus.
    void key(Qt::Key k, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : vc.get(), k, mods);
    }
    void press(Qt::Key k) { QTest::keyPress(vc->splitsTV, k); }
    void release(Qt::Key k) { QTest::keyRelease(vc->splitsTV, k); }
    static bool atRest(const media::PlayerView* v) {
        return !v->player() || (!v->player()->hasItem() && !v->player()->isOpening()) ||
               !v->player()->isBusy();
    }
    // The view's video is read off the window's thread: true once its player is done reading it.
    static bool doneOpening(const media::PlayerView* v) {
        return QTest::qWaitFor([&] { return !v->player() || !v->player()->isOpening(); }, gt::test::hangMs);
    }
    // The view's player shows its frame; with two players in step, a step that waits for the
    // slower one is still to come, so both must be at rest and no step left waiting.
    bool settled(const media::PlayerView* v) const {
        return QTest::qWaitFor(
            [&] {
                if (!v->player() || !v->player()->hasItem() || v->player()->isBusy()) return false;
                const auto* group = dynamic_cast<const media::PlayerGroup*>(vc->playback().transport());
                return !group || (group->waitingSteps() == 0 && atRest(vc->mainPV) && atRest(vc->compPV));
            },
            gt::test::hangMs);
    }
    int shown(const media::PlayerView* v) const {
        return settled(v) ? readFrameNumber(v->player()->currentFrame().image) : -1;
    }
    void frame(const media::PlayerView* v, int n) {
        v->player()->seek(MediaTime{n, 20});
        ASSERT_TRUE(settled(v));
    }
    QString shownFile(const media::PlayerView* v) const {
        EXPECT_TRUE(doneOpening(v));
        return v->player() ? QFileInfo(v->player()->path()).fileName() : QString();
    }
    std::vector<boatmotionrawdata_v5> turn() const {
        // Samples every 0.05 s over the run's first video: a right turn until 1.5 s.
        std::vector<boatmotionrawdata_v5> out;
        for (int k = 0; k < 60; ++k) {
            boatmotionrawdata_v5 s{};
            s.timestamp = firstStart + 0.05 * k;
            s.rotationRate.z = k < 30 ? 1.0 : -0.5;
            s.acceleration.y = k % 10 < 5 ? -2.0 : 1.0;
            s.attitude.pitch = 0.1;
            out.push_back(s);
        }
        return out;
    }

    std::filesystem::path file;
};

}  // namespace gt::test
