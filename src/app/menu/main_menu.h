#pragma once
// The main menu as one table: its menus, their items and the storyboard identifier each item
// opens. An item whose screen is not registered stays disabled.
#include <vector>

namespace gt {

struct MainMenuItem {
    const char* title;
    const char* storyboardID;  // the screen the item opens
};

struct MainMenuSpec {
    const char* title;
    std::vector<MainMenuItem> items;
};

// The tool menus, in menu-bar order (the application menu with Quit comes first and is not
// listed here).
const std::vector<MainMenuSpec>& mainMenuTable();

// The shell's screens in the application menu, before Quit.
const std::vector<MainMenuItem>& applicationMenuScreens();

// Items that stay disabled after start-up whatever their screen: {menu, item}.
struct MenuItemRef {
    const char* menu;
    const char* item;
};
const std::vector<MenuItemRef>& itemsDisabledAfterStartup();

}  // namespace gt
