#pragma once
// The running program: the application with its tools loaded from the module beside the
// executable once the launcher is on screen.

namespace gt {

int runProgram(int argc, char** argv);

}  // namespace gt
