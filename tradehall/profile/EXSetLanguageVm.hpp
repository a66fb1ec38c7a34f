#pragma once

#include "tradehall/base/core/config/EXAppConfigManager.hpp"

namespace Tradehall {

// A language picked: the kit, the program and the contract framework speak it, and
// the contract framework's public information is asked for again in it. The
// interface is rebuilt by the screen after.
struct EXSetLanguageVm {
    static void speak(const AppCfgLanListItem& item);
};

}  // namespace Tradehall
