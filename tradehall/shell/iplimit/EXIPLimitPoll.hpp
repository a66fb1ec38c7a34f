#pragma once

#include <string>

namespace Tradehall {

// The network layer's restriction notice as the full-screen
// `EXLimitUserAlert` at the alert level, with the reply's message.
void showLimitUserAlert(const std::string& msg);

}  // namespace Tradehall
