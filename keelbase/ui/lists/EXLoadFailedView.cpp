/*
 * Turns the network failure page into one for any failed load, with a plain hint and a refresh
 * button that runs the owner's callback. It starts hidden and without a host; place attaches,
 * raises, sizes or hides it as the owner's state changes.
 */
#include "keelbase/ui/lists/EXLoadFailedView.hpp"

#include "keelbase/foundation/LocalizedText.hpp"
#include "platform/ui/UIButton.hpp"

namespace Keelbase {

std::shared_ptr<EXLoadFailedView> EXLoadFailedView::create(std::function<void()> retry) {
    auto page = std::make_shared<EXLoadFailedView>();
    page->retry_ = std::move(retry);
    page->build();
    // This follows build, which sets the tappable hint and switches touches on.
    page->setPlainHint(localized("common_tip_loadFailed"));
    // The page owns the button and so this handler; a strong pointer would form a cycle.
    std::weak_ptr<EXLoadFailedView> weak = page;
    page->refreshBtn->addTarget(
        [weak](platform::UIControl&, const platform::UIEvent*) {
            if (auto self = weak.lock()) self->retry();
        },
        platform::UIControlEventTouchUpInside);
    page->setHidden(true);
    // It keeps to the content it stands over as the owner's view is laid out.
    page->setAutoresizingMask(platform::UIViewAutoresizingFlexibleWidth | platform::UIViewAutoresizingFlexibleHeight);
    return page;
}

EXLoadFailedView::EXLoadFailedView() : EXEmptyNetworkView(platform::CGRect{}) {}

void EXLoadFailedView::place(platform::UIView& host, const platform::CGRect& frame, bool shown) {
    setHidden(!shown);
    // Hiding leaves the page attached and its frame untouched, so a later call with the same host
    // only raises it.
    if (!shown) return;
    auto self = shared_from_this();
    if (superview().get() != &host) {
        removeFromSuperview();
        host.addSubview(self);
    } else {
        host.bringSubviewToFront(self);
    }
    setFrame(frame);
}

bool EXLoadFailedView::isShown() const {
    return !isHidden() && superview() != nullptr;
}

void EXLoadFailedView::retry() {
    // Calling an empty std::function throws, so a page made without a callback ignores the tap.
    if (retry_) retry_();
}

}  // namespace Keelbase
