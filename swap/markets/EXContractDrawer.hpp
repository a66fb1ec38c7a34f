#pragma once

#include <functional>
#include <memory>

#include "libs/rx/DisposeBag.hpp"
#include "swap/models/EXSwapPublicInfo.hpp"

namespace Keelbase {
class EXDrawerVC;
}
namespace platform {
class UIViewController;
}

namespace Swap {

// Slides the contract list in from the side over `screen`. A picked contract
// closes the drawer and reaches `picked`; the screen takes no touches while
// the drawer is open. The subscription lives in `bag`, the screen's own.
std::shared_ptr<Keelbase::EXDrawerVC> openContractDrawer(const std::shared_ptr<platform::UIViewController>& screen,
                                                         rx::DisposeBag& bag,
                                                         std::function<void(const EXSwapItemModel&)> picked);

}  // namespace Swap
