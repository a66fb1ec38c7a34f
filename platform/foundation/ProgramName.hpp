#pragma once

#include <string>

namespace platform {

// The running program's name as the platform uses it: `id` names the data
// folder and is the user agent of every request and socket; `title` is the
// window's. The program sets it first thing; until then both are generic.
struct ProgramName {
    std::string id = "app";
    std::string title = "App";
};

void setProgramName(ProgramName name);
ProgramName programName();

}  // namespace platform
