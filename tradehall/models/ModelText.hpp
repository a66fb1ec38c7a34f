#pragma once

#include <functional>
#include <string>

namespace Tradehall {

// The localised text of a key, as the shell's language store gives it. Until
// the shell installs its lookup a key stands for itself.
std::function<std::string(const std::string& key)>& modelTextLookup();
std::string modelText(const std::string& key);

}  // namespace Tradehall
