#pragma once
// Registers the screens of every tool with the screen registry and installs the chart painter
// the report pages draw with. The tools' screen libraries build on the application's, so the
// executable, not gt_app_ui, calls this.
namespace gt {
void registerAllScreens();
}
