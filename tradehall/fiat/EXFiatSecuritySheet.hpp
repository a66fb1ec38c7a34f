#pragma once

#include <functional>
#include <string>

#include "tradehall/fiat/EXFiatSecurityCodesVm.hpp"

namespace Tradehall {

// The security-code sheet of the fiat withdrawal and the bank accounts, over
// its model's rows and checks. The codes go to `submit` 0.4 s after the
// sheet closes; a phone row's button sends the code of `operationType`.
struct EXFiatSecuritySheet {
    using Codes = EXFiatSecurityCodesVm::Codes;
    static void show(const std::string& operationType, std::function<void(const Codes&)> submit);
};

}  // namespace Tradehall
