#pragma once

#include <memory>

#include "platform/ui/UIView.hpp"

namespace platform {

enum class UIProgressViewStyle { normal, bar };

// A thin bar filled from the left to `progress` (0 to 1) in the progress
// colour over the track colour.
class UIProgressView : public UIView {
public:
    static std::shared_ptr<UIProgressView> create(UIProgressViewStyle style = UIProgressViewStyle::normal);
    explicit UIProgressView(UIProgressViewStyle style);

    UIProgressViewStyle progressViewStyle() const { return style_; }
    float progress() const { return progress_; }
    // Clamped to 0...1; a NaN counts as 0.
    void setProgress(float progress, bool animated = false);
    const std::shared_ptr<UIColor>& progressTintColor() const { return progressTint_; }
    void setProgressTintColor(std::shared_ptr<UIColor> color);
    const std::shared_ptr<UIColor>& trackTintColor() const { return trackTint_; }
    void setTrackTintColor(std::shared_ptr<UIColor> color);

    CGSize intrinsicContentSize() const override { return {UIViewNoIntrinsicMetric, 2}; }
    void draw(const CGRect& rect) override;

private:
    UIProgressViewStyle style_;
    float progress_ = 0;
    std::shared_ptr<UIColor> progressTint_;
    std::shared_ptr<UIColor> trackTint_;
};

}  // namespace platform
