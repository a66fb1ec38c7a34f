#include "tradehall/shell/launch/MLLaunchActivityViewController.hpp"

#include "libs/constraints/ConstraintMaker.hpp"
#include "platform/core/DispatchQueue.hpp"
#include "platform/graphics/UIImage.hpp"
#include "platform/ui/UIImageView.hpp"

namespace Tradehall {

const std::shared_ptr<platform::UIImageView>& MLLaunchActivityViewController::imageView() {
    if (!imageView_) {
        // A missing picture leaves the screen blank for its second.
        imageView_ = platform::UIImageView::create(platform::UIImage::imageNamed("LaunchScreen"));
        imageView_->setContentMode(platform::UIViewContentMode::scaleAspectFill);
        imageView_->setClipsToBounds(true);
    }
    return imageView_;
}

void MLLaunchActivityViewController::viewDidLoad() {
    BaseVC::viewDidLoad();
    auto image = imageView();
    view()->addSubview(image);
    auto host = view();
    constraints::makeConstraints(image, [&](constraints::ConstraintMaker& make) { make.edges().equalTo(host); });
}

void MLLaunchActivityViewController::viewDidAppear(bool animated) {
    BaseVC::viewDidAppear(animated);
    if (countingDown_) return;
    countingDown_ = true;
    // The view loads, and appears, before a window host has opened; the host
    // draws its first frame in the main loop's first turn, so the second
    // starts there and the picture is on screen for all of it.
    std::weak_ptr<MLLaunchActivityViewController> weak =
        std::static_pointer_cast<MLLaunchActivityViewController>(shared_from_this());
    platform::DispatchQueue::main().async([weak] {
        platform::DispatchQueue::main().asyncAfter(kShowSeconds, [weak] {
            auto self = weak.lock();
            if (self && self->completionClosure) self->completionClosure();
        });
    });
}

}  // namespace Tradehall
