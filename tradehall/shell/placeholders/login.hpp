#pragma once

#include <memory>
#include <string>

#include "tradehall/login/EXLoginAndRegisterVC.hpp"
#include "tradehall/login/EXReLoginVC.hpp"
#include "tradehall/screens/NavCustomVC.hpp"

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

// The gesture check the quick login opens; type 2 unlocks for a login.
class GestureValidationVC : public EXLoginPlaceholderScreen {
public:
    static constexpr int kLoginUnlock = 2;
    explicit GestureValidationVC(int type);
    static std::shared_ptr<GestureValidationVC> create(int type) { return std::make_shared<GestureValidationVC>(type); }
    int type;
};

}  // namespace Tradehall
