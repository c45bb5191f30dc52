// Two run-analysis windows on one file, both marking the same run. Each save writes only the
// marks its window changed, so the other window's stay; tags each window added are all kept; a
// tag both changed is the coach's question, and each answer does what it says.
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include "../screen_fixture.h"
#include "analyzer/sessions/session_loader.h"
#include "analyzer/tables/mark_saves.h"
#include "analyzer/tables/marking.h"
#include "formats/analysis/analysis.h"
#include "platform/media/player.h"
#include "platform/media/player_view.h"
#include "records/coding/coding.h"
#include "reports/analysis_fixture.h"
#include "support/video_fixture.h"
#include "support/waits.h"

namespace gt::test {
namespace {

using media::MediaTime;

class MarksTwoWindows : public AnalyzerScreenTest {
protected:
    void SetUp() override {
        AnalyzerScreenTest::SetUp();
        ASSERT_TRUE(ffmpegAvailable());
        file = writeSession();
    }
    void TearDown() override {
        for (mainAnalyzerVC* w : {vc.get(), extra.get()})
            if (w) {
                w->analysisFileWriter().waitForDone();
                w->mainPV->setPlayer(nullptr);
            }
        AnalyzerScreenTest::TearDown();
    }

    // Two runs, each with a clip of 3 s for its first section.
    std::filesystem::path writeSession() {
        std::filesystem::create_directories(dir() / "day");
        std::vector<athletedata031> runs;
        for (const std::string n : {"SMITH", "JONES"}) {
            auto r = makeRun(n, "1", "K1", {10, 11});
            VideoSpec spec;
            spec.name = n + "_1.mov";
            spec.seconds = 3;
            EXPECT_FALSE(makeVideo(dir() / "day", spec).empty());
            r.videoname = {spec.name};
            runs.push_back(r);
        }
        const auto path = dir() / "day" / "splits.gkx";
        writeFile(path, *encodeDocument(makeAnalysis("Training", 2, runs)));
        return path;
    }
    // A window showing the file with its first run selected.
    std::unique_ptr<mainAnalyzerVC> window() {
        auto w = openScreen();
        w->loadAnalyzerSession(QUrl::fromLocalFile(QString::fromStdString(file.string())));
        EXPECT_TRUE(QTest::qWaitFor([&] { return !w->sessions().isLoadingSession(); }, gt::test::hangMs));
        const auto& runs = w->state().alldata;
        for (std::size_t k = 0; k < runs.size(); ++k)
            if (runs[k].name == "SMITH") w->butfunc(int(k), "idS1");
        EXPECT_EQ(w->state().alldata.at(std::size_t(w->state().selectedAthlete)).name, "SMITH");
        return w;
    }
    static void waitForSaves(mainAnalyzerVC& w) {
        ASSERT_TRUE(QTest::qWaitFor([&] { return !w.markSaves().isSaving(); }, gt::test::hangMs));
    }
    // A new tag, or (with `mark`) a word added to the tag at that row: saved as it is added.
    static void tag(mainAnalyzerVC& w, const QString& word, int mark = -1) {
        w.state().selectedTag = mark;
        w.tagsCB->setEditText(word);
        w.addTagsA();
        waitForSaves(w);
    }
    // A time loss marked on the run's clip, from frame 5 to 30.
    static void addTimeLoss(mainAnalyzerVC& w) {
        w.loadVideoPair(w.mainPV, w.state().selectedAthlete, 1);
        media::Player* p = w.mainPV->player();
        ASSERT_TRUE(p);
        // The run's video is read off the window's thread: the marks wait for it.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !p->isBusy(); }, gt::test::hangMs));
        ASSERT_TRUE(p->hasItem());
        const auto frame = [&](int n) {
            p->seek(MediaTime{n, 20});
            ASSERT_TRUE(QTest::qWaitFor([&] { return !p->isBusy(); }, gt::test::hangMs));
        };
        frame(5);
        w.createTimeLoss();
        ASSERT_EQ(w.state().curtimelosses.size(), 1u);
        frame(30);
        w.markTimeLoss();
        waitForSaves(w);
    }
    athletedata031 smithOnDisk() const {
        auto record = readAnalysisFile(file);
        EXPECT_TRUE(record);
        return record ? record->athletes.at(0) : athletedata031{};
    }
    static std::vector<std::string> wordsOf(const std::vector<customData020>& tags) {
        std::vector<std::string> out;
        for (const auto& t : tags)
            for (const auto& w : t.tags) out.push_back(w);
        return out;
    }
    bool alerted(const QString& text) const {
        for (const auto& a : dialogs->alerts)
            if (a.message == text || a.informativeText == text) return true;
        return false;
    }

    std::filesystem::path file;
};

const QString question = QStringLiteral(
    "splits.gkx was changed in another window too. Both changed SMITH 1 (tags). Which do you want to keep?");

TEST_F(MarksTwoWindows, ATagFromOneWindowAndATimeLossFromTheOtherAreBothInTheFile) {
    vc = window();
    extra = window();  // opened before the first window saves
    tag(*vc, QStringLiteral("Good line"));
    ASSERT_EQ(wordsOf(smithOnDisk().customData), std::vector<std::string>{"Good line"});

    addTimeLoss(*extra);
    ASSERT_FALSE(HasFatalFailure());
    const auto back = smithOnDisk();
    EXPECT_EQ(wordsOf(back.customData), std::vector<std::string>{"Good line"});
    EXPECT_EQ(back.timeslosses.size(), 1u);
    EXPECT_TRUE(alerted(QStringLiteral("splits.gkx had changed in another window: kept both changes")));
    EXPECT_FALSE(alerted(question));
    EXPECT_EQ(extra->comAndTagSavedB->text(), QStringLiteral("Saved"));
    // The second window shows the other's tag now, and its next save keeps it.
    EXPECT_EQ(wordsOf(extra->state().curCustomData), std::vector<std::string>{"Good line"});
    tag(*extra, QStringLiteral("Late"));
    EXPECT_EQ(wordsOf(smithOnDisk().customData), (std::vector<std::string>{"Good line", "Late"}));
    // And the first window's section comment keeps the second's tags and time loss.
    vc->commentsTextV->setPlainText(QStringLiteral("wide at 4"));
    vc->textDidBeginEditing();
    vc->textDidEndEditing(vc->commentsTextV);
    waitForSaves(*vc);
    const auto last = smithOnDisk();
    EXPECT_EQ(last.sectioninfo.comments.at(0), "wide at 4");
    EXPECT_EQ(wordsOf(last.customData), (std::vector<std::string>{"Good line", "Late"}));
    EXPECT_EQ(last.timeslosses.size(), 1u);
    EXPECT_EQ(wordsOf(vc->state().curCustomData), (std::vector<std::string>{"Good line", "Late"}));
}

TEST_F(MarksTwoWindows, TagsAddedInBothWindowsAreAllKeptWithoutAQuestion) {
    vc = window();
    extra = window();
    tag(*vc, QStringLiteral("Good line"));
    const auto alertsBefore = dialogs->alerts.size();
    tag(*extra, QStringLiteral("Wide"));
    EXPECT_EQ(wordsOf(smithOnDisk().customData), (std::vector<std::string>{"Good line", "Wide"}));
    for (std::size_t k = alertsBefore; k < dialogs->alerts.size(); ++k)
        EXPECT_TRUE(dialogs->alerts[k].buttons.size() < 2)
            << "no question: " << dialogs->alerts[k].informativeText.toStdString();
    EXPECT_EQ(extra->comAndTagSavedB->text(), QStringLiteral("Saved"));
    EXPECT_EQ(wordsOf(extra->state().curCustomData), (std::vector<std::string>{"Good line", "Wide"}));
    // The first window's next tag keeps the second's.
    tag(*vc, QStringLiteral("Late"));
    EXPECT_EQ(wordsOf(smithOnDisk().customData), (std::vector<std::string>{"Good line", "Wide", "Late"}));
    EXPECT_EQ(wordsOf(vc->state().curCustomData), (std::vector<std::string>{"Good line", "Wide", "Late"}));
}

TEST_F(MarksTwoWindows, OneTagChangedInBothAsksAndEachAnswerDoesWhatItSays) {
    struct Case {
        int answer;  // Keep mine, Keep the file's, Cancel
        std::vector<std::string> inFile;
        std::vector<std::string> shown;  // by the second window
        QString status;
    };
    const std::vector<Case> cases{
        {0, {"Good line", "Right"}, {"Good line", "Right"}, "Saved"},
        {1, {"Good line", "Left"}, {"Good line", "Left"}, "Saved"},
        {2, {"Good line", "Left"}, {"Good line", "Right"}, "Not saved"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        extra.reset();
        vc.reset();
        file = writeSession();
        vc = window();
        tag(*vc, QStringLiteral("Good line"));
        extra = window();  // reads the tag
        tag(*vc, QStringLiteral("Left"), 0);
        const auto alertsBefore = dialogs->alerts.size();
        dialogs->answerAlert(c.answer);
        tag(*extra, QStringLiteral("Right"), 0);
        ASSERT_GT(dialogs->alerts.size(), alertsBefore);
        EXPECT_EQ(dialogs->alerts[alertsBefore].informativeText, question);
        EXPECT_EQ(dialogs->alerts[alertsBefore].buttons,
                  (QStringList{"Keep mine", "Keep the file's", "Cancel"}));
        const auto back = smithOnDisk();
        EXPECT_EQ(wordsOf(back.customData), c.inFile);
        EXPECT_EQ(wordsOf(extra->state().curCustomData), c.shown);
        EXPECT_EQ(extra->comAndTagSavedB->text(), c.status);
        if (c.answer == 2) {
            EXPECT_TRUE(alerted(QStringLiteral(
                "Not saved: the marks of SMITH 1 in splits.gkx were left as the other window saved them.")));
            // The next save still knows the tag is the coach's change: it asks again.
            const auto asked = dialogs->alerts.size();
            dialogs->answerAlert(0);
            extra->autosaveMarks();
            waitForSaves(*extra);
            ASSERT_GT(dialogs->alerts.size(), asked);
            EXPECT_EQ(dialogs->alerts[asked].informativeText, question);
            EXPECT_EQ(wordsOf(smithOnDisk().customData), (std::vector<std::string>{"Good line", "Right"}));
        }
    }
}

}  // namespace
}  // namespace gt::test
