#pragma once

#include <map>
#include <memory>

#include "platform/ui/UIControl.hpp"

namespace platform {

class UIImage;

// A value between `minimumValue` and `maximumValue` picked by dragging the
// thumb (a press elsewhere on the track does nothing). Values are clamped
// to the range. A drag sends
// valueChanged at each move when `continuous`, else once at the release;
// setting the value in code sends nothing.
class UISlider : public UIControl {
public:
    static constexpr CGFloat kThumbSide = 28;
    static std::shared_ptr<UISlider> create(const CGRect& frame = CGRect{});
    explicit UISlider(const CGRect& frame = CGRect{});

    float value() const { return value_; }
    void setValue(float value, bool animated = false);
    float minimumValue() const { return min_; }
    // Moves the maximum up when it would fall below, then clamps the value.
    void setMinimumValue(float value);
    float maximumValue() const { return max_; }
    void setMaximumValue(float value);
    bool isContinuous() const { return continuous_; }
    void setContinuous(bool continuous) { continuous_ = continuous; }

    const std::shared_ptr<UIColor>& minimumTrackTintColor() const { return minTrack_; }
    void setMinimumTrackTintColor(std::shared_ptr<UIColor> color);
    const std::shared_ptr<UIColor>& maximumTrackTintColor() const { return maxTrack_; }
    void setMaximumTrackTintColor(std::shared_ptr<UIColor> color);
    const std::shared_ptr<UIColor>& thumbTintColor() const { return thumbTint_; }
    void setThumbTintColor(std::shared_ptr<UIColor> color);

    // An image drawn at its own size in place of the round thumb; a state
    // without one uses the normal state's.
    void setThumbImage(std::shared_ptr<UIImage> image, unsigned state);
    std::shared_ptr<UIImage> thumbImageForState(unsigned state) const;
    std::shared_ptr<UIImage> currentThumbImage() const { return thumbImageForState(state()); }

    // The drawn track within `bounds`: a 2-point line across the middle.
    virtual CGRect trackRectForBounds(const CGRect& bounds) const;
    // Where the thumb stands for `value` on `trackRect`; subclasses move it.
    virtual CGRect thumbRect(const CGRect& bounds, const CGRect& trackRect, float value) const;
    // The thumb's rect for a value within the bounds.
    CGRect thumbRectForValue(float value) const;
    // The value at an x position in the bounds, clamped.
    float valueForX(CGFloat x) const;

    bool beginTracking(const UITouch& touch, const UIEvent* event) override;
    bool continueTracking(const UITouch& touch, const UIEvent* event) override;
    void endTracking(const UITouch* touch, const UIEvent* event) override;
    CGSize intrinsicContentSize() const override { return {UIViewNoIntrinsicMetric, 31}; }
    void draw(const CGRect& rect) override;

private:
    void track(const UITouch& touch, const UIEvent* event);

    float value_ = 0;
    float min_ = 0;
    float max_ = 1;
    bool continuous_ = true;
    bool changedWhileTracking_ = false;
    std::shared_ptr<UIColor> minTrack_;
    std::shared_ptr<UIColor> maxTrack_;
    std::shared_ptr<UIColor> thumbTint_;
    std::map<unsigned, std::shared_ptr<UIImage>> thumbImages_;
};

}  // namespace platform
