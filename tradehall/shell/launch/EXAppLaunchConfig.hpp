#pragma once

#include <string>

namespace Tradehall {

// The application's text of a key, read through the installed text lookup;
// `builtIn` stands in while no table knows the key (lookup answers the key).
std::string shellText(const std::string& key, const std::string& builtIn = {});

// Gives the kit's shared data source the application's texts and images.
class EXAppLaunchConfig {
public:
    static void fillUiDatasource();
};

}  // namespace Tradehall
