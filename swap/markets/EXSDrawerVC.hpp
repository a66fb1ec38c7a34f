#pragma once

#include <functional>
#include <memory>

#include "platform/ui/UIView.hpp"
#include "swap/markets/EXDrawContainerVC.hpp"
#include "swap/ui/EXSBaseVC.hpp"

namespace Swap {

// The contract drawer: a panel of 280/375 of the screen's width sliding in
// from the left over a dimmed backdrop, holding a drawer container. A tap or
// a left swipe on the backdrop closes it, as does the opener after a pick.
// One drawer at a time is attached to the root screen.
class EXSDrawerVC : public EXSBaseVC {
public:
    static constexpr double kSlide = 0.3;
    // How far left a pan on the backdrop must go to close it.
    static constexpr platform::CGFloat kSwipeDistance = 30;

    static std::shared_ptr<EXSDrawerVC> create();

    std::shared_ptr<EXDrawContainerVC> contentVc = EXDrawContainerVC::create();
    // Runs once, after the drawer closed and left the screen, or at once when
    // it could not be shown, so the opener gets its touches back either way.
    std::function<void()> pullBlock;
    bool isOpen = false;

    const std::shared_ptr<platform::UIView>& backView();
    const std::shared_ptr<platform::UIView>& drawerV();

    void viewDidLoad() override;
    void addView(const std::shared_ptr<platform::UIView>& content);
    void rightSliderScreen() {}
    void pushAnimation();
    void pullAnimation();

private:
    void setUp();
    // False when no root screen takes it, or a drawer is already shown.
    bool addWindow();
    void runPullBlock();

    std::shared_ptr<platform::UIView> backView_;
    std::shared_ptr<platform::UIView> drawerV_;
    bool closing_ = false;
};

// Opens the contract drawer over `screen` the way every contract screen
// does: the screen's touches off until the drawer has gone, a pick closing it
// and reaching `picked`. The subscription lives in `bag`, the screen's own.
std::shared_ptr<EXSDrawerVC> openContractDrawer(const std::shared_ptr<platform::UIViewController>& screen,
                                                rx::DisposeBag& bag,
                                                std::function<void(const EXSwapItemModel&)> picked,
                                                Keelbase::UIColorEx palette = Keelbase::UIColorEx::global);

}  // namespace Swap
