#pragma once

#include <string>
#include <vector>

namespace journey {

// A screen class of the program: the name its type demangles to, and the
// screen classes it derives from.
struct ScreenClass {
    const char* name;
    std::vector<const char*> bases;
};

// Every class of tradehall/ and swap/ that derives from UIViewController, as
// scripts/screen-classes finds them in the sources at build time.
const std::vector<ScreenClass>& screenClasses();

}  // namespace journey
