/*
 * Follows a request to quit from the question to the answer, with a fake store and scripted
 * dialogs in place of the real ones. The first tests call applicationShouldTerminate() directly,
 * where a failed commit or a refused alert keeps the program running. Later ones go through
 * AppDelegate::terminate(), which asks the screens and closes the windows before it comes to the
 * store. The last ones take the save question alone and a single screen's close(). Screens find
 * their dialogs through the installed AppState, and answers have to be queued before the call that
 * asks.
 */
#include "app/quit_protocol.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCloseEvent>
#include <QMenuBar>
#include <QWidget>

#include "app/app_delegate.h"
#include "app/object_store.h"
#include "app/view_controller.h"
#include "log_capture.h"
#include "scripted_app_state.h"
#include "scripted_dialogs.h"

namespace {

// The three flags choose how the store answers, and with their defaults a quit passes without a
// question. commitCalls shows whether a quit got as far as the store at all.
class FakeStore final : public gt::ObjectStore {
public:
    bool commits = true;
    bool changed = false;
    bool saves = true;
    int commitCalls = 0;
    bool commitEditing() override {
        ++commitCalls;
        return commits;
    }
    bool hasChanges() const override { return changed; }
    gt::Expected<void, QString> save() override {
        if (saves) return {};
        return gt::Unexpected(QStringLiteral("disk full"));
    }
};

class QuitProtocol : public ::testing::Test {
protected:
    QuitProtocol() {
        auto d = std::make_unique<gt::test::ScriptedDialogs>();
        // state owns the dialogs; the raw pointer stays good as long as they are not replaced.
        dialogs = d.get();
        state.setDialogs(std::move(d));
        gt::installAppState(&state);  // screens ask through the program's own state
    }
    // The destructor body runs before the members go, so the installed pointer is cleared while
    // state still exists.
    ~QuitProtocol() override { gt::installAppState(nullptr); }
    // Hands a new store to state and returns a reference to it. A further call puts another in its
    // place, so a reference from an earlier call must not be used after it.
    FakeStore& useStore() {
        auto s = std::make_unique<FakeStore>();
        auto* raw = s.get();
        state.setObjectStore(std::move(s));
        return *raw;
    }
    gt::AppState state;
    gt::test::ScriptedDialogs* dialogs;
};

TEST_F(QuitProtocol, FirstQuitCreatesTheStoreAndQuitsWithoutAlert) {
    EXPECT_FALSE(state.objectStoreCreated());
    EXPECT_EQ(gt::applicationShouldTerminate(state), gt::TerminateReply::Now);
    EXPECT_TRUE(state.objectStoreCreated());
    EXPECT_TRUE(dialogs->alerts.empty());
}

TEST_F(QuitProtocol, FailedSaveAsksAndFollowsTheAnswer) {
    auto& store = useStore();
    store.changed = true;
    store.saves = false;

    // Answers are button indexes in the order of the alert's list: 0 is "Quit anyway", 1 is
    // "Cancel".
    dialogs->answerAlert(1);  // "Cancel"
    EXPECT_EQ(gt::applicationShouldTerminate(state), gt::TerminateReply::Cancel);
    ASSERT_EQ(dialogs->alerts.size(), 1u);
    const auto& alert = dialogs->alerts.front();
    EXPECT_EQ(alert.message, "Could not save changes while quitting. Quit anyway?");
    EXPECT_EQ(alert.informativeText,
              "Quitting now will lose any changes you have made since the last successful save");
    EXPECT_EQ(alert.buttons, (QStringList{"Quit anyway", "Cancel"}));

    // The fake never clears changed, so the same store fails to save and the quit asks again.
    dialogs->answerAlert(0);  // "Quit anyway"
    EXPECT_EQ(gt::applicationShouldTerminate(state), gt::TerminateReply::Now);
}

TEST_F(QuitProtocol, SuccessfulSaveQuits) {
    auto& store = useStore();
    store.changed = true;
    EXPECT_EQ(gt::applicationShouldTerminate(state), gt::TerminateReply::Now);
    EXPECT_TRUE(dialogs->alerts.empty());
}

TEST_F(QuitProtocol, CommitFailureCancelsWithAConsoleLine) {
    gt::test::LogCapture capture;
    // Nothing is marked as changed, so the failed commit alone is enough to refuse the quit.
    useStore().commits = false;
    EXPECT_EQ(gt::applicationShouldTerminate(state), gt::TerminateReply::Cancel);
    EXPECT_TRUE(capture.contains("AppDelegate unable to commit editing to terminate"));
}

TEST(OpenDocuments, AreRecordedAndOpenNothing) {
    gt::AppState state;
    EXPECT_EQ(state.openedFilesText, "Waiting");
    // Several files are written in brackets with commas between, a single file as its bare path;
    // each call replaces the text before it.
    gt::applicationOpenFiles(state, {"/a/one.gkx", "/b/two.gkx"});
    EXPECT_EQ(state.openedFilesText, "[/a/one.gkx, /b/two.gkx]");
    EXPECT_TRUE(gt::applicationOpenFile(state, "/c/three.gkx"));
    EXPECT_EQ(state.openedFilesText, "/c/three.gkx");
}

// A screen holding unsaved work: it stays open while `refuses` is set, as after "Cancel".
class WindowWithWork : public QWidget {
public:
    bool refuses = true;
    int asked = 0;

protected:
    // An ignored close event keeps the window visible and makes close() return false.
    void closeEvent(QCloseEvent* event) override {
        ++asked;
        if (refuses)
            event->ignore();
        else
            event->accept();
    }
};

TEST_F(QuitProtocol, AQuitClosesEveryWindowFirstAndAWindowThatStaysOpenKeepsTheProgram) {
    auto& store = useStore();
    gt::AppDelegate delegate(state);
    QWidget launcher;
    delegate.mainMenu = new QMenuBar(&launcher);
    QWidget plain;
    WindowWithWork screen;
    launcher.show();
    plain.show();
    screen.show();

    delegate.terminate();
    EXPECT_EQ(screen.asked, 1);
    EXPECT_TRUE(screen.isVisible());
    EXPECT_TRUE(launcher.isVisible());
    EXPECT_EQ(store.commitCalls, 0);  // the store's quit question never came

    screen.refuses = false;
    delegate.terminate();
    EXPECT_EQ(screen.asked, 2);
    EXPECT_FALSE(screen.isVisible());
    EXPECT_FALSE(plain.isVisible());
    EXPECT_EQ(store.commitCalls, 1);  // once, although the last window's close also asks to quit
}

// A screen that keeps its work until a save, as every editing screen does.
class EditingScreen : public gt::ViewControllerBase {
public:
    explicit EditingScreen(QString name) : name_(std::move(name)) {}
    bool changed = true;
    bool saves = true;
    int saved = 0;
    int discarded = 0;
    bool hasUnsavedChanges() const override { return changed; }
    // Just counts: changed stays true. A quit after "Don't Save" thus closes the window without a
    // second question only when the answer given earlier is remembered.
    void discardChanges() override { ++discarded; }
    bool saveChanges() override {
        if (!saves) return false;
        ++saved;
        changed = false;
        return true;
    }
    QString unsavedChangesSubject() const override { return name_; }

private:
    QString name_;
};

// Every screen with unsaved work is asked in turn before any window closes; a Cancel or a
// failed save ends the quit with every window and change there, and a quit that goes on closes
// every window without asking again.
TEST_F(QuitProtocol, AQuitAsksEveryScreenWithChangesBeforeClosingAny) {
    enum { Save = 0, DontSave = 1, Cancel = 2 };
    // In "a failed save at the second", for example, the first screen answers Don't Save and the
    // second Save, which returns false. Two alerts are recorded, neither screen counts a save, the
    // windows stay open and the store is not asked to commit.
    struct Case {
        const char* name;
        std::vector<int> answers;  // for the first screen, then the second
        bool secondSaves;
        bool quits;
        int savedFirst, savedSecond;
    } cases[] = {
        {"cancel at the first", {Cancel}, true, false, 0, 0},
        {"cancel at the second", {Save, Cancel}, true, false, 1, 0},
        {"a failed save at the second", {DontSave, Save}, false, false, 0, 0},
        {"save both", {Save, Save}, true, true, 1, 1},
        {"don't save either", {DontSave, DontSave}, true, true, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new store and delegate for each case, so commitCalls starts at 0 and no answer carries
        // over.
        auto& store = useStore();
        dialogs->alerts.clear();
        gt::AppDelegate delegate(state);
        QWidget launcher;
        delegate.mainMenu = new QMenuBar(&launcher);
        EditingScreen first(QStringLiteral("“one.gkx”"));
        EditingScreen second(QStringLiteral("“two.gkx”"));
        second.saves = c.secondSaves;
        QWidget plain;
        launcher.show();
        first.show();
        plain.show();
        second.show();
        for (int a : c.answers) dialogs->answerAlert(a);

        delegate.terminate();
        // Asserted because the alerts are indexed below. The exact count also shows that closing
        // the windows asked nothing further.
        ASSERT_EQ(dialogs->alerts.size(), c.answers.size());
        EXPECT_EQ(dialogs->alerts[0].message, "Save the changes to “one.gkx”?");
        EXPECT_EQ(dialogs->alerts[0].buttons, (QStringList{"Save", "Don't Save", "Cancel"}));
        if (c.answers.size() > 1) {
            EXPECT_EQ(dialogs->alerts[1].message, "Save the changes to “two.gkx”?");
        }
        EXPECT_EQ(first.saved, c.savedFirst);
        EXPECT_EQ(second.saved, c.savedSecond);
        EXPECT_EQ(first.isVisible(), !c.quits);
        EXPECT_EQ(second.isVisible(), !c.quits);
        EXPECT_EQ(plain.isVisible(), !c.quits) << "nothing closes before every screen has answered";
        EXPECT_EQ(store.commitCalls, c.quits ? 1 : 0);
        if (c.quits) continue;
        // The answers of a quit that did not go on are forgotten: a close asks again.
        first.changed = true;
        // After "cancel at the second" the first screen is already saved. Without setting changed
        // again, close() would ask nothing and this answer would not be used.
        dialogs->answerAlert(Cancel);
        EXPECT_FALSE(first.close());
        EXPECT_TRUE(first.isVisible());
    }
}

TEST(UnsavedChanges, TheAnswerDecidesWhetherTheCallerGoesOn) {
    enum { Save = 0, DontSave = 1, Cancel = 2 };
    // Answer 3 lies past the last button index, 2, and counts as a refusal. A failed save also
    // stops the caller, although the callback ran once.
    struct Case {
        const char* name;
        int answer;
        bool saves;
        bool goesOn;
        int saveCalls;
    } cases[] = {
        {"save that succeeds", Save, true, true, 1},     {"save that fails", Save, false, false, 1},
        {"don't save", DontSave, true, true, 0},         {"cancel", Cancel, true, false, 0},
        {"closed without an answer", 3, true, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        gt::test::ScriptedDialogs dialogs;
        dialogs.answerAlert(c.answer);
        int calls = 0;
        const bool goesOn =
            gt::askToSaveChanges(dialogs, gt::saveChangesQuestion(QStringLiteral("the team")), [&] {
                ++calls;
                return c.saves;
            });
        EXPECT_EQ(goesOn, c.goesOn);
        EXPECT_EQ(calls, c.saveCalls);
        ASSERT_EQ(dialogs.alerts.size(), 1u);
        EXPECT_EQ(dialogs.alerts[0].message, "Save the changes to the team?");
    }
}

// Closing asks only with changes; Don't Save lets the screen put back what lives on outside it,
// and neither Save nor Cancel does.
TEST(UnsavedChanges, CloseAsksOnlyWithChangesAndDontSaveDiscards) {
    struct Case {
        const char* name;
        bool changed;
        int answer;
        bool closes;
        int asked, saved, discarded;
    } cases[] = {
        {"no changes", false, 0, true, 0, 0, 0},
        {"save", true, 0, true, 1, 1, 0},
        {"don't save", true, 1, true, 1, 0, 1},
        {"cancel", true, 2, false, 1, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // owned is declared before the screen and so destroyed after it, which keeps the state
        // there for the screen's whole life.
        std::unique_ptr<gt::AppState> owned;
        gt::test::ScriptedDialogs* dialogs = gt::test::installScriptedState(owned);
        EditingScreen screen(QStringLiteral("the week"));
        screen.changed = c.changed;
        screen.show();
        // With no changes this answer stays unused, and the alert count of 0 shows it.
        dialogs->answerAlert(c.answer);
        EXPECT_EQ(screen.close(), c.closes);
        EXPECT_EQ(screen.isVisible(), !c.closes);
        EXPECT_EQ(int(dialogs->alerts.size()), c.asked);
        EXPECT_EQ(screen.saved, c.saved);
        EXPECT_EQ(screen.discarded, c.discarded);
        gt::installAppState(nullptr);
    }
}

}  // namespace
