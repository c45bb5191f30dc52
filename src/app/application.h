#pragma once
// The program's entry: makes the application, its state and the launcher window, and runs
// the main loop until the program quits.
#include <functional>

#include "app/startup/startup_sequence.h"

namespace gt {

struct ApplicationHooks {
    // Runs once the main loop has started (tests use it to drive the program).
    std::function<void()> onMainLoopStarted;
    // Adjusts the start-up environment before the launcher is made (tests point it at their
    // own files and fakes).
    std::function<void(StartupEnvironment&)> configureStartup;
};

// The environment of the running program: the files beside the executable, the desktop's
// secure store, the planning server of the installation settings.
StartupEnvironment defaultStartupEnvironment();

int runApplication(int& argc, char** argv, const ApplicationHooks& hooks = {});

}  // namespace gt
