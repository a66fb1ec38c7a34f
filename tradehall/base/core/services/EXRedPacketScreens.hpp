#pragma once

#include <memory>

#include "platform/core/Seam.hpp"

namespace platform {
class UIView;
class UIViewController;
}  // namespace platform

namespace Tradehall {

// What the red-packet screens open of the asset screens. The shell hands the
// assets' in; a call before it does stops the run.
class EXRedPacketScreens {
public:
    virtual ~EXRedPacketScreens() = default;
    // The assets screen on the coin account.
    virtual std::shared_ptr<platform::UIViewController> makeCoinAssets() = 0;

    static EXRedPacketScreens& shared();
    // Hands in the implementation (null: none); returns the one it replaces.
    static std::shared_ptr<EXRedPacketScreens> install(std::shared_ptr<EXRedPacketScreens> screens);
};

using ScopedRedPacketScreens = platform::ScopedSeam<EXRedPacketScreens>;

// The screen that shows a view, through its superviews.
std::shared_ptr<platform::UIViewController> redPacketOwner(const platform::UIView& view);
// Pushes `screen`, animated, on the stack of the screen showing `from`; nothing without one.
void redPacketPush(const platform::UIView& from, const std::shared_ptr<platform::UIViewController>& screen);

}  // namespace Tradehall
