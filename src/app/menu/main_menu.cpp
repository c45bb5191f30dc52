/*
 * Holds the main menu's contents as plain tables, which main_menu_bar.cpp turns into menus and
 * actions. The identifier ties an item to its screen: it must match a registered controller, or
 * the item stays disabled. Each table is built at the first call and lives until the program ends,
 * so callers may keep the references.
 */
#include "app/menu/main_menu.h"

namespace gt {

const std::vector<MainMenuSpec>& mainMenuTable() {
    // Menus and items appear in the order written here. The identifier "downloaderpro" is also
    // compared by name in main_menu_bar.cpp, to keep that screen to one window, so change both
    // together.
    static const std::vector<MainMenuSpec> table = {
        {"Data creation",
         {{"Split Taker", "splitTaker"},
          {"CrossTaker", "crossTaker"},
          {"Micro creator", "microcreatorID"},
          {"Race video downloader", "downloaderpro"},
          {"Course designer", "courserdesigner"}}},
        {"Analyzer",
         {{"Analyzer", "mainAnalyzer"},
          {"Table analyzer", "tableanalyzer"},
          {"Report editor", "reportModifier"},
          {"BM Analyzer", "bmAnalyzer"},
          {"BM smart session", "sbmCreator"},
          {"Boat Motion", "boatMotion"},
          {"BM viewer", "smartBM"}}},
        {"Sessions", {{"Sessions", "sessionID"}, {"Training analysis", "traininganalysis"}}},
        {"Team",
         {{"My team", "myTeam"},
          {"Performance analysis", "performanceanalysis"},
          {"Selection races", "selectionraces"},
          {"Race ranking", "racereport"},
          {"Race penalty statistics", "penaltiesraces"},
          {"Season penalty statistics", "penaltiesyear"},
          {"Season percentages", "percentageyear"}}},
        {"Planning", {{"Season planning", "planning"}, {"Favourite sessions", "favouriteSessionsID"}}},
        {"Tests",
         {{"Physical tests", "testID"},
          {"Test manager", "testmanagerID"},
          {"Figure-eight test", "eighttest"},
          {"Figure-eight analyzer", "eighttestanalyzer"},
          {"Video tools", "normalplayer"},
          {"Side-by-side video", "videocreator"},
          {"Sprint test creator", "smartBMCreator"},
          {"Sprint test", "sprinttest"}}},
        {"Video utilities",
         {{"Folder player", "folderplayer"},
          {"Video renamer", "renamer"},
          {"Athlete renamer", "athleterenamer"},
          {"Drawing", "drawingexp"},
          {"Measurement", "measurementplayer"},
          {"Object tracking", "videotrackingtest"},
          {"Single recording", "singlerecording"},
          {"Developer test", "testclass"}}},
    };
    return table;
}

const std::vector<MainMenuItem>& applicationMenuScreens() {
    // The identifier "settings" is what gives its item the Preferences shortcut in buildMainMenu.
    static const std::vector<MainMenuItem> items = {{"About Gate Tracer", "about"},
                                                    {"Settings...", "settings"}};
    return items;
}

const std::vector<MenuItemRef>& itemsDisabledAfterStartup() {
    // Empty, so registration alone decides. An entry names the menu's and the item's titles, not
    // the identifier, and both must equal the titles in mainMenuTable to take effect.
    static const std::vector<MenuItemRef> items = {};
    return items;
}

}  // namespace gt
