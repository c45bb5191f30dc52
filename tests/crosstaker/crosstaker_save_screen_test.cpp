// Saving the time-trial list from the screen, asking before closing with unsaved runs, and the
// two drop targets.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QToolButton>

#include "crosstaker/time_trial_marking.h"
#include "crosstaker_fixture.h"
#include "formats/analysis/analysis.h"
#include "records/coding/equality.h"
#include "support/drag_and_drop.h"
#include "support/log_capture.h"

using namespace gt;

namespace {

class CrossTakerSaving : public gt::test::CrossTakerFixture {
protected:
    // Puts a run into the window's list through the same boxes and button the coach uses. The file
    // is not touched until a save follows.
    void addRun(const char* athlete, const char* time) {
        vc->ath1CB->setEditText(QString::fromLatin1(athlete));
        vc->timeTF->setText(QString::fromLatin1(time));
        click(vc->saveB);
    }
    QString lampText() const { return vc->savefileB->text(); }
    QColor lampColour() const { return vc->savefilestatusB->property("tintColor").value<QColor>(); }
    // Reads the file from disk, so checks compare what was written and not what the window holds.
    // A failed read is reported as a test failure and gives an empty record, so the checks after
    // it can still run.
    static splittakerdata031 readBack(const std::filesystem::path& p) {
        auto r = readAnalysisFile(p);
        EXPECT_TRUE(r) << (r ? "" : r.error().message);
        return r ? *r : splittakerdata031{};
    }
};

const QColor orange(255, 149, 0);
const QColor green(52, 199, 89);

TEST_F(CrossTakerSaving, FirstSaveAsksForTheFileAndWritesTheList) {
    addRun("Ana", "61.5");
    vc->locationCB->setEditText(QStringLiteral("Augsburg"));

    // The answer is queued before the key, because the panel is asked for while the key press is
    // being handled.
    dialogs->cancelSavePanel();
    press(Qt::Key_S, Qt::ControlModifier);
    ASSERT_EQ(dialogs->savePanels.size(), 1u);
    EXPECT_EQ(dialogs->savePanels[0].suggestedName, QStringLiteral("crossfiletest"));
    EXPECT_EQ(dialogs->savePanels[0].extensions, QStringList{QStringLiteral("gkx")});
    EXPECT_TRUE(std::filesystem::is_empty(dir())) << "cancelled: nothing written";
    EXPECT_EQ(lampText(), QStringLiteral("Not saved"));
    // A cancelled panel must not leave a file name behind, or the next Ctrl+S would write without
    // asking.
    EXPECT_FALSE(vc->splitsfile);

    // A name without its extension gets it; odd characters are kept.
    const std::string name = "Trénink 'A' \"B\" & C";
    dialogs->answerSavePanel(path(name));
    press(Qt::Key_S, Qt::ControlModifier);
    const auto written = file(name + ".gkx");
    ASSERT_TRUE(std::filesystem::exists(written));
    EXPECT_EQ(vc->splitsfile, path(name + ".gkx"));
    const splittakerdata031 saved = readBack(written);
    EXPECT_TRUE(sameRecord(saved.crossracedata.timetrials, runs()));
    EXPECT_EQ(saved.crossracedata.crossinfo.cat, "MX1");
    EXPECT_EQ(saved.crossracedata.crossinfo.rollaftergate, 6);
    EXPECT_EQ(saved.info.place, "Augsburg");
    EXPECT_EQ(saved.info.category, "MX1");
    // The date counts seconds from the start of 2001: 788918400 / 86400 = 9131 days, which is 25
    // years with six leap days, so the start of 2026.
    EXPECT_GT(saved.info.date, 788918400.0) << "dated now (after 2026)";
    EXPECT_EQ(saved.info.lastSavedDate, saved.info.date);
    // The time trials are stored under crossracedata, so saving them makes no entry in the
    // session's list of athletes.
    EXPECT_TRUE(saved.athletes.empty());
    EXPECT_EQ(lampText(), QStringLiteral("Saved"));
    EXPECT_EQ(lampColour(), green);
    EXPECT_FALSE(vc->savefileB->isChecked());

    // Another run: not saved, and Ctrl+S writes the same file without a panel.
    addRun("Eva", "63");
    EXPECT_EQ(lampText(), QStringLiteral("Not saved"));
    EXPECT_EQ(lampColour(), orange);
    press(Qt::Key_S, Qt::ControlModifier);
    // Still the two panels from before, one cancelled and one answered: the remembered file is
    // used.
    EXPECT_EQ(dialogs->savePanels.size(), 2u);
    EXPECT_EQ(readBack(written).crossracedata.timetrials.size(), 2u);
    EXPECT_EQ(lampText(), QStringLiteral("Saved"));

    // Ctrl+Shift+S chooses again, in the last file's folder.
    std::filesystem::create_directories(file("other"));
    dialogs->answerSavePanel(path("other/second.gkx"));
    press(Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    ASSERT_EQ(dialogs->savePanels.size(), 3u);
    // The panel starts where the last file lies, which is dir() and not yet the folder "other".
    EXPECT_EQ(dialogs->savePanels[2].directory, qdir());
    EXPECT_TRUE(sameRecord(readBack(file("other/second.gkx")).crossracedata.timetrials, runs()));
    EXPECT_EQ(vc->splitsfile, path("other/second.gkx"));

    // The steppers and the category are saved too: a change is "Not saved".
    vc->rollAfterS->stepBy(1);
    EXPECT_EQ(lampText(), QStringLiteral("Not saved"));
    press(Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(readBack(file("other/second.gkx")).crossracedata.crossinfo.rollaftergate, 7);
}

TEST_F(CrossTakerSaving, ExistingAnalysisFileKeepsItsRunsAndSession) {
    // The file holds a session and a slalom athlete but no time trials, so a save that wrote a
    // whole new record over it would lose both and fail the checks below.
    splittakerdata031 existing{};
    existing.info.place = "Pau";
    existing.info.title = "Pau World Cup";
    existing.info.date = 757425600;
    athletedata031 slalom{};
    slalom.names = {"Jiri"};
    existing.athletes = {slalom};
    existing.crossracedata = emptyCrossdata030();
    gt::test::writeFile(file("race.gkx"), *encodeDocument(existing));

    addRun("Ana", "61.5");
    dialogs->answerSavePanel(path("race.gkx"));
    press(Qt::Key_S, Qt::ControlModifier);
    const splittakerdata031 saved = readBack(file("race.gkx"));
    // The whole info must match, so the window's category and date, which the first save of a new
    // file fills in, are not put over those of an existing session.
    EXPECT_TRUE(sameRecord(saved.info, existing.info));
    EXPECT_TRUE(sameRecord(saved.athletes, existing.athletes));
    EXPECT_TRUE(sameRecord(saved.crossracedata.timetrials, runs()));
    EXPECT_EQ(lampText(), QStringLiteral("Saved"));
}

// Two windows timing into one file, then a later session: every window's runs end in the file,
// and a window that merged shows the file's list.
TEST_F(CrossTakerSaving, TwoWindowsAndALaterSessionKeepEachOthersTimeTrials) {
    // Read afresh from disk at each call and in stored order, so the checks also hold the order in
    // which runs are merged.
    auto athletesIn = [&] {
        std::vector<std::string> out;
        for (const auto& r : readBack(file("cross_MX1.gkx")).crossracedata.timetrials)
            out.push_back(r.athlete);
        return out;
    };
    // The fixture's helpers act on vc, so the window wanted is swapped into it and the argument
    // then holds the one that was there. It is activated first, because press() sends keys to the
    // widget with the focus.
    auto activate = [&](std::unique_ptr<crosstakerVC>& window) {
        window->activateWindow();
        (void)QTest::qWaitForWindowActive(window.get());
        std::swap(vc, window);
    };
    addRun("Nina", "61.5");
    dialogs->answerSavePanel(path("cross_MX1.gkx"));
    press(Qt::Key_S, Qt::ControlModifier);
    ASSERT_EQ(athletesIn(), (std::vector<std::string>{"Nina"}));

    auto other = openScreen();
    activate(other);  // vc: the second window, other: the first
    addRun("Maja", "63");
    dialogs->answerSavePanel(path("cross_MX1.gkx"));
    press(Qt::Key_S, Qt::ControlModifier);
    // The runs already in the file come first and the window's new one follows, although this
    // window never showed Nina before its save.
    EXPECT_EQ(athletesIn(), (std::vector<std::string>{"Nina", "Maja"}));
    ASSERT_EQ(dialogs->alerts.size(), 1u);
    EXPECT_EQ(dialogs->alerts[0].message,
              QStringLiteral("cross_MX1.gkx had changed in another window: kept both changes"));
    EXPECT_EQ(runs().size(), 2u) << "the window shows the file's list";
    EXPECT_EQ(lampText(), QStringLiteral("Saved"));

    // The first window adds a run and saves where it saved: Maja stays.
    activate(other);
    addRun("Ana", "60");
    press(Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(athletesIn(), (std::vector<std::string>{"Nina", "Maja", "Ana"}));
    // One panel for the first save of each window.
    EXPECT_EQ(dialogs->savePanels.size(), 2u) << "Ctrl+S wrote its own file without a panel";

    // A later session adds to the earlier runs.
    other.reset();
    vc = openScreen();
    addRun("Zoe", "59");
    dialogs->answerSavePanel(path("cross_MX1.gkx"));
    press(Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(athletesIn(), (std::vector<std::string>{"Nina", "Maja", "Ana", "Zoe"}));
}

// Two windows timing into one file on different courses: the second save asks which course
// set-up the file keeps, each answer does what it says, and every time trial keeps the times of
// the points it was timed at (start, gates, roll, finish), whichever row it now lies on.
TEST_F(CrossTakerSaving, TwoWindowsOnDifferentCoursesAskWhichSetUpTheFileKeeps) {
    // A run timed on the window's row: each point's first time tells the run and the point.
    const auto timedRun = [](crosstakerVC& w, const char* athlete, std::int64_t run) {
        // The times are written straight into the run being timed, and saveB then puts that run
        // into the list, so they must be set before the click.
        auto& times = w.curCrossTTAthlete->splittimes;
        for (std::size_t k = 0; k < times.size(); ++k) {
            const auto& b = w.gateRow()[k];
            // The start is 0 and the finish 99, whatever the length of the row. Between them the
            // point is the gate number, with 50 added for a roll: tag 602 gives 6 + 50 = 56, the
            // roll after gate 6.
            const std::int64_t point = k == 0                  ? 0
                                       : k + 1 == times.size() ? 99
                                                               : b.tag / 100 + 50 * (b.tag % 100 == 2);
            // Run and point share one number, so a time still tells where it came from after it
            // has moved to another row: run 2 at the roll has 2056.
            times[k][0] = CMTime{run * 1000 + point, 100, CMTime::Valid, 0};
        }
        w.ath1CB->setEditText(QString::fromLatin1(athlete));
        w.timeTF->setText(QStringLiteral("60"));
        w.saveB->click();
    };
    // The point each entry of a stored run was timed at, -1 for none, by the run's number.
    const auto points = [](const ttdata030& r, std::int64_t run) {
        // Takes the number apart again: 2056 / 1000 = 2 is the run and 2056 % 1000 = 56 the point.
        // An entry that is empty, or whose number belongs to another run, gives -1.
        std::vector<std::int64_t> out;
        for (const auto& e : r.splittimes)
            out.push_back(!e.empty() && e[0].value / 1000 == run ? e[0].value % 1000 : -1);
        return out;
    };
    // The rows of eight and of six gates differ by points 7 and 8, so the finish lies at index 10
    // in the long row and at index 8 in the short one. A merge that went by index would put Maja's
    // finish on gate 7.
    const std::vector<std::int64_t> eight{0, 1, 2, 3, 4, 5, 6, 56, 7, 8, 99},
        six{0, 1, 2, 3, 4, 5, 6, 56, 99};
    struct Case {
        const char* name;
        int answer;                        // Keep mine, Keep the file's, Cancel
        std::vector<std::int64_t> course;  // the points of the row the file keeps
        // With "Keep mine" the file takes the short row, so Nina's times at gates 7 and 8 go and
        // her finish moves up behind the roll.
        std::vector<std::int64_t> nina;    // where the first window's run has its times
        // With "Keep the file's" Maja's run is spread over the long row: gates 7 and 8, which she
        // was not timed at, have no time. An empty list means that her run is not in the file.
        std::vector<std::int64_t> maja;    // and the second window's
        // The end of the report shown after the merge, or null where the save was cancelled and no
        // report follows.
        const char* told;
    } cases[] = {
        {"keep mine", 0, six, six, six,
         "replaced the file's course set-up with yours and kept every other change of both"},
        {"keep the file's",
         1,
         eight,
         eight,
         {0, 1, 2, 3, 4, 5, 6, 56, -1, -1, 99},
         "kept the file's course set-up instead of yours, and every other change of both"},
        {"cancel", 2, eight, eight, {}, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts with a new state, a new window and no recorded alerts. The test's
        // folder is not emptied by these two calls, so each case also writes a file of its own
        // name.
        TearDown();
        SetUp();
        const std::string name = std::string(c.name) + ".gkx";
        const QString shown = QString::fromStdString(name);
        timedRun(*vc, "Nina", 1);
        dialogs->answerSavePanel(path(name));
        press(Qt::Key_S, Qt::ControlModifier);
        ASSERT_TRUE(std::filesystem::exists(file(name)));

        auto second = openScreen();
        // Two steps down take the course from eight gates to six; with start, roll and finish the
        // row has nine entries.
        second->gatesS->stepBy(-1);
        second->gatesS->stepBy(-1);
        ASSERT_EQ(second->gateRow().size(), six.size());
        timedRun(*second, "Maja", 2);
        dialogs->answerSavePanel(path(name));
        // The number is the index of the button: 0 keeps mine, 1 keeps the file's, 2 cancels.
        dialogs->answerAlert(c.answer);
        // Called on the window itself, since a key press would go by way of the fixture's vc,
        // which is still the first window. The result is false when the question was cancelled.
        EXPECT_EQ(second->saveTimeTrials(false), c.answer != 2);
        ASSERT_FALSE(dialogs->alerts.empty());
        // Where a report follows, it is the last alert and the question the one before it; after a
        // cancel the question is the last.
        const auto& question = c.told ? dialogs->alerts[dialogs->alerts.size() - 2] : dialogs->alerts.back();
        EXPECT_EQ(
            question.informativeText,
            shown + QStringLiteral(" was changed in another window too. Both changed the session's course "
                                   "set-up. Which do you want to keep?"));
        EXPECT_EQ(question.buttons, (QStringList{"Keep mine", "Keep the file's", "Cancel"}));
        if (c.told) {
            EXPECT_EQ(
                dialogs->alerts.back().message,
                shown + QStringLiteral(" had changed in another window: ") + QString::fromLatin1(c.told));
        }
        const splittakerdata031 back = readBack(file(name));
        const auto& trials = back.crossracedata.timetrials;
        // After a cancel the file must hold just Nina's run, as the first window wrote it.
        ASSERT_EQ(trials.size(), c.maja.empty() ? 1u : 2u);
        EXPECT_EQ(points(trials[0], 1), c.nina);
        if (!c.maja.empty()) {
            EXPECT_EQ(points(trials[1], 2), c.maja);
            // The window shows the course the file keeps, and has nothing left to save.
            EXPECT_EQ(second->gateRow().size(), c.course.size());
            EXPECT_EQ(second->savefileB->text(), QStringLiteral("Saved"));
            // The merged list counts as saved, so closing this window would raise no question.
            EXPECT_FALSE(second->hasUnsavedChanges());
        }
        second.reset();
    }
}

TEST_F(CrossTakerSaving, BrokenOrUnwritableFileIsAnAlertAndStaysNotSaved) {
    addRun("Ana", "61.5");
    // The JSON breaks off before its closing braces, so the file cannot be read and there is
    // nothing to merge the run into.
    const std::string broken = "{\"info\": {\"place\": \"Pau\"";
    gt::test::writeFile(file("broken.gkx"), broken);
    dialogs->answerSavePanel(path("broken.gkx"));
    press(Qt::Key_S, Qt::ControlModifier);
    ASSERT_EQ(dialogs->alerts.size(), 1u);
    EXPECT_EQ(dialogs->alerts[0].message, QStringLiteral("Careful!"));
    EXPECT_TRUE(dialogs->alerts[0].informativeText.contains(QStringLiteral("broken.gkx")));
    EXPECT_EQ(gt::test::readFile(file("broken.gkx")), broken) << "left as it was";
    EXPECT_EQ(lampText(), QStringLiteral("Not saved"));
    // The name is kept after a successful save, not when the panel is answered.
    EXPECT_FALSE(vc->splitsfile) << "the next save asks again";

    // A plain file stands where the path needs a folder, so this save fails at writing, where the
    // one before failed at reading.
    gt::test::writeFile(file("plain"), "x");
    dialogs->answerSavePanel(path("plain/crossfiletest.gkx"));
    press(Qt::Key_S, Qt::ControlModifier);
    ASSERT_EQ(dialogs->alerts.size(), 2u);
    EXPECT_TRUE(dialogs->alerts[1].informativeText.contains(QStringLiteral("could not be saved")));
    EXPECT_EQ(lampText(), QStringLiteral("Not saved"));
    EXPECT_EQ(lampColour(), orange);
    EXPECT_EQ(dialogs->savePanels.size(), 2u);
}

TEST_F(CrossTakerSaving, ClosingWithUnsavedRunsAsksFirst) {
    // close() returns false when the window refuses to close, so its result tells whether the
    // coach was kept in the window.
    EXPECT_TRUE(vc->close()) << "nothing timed: no question";
    EXPECT_TRUE(dialogs->alerts.empty());

    vc = openScreen();
    addRun("Ana", "61.5");
    dialogs->answerAlert(2);  // Cancel
    EXPECT_FALSE(vc->close());
    EXPECT_TRUE(vc->isVisible());
    ASSERT_EQ(dialogs->alerts.size(), 1u);
    EXPECT_EQ(dialogs->alerts[0].message, QStringLiteral("Save the changes to the time trials?"));
    EXPECT_EQ(dialogs->alerts[0].buttons, (QStringList{"Save", "Don't Save", "Cancel"}));

    // Save, but the panel is cancelled: the window stays.
    dialogs->answerAlert(0);
    // Answering Save is not enough to close: with no file chosen the run would be lost with the
    // window.
    dialogs->cancelSavePanel();
    EXPECT_FALSE(vc->close());
    EXPECT_TRUE(vc->isVisible());

    // Save: written, then closed.
    dialogs->answerAlert(0);
    dialogs->answerSavePanel(path("closing.gkx"));
    EXPECT_TRUE(vc->close());
    // The closed window still exists, as vc owns it, so its list can be compared with the file.
    EXPECT_TRUE(sameRecord(readBack(file("closing.gkx")).crossracedata.timetrials, runs()));

    // Saved and unchanged: no question. Changed again: Don't Save closes.
    vc->show();
    const std::size_t asked = dialogs->alerts.size();
    EXPECT_TRUE(vc->close());
    EXPECT_EQ(dialogs->alerts.size(), asked);
    vc->show();
    addRun("Eva", "62");
    dialogs->answerAlert(1);
    EXPECT_TRUE(vc->close());
    EXPECT_EQ(dialogs->alerts.size(), asked + 1);
    // The file still has Ana's run alone, which shows that Don't Save wrote nothing.
    EXPECT_EQ(readBack(file("closing.gkx")).crossracedata.timetrials.size(), 1u);
}

// --- drop targets ------------------------------------------------------------------------------

class CrossTakerDrops : public CrossTakerSaving {};

TEST_F(CrossTakerDrops, VideoTargetOpensARaceVideoAndKeepsTheMarks) {
    ASSERT_TRUE(gt::test::ffmpegAvailable());
    ASSERT_FALSE(openClip("first.mov").empty());
    step(2);
    // One mark moves the timing to section 1, so there is something a new video could wrongly
    // reset.
    press(Qt::Key_S);
    ASSERT_EQ(vc->curSection, 1);
    const auto marks = vc->curCrossTTAthlete->splittimes;

    gt::test::VideoSpec spec;
    spec.name = "race.mp4";
    const auto made = gt::test::makeVideo(dir(), spec);
    ASSERT_FALSE(made.empty());
    // The capital extension checks that the box goes by the kind of file and not by the case of
    // its letters.
    std::filesystem::rename(made, file("race.MP4"));
    gt::test::writeFile(file("race.m4v"), "not taken");
    // An empty folder, which the video box must refuse as it does a wrong extension.
    std::filesystem::create_directories(file("videos"));

    gt::test::LogCapture capture;
    struct Case {
        const char* name;
        bool taken;
    } cases[] = {{"race.m4v", false}, {"videos", false}, {"race.MP4", true}};
    // The two refused drops come before the one that is taken, so the checks after the loop see
    // the state left by race.MP4.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto out = gt::test::dragAndDrop(vc->crossTakerDragImageView,
                                               std::vector<std::filesystem::path>{file(c.name)});
        settle();
        EXPECT_EQ(out.taken, c.taken);
        if (!c.taken) {
            // Refused with what the box takes.
            ASSERT_FALSE(dialogs->alerts.empty());
            EXPECT_EQ(dialogs->alerts.back().informativeText,
                      "This box takes a race video (.mov, .mp4 or .mpg).");
        }
    }
    ASSERT_TRUE(vc->player() && vc->player()->hasItem());
    EXPECT_EQ(vc->player()->path(), path("race.MP4"));
    EXPECT_EQ(vc->videoURL, path("race.MP4"));
    // The new clip starts at its first frame, although the old one had been stepped to frame 2.
    EXPECT_EQ(frameShown(), 0);
    EXPECT_TRUE(capture.contains("imagePath " + file("race.MP4").string()));
    // Opening another clip replaces the picture but leaves the section and the marked times of the
    // current run.
    EXPECT_EQ(vc->curSection, 1);
    EXPECT_TRUE(sameRecord(vc->curCrossTTAthlete->splittimes, marks));

    // A double click opens the video chooser (cancelled: nothing changes).
    const std::size_t panels = dialogs->openPanels.size();
    dialogs->cancelOpenPanel();
    QTest::mouseDClick(vc->crossTakerDragImageView, Qt::LeftButton);
    ASSERT_EQ(dialogs->openPanels.size(), panels + 1);
    EXPECT_EQ(dialogs->openPanels.back().extensions,
              (QStringList{"mov", "mp4", "mpeg", "mpg", "MOV", "MP4", "MPEG", "MPG"}));
    EXPECT_FALSE(dialogs->openPanels.back().allowsMultipleSelection);
    EXPECT_EQ(vc->player()->path(), path("race.MP4"));
}

TEST_F(CrossTakerDrops, VideoThatCannotBeOpenedIsAnAlertAndTheOldOneStays) {
    ASSERT_FALSE(openClip("first.mov").empty());
    // The extension is one the box takes, so the drop itself succeeds and the failure comes later,
    // when the file is opened.
    gt::test::writeFile(file("broken.mp4"), "no video in here");
    const auto out = gt::test::dragAndDrop(vc->crossTakerDragImageView,
                                           std::vector<std::filesystem::path>{file("broken.mp4")});
    // The opening goes on after the drop has returned, so the alert is there to check once this
    // has run.
    settle();
    EXPECT_TRUE(out.taken);
    ASSERT_EQ(dialogs->alerts.size(), 1u);
    EXPECT_TRUE(dialogs->alerts[0].informativeText.contains(QStringLiteral("broken.mp4")));
    ASSERT_TRUE(vc->player());
    EXPECT_EQ(vc->player()->path(), path("first.mov"));
    // Player and videoURL must go on naming the same clip after a failure.
    EXPECT_EQ(vc->videoURL, path("first.mov"));
}

TEST_F(CrossTakerDrops, FolderTargetLoadsNothingAndSaysSoInOneText) {
    // One file lies directly in the folder and one a level deeper, to show that the drop looks
    // into subfolders.
    gt::test::writeFile(file("session/a.gkx"), "{}");
    gt::test::writeFile(file("session/deeper/b.gkx"), "{}");
    std::filesystem::create_directories(file("empty"));
    gt::test::writeFile(file("X.GKX"), "{}");
    gt::test::writeFile(file("notes.txt"), "x");
    addRun("Ana", "61.5");
    const auto before = vc->curCrossData->timetrials;

    gt::test::LogCapture capture;
    struct Case {
        const char* name;
        bool taken;
    } cases[] = {{"session", true}, {"empty", true}, {"X.GKX", true}, {"notes.txt", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared for each drop, so that the count of one below belongs to this case alone.
        dialogs->alerts.clear();
        const auto out = gt::test::dragAndDrop(vc->crossTakerFolderDragImageView,
                                               std::vector<std::filesystem::path>{file(c.name)});
        // Being taken depends on what is dropped: folders, even empty ones, and .gkx files in
        // either case of letters are, and notes.txt is not.
        EXPECT_EQ(out.taken, c.taken);
        // Nothing is loaded here, and every drop, whatever it holds, says so in the one text.
        ASSERT_EQ(dialogs->alerts.size(), 1u);
        EXPECT_EQ(dialogs->alerts[0].message, "Nothing is loaded from a drop here");
        EXPECT_TRUE(
            dialogs->alerts[0].informativeText.startsWith("The kayak-cross timing keeps no sessions"));
    }
    EXPECT_TRUE(vc->crossTakerFolderDragImageView->text().isEmpty());
    dialogs->alerts.clear();
    EXPECT_TRUE(capture.contains("is directory"));
    EXPECT_TRUE(capture.contains("Not a folder"));
    // The log names the file in the inner folder, so the folder was searched to that depth even
    // though no run came from it.
    EXPECT_TRUE(capture.contains(file("session/deeper/b.gkx").string()));
    // Ana's unsaved run is still the whole list, and the next two checks show that the drops set
    // neither a file to save to nor a video.
    EXPECT_TRUE(sameRecord(vc->curCrossData->timetrials, before));
    EXPECT_FALSE(vc->splitsfile);
    EXPECT_FALSE(vc->player());
    EXPECT_TRUE(dialogs->alerts.empty());
}

}  // namespace
