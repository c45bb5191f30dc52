#pragma once
// The shell's own screens: the settings screen ("settings") and the About window ("about").
namespace gt {

void registerShellScreens();

}  // namespace gt
