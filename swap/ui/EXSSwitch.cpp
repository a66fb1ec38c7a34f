/*
 * Draws a small switch from three stacked shape layers and flips it as soon as a touch begins. The
 * factory makes the object and then sets up its layers; after that, a state change moves the thumb
 * and updates the colours of thumb and track. Animated colours are held on top of the layers' own
 * fills.
 */
#include "swap/ui/EXSSwitch.hpp"

#include "keelbase/foundation/ThemeColorTables.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "platform/animation/CAAnimation.hpp"
#include "platform/graphics/UIBezierPath.hpp"

namespace Swap {

namespace {

constexpr double kColorDuration = 0.2;

// A null colour becomes fully transparent black.
platform::AnimationValue animationColor(const platform::UIColorPtr& color) {
    platform::CGFloat r = 0, g = 0, b = 0, a = 0;
    if (color) color->getRed(&r, &g, &b, &a);
    return platform::AnimationColor{r, g, b, a};
}

void holdColorChange(platform::CAShapeLayer& layer, const platform::UIColorPtr& from, const platform::UIColorPtr& to) {
    auto change = platform::CABasicAnimation::animation("fillColor");
    change->fromValue = animationColor(from);
    change->toValue = animationColor(to);
    change->duration = kColorDuration;
    // The animation stays on the layer and holds its end colour, because the layer's own
    // `fillColor` is not changed; otherwise the old colour would return after 0.2 s. A later
    // change under the same key replaces this one.
    change->removedOnCompletion = false;
    change->fillMode = platform::CAAnimation::FillMode::Forwards;
    layer.addAnimation(change, "animateColor");
}

}  // namespace

EXSSwitch::EXSSwitch(const platform::CGRect& frame)
    : platform::UIControl(frame),
      bgOffColor(Keelbase::ThemeView::bgIconh50()),
      bgOnColor(Keelbase::ThemeView::highlight25()),
      switchOnColor(Keelbase::ThemeLabel::colorHighlight()),
      switchOffColor(Keelbase::ThemeView::bgIconh()) {}

// `config` uses `shared_from_this`, so it cannot run in the constructor.
std::shared_ptr<EXSSwitch> EXSSwitch::create(const platform::CGRect& frame) {
    auto view = std::make_shared<EXSSwitch>(frame);
    view->config();
    return view;
}

void EXSSwitch::config() {
    constraints::makeConstraints(shared_from_this(), [](constraints::ConstraintMaker& make) {
        make.width().equalTo(36);
        make.height().equalTo(18);
    });
    // Set by hand as well as by constraints, because the sizes below are read before any layout
    // pass.
    setFrame({0, 0, 36, 18});
    const auto w = bounds().width();
    const auto h = bounds().height();

    bgLayer->setBackgroundColor(platform::UIColor::clearColor());
    bgLayer->setFrame(bounds());
    bgLayer->setCornerRadius(h / 2);
    platform::CGPath rect;
    rect.addRect(bounds());
    bgLayer->setPath(rect);
    bgLayer->setFillColor(Keelbase::ThemeView::bg());
    layer()->addSublayer(bgLayer);

    // Centres the 12-high track in the 18-high switch: (18 - 12) / 2 = 3 from the top.
    trackLayer->setFrame({0, (h - 12) / 2, w, 12});
    trackLayer->setPath(platform::UIBezierPath::bezierPathWithRoundedRect(trackLayer->bounds(), 20)->cgPath());
    trackLayer->setFillColor(bgOffColor);
    layer()->addSublayer(trackLayer);

    thumbLayer->setBackgroundColor(platform::UIColor::clearColor());
    thumbLayer->setFrame({0, 0, h, h});
    thumbLayer->setPath(platform::UIBezierPath::bezierPathWithRoundedRect(thumbLayer->bounds(), 9)->cgPath());
    thumbLayer->setFillColor(switchOffColor);
    layer()->addSublayer(thumbLayer);
    setNeedsDisplay();
}

bool EXSSwitch::beginTracking(const platform::UITouch&, const platform::UIEvent*) {
    // The state changes first, so the callback gets the new value. Calling `on` directly does not
    // notify.
    on(!isOn, true);
    if (onValueChangeCallback) onValueChangeCallback(isOn);
    return true;
}

void EXSSwitch::on(bool state, bool animated) {
    isOn = state;
    const auto w = bounds().width();
    const auto h = bounds().height();
    // When on, the thumb's left edge is at 36 - 18 = 18, which puts it flush with the right end.
    thumbLayer->setFrame(state ? platform::CGRect{w - h, 0, h, h} : platform::CGRect{0, 0, h, h});
    colorForState(state, animated);
}

void EXSSwitch::colorForState(bool on, bool animated) {
    if (!animated) {
        thumbLayer->removeAllAnimations();
        trackLayer->removeAllAnimations();
        return;
    }
    const auto trackOn = bgOnColor ? bgOnColor->withAlphaComponent(0.25) : bgOnColor;
    // The start colour is taken to be that of the opposite state; it is not read from the layer.
    holdColorChange(*thumbLayer, on ? switchOffColor : switchOnColor, on ? switchOnColor : switchOffColor);
    holdColorChange(*trackLayer, on ? bgOffColor : trackOn, on ? trackOn : bgOffColor);
}

}  // namespace Swap
