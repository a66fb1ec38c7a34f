#pragma once

#include <memory>

#include "platform/ui/UIButton.hpp"

namespace Tradehall {

class NavCustomView;

// The staking screens' two bar buttons at the right of the back button: the
// notice mail (shown only with a notice to open) and the records button left
// of it, or in its place.
void layoutStakingBarButtons(NavCustomView& bar, const std::shared_ptr<platform::UIButton>& mail,
                             const std::shared_ptr<platform::UIButton>& records, bool showMail);

}  // namespace Tradehall
