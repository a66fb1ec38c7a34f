#include "tradehall/shell/placeholders/login.hpp"

namespace Tradehall {

void EXLoginPlaceholderScreen::setNavCustomV() {
    setTitle(title(), nullptr, nullptr);
}

EXLoginAndRegisterVC::EXLoginAndRegisterVC() : EXLoginPlaceholderScreen("Log in") {}

EXReLoginVC::EXReLoginVC() : EXLoginPlaceholderScreen("Quick login") {}

GestureValidationVC::GestureValidationVC(int kind) : EXLoginPlaceholderScreen("Gesture unlock"), type(kind) {}

}  // namespace Tradehall
