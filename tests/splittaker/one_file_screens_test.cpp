// One analysis file open in several screens at once: the split taker, the run analysis and the
// report editor each save their own changes, and another program may rewrite the file between
// a read and a save. No save writes its stale copy over what another wrote; a member both
// changed is asked about. The autosave copy follows the file the session will be saved as.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>
#include <QUrl>

#include "analyzer/mainAnalyzerVC.h"
#include "analyzer/sessions/session_loader.h"
#include "analyzer/tables/mark_saves.h"
#include "app/app_state.h"
#include "core/atomic_file.h"
#include "core/raw_file_writes.h"
#include "formats/analysis/analysis.h"
#include "platform/media/player.h"
#include "records/analysis/derived_values.h"
#include "records/coding/coding.h"
#include "report_editor/ui/reportmodifier.h"
#include "splittaker/split_file.h"
#include "splittaker/splittakerVC.h"
#include "support/scripted_app_state.h"
#include "support/scripted_dialogs.h"
#include "support/temp_dir.h"
#include "support/video_fixture.h"
#include "support/waits.h"

namespace gt::test {
namespace {

namespace fs = std::filesystem;

// Only the first of the three sections has a time, and the total is set to the same value so the
// record agrees with itself.
athletedata031 timedRun(const std::string& name, std::int64_t pos, double first) {
    athletedata031 r{};
    r.names = {name};
    r.hand = "R";
    r.phase = "H1";
    r.cat = "MK1";
    r.pos = pos;
    r.videoname = {name + "_H1.MOV"};
    r.sectioninfo = emptySectiondata030(3);
    r.sectioninfo.times[0] = first;
    r.sectioninfo.totaltime = first;
    r.athletesscore = -1;
    r.coachsscore = -1;
    return r;
}

// Gives the same content at every call, including the saved date. A test can therefore call it
// again, alter a few members and write the result as another program's version; the differences
// from what a screen read are then exactly those alterations.
splittakerdata031 race(const std::string& category = "MK1") {
    splittakerdata031 r{};
    r.info.session = "Race";
    r.info.title = "Race";
    r.info.event = "WC1";
    r.info.place = "Tacen";
    r.info.category = category;
    r.info.gates = 20;
    r.info.totalsplits = 3;
    r.info.lastSavedDate = 100;
    // The runs are built in a temporary vector that lives as long as the loop, so the category can
    // be changed in place before each run is copied into the record.
    for (auto& a : std::vector{timedRun("SMITH", 1, 30), timedRun("JONES", 2, 31)}) {
        a.cat = category;
        r.athletes.push_back(a);
    }
    return r;
}

// A run without names yields an empty string, so the result keeps one entry per run, in file
// order.
std::vector<std::string> namesIn(const splittakerdata031& r) {
    std::vector<std::string> out;
    for (const auto& a : r.athletes) out.push_back(a.names.empty() ? std::string() : a.names.front());
    return out;
}

// Returns a pointer into the record passed in, or null when no run has that name. Given the
// temporary from onDisk, the pointer is good only until the end of that expression; keep the
// record in a variable to use it longer.
const athletedata031* runOf(const splittakerdata031& r, const std::string& name) {
    for (const auto& a : r.athletes)
        if (!a.names.empty() && a.names.front() == name) return &a;
    return nullptr;
}

// The split taker is created for every test, while the run analysis and the report editor exist
// only in tests that open them. Each screen keeps its own copy of the file, and the tests compare
// those copies with what is on disk.
class OneFileScreens : public TempDirTest {
protected:
    void SetUp() override {
        // The run clips are generated during the tests, so without ffmpeg the test stops here
        // instead of failing later in storeRun.
        ASSERT_TRUE(ffmpegAvailable());
        dialogs = installScriptedState(state);
        taker = std::make_unique<splittakerVC>();
        taker->show();
        QApplication::processEvents();
    }
    void TearDown() override {
        // Pending writes of the run analysis must finish before its screen is destroyed and the
        // next test begins. The screens go next, then the installed pointer is cleared, and the
        // state they use is released last.
        if (analyzer) analyzer->analysisFileWriter().waitForDone();
        analyzer.reset();
        editor.reset();
        taker.reset();
        installAppState(nullptr);
        state.reset();
    }

    // Writes past all the screens, replacing a file already there. Tests use it both to lay down
    // the first version and to play the other program that rewrites the file behind the split
    // taker's back.
    fs::path write(const std::string& folder, const splittakerdata031& record,
                   const std::string& name = "splits_MK1_H1.gkx") {
        fs::create_directories(dir() / folder);
        const fs::path path = dir() / folder / name;
        EXPECT_TRUE(writeFileAtomically(path, *encodeDocument(record)));
        return path;
    }
    static QString q(const fs::path& p) { return QString::fromStdString(p.string()); }
    // An unreadable file fails the test but returns an empty record, so the remaining checks can
    // still run without touching a missing value.
    static splittakerdata031 onDisk(const fs::path& p) {
        auto r = readAnalysisFile(p);
        EXPECT_TRUE(r) << r.error().message;
        return r ? *r : splittakerdata031{};
    }

    void key(int k, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QTest::keyClick(taker.get(), static_cast<Qt::Key>(k), mods);
        QElapsedTimer t;
        t.start();
        do QApplication::processEvents(QEventLoop::AllEvents, 20);
        while (taker->player() && taker->player()->isBusy() && t.elapsed() < gt::test::hangMs);
    }
    void openInSplitTaker(const fs::path& file) {
        // The answer has to be queued before the key, since the panel opens while the key is being
        // handled.
        dialogs->answerOpenPanel({q(file)});
        key(Qt::Key_I, Qt::ControlModifier);
        // A failed ASSERT leaves only this helper; the calling test carries on.
        ASSERT_EQ(taker->session().splitsfile.value_or(QString()), q(file));
    }
    // A run timed on a clip of the folder and stored with Save, as the coach does it.
    void storeRun(const std::string& folder, const QString& athlete, const QString& category = "MK1") {
        VideoSpec spec;
        // The clip is named after the athlete, so runs of different athletes in one folder use
        // separate clips.
        spec.name = athlete.toStdString() + "_H1.MOV";
        spec.seconds = 2.0;
        spec.fps = 20;
        fs::create_directories(dir() / folder);
        const fs::path clip = makeVideo(dir() / folder, spec);
        dialogs->answerOpenPanel({q(clip)});
        key(Qt::Key_I);
        taker->athleteCB->setCurrentText(athlete);
        taker->categoryCB->setCurrentText(category);
        taker->phaseCB->setCurrentText(QStringLiteral("H1"));
        key(Qt::Key_S);
        key(Qt::Key_D);
        key(Qt::Key_S);
        QTest::mouseClick(taker->saveB, Qt::LeftButton);
    }
    // Quitting answers "Save" to the question about the unsaved runs.
    bool quitWithSave() {
        dialogs->answerAlert(0);
        return taker->askToSaveChanges();
    }
    // Adds a tag through the run analysis and returns once it is on disk. Loading and saving both
    // finish later than the calls that start them, hence the two waits: the first so that the runs
    // are there to search, the second so that the caller reads the file with the tag in it.
    void tagInRunAnalysis(const fs::path& file, const std::string& athlete, const std::string& tag) {
        analyzer = std::make_unique<mainAnalyzerVC>();
        analyzer->show();
        QApplication::processEvents();
        analyzer->loadAnalyzerSession(QUrl::fromLocalFile(q(file)));
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return !analyzer->sessions().isLoadingSession(); }, gt::test::hangMs));
        // The row is found by name, not assumed from the file's order; -1 remains if the athlete
        // is not listed and stops the helper before butfunc is given a bad row.
        int row = -1;
        const auto& runs = analyzer->state().alldata;
        for (std::size_t k = 0; k < runs.size(); ++k)
            if (runs[k].name == athlete) row = int(k);
        ASSERT_GE(row, 0);
        analyzer->butfunc(row, "idS1");
        analyzer->tagsCB->setEditText(QString::fromStdString(tag));
        analyzer->addTagsA();
        analyzer->autosaveMarks();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !analyzer->markSaves().isSaving(); }, gt::test::hangMs));
    }
    // Looks through all alerts since the test began and needs the whole text to match, in either
    // the message or the informative text.
    bool alerted(const QString& text) const {
        for (const auto& a : dialogs->alerts)
            if (a.message == text || a.informativeText == text) return true;
        return false;
    }

    std::unique_ptr<AppState> state;
    ScriptedDialogs* dialogs = nullptr;
    std::unique_ptr<splittakerVC> taker;
    std::unique_ptr<mainAnalyzerVC> analyzer;
    std::unique_ptr<reportmodifier> editor;
};

const QString mergedRuns =
    QStringLiteral("splits_MK1_H1.gkx had changed in another window: kept both changes");

TEST_F(OneFileScreens, TheRunAnalysissTagAndTheSplitTakersNewRunAreBothInTheFile) {
    const fs::path file = write("race_ljubljana", race());
    openInSplitTaker(file);
    // The split taker opened the file first, so its copy lacks the tag. Saving that copy unmerged
    // would erase it.
    tagInRunAnalysis(file, "SMITH", "Good line");
    ASSERT_EQ(runOf(onDisk(file), "SMITH")->customData.size(), 1u);

    storeRun("race_ljubljana", QStringLiteral("BROWN"));
    ASSERT_TRUE(quitWithSave());
    const auto back = onDisk(file);
    // The file's runs keep their order, and the split taker's new run follows them.
    EXPECT_EQ(namesIn(back), (std::vector<std::string>{"SMITH", "JONES", "BROWN"}));
    ASSERT_EQ(runOf(back, "SMITH")->customData.size(), 1u);
    EXPECT_EQ(runOf(back, "SMITH")->customData[0].tags, std::vector<std::string>{"Good line"});
    EXPECT_TRUE(alerted(mergedRuns));
    EXPECT_EQ(taker->savefileB->text(), QStringLiteral("Saved"));
    // The split taker took the file's runs: its next save neither asks nor drops the tag.
    const auto alerts = dialogs->alerts.size();
    storeRun("race_ljubljana", QStringLiteral("KOVAC"));
    key(Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(dialogs->alerts.size(), alerts);
    EXPECT_EQ(runOf(onDisk(file), "SMITH")->customData.size(), 1u);
    EXPECT_EQ(onDisk(file).athletes.size(), 4u);
}

TEST_F(OneFileScreens, TheReportEditorsEventTextAndTheSplitTakersRunsKeepEachOther) {
    splittakerdata031 record = race();
    record.info.comments = "high water";
    const fs::path file = write("race", record);
    openInSplitTaker(file);
    editor = std::make_unique<reportmodifier>();
    editor->show();
    editor->openReportFromBrowser(QUrl::fromLocalFile(q(file)));
    editor->eventTF->setText(QStringLiteral("World Cup 1"));
    ASSERT_TRUE(editor->exportA());

    storeRun("race", QStringLiteral("BROWN"));
    // The split taker still holds the event it read, "WC1". It did not change that member itself,
    // so the editor's newer text must win without a question.
    key(Qt::Key_S, Qt::ControlModifier);
    auto back = onDisk(file);
    EXPECT_EQ(back.info.event, "World Cup 1");
    EXPECT_EQ(back.info.comments, "high water");  // the split taker writes no session comments
    EXPECT_EQ(back.athletes.size(), 3u);

    // And the other way: the editor's next export keeps the split taker's run.
    editor->commentsTV->setPlainText(QStringLiteral("high water, windy"));
    // The editor last wrote the file before BROWN was stored, so this export meets a change in the
    // other direction.
    ASSERT_TRUE(editor->exportA());
    EXPECT_TRUE(
        alerted(QStringLiteral("splits_MK1_H1.gkx had changed in another window: kept both changes")));
    back = onDisk(file);
    EXPECT_EQ(back.info.comments, "high water, windy");
    EXPECT_EQ(back.info.event, "World Cup 1");
    EXPECT_EQ(namesIn(back), (std::vector<std::string>{"SMITH", "JONES", "BROWN"}));
}

TEST_F(OneFileScreens, AFileRewrittenByAnotherProgramBetweenReadAndSaveKeepsItsChanges) {
    const fs::path file = write("race", race());
    openInSplitTaker(file);
    storeRun("race", QStringLiteral("BROWN"));
    // Another program adds a run and a penalty while the split taker holds the file.
    splittakerdata031 other = race();
    // Against the version the split taker read, this one differs in a penalty for JONES and an
    // added run, KOVAC. Neither touches BROWN, so everything can be kept without asking.
    other.athletes[1].sectioninfo.pens[0] = 2;
    other.athletes[1].sectioninfo.totalpen = 2;
    other.athletes.push_back(timedRun("KOVAC", 0, 33));
    write("race", other);

    key(Qt::Key_S, Qt::ControlModifier);
    const auto back = onDisk(file);
    // KOVAC comes before BROWN although BROWN was stored first: the runs already in the file lead,
    // and the split taker's own addition is appended.
    EXPECT_EQ(namesIn(back), (std::vector<std::string>{"SMITH", "JONES", "KOVAC", "BROWN"}));
    EXPECT_EQ(runOf(back, "JONES")->sectioninfo.totalpen, 2);
    EXPECT_TRUE(alerted(mergedRuns));
    // The screen shows the file's run too.
    EXPECT_EQ(taker->session().athletesdata.size(), 4u);
}

TEST_F(OneFileScreens, AMemberBothChangedAsksAndEachAnswerDoesWhatItSays) {
    struct Case {
        int answer;  // Keep mine, Keep the file's, Cancel
        std::string event;
        std::size_t runs;
        QString status;
    };
    // The answer settles only the event, so BROWN is saved with either of the first two, giving
    // three runs. Cancel writes nothing: the file keeps the other program's WC3 and its two runs.
    // Each case has a folder of its own, race0 to race2.
    for (const Case& c :
         {Case{0, "WC2", 3, "Saved"}, Case{1, "WC3", 3, "Saved"}, Case{2, "WC3", 2, "Not saved"}}) {
        SCOPED_TRACE(c.answer);
        const fs::path file = write("race" + std::to_string(c.answer), race());
        openInSplitTaker(file);
        storeRun("race" + std::to_string(c.answer), QStringLiteral("BROWN"));
        taker->eventCB->setCurrentText(QStringLiteral("WC2"));
        splittakerdata031 other = race();
        other.info.event = "WC3";
        write("race" + std::to_string(c.answer), other);
        // The raw bytes are kept so that the Cancel case can show the file was not rewritten at
        // all, even with equal content.
        const std::string before = readFile(file);

        const auto alerts = dialogs->alerts.size();
        dialogs->answerAlert(c.answer);
        key(Qt::Key_S, Qt::ControlModifier);
        // The count taken before the save is also the index of the first alert it raises, so this
        // check has to come before that element is read.
        ASSERT_GT(dialogs->alerts.size(), alerts);
        const AlertRequest& asked = dialogs->alerts[alerts];
        EXPECT_EQ(asked.informativeText,
                  QStringLiteral("splits_MK1_H1.gkx was changed in another window too. Both changed the "
                                 "session's event. Which do you want to keep?"));
        EXPECT_EQ(asked.buttons, (QStringList{QStringLiteral("Keep mine"), QStringLiteral("Keep the file's"),
                                              QStringLiteral("Cancel")}));
        const auto back = onDisk(file);
        EXPECT_EQ(back.info.event, c.event);
        EXPECT_EQ(back.athletes.size(), c.runs);
        EXPECT_EQ(taker->savefileB->text(), c.status);
        if (c.answer == 2) {
            EXPECT_EQ(readFile(file), before);
        }
        taker->session().athletesdata.clear();  // the next case opens its own file
        taker->session().customExport.clear();
    }
}

TEST_F(OneFileScreens, TheAutosaveFollowsTheFileTheSessionWillBeSavedAs) {
    const fs::path race1 = write("race_ljubljana", race());
    openInSplitTaker(race1);

    // A change of category: the copy is named after the file the save will write.
    storeRun("race_ljubljana", QStringLiteral("BROWN"), QStringLiteral("WC1"));
    // The open file is still splits_MK1_H1.gkx, but category and phase form the name of the next
    // save. The autosave must take the new name, and no copy may appear under the old one.
    taker->categoryCB->setCurrentText(QStringLiteral("WC1"));
    storeRun("race_ljubljana", QStringLiteral("KOVAC"), QStringLiteral("WC1"));
    EXPECT_TRUE(fs::exists(dir() / "race_ljubljana" / ".splits_WC1_H1.gkxautosave"));
    EXPECT_FALSE(fs::exists(dir() / "race_ljubljana" / ".splits_MK1_H1.gkxautosave"));
    // Removed so that the check after Forget data can only find a copy written since then.
    fs::remove(dir() / "race_ljubljana" / ".splits_WC1_H1.gkxautosave");

    // After Forget data the session belongs to no file until it is saved into a folder.
    dialogs->answerAlert(0);  // "Yes"
    QTest::mouseClick(taker->forgetdataB, Qt::LeftButton);
    EXPECT_FALSE(taker->session().splitsfile.has_value());
    // With no file attached, storing a run must not leave a copy in the folder of the forgotten
    // session.
    storeRun("training_tacen", QStringLiteral("NOVAK"), QStringLiteral("WC1"));
    EXPECT_FALSE(fs::exists(dir() / "race_ljubljana" / ".splits_WC1_H1.gkxautosave"));
    // A session without a file asks where to save. The answer is a folder; the file name
    // splits_WC1_H1.gkx comes from category and phase.
    dialogs->answerOpenPanel({q(dir() / "training_tacen")});
    key(Qt::Key_S, Qt::ControlModifier);
    ASSERT_TRUE(fs::exists(dir() / "training_tacen" / "splits_WC1_H1.gkx"));
    // NOVAK alone shows that the forgotten runs did not find their way into the new file.
    EXPECT_EQ(namesIn(onDisk(dir() / "training_tacen" / "splits_WC1_H1.gkx")),
              std::vector<std::string>{"NOVAK"});
    // The save attached the session to its new file, so the next autosave lands beside that one.
    storeRun("training_tacen", QStringLiteral("HORVAT"), QStringLiteral("WC1"));
    EXPECT_TRUE(fs::exists(dir() / "training_tacen" / ".splits_WC1_H1.gkxautosave"));
    EXPECT_FALSE(fs::exists(dir() / "race_ljubljana" / ".splits_WC1_H1.gkxautosave"));
    EXPECT_FALSE(fs::exists(dir() / "race_ljubljana" / ".splits_MK1_H1.gkxautosave"));
    // The race file itself was never touched.
    EXPECT_EQ(namesIn(onDisk(race1)), (std::vector<std::string>{"SMITH", "JONES"}));
}

TEST_F(OneFileScreens, ReopeningOffersOnlyTheFilesOwnAutosaveAndSaysWhatItHolds) {
    const splittakerdata031 saved = race("WC1");
    const fs::path file = write("race", saved, "splits_WC1_H1.gkx");
    splittakerdata031 copy = saved;
    copy.athletes.push_back(timedRun("BROWN", 0, 29));
    copy.athletes.back().cat = "WC1";
    // A fixed moment, because the question shown to the user spells it out and the test compares
    // the text exactly.
    const QDateTime at(QDate(2026, 12, 29), QTime(7, 40));
    copy.info.lastSavedDate = splittaker::secondsSince2001(at);
    const fs::path autosave = dir() / "race" / ".splits_WC1_H1.gkxautosave";
    ASSERT_TRUE(writeFileAtomically(autosave, *encodeDocument(copy)));

    struct Case {
        const char* what;
        std::string category;  // of the copy
        int answer;            // Load, Discard
        std::size_t runs;      // shown afterwards
        bool asked, copyKept;
    };
    // The first copy is of another category, so it is neither offered nor deleted. Discard deletes
    // the copy and shows the file's two runs; Load shows three and leaves the copy in place. The
    // loaded case must stay last, because the check after the loop looks at the state it leaves.
    for (const Case& c : {Case{"another session's copy", "MK1", 0, 2, false, true},
                          Case{"its own copy, discarded", "WC1", 1, 2, true, false},
                          Case{"its own copy, loaded", "WC1", 0, 3, true, true}}) {
        SCOPED_TRACE(c.what);
        // Only the session's category changes; the runs inside the copy remain WC1. The session's
        // category alone therefore makes it another session's copy.
        copy.info.category = c.category;
        ASSERT_TRUE(writeFileAtomically(autosave, *encodeDocument(copy)));
        const auto alerts = dialogs->alerts.size();
        // An answer is queued only where a question is expected, so none is left over for a later
        // case.
        if (c.asked) dialogs->answerAlert(c.answer);
        openInSplitTaker(file);
        EXPECT_EQ(dialogs->alerts.size() > alerts, c.asked);
        if (c.asked) {
            const AlertRequest& asked = dialogs->alerts[alerts];
            EXPECT_EQ(asked.informativeText,
                      QStringLiteral("It looks like there is autovased data. Do you want to load it?\n"
                                     "3 runs of WC1 H1, autosaved 29/12/2026 07:40"));
            EXPECT_EQ(asked.buttons, (QStringList{QStringLiteral("Load"), QStringLiteral("Discard")}));
        }
        EXPECT_EQ(taker->session().athletesdata.size(), c.runs);
        EXPECT_EQ(fs::exists(autosave), c.copyKept);
    }
    // What the copy holds is not in the file yet.
    EXPECT_EQ(taker->savefileB->text(), QStringLiteral("Not saved"));
}

}  // namespace
}  // namespace gt::test
