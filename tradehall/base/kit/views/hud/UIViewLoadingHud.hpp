#pragma once

#include <memory>

#include "platform/ui/UIView.hpp"

namespace Tradehall {

// A bare spinning "loading" icon in the middle of a view while a request
// runs: no panel, no text. A view carries at most one; showing again reuses it.
void showLoadingHud(const std::shared_ptr<platform::UIView>& view);
// Hides it 0.1 s later; nothing when the view has none.
void hideLoadingHud(const std::shared_ptr<platform::UIView>& view);

}  // namespace Tradehall
