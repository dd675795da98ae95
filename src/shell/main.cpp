// The entry point of the program.

#include "platform/application.h"
#include "shell/application.h"

#include <cstdlib>

// Starts the platform and then the program, runs it unless the start was handed over to another
// instance, and stops both in reverse order, returning the run's status.
int main(int argc, char** argv) {
    const std::vector<std::string> arguments = solvane::platform::start_application(argc, argv);
    if (solvane::start_application(arguments) == solvane::start_result::handed_over) {
        solvane::platform::stop_application();
        return EXIT_SUCCESS;
    }
    const int status = solvane::run_application();
    solvane::shut_down_application();
    solvane::platform::stop_application();
    return status;
}
