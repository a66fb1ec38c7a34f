#pragma once

namespace Tradehall {

// Runs the program with its command line; returns the exit status.
int runApplication(int argc, char** argv);

}  // namespace Tradehall
