#pragma once

#include <functional>
#include <memory>

#include "tradehall/base/kit/screens/BaseVC.hpp"

namespace platform {
class UIImageView;
}

namespace Tradehall {

// The first screen: the launch picture for one second from when it is first
// on screen, then its completion hands over to the main root. It waits for
// nothing else.
class MLLaunchActivityViewController : public BaseVC {
public:
    static std::shared_ptr<MLLaunchActivityViewController> create() {
        return std::make_shared<MLLaunchActivityViewController>();
    }
    static constexpr double kShowSeconds = 1.0;

    std::function<void()> completionClosure;

    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;
    const std::shared_ptr<platform::UIImageView>& imageView();

private:
    std::shared_ptr<platform::UIImageView> imageView_;
    bool countingDown_ = false;
};

}  // namespace Tradehall
