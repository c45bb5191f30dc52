#pragma once

namespace gt {

// Registers the screens of every physical-tests tool folder.
void registerPhysicalTestsScreens();

}  // namespace gt
