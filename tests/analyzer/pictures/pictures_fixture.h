/*
 * Prepares an open analysis screen whose state holds a single run tied to a generated two-second
 * video with numbered frames, so a test can tell which frame a picture shows. SetUp makes the clip
 * first and then fills the state that refers to it. A test calls showRunAt to bring a frame into
 * the player, and looks for the written pictures in the folder that the analysis also uses.
 */
#pragma once
// The analysis screen on one race run with a numbered video, for the picture and report tests.
#include <QComboBox>
#include <QImage>
#include <QTest>

#include "../export/export_clips.h"
#include "../screen_fixture.h"
#include "app/preferences/preferences.h"
#include "platform/media/player.h"
#include "platform/media/player_view.h"
#include "support/waits.h"

namespace gt::test {

// Rounding keeps a product just under a whole tick from losing one: 0.1 s is tick 60, 1.5 s is
// tick 900.
inline CMTime pictureTestTime(double s) {
    return CMTime{std::int64_t(std::llround(s * 600)), 600, CMTime::Valid, 0};
}

class PicturesScreenTest : public AnalyzerScreenTest {
protected:
    void SetUp() override {
        AnalyzerScreenTest::SetUp();
        ASSERT_TRUE(ffmpegAvailable());
        VideoSpec spec;
        spec.name = "numbered.mov";
        spec.seconds = 2;
        spec.gop = 20;
        video = exportclips::clip(spec);
        ASSERT_FALSE(video.isEmpty());
        Preferences().setBool(pref::startinCMTime, true);
        open();
        auto& st = vc->state();
        analyzerdata run{};
        run.name = "Ana";
        run.phase = "SF";
        run.pos = "1";
        run.videoname = {Url{QUrl::fromLocalFile(video).toString().toStdString()}};
        run.sectioninfo.cmtimes = {{pictureTestTime(0.1), pictureTestTime(1.5)}};
        run.sectioninfo.times = {10.0};
        run.sectioninfo.comments = {""};
        run.sectioninfo.realtime = 10.0;
        st.alldata = {run};
        st.currentGKXdata = analyzer::placeholderAnalysis(0);
        st.currentGKXdata->info.session = "Race";
        st.currentGKXdata->info.category = "MK1";
        athletedata031 first{};
        first.names = {"Ana"};
        first.phase = "SF";
        first.cat = "MK1";
        first.sectioninfo.times = {10.0};
        first.sectioninfo.totaltime = 10.0;
        st.currentGKXdata->athletes = {first};
        st.currentGKXdata->info.splitTitles = {"Start"};
        // The count matches the one title, one time, one comment and one row of cmtimes set here;
        // change them together.
        st.totalsplits = 1;
        st.sectiontitles = {"Start"};
        st.folderpath = QUrl::fromLocalFile(qdir());
    }
    QString out(const std::string& name) const { return QString::fromStdString(file(name).string()); }
    // Shows the run, its video paused in the main player at `seconds`.
    void showRunAt(double seconds) {
        vc->butfunc(0, "idS1");
        media::Player* p = vc->mainPV->player();
        ASSERT_TRUE(p);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !p->isBusy(); }, gt::test::hangMs));
        // Paused before the seek, since playback would otherwise carry the player past the frame
        // asked for.
        p->setRate(0);
        p->seek(media::MediaTime::fromSeconds(seconds, 600));
        ASSERT_TRUE(QTest::qWaitFor([&] { return !p->isBusy(); }, gt::test::hangMs));
    }

    QString video;
};

}  // namespace gt::test
