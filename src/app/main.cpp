/*
 * Passes the command line to runProgram and returns its result as the exit code.
 */
#include "app/program.h"

int main(int argc, char** argv) {
    return gt::runProgram(argc, argv);
}
