#pragma once
// The tools' screens are built into a module of their own, opened once the launcher is on
// screen: the program starts without mapping the media, vision and PDF libraries only the tools
// need. Binaries that link the tools in (the tests, the screen audit) register them directly and
// install no loader.
#include <QString>
#include <functional>

namespace gt {

// The module's one entry, called once it is open: registers every tool's screens and what they
// give the program (the report pages' chart painter, the planning's start-up step and settings),
// and installs the update check and the desktop's password store (app/online_services.h).
using RegisterToolScreens = void (*)();
inline constexpr char registerToolScreensEntry[] = "gt_register_tool_screens";

// How the tools are loaded; none by default (they are linked in).
void setToolScreensLoader(std::function<bool()> loader);

// Runs the loader the first time; later calls give its first answer. True when the tools are
// there (or linked in).
bool loadToolScreens();

// Opens the module at path and runs its entry; false after telling why not.
bool openToolScreensModule(const QString& path);

}  // namespace gt
