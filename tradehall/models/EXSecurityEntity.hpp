#pragma once

#include <string>

namespace Tradehall {

// One switch row of the security settings: its title, its explanation and
// the switch's state.
struct EXSecurityEntity {
    std::string name;
    std::string info;
    bool switchOn = false;
    std::string type;
};

}  // namespace Tradehall
