// The "Video utilities" menu: its items open the tools by their identifiers, and an item is
// enabled only once its screen is registered; the "Analyzer" menu's report editor item.
#include <gtest/gtest.h>
#include <QAction>
#include <QApplication>
#include <QMenuBar>

#include "app/app_delegate.h"
#include "app/app_state.h"
#include "app/menu/main_menu_bar.h"
#include "app/view_controller.h"

namespace {

TEST(VideoUtilitiesMenu, ListsTheToolsAndEnablesOnlyRegisteredOnes) {
    gt::AppState state;
    gt::installAppState(&state);
    gt::registerController("drawingexp", [] { return std::make_unique<gt::ViewControllerBase>(); });
    gt::AppDelegate delegate(state);
    QMenuBar bar;
    gt::buildMainMenu(&bar, delegate);

    auto* menu = bar.findChild<QMenu*>("Video utilities");
    ASSERT_NE(menu, nullptr);
    const std::vector<std::pair<QString, QString>> expected = {
        {"Folder player", "folderplayer"},       {"Video renamer", "renamer"},
        {"Athlete renamer", "athleterenamer"},   {"Drawing", "drawingexp"},
        {"Measurement", "measurementplayer"},    {"Object tracking", "videotrackingtest"},
        {"Single recording", "singlerecording"}, {"Developer test", "testclass"}};
    const QList<QAction*> items = menu->actions();
    ASSERT_EQ(items.size(), qsizetype(expected.size()));
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(items[qsizetype(i)]->text(), expected[i].first);
        EXPECT_EQ(items[qsizetype(i)]->isEnabled(), expected[i].second == "drawingexp")
            << expected[i].first.toStdString();
    }
    gt::enableMainMenuAfterStartup(&bar);
    EXPECT_TRUE(bar.findChild<QAction*>("Drawing")->isEnabled());
    EXPECT_FALSE(bar.findChild<QAction*>("Folder player")->isEnabled());
    gt::installAppState(nullptr);
}

// The item that opens the report editor is named for it: the race report itself is a PDF the
// run analysis writes.
TEST(AnalyzerMenu, TheReportEditorItemIsNamedForWhatItOpens) {
    gt::AppState state;
    gt::installAppState(&state);
    static int made = 0;  // the registry outlives the test
    made = 0;
    gt::registerController("reportModifier", [] {
        ++made;
        return std::make_unique<gt::ViewControllerBase>();
    });
    gt::AppDelegate delegate(state);
    QMenuBar bar;
    gt::buildMainMenu(&bar, delegate);
    auto* menu = bar.findChild<QMenu*>("Analyzer");
    ASSERT_NE(menu, nullptr);
    QStringList titles;
    for (QAction* a : menu->actions()) titles << a->text();
    EXPECT_FALSE(titles.contains("Race report")) << titles.join(", ").toStdString();
    auto* item = bar.findChild<QAction*>("Report editor");
    ASSERT_NE(item, nullptr);
    ASSERT_TRUE(item->isEnabled());
    item->trigger();
    EXPECT_EQ(made, 1);
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<gt::ViewControllerBase*>(w)) delete w;
    gt::installAppState(nullptr);
}

}  // namespace
