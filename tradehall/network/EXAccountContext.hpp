#pragma once

#include <string>

namespace Tradehall {

// What the sign-up, login and password-reset steps carry from one to the next.
struct EXAccountContext {
    std::string account;  // the e-mail address or phone number typed
    std::string token;    // handed out by the previous reset step
};

}  // namespace Tradehall
