// The split taker driven from the keyboard on a clip with numbered frames (20 fps, so one
// A/D step is one frame).
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSemaphore>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <fstream>

#include "app/app_state.h"
#include "app/helpers/folder_walk_job.h"
#include "app/preferences/preferences.h"
#include "core/file_urls.h"
#include "platform/media/player.h"
#include "records/coding/coding.h"
#include "splittaker/split_file.h"
#include "splittaker/splittakerVC.h"
#include "support/hostile_counts.h"
#include "support/log_capture.h"
#include "support/scripted_app_state.h"
#include "support/scripted_dialogs.h"
#include "support/temp_dir.h"
#include "support/video_fixture.h"
#include "support/waits.h"

using namespace gt;

namespace {

class SplitTakerScreen : public gt::test::TempDirTest {
protected:
    void SetUp() override {
        dialogs = test::installScriptedState(state);
        vc = std::make_unique<splittakerVC>();
        vc->show();
    }
    void TearDown() override {
        vc.reset();
        installAppState(nullptr);
        state.reset();
    }

    void key(int k, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QTest::keyClick(vc.get(), static_cast<Qt::Key>(k), mods);
        settle();
    }
    void settle() {
        QElapsedTimer t;
        t.start();
        do QApplication::processEvents(QEventLoop::AllEvents, 20);
        while (((vc->player() && vc->player()->isBusy()) || vc->isReadingFolder()) &&
               t.elapsed() < gt::test::hangMs);
    }
    int frameShown() {
        settle();
        return gt::test::readFrameNumber(vc->player()->currentFrame().image);
    }
    void steps(int n) {
        for (int i = 0; i < n; ++i) key(Qt::Key_D);
    }
    // A run timed from the keyboard in window `w`: the start, then `sections` splits two frames
    // apart; stored with the run's Save unless `store` is false.
    void timeRun(splittakerVC& w, const QString& name, const QString& phase, int sections,
                 bool store = true) {
        w.athleteCB->setCurrentText(name);
        w.phaseCB->setCurrentText(phase);
        auto press = [&](Qt::Key k) {
            QTest::keyClick(&w, k);
            QElapsedTimer t;
            t.start();
            do QApplication::processEvents(QEventLoop::AllEvents, 20);
            while (w.player() && w.player()->isBusy() && t.elapsed() < gt::test::hangMs);
        };
        press(Qt::Key_S);
        for (int n = 0; n < sections; ++n) {
            press(Qt::Key_D);
            press(Qt::Key_D);
            press(Qt::Key_S);
        }
        if (store) QTest::mouseClick(w.saveB, Qt::LeftButton);
    }
    void penalty(int gate, int kind) {
        vc->pengatePUB->setCurrentIndex(gate - 1);
        emit vc->pengatePUB->activated(gate - 1);
        vc->penkindPUB->setCurrentIndex(kind);
        emit vc->penkindPUB->activated(kind);
    }
    // A clip opened, Ana's MK1 H1 run timed and stored, and the session saved into the folder as
    // splits_MK1_H1.gkx.
    void saveAnasRunInTheFolder() {
        dialogs->answerOpenPanel({makeClip("run1.mov")});
        key(Qt::Key_I);
        vc->categoryCB->setCurrentText(QStringLiteral("MK1"));
        timeRun(*vc, QStringLiteral("Ana"), QStringLiteral("H1"), 1);
        dialogs->answerOpenPanel({qdir()});
        key(Qt::Key_S, Qt::ControlModifier);
    }
    QString makeClip(const char* name) {
        gt::test::VideoSpec spec;
        spec.name = name;
        spec.seconds = 4.0;
        spec.fps = 20;
        const auto path = gt::test::makeVideo(dir(), spec);
        return QString::fromStdString(path.string());
    }

    std::unique_ptr<AppState> state;
    gt::test::ScriptedDialogs* dialogs = nullptr;
    std::unique_ptr<splittakerVC> vc;
};

}  // namespace

TEST_F(SplitTakerScreen, TimesTwoRunsFromTheKeyboardAndSavesThem) {
    ASSERT_TRUE(gt::test::ffmpegAvailable());
    const QString clip = makeClip("run1.mov");
    ASSERT_FALSE(clip.isEmpty());
    vc->categoryCB->setCurrentText(QStringLiteral("MK1"));

    // Nothing happens before a video is in the player.
    key(Qt::Key_S);
    EXPECT_EQ(vc->currentRun().curSection, 0);

    dialogs->answerOpenPanel({clip});
    key(Qt::Key_I);
    // The video opens off the window's thread.
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return vc->player() && vc->player()->hasItem() && !vc->player()->isBusy(); },
                        gt::test::hangMs));
    EXPECT_EQ(frameShown(), 0);

    // Run 1: start at frame 2, then seven splits of 3, 4, ... 9 frames.
    vc->athleteCB->setCurrentText(QStringLiteral("Anna"));
    vc->phaseCB->setCurrentText(QStringLiteral("H1"));
    steps(2);
    EXPECT_EQ(frameShown(), 2);
    key(Qt::Key_S);
    std::vector<int> marks{2};
    for (int n = 1; n <= 7; ++n) {
        steps(n + 2);
        marks.push_back(marks.back() + n + 2);
        EXPECT_EQ(frameShown(), marks.back());
        key(Qt::Key_S);
    }
    EXPECT_EQ(vc->sectionlabels[0]->text(), QStringLiteral("0.15"));
    key(Qt::Key_A);  // a step back shows the frame before
    EXPECT_EQ(frameShown(), marks.back() - 1);
    key(Qt::Key_D);
    // An eighth split is refused.
    key(Qt::Key_S);
    ASSERT_FALSE(dialogs->alerts.empty());
    EXPECT_EQ(dialogs->alerts.back().message, QStringLiteral("Be careful!"));
    EXPECT_EQ(vc->currentRun().curSection, 8);

    penalty(3, 1);  // "+2" at gate 3: section 3
    penalty(5, 2);  // "+50" at gate 5: section 5
    EXPECT_EQ(vc->penlabels[2]->text(), QStringLiteral("2"));
    EXPECT_EQ(vc->penlabels[4]->text(), QStringLiteral("50"));
    vc->realtimeTF->setText(QStringLiteral("5.30"));
    QTest::mouseClick(vc->saveB, Qt::LeftButton);
    ASSERT_EQ(vc->session().athletesdata.size(), 1u);
    EXPECT_EQ(vc->currentRun().curSection, 0);
    EXPECT_EQ(vc->penlabels[2]->text(), QString());

    // Run 2: start at the current frame, two splits.
    vc->athleteCB->setCurrentText(QStringLiteral("Bea"));
    vc->phaseCB->setCurrentText(QStringLiteral("H1"));
    vc->posTF->setText(QStringLiteral("1"));
    key(Qt::Key_S);
    steps(5);
    key(Qt::Key_S);
    QTest::mouseClick(vc->saveB, Qt::LeftButton);
    ASSERT_EQ(vc->session().athletesdata.size(), 2u);

    // Ctrl+S with no file yet asks for the videos' folder.
    dialogs->answerOpenPanel({qdir()});
    key(Qt::Key_S, Qt::ControlModifier);
    const QString saved = qdir() + QStringLiteral("/splits_MK1_H1.gkx");
    ASSERT_TRUE(QFileInfo::exists(saved)) << dialogs->alerts.back().informativeText.toStdString();
    EXPECT_EQ(vc->savefileB->text(), QStringLiteral("Saved"));

    const auto record = decodeDocument<splittakerdata031>(gt::test::readFile(file("splits_MK1_H1.gkx")));
    ASSERT_TRUE(record);
    ASSERT_EQ(record->athletes.size(), 2u);
    const auto& bea = record->athletes[0];  // position 1 comes first
    const auto& anna = record->athletes[1];
    EXPECT_EQ(bea.names[0], "Bea");
    EXPECT_EQ(anna.names[0], "Anna");
    const auto& s = anna.sectioninfo;
    for (int n = 1; n <= 7; ++n) {
        EXPECT_NEAR(s.times[n - 1], (marks[n] - marks[n - 1]) / 20.0, 1e-9) << n;
        EXPECT_NEAR(s.cmtimes[n - 1][0].seconds() * 20, marks[n - 1], 1e-6) << n;
        EXPECT_NEAR(s.cmtimes[n - 1][1].seconds() * 20, marks[n], 1e-6) << n;
    }
    EXPECT_NEAR(s.totaltime, (marks[7] - marks[0]) / 20.0, 1e-9);
    EXPECT_EQ(s.pens[2], 2);
    EXPECT_EQ(s.pens[4], 50);
    EXPECT_EQ(s.totalpen, 52);
    EXPECT_EQ(anna.totaltouches, 1);
    EXPECT_EQ(anna.totalfifties, 1);
    EXPECT_EQ(s.pendetails[2].gate, (std::vector<std::int64_t>{3}));
    EXPECT_EQ(s.pendetails[4].penkind, (std::vector<std::int64_t>{2}));
    EXPECT_DOUBLE_EQ(s.realtime, 5.30);
    EXPECT_NEAR(bea.sectioninfo.times[0], 0.25, 1e-9);
    EXPECT_EQ(bea.sectioninfo.totalpen, 0);
    // Timed without a real time: no sprint time is stored, not minus her splits.
    EXPECT_DOUBLE_EQ(bea.sectioninfo.realtime, 0);
    EXPECT_DOUBLE_EQ(bea.sectioninfo.sprinttime, 0);
    EXPECT_EQ(anna.videoname[0], "run1.mov");
    // The stored runs were autosaved in the videos' folder before the session had a file, under
    // the name its save gave; the next save writes the copy first, then the file.
    const QString copy = qdir() + QStringLiteral("/.splits_MK1_H1.gkxautosave");
    EXPECT_TRUE(QFileInfo::exists(copy));
    QFile::remove(copy);
    key(Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(QFileInfo::exists(copy));
    // The session library lists the saved session once, after both saves; the autosave is none.
    // Each save is read for its row off the window's thread.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !state->sessionIndex.empty(); }, gt::test::hangMs));
    ASSERT_EQ(state->sessionIndex.size(), 1u);
    EXPECT_EQ(localPathOf(state->sessionIndex[0]->fileurl), file("splits_MK1_H1.gkx"));
}

// The save into the videos' folder asks with the panel's advice and the two boxes, ticked as
// the preferences say; what the coach ticks is written beside the file and kept for the next
// saves, and the end message names every file written, with Show file as every output has.
TEST_F(SplitTakerScreen, TheFolderSaveOffersTheCsvAndPdfBoxesAndNamesEveryFileWritten) {
    ASSERT_TRUE(gt::test::ffmpegAvailable());
    Preferences prefs;
    prefs.setBool(pref::savetoCSV, false);
    prefs.setBool(pref::savetoPDF, false);
    dialogs->answerOpenPanel({makeClip("run1.mov")});
    key(Qt::Key_I);
    // The video panel offers video files, not every file.
    ASSERT_EQ(dialogs->openPanels.size(), 1u);
    EXPECT_EQ(dialogs->openPanels[0].title, QStringLiteral("Choose the run video"));
    for (const char* type : {"mov", "MOV", "mp4", "MP4"})
        EXPECT_TRUE(dialogs->openPanels[0].extensions.contains(QLatin1String(type))) << type;
    vc->categoryCB->setCurrentText(QStringLiteral("MK1"));
    vc->phaseCB->setCurrentText(QStringLiteral("FL"));
    vc->athleteCB->setCurrentText(QStringLiteral("Ana Novak"));
    key(Qt::Key_S);
    steps(3);
    key(Qt::Key_S);
    QTest::mouseClick(vc->saveB, Qt::LeftButton);
    ASSERT_EQ(vc->session().athletesdata.size(), 1u);

    const QString gkx = qdir() + QStringLiteral("/splits_MK1_FL.gkx");
    const QString csv = qdir() + QStringLiteral("/splits_MK1_FL.csv");
    const QString pdf = qdir() + QStringLiteral("/splits_MK1_FL.pdf");
    QList<QUrl> revealed;
    state->revealURL = [&](const QUrl& url) {
        revealed << url;
        return true;
    };
    dialogs->answerOpenPanel({qdir()}, {true, true});
    dialogs->answerAlert(1);  // Show file
    key(Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    ASSERT_EQ(dialogs->openPanels.size(), 2u);
    const OpenPanelRequest& panel = dialogs->openPanels.back();
    EXPECT_EQ(panel.title, QStringLiteral("Select a folder to watch for videos"));
    EXPECT_EQ(panel.message,
              QStringLiteral("Select the folder where your videos are. If you save this file into a "
                             "different folder, Gate Tracer would not be able to find the videos."));
    const auto& boxes = dialogs->openPanelOptions.back();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].title, QStringLiteral("Save also as .csv file (Excel compatible)"));
    EXPECT_EQ(boxes[1].title, QStringLiteral("Save also as PDF file"));
    EXPECT_FALSE(boxes[0].checked);
    EXPECT_FALSE(boxes[1].checked);
    EXPECT_TRUE(QFileInfo::exists(gkx));
    EXPECT_TRUE(QFileInfo::exists(csv));
    EXPECT_TRUE(QFileInfo::exists(pdf));
    const QString folder = QStringLiteral("\u2026/") + QFileInfo(qdir()).fileName();
    ASSERT_FALSE(dialogs->alerts.empty());
    EXPECT_EQ(dialogs->alerts.back().message,
              QStringLiteral("Analysis file, CSV table and PDF report written to ") + folder);
    EXPECT_EQ(dialogs->alerts.back().informativeText, QStringList({gkx, csv, pdf}).join('\n'));
    EXPECT_EQ(dialogs->alerts.back().buttons, (QStringList{"OK", "Show file"}));
    // Show file shows the analysis file.
    ASSERT_EQ(revealed.size(), 1);
    EXPECT_EQ(revealed[0].toLocalFile(), gkx);

    // The coach's choice stays for the next save.
    QFile::remove(csv);
    key(Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(QFileInfo::exists(csv));

    // The boxes open as the preferences say; unticked, only the analysis file is written.
    prefs.setBool(pref::savetoPDF, true);
    QFile::remove(csv);
    dialogs->answerOpenPanel({qdir()}, {false, false});
    dialogs->answerAlert(0);  // "Yes": replace the file saved before
    key(Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_FALSE(dialogs->openPanelOptions.back()[0].checked);
    EXPECT_TRUE(dialogs->openPanelOptions.back()[1].checked);
    EXPECT_FALSE(QFileInfo::exists(csv));
    // The preference alone still asks for the PDF.
    EXPECT_EQ(dialogs->alerts.back().message,
              QStringLiteral("Analysis file and PDF report written to ") + folder);
    EXPECT_EQ(dialogs->alerts.back().informativeText, QStringList({gkx, pdf}).join('\n'));
    EXPECT_EQ(revealed.size(), 1) << "OK shows nothing";
    prefs.setBool(pref::savetoPDF, false);
}

TEST_F(SplitTakerScreen, RefusedOverwriteKeepsTheEarlierFile) {
    ASSERT_TRUE(gt::test::ffmpegAvailable());
    const QString clip = makeClip("run1.mov");
    dialogs->answerOpenPanel({clip});
    key(Qt::Key_I);
    vc->categoryCB->setCurrentText(QStringLiteral("MK1"));
    vc->phaseCB->setCurrentText(QStringLiteral("H1"));
    key(Qt::Key_S);
    key(Qt::Key_D);
    key(Qt::Key_S);
    QTest::mouseClick(vc->saveB, Qt::LeftButton);
    gt::test::writeFile(file("splits_MK1_H1.gkx"), "someone else's file");
    dialogs->answerOpenPanel({qdir()});
    dialogs->answerAlert(1);  // "No"
    key(Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(dialogs->alerts.back().informativeText,
              QStringLiteral(
                  "This folder already contains a .gkx file. Are you sure you would like to overwrite it?"));
    EXPECT_FALSE(vc->session().splitsfile.has_value());
    // A later save asks for a folder again instead of writing over the refused file.
    dialogs->cancelOpenPanel();
    key(Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(gt::test::readFile(file("splits_MK1_H1.gkx")), "someone else's file");
}

TEST_F(SplitTakerScreen, NewerAutosaveIsOfferedBackAndARefusedLoadChangesNothing) {
    splittakerdata031 r{};
    r.info.session = "Race";
    r.info.totalsplits = 3;
    r.info.gates = 20;
    r.info.lastSavedDate = 100;
    r.crossracedata.crossinfo.rollaftergate = 3;
    athletedata031 a{};
    a.names = {"Saved"};
    a.sectioninfo.times.assign(10, 0.0);
    r.athletes = {a};
    gt::test::writeFile(file("race.gkx"), *encodeDocument(r));
    r.info.lastSavedDate = 200;
    r.athletes[0].names = {"Autosaved"};
    gt::test::writeFile(file(".race.gkxautosave"), *encodeDocument(r));

    dialogs->answerOpenPanel({qdir() + QStringLiteral("/race.gkx")});
    dialogs->answerAlert(0);  // "Yes"
    key(Qt::Key_I, Qt::ControlModifier);
    ASSERT_EQ(vc->session().athletesdata.size(), 1u);
    EXPECT_EQ(vc->session().athletesdata[0].names[0], "Autosaved");
    EXPECT_EQ(*vc->session().splitsfile, qdir() + QStringLiteral("/race.gkx"));
    EXPECT_EQ(vc->session().totalsplits, 3);
    EXPECT_EQ(vc->gatesTF->text(), QStringLiteral("20"));

    // A damaged file is refused and the earlier locations come back.
    gt::test::writeFile(file("sub/bad.gkx"), "{\"info\":1}");
    dialogs->answerOpenPanel({qdir() + QStringLiteral("/sub/bad.gkx")});
    key(Qt::Key_I, Qt::ControlModifier);
    EXPECT_EQ(dialogs->alerts.back().message, QStringLiteral("Careful!"));
    EXPECT_EQ(*vc->session().splitsfile, qdir() + QStringLiteral("/race.gkx"));
    EXPECT_EQ(*vc->session().folderURL, qdir());
    EXPECT_EQ(vc->session().athletesdata[0].names[0], "Autosaved");
}

// A chosen folder is walked within the drops' bounds, off the window's thread: a folder at the
// bound opens its one analysis file; one entry more opens nothing and says why, while the window
// answers.
TEST_F(SplitTakerScreen, AChosenFolderOverTheBoundOpensNothingAndTheWindowAnswersMeanwhile) {
    splittakerdata031 r{};
    r.info.session = "Race";
    r.info.totalsplits = 3;
    athletedata031 a{};
    a.names = {"Found"};
    a.sectioninfo.times.assign(10, 0.0);
    r.athletes = {a};
    gt::test::writeFile(file("home/day/race.gkx"), *encodeDocument(r));
    const std::size_t bound = splittaker::analysisFolderWalkRule().limits.maxEntries;
    std::size_t entries = 2;  // day and its analysis file
    for (int d = 0; entries < bound; ++d) {
        const std::filesystem::path folder = file("home/f" + std::to_string(d));
        std::filesystem::create_directories(folder);
        ++entries;
        for (int k = 0; k < 1000 && entries < bound; ++k, ++entries)
            std::ofstream(folder / ("run" + std::to_string(k) + ".mov"));
    }
    const QString home = qdir() + QStringLiteral("/home");
    dialogs->answerOpenPanel({home});
    key(Qt::Key_I, Qt::ControlModifier);
    ASSERT_EQ(vc->session().athletesdata.size(), 1u);
    EXPECT_EQ(vc->session().athletesdata[0].names[0], "Found");
    EXPECT_EQ(*vc->session().splitsfile, home + QStringLiteral("/day/race.gkx"));
    EXPECT_TRUE(dialogs->alerts.empty());

    std::ofstream(file("home/one more.mov"));
    // The walk pool is held until the window has answered an event, so the order is the
    // event's, not the clock's.
    QSemaphore hold;
    folderWalkPool().start([&hold] { hold.acquire(); });
    dialogs->answerOpenPanel({home});
    QTest::keyClick(vc.get(), Qt::Key_I, Qt::ControlModifier);
    bool answered = false;
    QTimer::singleShot(0, vc.get(), [&] {
        answered = vc->isReadingFolder() && dialogs->alerts.empty();
        hold.release();
    });
    settle();
    EXPECT_TRUE(answered) << "the window must answer while the folder is walked";
    ASSERT_EQ(dialogs->alerts.size(), 1u);
    EXPECT_EQ(dialogs->alerts[0].message, "Nothing was opened from \u201Chome\u201D");
    EXPECT_EQ(
        dialogs->alerts[0].informativeText,
        QString("It holds more than %1 files and folders. Choose the folder of one session.").arg(bound));
    EXPECT_EQ(*vc->session().splitsfile, home + QStringLiteral("/day/race.gkx")) << "the file in use stays";
    EXPECT_EQ(vc->session().athletesdata[0].names[0], "Found");
}

// The section count of an opened file sizes the section combo, the run videos and the runs
// made from a folder: a count no writer writes refuses the file and keeps the open session.
TEST_F(SplitTakerScreen, FilesWithCountsNoWriterWritesAreRefusedAndTheOpenSessionStays) {
    splittakerdata031 r{};
    r.info.session = "Race";
    r.info.totalsplits = 3;
    athletedata031 a{};
    a.names = {"Open"};
    r.athletes = {a};
    gt::test::writeFile(file("race.gkx"), *encodeDocument(r));
    dialogs->answerOpenPanel({qdir() + QStringLiteral("/race.gkx")});
    key(Qt::Key_I, Qt::ControlModifier);
    ASSERT_EQ(vc->session().athletesdata.size(), 1u);

    for (const auto& c : gt::test::hostileCounts()) {
        SCOPED_TRACE(c.label);
        gt::test::writeFile(file("h/bad.gkx"), gt::test::hostileCountFile(c));
        gt::test::LogCapture console;
        const auto alerts = dialogs->alerts.size();
        dialogs->answerOpenPanel({qdir() + QStringLiteral("/h/bad.gkx")});
        key(Qt::Key_I, Qt::ControlModifier);
        ASSERT_EQ(dialogs->alerts.size(), alerts + 1);
        EXPECT_EQ(dialogs->alerts.back().message, QStringLiteral("Careful!"));
        const auto lines = console.lines();
        EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const std::string& l) {
            return l.find(c.member + ": ") != std::string::npos;
        }));
        EXPECT_EQ(*vc->session().splitsfile, qdir() + QStringLiteral("/race.gkx"));
        EXPECT_EQ(vc->session().totalsplits, 3);
        ASSERT_EQ(vc->session().athletesdata.size(), 1u);
        EXPECT_EQ(vc->session().athletesdata[0].names[0], "Open");
    }
}

// A file reopened and left alone is what the file holds: "Saved", with the file's own section
// titles; the first change makes it "Not saved" and unsaved.
TEST_F(SplitTakerScreen, AReopenedFileIsSavedWithItsOwnSectionTitles) {
    splittakerdata031 r{};
    r.info.session = "Race";
    r.info.totalsplits = 3;
    r.info.gates = 20;
    r.info.definedsections = {{1, 4}, {5, 9}, {10, 20}};
    r.info.splitTitles = {"Split 1", "Split 2", "Split 3", "Split 4", "Split 5",
                          "Split 6", "Split 7", "Split 8", "Split 9", "Split 10"};
    r.crossracedata.crossinfo.rollaftergate = 3;
    athletedata031 a{};
    a.names = {"Ana"};
    a.sectioninfo.times.assign(10, 0.0);
    r.athletes = {a};
    gt::test::writeFile(file("race.gkx"), *encodeDocument(r));

    dialogs->answerOpenPanel({qdir() + QStringLiteral("/race.gkx")});
    key(Qt::Key_I, Qt::ControlModifier);
    ASSERT_EQ(vc->session().athletesdata.size(), 1u);
    EXPECT_EQ(vc->savefileB->text(), QStringLiteral("Saved"));
    EXPECT_FALSE(vc->hasUnsavedChanges());
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(vc->sectiontitleBs[i]->text(), QStringLiteral("Split %1").arg(i + 1));
    EXPECT_TRUE(vc->close()) << "nothing to ask about";
    EXPECT_TRUE(dialogs->alerts.empty());

    vc->show();
    vc->locationCB->setCurrentText(QStringLiteral("Pau"));
    EXPECT_EQ(vc->savefileB->text(), QStringLiteral("Not saved"));
    EXPECT_TRUE(vc->hasUnsavedChanges());
}

TEST_F(SplitTakerScreen, FolderOfOneAthleteAsksBeforeReplacingItsFile) {
    for (const char* name : {"new/r2.MOV", "new/r1.MOV", "new/notes.txt"})
        gt::test::writeFile(file(name), "x");
    vc->athleteCB->setCurrentText(QStringLiteral("Anna"));
    dialogs->answerOpenPanel({qdir() + QStringLiteral("/new")});
    dialogs->answerAlert(0);  // "Yes": every video is Anna's
    key(Qt::Key_I, Qt::ControlModifier);
    ASSERT_EQ(vc->session().athletesdata.size(), 2u);
    EXPECT_EQ(vc->session().athletesdata[0].videoname[0], "r1.MOV");
    EXPECT_EQ(vc->session().athletesdata[1].phase, "2");
    EXPECT_EQ(vc->session().totalsplits, 1);
    const auto path = file("new/treining.gkx");
    ASSERT_TRUE(std::filesystem::exists(path));
    const std::string before = gt::test::readFile(path);
    EXPECT_TRUE(decodeDocument<splittakerdata031>(before));

    // Made again for the same folder (as the folder drop target does): asked first, "No" keeps it.
    dialogs->answerAlert(0);  // "Hello there!": yes
    dialogs->answerAlert(1);  // overwrite: no
    vc->createSplitsFileFromFolder(qdir() + QStringLiteral("/new"));
    EXPECT_EQ(dialogs->alerts.back().informativeText,
              QStringLiteral(
                  "This folder already contains a .gkx file. Are you sure you would like to overwrite it?"));
    EXPECT_EQ(gt::test::readFile(path), before);
}

// A run stored after the category changed is autosaved under the new file's name, which no file
// holds yet. After the program is killed, opening the folder offers that copy, and loading it
// brings the run back as the session of the file its save will write.
TEST_F(SplitTakerScreen, AnAutosaveOfNoFileIsOfferedWhenItsFolderIsOpened) {
    ASSERT_TRUE(gt::test::ffmpegAvailable());
    splittakerdata031 r{};
    r.info.session = "Race";
    r.info.category = "WK1";
    r.info.totalsplits = 7;
    r.info.gates = 23;
    r.info.lastSavedDate = 100;
    athletedata031 saved{};
    saved.names = {"Saved"};
    saved.phase = "H1";
    saved.cat = "WK1";
    saved.sectioninfo.times.assign(10, 0.0);
    r.athletes = {saved};
    gt::test::writeFile(file("splits_WK1_H1.gkx"), *encodeDocument(r));
    const std::string before = gt::test::readFile(file("splits_WK1_H1.gkx"));

    dialogs->answerOpenPanel({qdir() + QStringLiteral("/splits_WK1_H1.gkx")});
    key(Qt::Key_I, Qt::ControlModifier);
    ASSERT_EQ(vc->session().athletesdata.size(), 1u);
    dialogs->answerOpenPanel({makeClip("run1.mov")});
    key(Qt::Key_I);
    vc->categoryCB->setCurrentText(QStringLiteral("WC1"));
    timeRun(*vc, QStringLiteral("Nina"), QStringLiteral("H1"), 1);
    ASSERT_EQ(vc->session().athletesdata.size(), 2u);
    ASSERT_TRUE(QFileInfo::exists(qdir() + QStringLiteral("/.splits_WC1_H1.gkxautosave")));
    EXPECT_FALSE(QFileInfo::exists(qdir() + QStringLiteral("/splits_WC1_H1.gkx")));

    // Killed: no close, no save. The next window opens the folder.
    vc.reset();
    vc = std::make_unique<splittakerVC>();
    vc->show();
    dialogs->alerts.clear();
    dialogs->answerOpenPanel({qdir()});
    dialogs->answerAlert(0);  // "Load"
    key(Qt::Key_I, Qt::ControlModifier);
    ASSERT_EQ(dialogs->alerts.size(), 1u);
    const QString when =
        splittaker::dateFromSeconds2001(
            decodeDocument<splittakerdata031>(gt::test::readFile(file(".splits_WC1_H1.gkxautosave")))
                ->info.lastSavedDate)
            .toString(QStringLiteral("dd/MM HH:mm"));
    EXPECT_EQ(dialogs->alerts[0].informativeText,
              QStringLiteral("An autosave of 2 runs of WC1 H1 from %1 is in this folder.").arg(when));
    EXPECT_EQ(dialogs->alerts[0].buttons, (QStringList{"Load", "Discard"}));
    ASSERT_EQ(vc->session().athletesdata.size(), 2u);
    EXPECT_EQ(vc->categoryCB->currentText(), QStringLiteral("WC1"));
    EXPECT_EQ(*vc->session().splitsfile, qdir() + QStringLiteral("/splits_WC1_H1.gkx"));
    EXPECT_EQ(vc->savefileB->text(), QStringLiteral("Not saved"));
    key(Qt::Key_S, Qt::ControlModifier);
    const auto written = decodeDocument<splittakerdata031>(gt::test::readFile(file("splits_WC1_H1.gkx")));
    ASSERT_TRUE(written);
    ASSERT_EQ(written->athletes.size(), 2u);
    EXPECT_EQ(written->info.category, "WC1");
    EXPECT_EQ(gt::test::readFile(file("splits_WK1_H1.gkx")), before);  // the file it came from stays

    // The saved copy is the file's own now: opening the folder again offers nothing.
    dialogs->alerts.clear();
    dialogs->answerOpenPanel({qdir() + QStringLiteral("/splits_WK1_H1.gkx")});
    key(Qt::Key_I, Qt::ControlModifier);
    EXPECT_TRUE(dialogs->alerts.empty());
}

// After "Forget data" the session has no file, but its next stored run is still autosaved in
// the folder it came from; a discarded copy is removed and offered no more.
TEST_F(SplitTakerScreen, AfterForgetDataTheNextRunIsAutosavedAndADiscardedCopyGoes) {
    ASSERT_TRUE(gt::test::ffmpegAvailable());
    saveAnasRunInTheFolder();
    ASSERT_TRUE(QFileInfo::exists(qdir() + QStringLiteral("/splits_MK1_H1.gkx")));

    dialogs->answerAlert(0);  // "Yes": forget
    QTest::mouseClick(vc->forgetdataB, Qt::LeftButton);
    ASSERT_TRUE(vc->session().athletesdata.empty());
    timeRun(*vc, QStringLiteral("Bea"), QStringLiteral("H2"), 1);
    const QString copy = qdir() + QStringLiteral("/.splits_MK1_H2.gkxautosave");
    ASSERT_TRUE(QFileInfo::exists(copy));
    const auto kept = decodeDocument<splittakerdata031>(gt::test::readFile(copy.toStdString()));
    ASSERT_TRUE(kept);
    ASSERT_EQ(kept->athletes.size(), 1u);
    EXPECT_EQ(kept->athletes[0].names[0], "Bea");

    vc.reset();
    vc = std::make_unique<splittakerVC>();
    vc->show();
    dialogs->alerts.clear();
    dialogs->answerOpenPanel({qdir()});
    dialogs->answerAlert(1);  // "Discard"
    key(Qt::Key_I, Qt::ControlModifier);
    ASSERT_EQ(dialogs->alerts.size(), 1u);
    EXPECT_TRUE(dialogs->alerts[0].informativeText.startsWith("An autosave of 1 run of MK1 H2 from "));
    EXPECT_FALSE(QFileInfo::exists(copy));
    EXPECT_EQ(vc->session().athletesdata.size(), 1u);  // the folder's file, Ana's run
}

// A stored run whose file name another saved file holds (the data forgotten, or the category
// changed to another session's) is autosaved under a name of its own, never into that file's
// copy. After the program is killed, opening that file offers the run, which goes on as a session
// without a file: its save asks where, so neither file is written over unasked.
TEST_F(SplitTakerScreen, ARunWhoseFileNameIsTakenIsAutosavedApartAndOfferedAgain) {
    ASSERT_TRUE(gt::test::ffmpegAvailable());
    struct Case {
        const char* name;
        const char* reopened;  // the file opened after the kill
        std::function<void()> steps;
    } cases[] = {
        {"forget data, then a run of the same category and phase", "splits_MK1_H1.gkx",
         [&] {
             dialogs->answerAlert(0);  // "Yes": forget
             QTest::mouseClick(vc->forgetdataB, Qt::LeftButton);
             ASSERT_TRUE(vc->session().athletesdata.empty());
         }},
        {"the category changed to that of another saved session", "splits_WK1_H1.gkx",
         [&] {
             splittakerdata031 other{};
             other.info.session = "Race";
             other.info.category = "WK1";
             other.info.totalsplits = 7;
             athletedata031 zoe{};
             zoe.names = {"Zoe"};
             zoe.phase = "H1";
             zoe.sectioninfo.times.assign(10, 0.0);
             other.athletes = {zoe};
             gt::test::writeFile(file("splits_WK1_H1.gkx"), *encodeDocument(other));
             vc->categoryCB->setCurrentText(QStringLiteral("WK1"));
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        std::filesystem::remove_all(dir());
        std::filesystem::create_directories(dir());
        SetUp();
        saveAnasRunInTheFolder();
        ASSERT_TRUE(QFileInfo::exists(qdir() + QStringLiteral("/splits_MK1_H1.gkx")));
        c.steps();
        const std::string taken = gt::test::readFile(file(c.reopened));
        const auto ownCopy = file(std::string(".") + c.reopened + "autosave");  // that file's own
        const std::string ownBefore = std::filesystem::exists(ownCopy) ? gt::test::readFile(ownCopy) : "";
        timeRun(*vc, QStringLiteral("Bea"), QStringLiteral("H1"), 1);
        EXPECT_EQ(gt::test::readFile(file(c.reopened)), taken);
        EXPECT_EQ(std::filesystem::exists(ownCopy) ? gt::test::readFile(ownCopy) : "", ownBefore);
        const QStringList copies =
            QDir(qdir()).entryList({QStringLiteral(".*.autosave")}, QDir::Files | QDir::Hidden);
        ASSERT_EQ(copies.size(), 1) << copies.join(' ').toStdString();
        EXPECT_TRUE(copies[0].startsWith(QStringLiteral(".") + c.reopened + "."));

        // Killed: no close, no save. The next window opens that file.
        vc.reset();
        vc = std::make_unique<splittakerVC>();
        vc->show();
        dialogs->alerts.clear();
        dialogs->answerOpenPanel({qdir() + "/" + c.reopened});
        dialogs->answerAlert(0);  // "Load"
        key(Qt::Key_I, Qt::ControlModifier);
        ASSERT_EQ(dialogs->alerts.size(), 1u);
        EXPECT_TRUE(dialogs->alerts[0].informativeText.startsWith(QStringLiteral("An autosave of ")))
            << dialogs->alerts[0].informativeText.toStdString();
        ASSERT_FALSE(vc->session().athletesdata.empty());
        EXPECT_EQ(vc->session().athletesdata.back().names.at(0), "Bea");
        EXPECT_FALSE(vc->session().splitsfile) << "another session's file is not this one's";
        EXPECT_EQ(vc->savefileB->text(), QStringLiteral("Not saved"));
        EXPECT_EQ(gt::test::readFile(file(c.reopened)), taken);
    }
}

// A save under a new category writes a file of the new name and says that the file of the old
// name stays, with the runs it held.
TEST_F(SplitTakerScreen, ASaveUnderANewCategorySaysTheOldFileStays) {
    ASSERT_TRUE(gt::test::ffmpegAvailable());
    saveAnasRunInTheFolder();
    const std::string old = gt::test::readFile(file("splits_MK1_H1.gkx"));
    dialogs->alerts.clear();
    vc->categoryCB->setCurrentText(QStringLiteral("WK1"));
    timeRun(*vc, QStringLiteral("Bea"), QStringLiteral("H1"), 1);
    key(Qt::Key_S, Qt::ControlModifier);
    ASSERT_TRUE(QFileInfo::exists(qdir() + QStringLiteral("/splits_WK1_H1.gkx")));
    EXPECT_EQ(gt::test::readFile(file("splits_MK1_H1.gkx")), old);
    ASSERT_EQ(dialogs->alerts.size(), 1u);
    EXPECT_EQ(dialogs->alerts[0].message, QStringLiteral("Saved as splits_WK1_H1.gkx"));
    EXPECT_EQ(
        dialogs->alerts[0].informativeText,
        QStringLiteral(
            "The file's name follows the category and the first run's phase, so the session was "
            "saved as a new file. splits_MK1_H1.gkx stays in the folder with the runs it held before."));
    EXPECT_EQ(vc->savefileB->text(), QStringLiteral("Saved"));
}

// A save that merged shows what the other writer changed: the Event the report editor wrote.
// The CSV a save wrote beside the file is rewritten by every later save, in another window too,
// so it never holds fewer runs than the file.
TEST_F(SplitTakerScreen, AMergedSaveShowsTheFilesEventAndTheCsvFollowsEverySave) {
    ASSERT_TRUE(gt::test::ffmpegAvailable());
    Preferences prefs;
    prefs.setBool(pref::savetoCSV, false);
    prefs.setBool(pref::savetoPDF, false);
    dialogs->answerOpenPanel({makeClip("run1.mov")});
    key(Qt::Key_I);
    vc->categoryCB->setCurrentText(QStringLiteral("MK1"));
    vc->phaseCB->setCurrentText(QStringLiteral("H1"));
    vc->eventCB->setCurrentText(QStringLiteral("Slovenian Cup"));
    timeRun(*vc, QStringLiteral("Ana"), QStringLiteral("H1"), 1);
    dialogs->answerOpenPanel({qdir()}, {true, false});  // the CSV box ticked
    key(Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    const std::string gkx = file("splits_MK1_H1.gkx").string();
    const std::string csv = file("splits_MK1_H1.csv").string();
    ASSERT_TRUE(QFileInfo::exists(QString::fromStdString(csv)));

    // Another writer changes the event in the file.
    auto other = decodeDocument<splittakerdata031>(gt::test::readFile(gkx));
    ASSERT_TRUE(other);
    other->info.event = "Slovenian Cup Final";
    gt::test::writeFile(gkx, *encodeDocument(*other));
    timeRun(*vc, QStringLiteral("Bea"), QStringLiteral("H1"), 1);
    key(Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(vc->eventCB->currentText(), QStringLiteral("Slovenian Cup Final"));
    EXPECT_EQ(vc->savefileB->text(), QStringLiteral("Saved"));
    EXPECT_EQ(decodeDocument<splittakerdata031>(gt::test::readFile(gkx))->info.event, "Slovenian Cup Final");

    // A second window opens the file (its boxes never ticked), adds a run and saves.
    auto second = std::make_unique<splittakerVC>();
    second->show();
    dialogs->answerOpenPanel({QString::fromStdString(gkx)});
    QTest::keyClick(second.get(), Qt::Key_I, Qt::ControlModifier);
    ASSERT_EQ(second->session().athletesdata.size(), 2u);
    dialogs->answerOpenPanel({qdir() + QStringLiteral("/run1.mov")});
    QTest::keyClick(second.get(), Qt::Key_I);
    settle();
    timeRun(*second, QStringLiteral("Cene"), QStringLiteral("H1"), 1);
    QTest::keyClick(second.get(), Qt::Key_S, Qt::ControlModifier);
    ASSERT_EQ(decodeDocument<splittakerdata031>(gt::test::readFile(gkx))->athletes.size(), 3u);
    const std::string table = gt::test::readFile(csv);
    for (const char* name : {"Ana", "Bea", "Cene"}) EXPECT_NE(table.find(name), std::string::npos) << name;
    second.reset();
}

// With four default sections, gate 5 closes the fourth: a "+50" the coach types there in the
// penalty details counts in Split 4, on screen and in the file, not in the section shown before.
// A section count changed after the gate was chosen moves the penalty with it.
TEST_F(SplitTakerScreen, AGatePenaltyCountsInTheSectionThatHoldsTheGate) {
    ASSERT_TRUE(gt::test::ffmpegAvailable());
    dialogs->answerOpenPanel({makeClip("run1.mov")});
    key(Qt::Key_I);
    vc->categoryCB->setCurrentText(QStringLiteral("MK1"));
    auto chooseBy = [&](QComboBox* combo, const char* typed) {
        combo->setFocus();
        QTest::keyClicks(combo, QString::fromLatin1(typed));
        settle();
    };
    // Stepped to with the arrow keys on the closed list, each step a choice as a click is.
    auto stepTo = [&](QComboBox* combo, int row) {
        combo->setFocus();
        while (combo->currentIndex() != row) {
            const int before = combo->currentIndex();
            QTest::keyClick(combo, row > before ? Qt::Key_Down : Qt::Key_Up);
            ASSERT_NE(combo->currentIndex(), before);
        }
        settle();
    };
    stepTo(vc->fixsplitsPUB, 3);  // 4 splits
    ASSERT_EQ(vc->session().totalsplits, 4);
    timeRun(*vc, QStringLiteral("Ana"), QStringLiteral("H1"), 4, false);
    QTest::mouseClick(vc->saveB, Qt::LeftButton);
    ASSERT_TRUE(vc->detailsPUB->isEnabled());
    stepTo(vc->detailsPUB, 1);  // "Penalty details"
    ASSERT_FALSE(vc->pendetailsV->isHidden());

    timeRun(*vc, QStringLiteral("Bea"), QStringLiteral("H1"), 4, false);
    chooseBy(vc->pengatePUB, "5");
    EXPECT_EQ(vc->pengatePUB->currentText(), QStringLiteral("5"));
    EXPECT_EQ(vc->sectionforpendetTF->text(), QStringLiteral("4"));
    chooseBy(vc->penkindPUB, "+5");
    EXPECT_EQ(vc->penkindPUB->currentText(), QStringLiteral("+50"));
    EXPECT_EQ(vc->penlabels[3]->text(), QStringLiteral("50"));
    EXPECT_EQ(vc->penlabels[0]->text(), QString());
    QTest::mouseClick(vc->saveB, Qt::LeftButton);

    // Gate 5 chosen with four sections, then seven: gate 5 now opens the fifth, where its "+2"
    // goes, not into the fourth the pane showed before.
    timeRun(*vc, QStringLiteral("Cene"), QStringLiteral("H1"), 4, false);
    stepTo(vc->pengatePUB, 4);  // "5"
    EXPECT_EQ(vc->pengatePUB->currentText(), QStringLiteral("5"));
    EXPECT_EQ(vc->sectionforpendetTF->text(), QStringLiteral("4"));
    stepTo(vc->fixsplitsPUB, 6);  // 7 splits
    EXPECT_EQ(vc->sectionforpendetTF->text(), QStringLiteral("5"));
    stepTo(vc->penkindPUB, 1);  // "+2"
    EXPECT_EQ(vc->penlabels[4]->text(), QStringLiteral("2"));
    EXPECT_EQ(vc->penlabels[3]->text(), QString());
    QTest::mouseClick(vc->saveB, Qt::LeftButton);

    dialogs->answerOpenPanel({qdir()});
    key(Qt::Key_S, Qt::ControlModifier);
    const auto record = decodeDocument<splittakerdata031>(gt::test::readFile(file("splits_MK1_H1.gkx")));
    ASSERT_TRUE(record);
    ASSERT_EQ(record->athletes.size(), 3u);
    const auto bea = std::find_if(record->athletes.begin(), record->athletes.end(),
                                  [](const athletedata031& a) { return a.names[0] == "Bea"; });
    ASSERT_NE(bea, record->athletes.end());
    EXPECT_EQ(bea->sectioninfo.pens[3], 50);
    EXPECT_EQ(bea->sectioninfo.pens[0], 0);
    EXPECT_EQ(bea->sectioninfo.pendetails[3].gate, (std::vector<std::int64_t>{5}));
    EXPECT_TRUE(bea->sectioninfo.pendetails[0].gate.empty());
    const auto cene = std::find_if(record->athletes.begin(), record->athletes.end(),
                                   [](const athletedata031& a) { return a.names[0] == "Cene"; });
    ASSERT_NE(cene, record->athletes.end());
    EXPECT_EQ(cene->sectioninfo.pens[4], 2);
    EXPECT_EQ(cene->sectioninfo.pens[3], 0);
}
