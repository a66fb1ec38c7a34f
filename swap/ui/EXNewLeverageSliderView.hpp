#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/UIButton.hpp"
#include "platform/ui/UIImageView.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UISlider.hpp"
#include "platform/ui/UIStackView.hpp"
#include "swap/ui/EXCOCustomBaseView.hpp"

namespace platform {
class UIGestureRecognizer;
}

namespace Swap {

// The bubble over the thumb that shows the dragged level.
class LeverTipView : public EXCOCustomBaseView {
public:
    using EXCOCustomBaseView::EXCOCustomBaseView;
    std::shared_ptr<platform::UIImageView> arrowImage = platform::UIImageView::create();
    std::shared_ptr<platform::UILabel> titleLabel = platform::UILabel::create();

protected:
    void setSubView() override;
};

// The drawn track under the slider: a fill from the left for the progress.
class EXSLevelProgressBar : public platform::UIView {
public:
    static std::shared_ptr<EXSLevelProgressBar> create();
    using platform::UIView::UIView;
    float progress() const { return progress_; }
    void setProgress(float progress);
    const std::shared_ptr<platform::UIView>& fill() const { return fill_; }
    void layoutSubviews() override;

private:
    float progress_ = 0;
    std::shared_ptr<platform::UIView> fill_ = platform::UIView::create();
};

// The platform slider with its thumb stood a little off the track, as the
// thumb picture is drawn with a shadow margin.
class EXCustomSlider : public platform::UISlider {
public:
    static std::shared_ptr<EXCustomSlider> create() { return std::make_shared<EXCustomSlider>(); }
    using platform::UISlider::UISlider;
    platform::CGRect thumbRect(const platform::CGRect& bounds, const platform::CGRect& trackRect,
                               float value) const override;
};

// A horizontal level picker: a slider over a drawn track with evenly spaced
// markers. It turns the slider's position into a whole level (rounded up),
// keeps it at or below an available limit, snaps taps to the quarter stops
// and reports each level. Create with `EXNewLeverageSliderView::create`.
class EXNewLeverageSliderView : public platform::UIView {
public:
    void layoutSubviews() override;
    static std::shared_ptr<EXNewLeverageSliderView> create(const platform::CGRect& frame, int minLevel, int maxLevel,
                                                           int availableLevel, bool showTopTip);
    explicit EXNewLeverageSliderView(const platform::CGRect& frame);

    // Leverage mode: a position of exactly 0 reports `minLevel`.
    bool isLever = false;
    int minLevel = 1;
    int maxLevel = 100;
    int availableLevel = 100;
    std::function<void(int)> valueChangedCallback;
    std::function<void()> startEdit;
    int numberOfPart = 5;
    std::vector<std::shared_ptr<platform::UIButton>> partViewArray;
    std::vector<std::shared_ptr<platform::UILabel>> textLabelArray;
    bool showTopTip = false;

    const std::shared_ptr<LeverTipView>& topTipView();
    const std::shared_ptr<EXCustomSlider>& slider() const { return slider_; }
    const std::shared_ptr<EXSLevelProgressBar>& bottomSlider() const { return bottomSlider_; }

    // Moves the slider from code, then reports unless `onlyUI`.
    void setSliderValue(float value, bool onlyUI = false);
    // Back to 0, reported.
    void reset();
    // Turns the slider's position into a level, redraws, and reports it unless
    // `onlyUI`; the level reported never passes the available or top level.
    void sliderValueChange(bool onlyUI);
    // A level given as text: its whole number, else `fallback`.
    static int wholeLevel(const std::string& text, int fallback);
    // The level and marker step for the range.
    static int levelOf(float value);
    int markerStep() const;
    // Where a tap at `fraction` of the slider's width lands, stops applied.
    int tappedLevel(platform::CGFloat fraction) const;

    void handleTapGesture(platform::UIGestureRecognizer& recognizer);
    void sliderValueChange(platform::UISlider& sender, const platform::UIEvent* event);

private:
    void build();
    void configBottomSliderMaskView();
    void updateViewStyle();
    void updateTip();
    void updateTipView(float progress, int level);
    void selectMarkers(int level);
    bool pinnedToAvailable();

    std::shared_ptr<LeverTipView> topTipView_;
    std::shared_ptr<EXCustomSlider> slider_ = EXCustomSlider::create();
    std::shared_ptr<EXSLevelProgressBar> bottomSlider_ = EXSLevelProgressBar::create();
    std::shared_ptr<platform::UIStackView> sliderMaskView_ = platform::UIStackView::create();
};

}  // namespace Swap
