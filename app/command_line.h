#pragma once

// The command line of the window program: only the standard --help and --version, printed without
// opening a window (or needing a display). Anything else on it is left to Qt, which takes its own
// options (-platform, -style, ...) when the application is made.

namespace plimsa {

// Prints the help or the version and ends the process when either is asked for; otherwise returns.
void handleStandardOptions(int argc, char** argv);

}  // namespace plimsa
