#pragma once

namespace gt {

// Registers the screens of every video-utilities tool folder.
void registerVideoToolsScreens();

}  // namespace gt
