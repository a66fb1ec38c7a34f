#pragma once

#include <memory>
#include <string>

#include "tradehall/account/login/EXLoginAndRegisterVC.hpp"
#include "tradehall/account/login/EXReLoginVC.hpp"
#include "tradehall/base/kit/screens/NavCustomVC.hpp"
#include "tradehall/security/GestureValidationVC.hpp"

namespace Tradehall {

// The login screens until the login feature builds them out: each shows its
// title in the custom bar that the real login screens have, whose back button
// closes the prompt, so the login prompt visibly brings up a screen of the
// right class and never strands the user.
class EXLoginPlaceholderScreen : public NavCustomVC {
public:
    explicit EXLoginPlaceholderScreen(std::string title) { BaseVC::setTitle(std::move(title)); }
    void setNavCustomV() override;
};

}  // namespace Tradehall
