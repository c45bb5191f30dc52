// The export panel of the run analysis, offscreen with scripted dialogs: its two forms, the
// names it proposes, the exports it starts (read back: the right files and stretches) and the
// alerts they end in, and the failures a coach meets, none of which costs a file.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCryptographicHash>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>

#include "../screen_fixture.h"
#include "analyzer/analyzer_views.h"
#include "analyzer/export/video_exports.h"
#include "analyzer/playback/playback.h"
#include "app/preferences/preferences.h"
#include "export_clips.h"
#include "platform/media/frame_reader.h"
#include "platform/media/player.h"
#include "platform/media/task_progress_panel.h"
#include "support/waits.h"

namespace gt::test {
namespace {

namespace clips = exportclips;

CMTime at(double s) {
    return CMTime{std::int64_t(std::llround(s * 600)), 600, CMTime::Valid, 0};
}
Url urlOf(const QString& path) {
    return Url{QUrl::fromLocalFile(path).toString().toStdString()};
}

QString secondClip() {
    VideoSpec spec;
    spec.name = "second.mov";
    spec.seconds = 3;
    spec.gop = 20;
    return clips::clip(spec);
}
// Long enough at this size that its comparison export runs for seconds.
QString longClip() {
    VideoSpec spec;
    spec.name = "long.mov";
    spec.seconds = 20;
    spec.width = 1280;
    spec.height = 720;
    spec.gop = 40;
    return clips::clip(spec);
}
QString thirdClip() {
    VideoSpec spec;
    spec.name = "third.mov";
    spec.seconds = 2;
    spec.gop = 20;
    return clips::clip(spec);
}

analyzerdata runOf(const std::string& name, std::vector<QString> videos,
                   std::vector<std::pair<double, double>> marks) {
    analyzerdata r{};
    r.name = name;
    r.phase = "Final";
    r.pos = "1";
    for (const QString& v : videos) r.videoname.push_back(urlOf(v));
    for (auto [s, e] : marks) r.sectioninfo.cmtimes.push_back({at(s), at(e)});
    r.sectioninfo.times = {10.0, 11.0};
    r.sectioninfo.comments = {"", ""};
    r.sectioninfo.realtime = 21.0;
    r.athleteInt = 0;
    return r;
}

class ExportScreenTest : public AnalyzerScreenTest {
protected:
    void SetUp() override {
        AnalyzerScreenTest::SetUp();
        ASSERT_TRUE(ffmpegAvailable());
        ASSERT_FALSE(clips::taggedClip().isEmpty());
        ASSERT_FALSE(secondClip().isEmpty());
        ASSERT_FALSE(thirdClip().isEmpty());
        Preferences().setBool(pref::startinCMTime, true);  // the players start at the section's mark
        open();
        auto& st = vc->state();
        // Ana: section 1 from 1.0 to 2.0 s of the tagged clip, section 2 from 0.5 to 1.0 s of
        // the third; Bea: 0.5 to 1.0 s and 1.0 to 1.5 s of the second clip.
        st.alldata = {runOf("Ana", {clips::taggedClip(), thirdClip()}, {{1.0, 2.0}, {0.5, 1.0}}),
                      runOf("Bea", {secondClip(), secondClip()}, {{0.5, 1.0}, {1.0, 1.5}})};
        for (int i = 0; i < 20; ++i) {
            boatmotionrawdata_v5 s{};
            s.timestamp = 1714557600.0 + 0.1 * i;
            s.attitude.roll = 0.1;
            st.alldata[0].bm.push_back(s);
        }
        st.currentGKXdata = analyzer::placeholderAnalysis(0);
        st.currentGKXdata->info.splitTitles = {"Start", "Finish"};
        st.totalsplits = 2;
        st.sectiontitles = {"Start", "Finish"};
        setFolder(qdir());
    }
    void TearDown() override {
        if (vc) {
            EXPECT_TRUE(waitForExports());
        }
        AnalyzerScreenTest::TearDown();
    }
    void setFolder(const QString& folder) { vc->state().folderpath = QUrl::fromLocalFile(folder); }
    QString out(const std::string& name) const { return QString::fromStdString(file(name).string()); }

    bool waitForExports() {
        return QTest::qWaitFor([&] { return vc->exports().runningExports() == 0; }, gt::test::hangMs);
    }
    static bool settled(const media::PlayerView* view) {
        return QTest::qWaitFor([&] { return view->player() && !view->player()->isBusy(); }, gt::test::hangMs);
    }
    // Shows Ana alone (the main player on her first section).
    void showAna() {
        vc->butfunc(0, "idS1");
        ASSERT_TRUE(settled(vc->mainPV));
    }
    // Ana compared with Bea, both players on section 1.
    void compare() {
        vc->butfunc(0, "idS1");
        vc->toggleComparison();
        vc->butfunc(1, "idS1");
        ASSERT_TRUE(vc->state().iscomparing);
        ASSERT_EQ(vc->state().compIndex1, 0);
        ASSERT_EQ(vc->state().compIndex2, 1);
        ASSERT_TRUE(settled(vc->mainPV));
        ASSERT_TRUE(settled(vc->compPV));
    }
    template <class T>
    T* control(const char* name) const {
        return vc->exportV->findChild<T*>(QString::fromLatin1(name), Qt::FindDirectChildrenOnly);
    }
    void press(const char* name) {
        auto* b = control<QPushButton>(name);
        ASSERT_TRUE(b) << name;
        b->click();
    }
    const AlertRequest& lastAlert() const { return dialogs->alerts.back(); }
    static QImage frameOf(const QString& path, double seconds) {
        auto reader = media::FrameReader::open(path);
        if (!reader) return {};
        auto f = (*reader)->frameAt(media::MediaTime::fromSeconds(seconds, (*reader)->info().timescale));
        return f ? f->image : QImage();
    }
    static QByteArray digest(const std::filesystem::path& p) {
        return QCryptographicHash::hash(QByteArray::fromStdString(readFile(p)), QCryptographicHash::Sha256);
    }
    QStringList filesInFolder() const { return QDir(qdir()).entryList(QDir::Files | QDir::Hidden); }
};

TEST_F(ExportScreenTest, ThePanelOpensInTheFormTheScreenCallsFor) {
    auto& st = vc->state();
    const auto runs = st.alldata;
    st.alldata.clear();
    vc->updateExportPanel();
    EXPECT_TRUE(vc->exportV->isHidden());  // no runs: nothing to export
    st.alldata = runs;
    st.selectedAthlete = 1;  // Bea has no boat-motion data
    vc->updateExportPanel();
    EXPECT_TRUE(vc->exportV->isHidden());

    showAna();
    const analyzer::Frame splits = mainAnalyzerVC::frameOf(vc->splitsSV);
    vc->updateExportPanel();
    ASSERT_FALSE(vc->exportV->isHidden());
    const analyzer::Frame panel = mainAnalyzerVC::frameOf(vc->exportV);
    EXPECT_EQ(panel.x, vc->exportV->parentWidget()->width() - panel.w);
    EXPECT_EQ(panel.y, 0);
    EXPECT_EQ(panel.h, 250);
    const analyzer::Frame moved = mainAnalyzerVC::frameOf(vc->splitsSV);
    EXPECT_EQ(moved.y, splits.y + 250);
    EXPECT_EQ(moved.h, splits.h - 250);
    EXPECT_EQ(mainAnalyzerVC::frameOf(vc->importImV), moved);
    // The sensor form: six options, all on.
    ASSERT_EQ(vc->exportBMcheckBs.size(), 6u);
    for (QCheckBox* box : vc->exportBMcheckBs) {
        EXPECT_TRUE(box->isChecked());
        EXPECT_TRUE(box->isEnabled());
    }
    EXPECT_EQ(vc->exportBMcheckBs[0]->text(), "HR");
    EXPECT_EQ(mainAnalyzerVC::frameOf(control<QPushButton>("exportTestB")),
              (analyzer::Frame{25, 165, 100, 22}));
    // The first layout choice keeps three.
    ASSERT_TRUE(vc->exportPUB);
    emit vc->exportPUB->activated(0);
    std::string on, enabled;
    for (QCheckBox* box : vc->exportBMcheckBs) {
        on += box->isChecked() ? '1' : '0';
        enabled += box->isEnabled() ? 'e' : '-';
    }
    EXPECT_EQ(on, "111000");
    EXPECT_EQ(enabled, "eee---");
    // A click on an enabled box in "Horizontal" walks the boxes again.
    vc->exportBMcheckBs[1]->click();  // Roll off
    EXPECT_TRUE(vc->exportBMcheckBs[3]->isEnabled());

    // Closing empties it and gives the panes their places back.
    vc->updateExportPanel();
    EXPECT_TRUE(vc->exportV->isHidden());
    EXPECT_TRUE(vc->exportV->findChildren<QWidget*>(Qt::FindDirectChildrenOnly).isEmpty());
    EXPECT_TRUE(vc->exportBMcheckBs.empty());
    EXPECT_EQ(mainAnalyzerVC::frameOf(vc->splitsSV), splits);

    // Comparing: the comparison form, a button per section, "Full", "Full extended", the
    // custom export and its name field.
    compare();
    vc->updateExportPanel();
    ASSERT_FALSE(vc->exportV->isHidden());
    EXPECT_EQ(control<QPushButton>("exportS1B")->text(), "Start");
    EXPECT_EQ(control<QPushButton>("exportS2B")->text(), "Finish");
    EXPECT_TRUE(control<QPushButton>("exportFullB")->isEnabled());
    EXPECT_EQ(control<QPushButton>("exportCustomB")->text(), "Set start");
    ASSERT_TRUE(control<QLineEdit>("expovname"));
    EXPECT_EQ(vc->expovname, control<QLineEdit>("expovname"));
    EXPECT_EQ(vc->exportPUB->count(), 3);
    vc->updateExportPanel();
    st.totalsplits = 0;
    vc->updateExportPanel();
    EXPECT_FALSE(control<QPushButton>("exportFullB")->isEnabled());
    EXPECT_FALSE(control<QPushButton>("exportFullExtendedB")->isEnabled());
    EXPECT_EQ(mainAnalyzerVC::frameOf(control<QPushButton>("exportCustomB")).y, 250 - 115 - 80);
}

TEST_F(ExportScreenTest, SectionAndFullExportsProposeTheirNamesAndTakeEachRunsOwnStretch) {
    compare();
    vc->updateExportPanel();
    dialogs->answerSavePanel(out("s1.MOV"));
    press("exportS1B");
    ASSERT_EQ(dialogs->savePanels.size(), 1u);
    EXPECT_EQ(dialogs->savePanels[0].suggestedName, "S1_Ana_vs_Bea.MOV");
    EXPECT_EQ(dialogs->savePanels[0].directory, qdir());
    EXPECT_TRUE(vc->exportV->isHidden());  // started: the panel closes
    ASSERT_TRUE(waitForExports());
    ASSERT_FALSE(dialogs->alerts.empty());
    EXPECT_EQ(lastAlert().message, "Exported!");
    EXPECT_EQ(lastAlert().buttons, (QStringList{"OK", "Show me the video"}));
    // Layout 0: Bea (compared) above from 0.5 s, Ana below from 1.0 s.
    QImage first = frameOf(out("s1.MOV"), 0);
    ASSERT_EQ(first.size(), QSize(320, 480));
    EXPECT_EQ(readFrameNumber(first.copy(0, 0, 320, 240)), 10);
    EXPECT_EQ(readFrameNumber(first.copy(0, 240, 320, 240)), 20);

    // "Full": each run's sections in order. Ana's second section is another video.
    vc->updateExportPanel();
    dialogs->answerSavePanel(out("full.MOV"));
    press("exportFullB");
    EXPECT_EQ(dialogs->savePanels.back().suggestedName, "Full_Ana_vs_Bea.MOV");
    ASSERT_TRUE(waitForExports());
    EXPECT_EQ(lastAlert().message, "Exported!");
    const QImage second = frameOf(out("full.MOV"), 1.1);  // Ana: 0.1 s into her section 2 (frame 12)
    EXPECT_EQ(readFrameNumber(second.copy(0, 240, 320, 240)), 12);
    // Bea's two sections share one video: one stretch from 0.5 to 1.5 s.
    EXPECT_EQ(readFrameNumber(frameOf(out("full.MOV"), 0.8).copy(0, 0, 320, 240)), 26);

    // "Full extended": the whole comparison, its own alert.
    vc->updateExportPanel();
    dialogs->answerSavePanel(out("extended.MOV"));
    press("exportFullExtendedB");
    EXPECT_EQ(dialogs->savePanels.back().suggestedName, "FULL comp_Ana_vs_Bea.MOV");
    EXPECT_EQ(dialogs->savePanels.back().extensions, (QStringList{"MOV", "mov", "mp4", "MP4"}));
    ASSERT_TRUE(waitForExports());
    EXPECT_EQ(lastAlert().message, "Exported successfully!");
    // Where it went, with the way to it.
    EXPECT_EQ(lastAlert().informativeText, out("extended.MOV"));
    EXPECT_EQ(lastAlert().buttons, (QStringList{"OK", "Show file"}));
    EXPECT_TRUE(QFileInfo::exists(out("extended.MOV")));
}

TEST_F(ExportScreenTest, CustomExportTakesTheMarksOfBothPlayersAndAsksAgainAfterACancel) {
    compare();
    vc->updateExportPanel();
    press("exportCustomB");
    EXPECT_EQ(control<QPushButton>("exportCustomB")->text(), "Set end");
    for (int i = 0; i < 4; ++i) vc->playback().stepFrames(+1);
    ASSERT_TRUE(settled(vc->mainPV));
    ASSERT_TRUE(settled(vc->compPV));
    press("exportCustomB");
    EXPECT_EQ(control<QPushButton>("exportCustomB")->text(), "Export");
    const auto& st = vc->state();
    ASSERT_EQ(st.startCMtimes.size(), 2u);
    ASSERT_EQ(st.endCMtimes.size(), 2u);

    dialogs->cancelSavePanel();
    press("exportCustomB");
    EXPECT_EQ(dialogs->savePanels.back().suggestedName, "customExport.MOV");
    EXPECT_FALSE(vc->exportV->isHidden());  // cancelled: nothing changes
    EXPECT_EQ(control<QPushButton>("exportCustomB")->text(), "Export");

    // After "Set start" the section buttons take the custom name too.
    dialogs->cancelSavePanel();
    press("exportS1B");
    EXPECT_EQ(dialogs->savePanels.back().suggestedName, "customExport.MOV");

    control<QLineEdit>("expovname")->setText("x");
    dialogs->answerSavePanel(out("x.MOV"));
    press("exportCustomB");
    EXPECT_EQ(dialogs->savePanels.back().suggestedName, "x.MOV");
    ASSERT_TRUE(waitForExports());
    EXPECT_EQ(lastAlert().message, "Exported!");
    // The players' own files between the marks: Ana from 1.0 s (frame 20), Bea from 0.5 s.
    const QImage first = frameOf(out("x.MOV"), 0);
    EXPECT_EQ(readFrameNumber(first.copy(0, 240, 320, 240)), 20);
    EXPECT_EQ(readFrameNumber(first.copy(0, 0, 320, 240)), 10);
    EXPECT_EQ(clips::probe(out("x.MOV")).frames, 6);  // four 20 fps frames: 0.2 s at 30 fps
}

TEST_F(ExportScreenTest, SensorExportIntoADownloadsFolderAndElsewhere) {
    showAna();
    const QString downloads = out("Downloads");
    QDir().mkpath(downloads);
    setFolder(downloads);
    vc->updateExportPanel();
    press("exportTestB");
    EXPECT_TRUE(dialogs->savePanels.empty());  // written without asking
    EXPECT_FALSE(vc->exportV->isHidden());     // and the panel stays open
    ASSERT_TRUE(waitForExports());
    const QString horizontal = downloads + "/Exported H tagged.mov";
    ASSERT_TRUE(QFileInfo::exists(horizontal)) << QDir(downloads).entryList().join(", ").toStdString();
    EXPECT_EQ(lastAlert().message, "Exported!");
    EXPECT_EQ(clips::probe(horizontal).width, 320);

    // The same name again is never replaced: "Ups!" with the reason, the file as it was.
    const QByteArray before = digest(horizontal.toStdString());
    press("exportTestB");
    ASSERT_TRUE(waitForExports());
    EXPECT_EQ(lastAlert().message, "Ups!");
    EXPECT_TRUE(lastAlert().informativeText.startsWith(
        "There was a problem exporting the video. Error problem: \n\n"));
    EXPECT_TRUE(lastAlert().informativeText.contains("already exists"))
        << lastAlert().informativeText.toStdString();
    EXPECT_EQ(digest(horizontal.toStdString()), before);

    vc->exportPUB->setCurrentIndex(1);  // "Vertical", as a coach chooses it
    emit vc->exportPUB->activated(1);
    press("exportTestB");
    ASSERT_TRUE(waitForExports());
    EXPECT_EQ(clips::probe(downloads + "/Exported V tagged.mov").height, 1920);

    // Elsewhere the save panel asks; a cancel leaves the panel open and writes nothing.
    setFolder(qdir());
    dialogs->cancelSavePanel();
    press("exportTestB");
    ASSERT_EQ(dialogs->savePanels.size(), 1u);
    EXPECT_EQ(dialogs->savePanels[0].suggestedName, "Exported tagged.mov");
    EXPECT_EQ(dialogs->savePanels[0].extensions, (QStringList{"MOV", "mov", "mp4", "MP4"}));
    EXPECT_FALSE(vc->exportV->isHidden());
    EXPECT_EQ(filesInFolder(), QStringList{});

    // A file confirmed in the save panel is replaced whole; "Show me the video" shows it.
    writeFile(file("mine.MOV"), "old bytes");
    QUrl revealed;
    state->revealURL = [&](const QUrl& url) {
        revealed = url;
        return true;
    };
    dialogs->answerSavePanel(out("mine.MOV"));
    dialogs->answerAlert(1);
    press("exportTestB");
    EXPECT_TRUE(vc->exportV->isHidden());
    ASSERT_TRUE(waitForExports());
    EXPECT_EQ(lastAlert().message, "Exported!");
    EXPECT_EQ(clips::probe(out("mine.MOV")).height, 1920);
    EXPECT_EQ(revealed, QUrl::fromLocalFile(out("mine.MOV")));
    EXPECT_EQ(filesInFolder(), QStringList{"mine.MOV"});
}

TEST_F(ExportScreenTest, ALongExportShowsItsProgressAndCancelLeavesNoFile) {
    const QString clip = longClip();
    ASSERT_FALSE(clip.isEmpty());
    for (auto& run : vc->state().alldata) {
        run.videoname[0] = urlOf(clip);
        run.sectioninfo.cmtimes[0] = {at(0.5), at(19.5)};
    }
    compare();
    vc->updateExportPanel();
    const QString name = "S1_Anastasija_Novakovic_vs_Beatrix_Kovacic_final_run.MOV";
    dialogs->answerSavePanel(out(name.toStdString()));
    const std::size_t alerts = dialogs->alerts.size();
    press("exportS1B");
    auto* panel = vc->findChild<media::TaskProgressPanel*>();
    ASSERT_TRUE(panel);
    ASSERT_TRUE(QTest::qWaitFor([&] { return panel->shownRows() == 1; }, gt::test::hangMs));
    QLabel* title = panel->titleLabel(0);
    EXPECT_EQ(title->text(), "Exporting " + name);
    EXPECT_TRUE(panel->isVisible());
    QApplication::processEvents();
    EXPECT_LE(title->fontMetrics().horizontalAdvance(title->text()), title->width())
        << "the title shows whole";
    EXPECT_TRUE(vc->rect().contains(panel->geometry())) << "the panel lies on the screen";
    // The bar moves while the export runs.
    QProgressBar* bar = panel->bar(0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return bar->value() > 0; }, gt::test::hangMs));
    EXPECT_EQ(vc->exports().runningExports(), 1);

    QTest::mouseClick(panel->cancelButton(0), Qt::LeftButton);
    ASSERT_TRUE(waitForExports());
    // Nothing written, not even the hidden file the export was writing, and no "Exported!".
    EXPECT_EQ(filesInFolder(), QStringList{});
    EXPECT_EQ(dialogs->alerts.size(), alerts);
    ASSERT_EQ(panel->shownRows(), 1);
    EXPECT_TRUE(panel->titleLabel(0)->text().startsWith("Cancelled: no file was written"))
        << panel->titleLabel(0)->text().toStdString();
    EXPECT_TRUE(QTest::qWaitFor([&] { return panel->shownRows() == 0; }, gt::test::hangMs));
    EXPECT_TRUE(panel->isHidden());

    // The next export runs to its end as before: the row goes and "Exported!" says it.
    vc->updateExportPanel();
    dialogs->answerSavePanel(out("s2.MOV"));
    press("exportS2B");
    ASSERT_TRUE(waitForExports());
    EXPECT_EQ(lastAlert().message, "Exported!");
    EXPECT_EQ(panel->shownRows(), 0);
}

// The row and its Cancel are there as the export starts: a Cancel pressed at once stops it,
// and nothing is written, whichever comparison it is.
TEST_F(ExportScreenTest, CancelPressedAtOnceLeavesNoFile) {
    const QString clip = longClip();
    ASSERT_FALSE(clip.isEmpty());
    for (auto& run : vc->state().alldata) {
        run.videoname[0] = urlOf(clip);
        run.sectioninfo.cmtimes[0] = {at(0.5), at(19.5)};
    }
    compare();
    for (const char* button : {"exportS1B", "exportFullB"}) {
        SCOPED_TRACE(button);
        vc->updateExportPanel();
        dialogs->answerSavePanel(out(std::string(button) + ".MOV"));
        const std::size_t alerts = dialogs->alerts.size();
        press(button);
        auto* panel = vc->findChild<media::TaskProgressPanel*>();
        ASSERT_TRUE(panel);
        ASSERT_EQ(panel->shownRows(), 1) << "Cancel is there from the start";
        QTest::mouseClick(panel->cancelButton(0), Qt::LeftButton);
        ASSERT_TRUE(waitForExports());
        EXPECT_EQ(filesInFolder(), QStringList{});
        EXPECT_EQ(dialogs->alerts.size(), alerts) << "no \"Exported!\"";
        ASSERT_EQ(panel->shownRows(), 1);
        EXPECT_TRUE(panel->titleLabel(0)->text().startsWith("Cancelled: no file was written"));
        ASSERT_TRUE(QTest::qWaitFor([&] { return panel->shownRows() == 0; }, gt::test::hangMs));
    }
}

TEST_F(ExportScreenTest, FailuresGiveAClearAlertAndCostNothing) {
    // A folder no file can be made in.
    showAna();
    vc->updateExportPanel();
    dialogs->answerSavePanel("/proc/gt-export-test.MOV");
    press("exportTestB");
    ASSERT_TRUE(waitForExports());
    EXPECT_EQ(lastAlert().message, "Ups!");
    EXPECT_TRUE(lastAlert().informativeText.contains("/proc/gt-export-test.MOV"))
        << lastAlert().informativeText.toStdString();

    // Nothing in the player.
    vc->state().alldata[0].videoname[0] = urlOf(out("gone.mov"));
    vc->butfunc(0, "idS1");
    ASSERT_TRUE(settled(vc->mainPV));
    ASSERT_FALSE(vc->mainPV->player()->hasItem());
    if (vc->exportV->isHidden()) vc->updateExportPanel();
    const std::size_t panels = dialogs->savePanels.size();
    press("exportTestB");
    EXPECT_EQ(dialogs->savePanels.size(), panels);
    EXPECT_EQ(lastAlert().message, "Ups!");
    EXPECT_TRUE(lastAlert().informativeText.endsWith("There is no video in the player to export."));

    // A section whose video is missing: refused before any save panel, naming it.
    vc->state().alldata[0].videoname[0] = urlOf(clips::taggedClip());
    vc->state().alldata[1].videoname[1] = urlOf(out("missing.mov"));
    compare();
    if (vc->exportV->isHidden()) vc->updateExportPanel();
    press("exportS2B");
    EXPECT_EQ(dialogs->savePanels.size(), panels);
    EXPECT_EQ(lastAlert().message, "Ups!");
    EXPECT_TRUE(lastAlert().informativeText.contains("missing.mov"))
        << lastAlert().informativeText.toStdString();

    // The full comparison with that section missing fails naming it.
    dialogs->answerSavePanel(out("extended.MOV"));
    press("exportFullExtendedB");
    ASSERT_TRUE(waitForExports());
    EXPECT_EQ(lastAlert().message, "Failed!");
    EXPECT_TRUE(lastAlert().informativeText.contains("Section 2: Bea"))
        << lastAlert().informativeText.toStdString();
    EXPECT_EQ(filesInFolder(), QStringList{});
}

}  // namespace
}  // namespace gt::test
