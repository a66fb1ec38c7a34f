#include "tradehall/shell/placeholders/login.hpp"

namespace Tradehall {

void EXLoginPlaceholderScreen::setNavCustomV() {
    setTitle(title(), nullptr, nullptr);
}

GestureValidationVC::GestureValidationVC(int kind) : EXLoginPlaceholderScreen("Gesture unlock"), type(kind) {}

}  // namespace Tradehall
