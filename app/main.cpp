/*
 * Turns the command line into options and hands them to the runner, whose result is the exit code;
 * invalid arguments exit with 2 before it starts.
 */
#include <cstdio>
#include <stdexcept>

#include "CommandLine.h"
#include "Runner.h"

int main(int argc, char** argv) {
    whittle::CommandLine options;
    try {
        options = whittle::CommandLine::Parse(argc, argv);
    } catch (const std::invalid_argument& e) {
        std::fprintf(stderr, "whittle: %s (see whittle --help)\n", e.what());
        return 2;
    }
    if (options.help) {
        std::fputs(whittle::CommandLine::Usage(), stdout);
        return 0;
    }
    return whittle::Runner(options).Run();
}
