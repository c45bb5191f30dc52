#pragma once
// What the tools module gives the program beside the screens: the update check and the desktop's
// password store. They bring Qt Network (with its Kerberos, proxy and resolver libraries) and
// QtKeychain, which the launcher's first paint does without; the module's entry installs them
// when the launcher opens it (app/tools_module.h).
namespace gt {

// Registers the update check's maker and, with a program state installed, puts the desktop's
// secure store in it (in memory for this run if the desktop has none, told once).
void installOnlineServices();

}  // namespace gt
