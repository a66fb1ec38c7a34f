#pragma once

#include <memory>

#include "platform/ui/UIButton.hpp"

namespace Tradehall {

// A button whose touch area reaches past its bounds by the given margins.
class EnlargedButton : public platform::UIButton {
public:
    static std::shared_ptr<EnlargedButton> create(const platform::CGRect& frame = {}) {
        return std::make_shared<EnlargedButton>(frame);
    }
    using platform::UIButton::UIButton;

    void setEnlargeEdgeWithTop(platform::CGFloat top, platform::CGFloat left, platform::CGFloat bottom,
                               platform::CGFloat right) {
        margins_ = {top, left, bottom, right};
    }
    bool pointInside(platform::CGPoint point, const platform::UIEvent* event = nullptr) override {
        if (isHidden() || !isUserInteractionEnabled()) return false;
        auto b = bounds();
        platform::CGRect area{b.origin.x - margins_.left, b.origin.y - margins_.top,
                              b.size.width + margins_.left + margins_.right,
                              b.size.height + margins_.top + margins_.bottom};
        (void)event;
        return point.x >= area.origin.x && point.y >= area.origin.y && point.x < area.origin.x + area.size.width &&
               point.y < area.origin.y + area.size.height;
    }

private:
    platform::UIEdgeInsets margins_;
};

}  // namespace Tradehall
