#pragma once

#include <memory>
#include <vector>

#include "platform/ui/UIScrollView.hpp"
#include "tradehall/base/kit/screens/BaseVC.hpp"

namespace platform {
class UIButton;
}  // namespace platform

namespace Tradehall {

class GuideView;
class GuidePageControl;

// The first-launch guide: three full-screen pages swiped sideways, a skip
// button on every page and a round next button on the last one. Both buttons
// ask the application to go on to the main screens.
class DMGuideViewController : public BaseVC, public platform::UIScrollViewDelegate {
public:
    static std::shared_ptr<DMGuideViewController> create() { return std::make_shared<DMGuideViewController>(); }
    ~DMGuideViewController() override;

    // The pages, made when the view loads.
    std::vector<std::shared_ptr<GuideView>> guides;

    const std::shared_ptr<platform::UIScrollView>& mScrollView();
    const std::shared_ptr<platform::UIButton>& mNextButton();
    const std::shared_ptr<platform::UIButton>& mCancleButton();
    const std::shared_ptr<GuidePageControl>& pageControl();

    void viewDidLoad() override;
    bool prefersStatusBarHidden() const override { return true; }

    void didNextButtonClick();
    void didCancleButtonClick();

    void scrollViewDidEndDecelerating(platform::UIScrollView& scrollView) override;

private:
    std::shared_ptr<platform::UIScrollView> scrollView_;
    std::shared_ptr<platform::UIButton> nextButton_;
    std::shared_ptr<platform::UIButton> cancleButton_;
    std::shared_ptr<GuidePageControl> pageControl_;
};

}  // namespace Tradehall
