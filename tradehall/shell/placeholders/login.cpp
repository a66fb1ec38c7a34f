#include "tradehall/shell/placeholders/login.hpp"

namespace Tradehall {

void EXLoginPlaceholderScreen::setNavCustomV() {
    setTitle(title(), nullptr, nullptr);
}

}  // namespace Tradehall
