#pragma once

#include <memory>

#include "platform/ui/UIControl.hpp"

namespace platform {

// An on/off control, 51 x 31 points. Each completed tap (touch up inside)
// flips it and sends valueChanged once; setting `on` in code sends nothing.
class UISwitch : public UIControl {
public:
    static constexpr CGSize kSize{51, 31};
    static std::shared_ptr<UISwitch> create(const CGRect& frame = CGRect{});
    explicit UISwitch(const CGRect& frame = CGRect{});

    bool isOn() const { return on_; }
    void setOn(bool on, bool animated = false);

    const std::shared_ptr<UIColor>& onTintColor() const { return onTint_; }
    void setOnTintColor(std::shared_ptr<UIColor> color);
    const std::shared_ptr<UIColor>& thumbTintColor() const { return thumbTint_; }
    void setThumbTintColor(std::shared_ptr<UIColor> color);

    void endTracking(const UITouch* touch, const UIEvent* event) override;
    CGSize intrinsicContentSize() const override { return kSize; }
    CGSize sizeThatFits(CGSize) const override { return kSize; }
    void draw(const CGRect& rect) override;

private:
    bool on_ = false;
    std::shared_ptr<UIColor> onTint_;
    std::shared_ptr<UIColor> thumbTint_;
};

}  // namespace platform
