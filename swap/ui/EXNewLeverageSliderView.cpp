/*
 * Lets the user pick a level by dragging or tapping, with a platform slider for the thumb and
 * separate views for track, markers, captions and bubble. Drags arrive through the value-changed
 * handler and taps through a gesture recognizer; both lead to `sliderValueChange(bool)`, which
 * limits the level, redraws track and markers, and calls the callbacks. The slider's own value is
 * the shared state that these steps read back. The range fields must be set before `build` runs,
 * because the marker count, captions and slider maximum are derived from them there.
 */
#include "swap/ui/EXNewLeverageSliderView.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "keelbase/foundation/EXThemeManager.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/ui/extensions/UIViewGeometry.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "platform/ui/UIGestureRecognizer.hpp"
#include "swap/core/EXSThemeImage.hpp"
#include "swap/maths/EXSDecimalText.hpp"
#include "swap/ui/EXSOrderColors.hpp"

namespace Swap {

using constraints::ConstraintMaker;
using constraints::of;

void LeverTipView::setSubView() {
    setBackgroundColor(platform::UIColor::clearColor());
    arrowImage->setContentMode(platform::UIViewContentMode::scaleAspectFit);
    arrowImage->setImage(svg_themeImageNamed("contract_airbubbles"));
    titleLabel->setTextColor(platform::UIColor::whiteColor());
    titleLabel->setTextAlignment(platform::NSTextAlignment::center);
    titleLabel->setFont(Keelbase::ThemeFont::MinimumRegular());
    addSubview(arrowImage);
    addSubview(titleLabel);
    of(arrowImage).makeConstraints([](ConstraintMaker& make) { make.edges().equalToSuperview(); });
    of(titleLabel).makeConstraints([](ConstraintMaker& make) {
        // The owner makes the bubble 25 high, so a 20 high label centres the text above the bottom
        // 5 points of the picture.
        make.left().right().top().equalToSuperview();
        make.height().equalTo(20);
    });
}

std::shared_ptr<EXSLevelProgressBar> EXSLevelProgressBar::create() {
    auto bar = std::make_shared<EXSLevelProgressBar>();
    bar->addSubview(bar->fill_);
    bar->fill_->setBackgroundColor(Keelbase::themeColor("main"));
    bar->setBackgroundColor(orderInputBoxColor());
    return bar;
}

void EXSLevelProgressBar::setProgress(float progress) {
    // The raw value is kept, even a negative one; it is limited to 0 through 1 when the fill is
    // laid out.
    progress_ = progress;
    setNeedsLayout();
}

void EXSLevelProgressBar::layoutSubviews() {
    const auto box = bounds();
    fill_->setFrame({0, 0, box.width() * std::clamp(progress_, 0.0f, 1.0f), box.height()});
}

platform::CGRect EXCustomSlider::thumbRect(const platform::CGRect& bounds, const platform::CGRect& trackRect,
                                          float value) const {
    // Shifting by -5 and widening by 20 lets the thumb travel from 5 points before the track to 15
    // past it. Shifting by -9 and heightening by 20 puts its centre 1 point lower.
    const platform::CGRect wider{trackRect.origin.x - 5, trackRect.origin.y - 9, trackRect.size.width + 20,
                                 trackRect.size.height + 20};
    return platform::UISlider::thumbRect(bounds, wider, value);
}

std::shared_ptr<EXNewLeverageSliderView> EXNewLeverageSliderView::create(const platform::CGRect& frame, int minLevel,
                                                                         int maxLevel, int availableLevel,
                                                                         bool showTopTip) {
    // `build` needs a view already owned by a shared pointer, since it calls `shared_from_this`;
    // that is why it cannot run in the constructor.
    auto view = std::make_shared<EXNewLeverageSliderView>(frame);
    view->showTopTip = showTopTip;
    view->maxLevel = maxLevel;
    view->minLevel = minLevel;
    // An available level of 0 means no separate limit, so the top level takes its place.
    view->availableLevel = availableLevel == 0 ? maxLevel : availableLevel;
    view->build();
    return view;
}

EXNewLeverageSliderView::EXNewLeverageSliderView(const platform::CGRect& frame) : platform::UIView(frame) {}

const std::shared_ptr<LeverTipView>& EXNewLeverageSliderView::topTipView() {
    if (!topTipView_) {
        topTipView_ = EXCOCustomBaseView::create<LeverTipView>();
        topTipView_->setHidden(true);
    }
    return topTipView_;
}

void EXNewLeverageSliderView::build() {
    slider_->setBackgroundColor(platform::UIColor::clearColor());
    slider_->setContinuous(true);
    // The drawn bar below is the track; the slider only carries the thumb.
    slider_->setMinimumTrackTintColor(platform::UIColor::clearColor());
    slider_->setMaximumTrackTintColor(platform::UIColor::clearColor());
    slider_->setThumbImage(svg_themeImageNamed("contract_leverage_slider"), platform::UIControlStateNormal);
    slider_->setMaximumValue(static_cast<float>(maxLevel));
    // The scale starts at 0 even when `minLevel` is 1, so a position is a share of `maxLevel` and
    // not of the range between the two.
    slider_->setMinimumValue(0);
    // The slider stores these closures and the view owns the slider; a strong pointer here would
    // form a cycle and keep both alive.
    std::weak_ptr<EXNewLeverageSliderView> weak = std::static_pointer_cast<EXNewLeverageSliderView>(shared_from_this());
    slider_->addTarget(
        [weak](platform::UIControl& sender, const platform::UIEvent* event) {
            if (auto self = weak.lock()) self->sliderValueChange(static_cast<platform::UISlider&>(sender), event);
        },
        platform::UIControlEventValueChanged);
    auto tap = std::make_shared<platform::UITapGestureRecognizer>([weak](platform::UIGestureRecognizer& recognizer) {
        if (auto self = weak.lock()) self->handleTapGesture(recognizer);
    });
    slider_->addGestureRecognizer(tap);

    // Whole division gives a marker per 25 levels plus the one at the left end: 100 gives 5, 125
    // gives 6, and 20 gives 1.
    numberOfPart = maxLevel / 25 + 1;
    // A top below 25 would leave one marker and no step between markers:
    // show the two ends instead.
    if (numberOfPart < 2 && maxLevel > minLevel) numberOfPart = 2;
    configBottomSliderMaskView();

    // Order sets the stacking: the track lies lowest, then the markers, then the slider, so the
    // thumb is drawn over both.
    addSubview(bottomSlider_);
    addSubview(sliderMaskView_);
    addSubview(slider_);
    addSubview(topTipView());
    of(slider_).makeConstraints([](ConstraintMaker& make) {
        make.left().top().bottom().equalToSuperview();
        make.right().equalToSuperview().offset(-8);
    });
    of(bottomSlider_).makeConstraints([this](ConstraintMaker& make) {
        make.left().right().equalTo(slider_);
        make.height().equalTo(4);
        make.centerY().equalTo(slider_).offset(1.5);
    });
    of(sliderMaskView_).makeConstraints([this](ConstraintMaker& make) {
        make.height().equalTo(slider_);
        make.centerY().equalTo(bottomSlider_);
        make.left().equalTo(slider_);
        make.right().equalToSuperview().offset(-3);
    });
    of(topTipView_).makeConstraints([this](ConstraintMaker& make) {
        make.width().equalTo(29);
        make.height().equalTo(25);
        make.bottom().equalTo(of(slider_).top());
        // `updateTipView` later moves this same left constraint, so it has to exist from the
        // start.
        make.left().equalTo(slider_);
    });
    updateViewStyle();
}

void EXNewLeverageSliderView::configBottomSliderMaskView() {
    partViewArray.clear();
    textLabelArray.clear();
    sliderMaskView_->setAxis(platform::UILayoutConstraintAxis::horizontal);
    sliderMaskView_->setDistribution(platform::UIStackViewDistribution::equalSpacing);
    sliderMaskView_->setAlignment(platform::UIStackViewAlignment::center);
    // The markers are buttons for their two images only; touches belong to the slider.
    sliderMaskView_->setUserInteractionEnabled(false);
    for (int i = 0; i < numberOfPart; ++i) {
        auto marker = platform::UIButton::buttonWithType(platform::UIButtonType::custom);
        marker->setTag(i);
        marker->imageView()->setContentMode(platform::UIViewContentMode::scaleAspectFit);
        marker->setImage(svg_themeImageNamed("contract_leverage_not"), platform::UIControlStateNormal);
        marker->setImage(svg_themeImageNamed("contract_leverage_hover"), platform::UIControlStateSelected);
        of(marker).makeConstraints([](ConstraintMaker& make) {
            make.width().equalTo(9);
            make.height().equalTo(14);
        });
        sliderMaskView_->addArrangedSubview(marker);
        partViewArray.push_back(marker);
        // With the bubble in use there are no captions, and the loops over `textLabelArray` then
        // do nothing.
        if (showTopTip) continue;
        auto caption = platform::UILabel::create();
        caption->setFont(Keelbase::ThemeFont::MinimumRegular());
        caption->setTextColor(Keelbase::ThemeLabel::colorMedium());
        caption->setTextAlignment(platform::NSTextAlignment::center);
        // Added as a plain subview, not an arranged one, so the captions take no part in the equal
        // spacing of the markers.
        sliderMaskView_->addSubview(caption);
        textLabelArray.push_back(caption);
    }
}

void EXNewLeverageSliderView::layoutSubviews() {
    platform::UIView::layoutSubviews();
    // The stack places its markers by their frames once laid out, which no
    // constraint sees: each caption goes under its marker then, inside the row.
    sliderMaskView_->layoutIfNeeded();
    const double width = sliderMaskView_->bounds().width();
    for (std::size_t i = 0; i < textLabelArray.size() && i < partViewArray.size(); ++i) {
        const auto& caption = textLabelArray[i];
        const auto marker = partViewArray[i]->frame();
        caption->sizeToFit();
        const double w = caption->frame().width(), h = caption->frame().height();
        // A caption 14 wide under a first marker centred at 4.5 would start at -2.5 and is moved
        // to 0. The inner maximum keeps the upper bound from falling below 0, which `std::clamp`
        // does not allow.
        const double x = std::clamp(marker.midX() - w / 2, 0.0, std::max(0.0, width - w));
        caption->setFrame({x, marker.maxY(), w, h});
    }
}

int EXNewLeverageSliderView::wholeLevel(const std::string& text, int fallback) {
    const auto whole = exsStrictInt(text);
    // Levels far outside any leverage would only overflow the marker sums.
    if (!whole || *whole > 100000 || *whole < -100000) return fallback;
    return static_cast<int>(*whole);
}

int EXNewLeverageSliderView::levelOf(float value) {
    // A position of 20.01 counts as 21, while exactly 20 stays 20.
    return static_cast<int>(std::ceil(value));
}

int EXNewLeverageSliderView::markerStep() const {
    // A single marker has no step; it stands for the whole range.
    if (numberOfPart < 2) return 0;
    // For 1 to 100 with 5 markers, 99 / 4 = 24.75 rounds to 25, so the markers stand for 0, 25,
    // 50, 75 and 100.
    return static_cast<int>(
        std::lround(static_cast<float>(maxLevel - minLevel) / static_cast<float>(numberOfPart - 1)));
}

void EXNewLeverageSliderView::selectMarkers(int level) {
    const int step = markerStep();
    // Marker i lights up from `step * i` on: with a step of 25, level 60 lights the first three.
    for (std::size_t i = 0; i < partViewArray.size(); ++i)
        partViewArray[i]->setSelected(level >= step * static_cast<int>(i));
}

void EXNewLeverageSliderView::updateViewStyle() {
    bottomSlider_->setProgress(maxLevel > 0 ? static_cast<float>(availableLevel / maxLevel) : 0);
    selectMarkers(availableLevel);
    const int step = markerStep();
    for (std::size_t i = 0; i < textLabelArray.size(); ++i) {
        int caption = step * static_cast<int>(i);
        // The two ends show the true limits instead of multiples of the step: 1 to 100 reads 1x,
        // 25x, 50x, 75x, 100x.
        if (i == 0) caption = minLevel;
        if (i + 1 == textLabelArray.size()) caption = maxLevel;
        textLabelArray[i]->setText(std::to_string(caption) + "x");
    }
}

void EXNewLeverageSliderView::sliderValueChange(bool onlyUI) {
    if (!onlyUI && startEdit) startEdit();
    const float value = slider_->value();
    const float width = static_cast<float>(bounds().width());
    // 8 points as a share of the width, or 0 before layout, when there is no width to divide by.
    const float inset = width > 0 ? 8.0f / width : 0;
    // Position 1 gets a negative fill, which the bar draws as empty. Below half, the fill is cut
    // by the inset: at width 320, position 25 of 100 gives 0.25 - 0.025 = 0.225.
    float fill = value == 1 ? -inset : (maxLevel > 0 ? value / static_cast<float>(maxLevel) : 0);
    if (value != 1 && fill < 0.5f) fill -= inset;
    int level = levelOf(value);
    // The cast drops the fraction, so against a limit of 20 the thumb may rest at 20.4 but is
    // pulled back from 21. Setting the value from code sends no value-changed event, so this does
    // not re-enter the handler.
    if (availableLevel >= 1 && static_cast<int>(value) > availableLevel) {
        slider_->setValue(static_cast<float>(availableLevel), false);
        level = availableLevel;
        fill = maxLevel > 0 ? static_cast<float>(availableLevel) / static_cast<float>(maxLevel) : 0;
    }
    // Rounding up may pass the limits by one (20.4 against 20): never report that.
    if (availableLevel >= 1) level = std::min(level, availableLevel);
    level = std::min(level, std::max(maxLevel, 0));
    bottomSlider_->setProgress(fill);
    selectMarkers(level);
    // Position 0 lies below the lowest leverage, so `minLevel` is reported in its place; returning
    // here keeps a second report of 0 from following.
    if (isLever && value == 0) {
        if (valueChangedCallback) valueChangedCallback(minLevel);
        return;
    }
    if (!onlyUI && valueChangedCallback) valueChangedCallback(level);
}

void EXNewLeverageSliderView::setSliderValue(float value, bool onlyUI) {
    topTipView()->setHidden(true);
    slider_->setValue(value, false);
    // The slider sends no event for a value set in code, so the redraw and report are started by
    // hand. They read the value back after the slider has held it within its own range.
    sliderValueChange(onlyUI);
}

void EXNewLeverageSliderView::reset() {
    // In leverage mode the level reported for this is `minLevel`, not 0.
    setSliderValue(0, false);
}

// Moves the thumb back to the limit if it stands a whole level or more beyond it. True tells the
// caller that the position was corrected and that it should stop there.
bool EXNewLeverageSliderView::pinnedToAvailable() {
    if (availableLevel < 1 || static_cast<int>(slider_->value()) <= availableLevel) return false;
    slider_->setValue(static_cast<float>(availableLevel), false);
    return true;
}

void EXNewLeverageSliderView::sliderValueChange(platform::UISlider&, const platform::UIEvent* event) {
    // The touch phase decides what happens below, so an event without a touch is ignored.
    if (!event || event->allTouches().empty() || !event->allTouches().front()) return;
    switch (event->allTouches().front()->phase()) {
        case platform::UITouch::Phase::began:
            if (showTopTip) topTipView()->setHidden(false);
            break;
        case platform::UITouch::Phase::moved:
            Keelbase::feedbackGenerator(*this);
            if (showTopTip) updateTip();
            if (pinnedToAvailable()) return;
            // Reports while the finger moves, so the end of the drag has nothing left to do but
            // hide the bubble.
            sliderValueChange(false);
            break;
        case platform::UITouch::Phase::ended:
            if (showTopTip) topTipView()->setHidden(true);
            break;
        default:
            break;
    }
}

int EXNewLeverageSliderView::tappedLevel(platform::CGFloat fraction) const {
    const float span = slider_->maximumValue() - slider_->minimumValue();
    const int level = static_cast<int>(std::lround(span * static_cast<float>(fraction) + slider_->minimumValue()));
    // Stops catch taps within 3 levels: on a 0 to 100 slider, a tap at 0.27 gives 25, one at 0.30
    // stays 30, and one at 0.03 gives 0. A stop may exceed the top, as 75 does for a tap at 72 of
    // 72; the slider then holds it at its maximum.
    if (level <= 3) return 0;
    for (int stop : {25, 50, 75, 100, 125})
        if (level >= stop - 3 && level <= stop + 3) return stop;
    return level;
}

void EXNewLeverageSliderView::handleTapGesture(platform::UIGestureRecognizer& recognizer) {
    const auto width = slider_->bounds().width();
    // Before layout the width is 0 and the fraction below could not be formed.
    if (width <= 0) return;
    const int level = tappedLevel(recognizer.locationInView(slider_.get()).x / width);
    Keelbase::feedbackGenerator(*this);
    // This tests where the thumb stands now, not the tapped level. A tap on 50 with a limit of 20
    // goes on to `setSliderValue`, which brings it back to 20 and reports 20.
    if (pinnedToAvailable()) return;
    setSliderValue(static_cast<float>(level), false);
}

void EXNewLeverageSliderView::updateTip() {
    const float value = slider_->value();
    // Position 1 is treated as the left end, in step with the empty track drawn for it.
    const float progress = value == 1 ? 0 : (maxLevel > 0 ? value / static_cast<float>(maxLevel) : 0);
    updateTipView(progress, levelOf(value));
}

void EXNewLeverageSliderView::updateTipView(float progress, int level) {
    auto& tip = topTipView();
    tip->setHidden(false);
    tip->titleLabel->setText(std::to_string(level) + "%");
    // Changes the offset of the existing left constraint instead of adding a rival one. Half way
    // along a slider 300 wide, the bubble starts at 155.
    of(tip).updateConstraints(
        [&](ConstraintMaker& make) { make.left().equalTo(slider_).offset(slider_->bounds().width() * progress + 5); });
}

}  // namespace Swap
