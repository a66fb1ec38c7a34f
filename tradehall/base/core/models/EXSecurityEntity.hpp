#pragma once

#include <string>

namespace Tradehall {

// Which method a security centre row manages.
enum class EXSecurityEntityTyep : int {
    phone = 0,
    mail = 1,
    gooleAuth = 2,
    loginPassWord = 3,
    moneyPassWord = 4,
    gestureLogin = 5,
    FingerprintOrFaceLogin = 6,
    acountDelete = 7,
    threePartyLoginProtection = 8,
    threePartyAccountBind = 9,
};

// One row of the security settings: its title, its state text or
// explanation, and the switch's state (a row without text shows a switch).
struct EXSecurityEntity {
    std::string name;
    std::string info;
    bool switchOn = false;
    EXSecurityEntityTyep type = EXSecurityEntityTyep::phone;
    // The text key of the row's name, which decides its type in the centre.
    std::string key;
};

}  // namespace Tradehall
