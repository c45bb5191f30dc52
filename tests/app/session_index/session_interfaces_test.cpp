// The session browser and the run analysis are reached through their interfaces on the
// current-screen references, so neither needs the other's class.
#include <gtest/gtest.h>
#include <QObject>

#include "app/app_state.h"
#include "app/session_index/analyzer_session_target.h"
#include "app/session_index/session_browser.h"

namespace {

// Notes each call by name so that a test can check the order. Q_INTERFACES is what lets
// qobject_cast find the interface on a plain QObject pointer; QObject has to stay the first base
// for moc.
class FakeBrowser : public QObject, public gt::SessionBrowser {
    Q_OBJECT
    Q_INTERFACES(gt::SessionBrowser)
public:
    void updateWatchedMarks() override { calls << QStringLiteral("updateWatchedMarks"); }
    void applySessionFilters() override { calls << QStringLiteral("applySessionFilters"); }
    void sessionSaved(const gt::eventdataRef&, const std::string&) override {
        calls << QStringLiteral("saved");
    }
    void refreshAfterAnalysisFileSaved() override { calls << QStringLiteral("refresh"); }
    bool hasImportingFolders() const override { return true; }
    QStringList calls;
};

// Keeps the arguments of the last load, so a test sees what came through the interface. Both list
// loads append to the same opened list.
class FakeAnalyzer : public QObject, public gt::AnalyzerSessionTarget {
    Q_OBJECT
    Q_INTERFACES(gt::AnalyzerSessionTarget)
public:
    void loadAnalyzerSession(const QUrl& url) override { opened << url; }
    void loadMixedSession(const QList<QUrl>& urls, const QStringList&,
                          const std::vector<std::int64_t>& positions, bool) override {
        opened += urls;
        lastPositions = positions;
    }
    void loadTaggedSession(const QList<QUrl>& urls, const QStringList&,
                           const std::vector<gt::tagStruct>& tags, bool) override {
        opened += urls;
        lastTags = tags;
    }
    void hideOfficialResultsView() override { hidden = true; }
    QList<QUrl> opened;
    std::vector<std::int64_t> lastPositions;
    std::vector<gt::tagStruct> lastTags;
    bool hidden = false;
};

TEST(SessionInterfaces, FoundOnTheCurrentScreensAndOnNothingElse) {
    gt::AppState state;
    gt::installAppState(&state);
    EXPECT_EQ(gt::currentSessionBrowser(), nullptr);
    EXPECT_EQ(gt::currentAnalyzerSessionTarget(), nullptr);

    FakeBrowser browser;
    FakeAnalyzer analyzer;
    // A live QObject that implements neither interface: being set as the current screen is not
    // enough to be found.
    QObject plain;
    state.screens.curSessionVC = &plain;
    state.screens.curMainAnalyzerVC = &browser;  // the wrong kind of screen
    EXPECT_EQ(gt::currentSessionBrowser(), nullptr);
    EXPECT_EQ(gt::currentAnalyzerSessionTarget(), nullptr);

    state.screens.curSessionVC = &browser;
    state.screens.curMainAnalyzerVC = &analyzer;
    // The interface is the second base, so its address differs from that of the QObject. The cast
    // gives the interface part, which is what the lookup has to return.
    ASSERT_EQ(gt::currentSessionBrowser(), static_cast<gt::SessionBrowser*>(&browser));
    gt::currentSessionBrowser()->updateWatchedMarks();
    gt::currentSessionBrowser()->applySessionFilters();
    EXPECT_EQ(browser.calls, (QStringList{"updateWatchedMarks", "applySessionFilters"}));

    ASSERT_EQ(gt::currentAnalyzerSessionTarget(), static_cast<gt::AnalyzerSessionTarget*>(&analyzer));
    // In the tag, the first flag is the one read back below as mustContain.
    gt::currentAnalyzerSessionTarget()->loadTaggedSession({QUrl::fromLocalFile("/a.gkx")}, {},
                                                          {{QStringLiteral("entry"), true, false}}, false);
    ASSERT_EQ(analyzer.lastTags.size(), 1u);
    EXPECT_TRUE(analyzer.lastTags[0].mustContain);

    {
        // Destroyed at the end of this block while it is still the current screen, so the
        // reference itself has to notice the end of its object.
        FakeBrowser closed;
        state.screens.curSessionVC = &closed;
    }
    EXPECT_EQ(gt::currentSessionBrowser(), nullptr);  // a closed screen reads back as none
    gt::installAppState(nullptr);
    // curMainAnalyzerVC still refers to the living analyzer here. The null result comes from there
    // being no installed state.
    EXPECT_EQ(gt::currentAnalyzerSessionTarget(), nullptr);
}

}  // namespace

#include "session_interfaces_test.moc"
