#pragma once
// The program's entry: makes the application, its state and the launcher window, and runs
// the main loop until the program quits.
#include <functional>

namespace gt {

struct ApplicationHooks {
    // Runs once the main loop has started (tests use it to drive the program).
    std::function<void()> onMainLoopStarted;
};

int runApplication(int& argc, char** argv, const ApplicationHooks& hooks = {});

}  // namespace gt
