#include "app/quit_protocol.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCloseEvent>
#include <QMenuBar>
#include <QWidget>

#include "app/app_delegate.h"
#include "app/object_store.h"
#include "log_capture.h"
#include "scripted_dialogs.h"

namespace {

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
        dialogs = d.get();
        state.setDialogs(std::move(d));
    }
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

    dialogs->answerAlert(1);  // "Cancel"
    EXPECT_EQ(gt::applicationShouldTerminate(state), gt::TerminateReply::Cancel);
    ASSERT_EQ(dialogs->alerts.size(), 1u);
    const auto& alert = dialogs->alerts.front();
    EXPECT_EQ(alert.message, "Could not save changes while quitting. Quit anyway?");
    EXPECT_EQ(alert.informativeText,
              "Quitting now will lose any changes you have made since the last successful save");
    EXPECT_EQ(alert.buttons, (QStringList{"Quit anyway", "Cancel"}));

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
    useStore().commits = false;
    EXPECT_EQ(gt::applicationShouldTerminate(state), gt::TerminateReply::Cancel);
    EXPECT_TRUE(capture.contains("AppDelegate unable to commit editing to terminate"));
}

TEST(OpenDocuments, AreRecordedAndOpenNothing) {
    gt::AppState state;
    EXPECT_EQ(state.openedFilesText, "Waiting");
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
    void closeEvent(QCloseEvent* event) override {
        ++asked;
        if (refuses) event->ignore();
        else event->accept();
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

}  // namespace
