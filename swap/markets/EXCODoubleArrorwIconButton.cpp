/*
 * Shows a title with an arrow icon beside it and moves through three sort states as it is touched.
 * A touch-down goes through beginTracking to click, which advances highlightIdx and derives both
 * dirState and the icon from it. The title and icon sit in a container that setAlighment pins to
 * one side of the control.
 */
#include "swap/markets/EXCODoubleArrorwIconButton.hpp"

#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/ui/extensions/UILabelEx.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "platform/graphics/UIColor.hpp"
#include "swap/models/EXSTools.hpp"

namespace Swap {

std::shared_ptr<EXCODoubleArrorwIconButton> EXCODoubleArrorwIconButton::create(const platform::CGRect& frame) {
    auto button = std::make_shared<EXCODoubleArrorwIconButton>(frame);
    button->config();
    return button;
}

EXCODoubleArrorwIconButton::EXCODoubleArrorwIconButton(const platform::CGRect& frame) : platform::UIControl(frame) {}

void EXCODoubleArrorwIconButton::config() {
    alighment_ = EXSHorizontalMargin::marginLeft;
    addSubview(container);
    setBackgroundColor(platform::UIColor::clearColor());
    container->setBackgroundColor(platform::UIColor::clearColor());
    container->addSubview(titleLabel);
    container->addSubview(imgIcon);
    imgIcon->setContentMode(platform::UIViewContentMode::scaleAspectFit);
    showImage("quotes_default");
    Keelbase::secondaryRegular(*titleLabel);
    titleLabel->setTextColor(Keelbase::ThemeLabel::colorMedium());
    constraints::makeConstraints(titleLabel, [&](constraints::ConstraintMaker& make) {
        make.left().top().bottom().equalTo(container);
        make.height().equalTo(16);
    });
    // The chain from title to icon to the container's right edge gives the container its width: a
    // 30 point title makes it 30 + 4 + 10 = 44.
    constraints::makeConstraints(imgIcon, [&](constraints::ConstraintMaker& make) {
        make.left().equalTo(constraints::of(titleLabel).right()).offset(4);
        make.centerY().equalTo(titleLabel);
        make.width().height().equalTo(10);
        make.right().equalTo(container);
    });
    setAlighment(EXSHorizontalMargin::marginLeft);
}

void EXCODoubleArrorwIconButton::setAlighment(EXSHorizontalMargin margin) {
    alighment_ = margin;
    // Remade rather than added to, so the pin to the former side goes and the container is not
    // stretched between both. The container must already have its superview, which is why config
    // adds it first.
    constraints::remakeConstraints(container, [&](constraints::ConstraintMaker& make) {
        // The centred alignment has no layout of its own: it sits as the left one.
        if (margin == EXSHorizontalMargin::marginRight) {
            make.right().equalToSuperview();
        } else {
            make.left().equalToSuperview();
        }
        make.centerY().equalToSuperview();
        make.width().lessThanOrEqualTo(constraints::of(container->superview()).width());
    });
}

void EXCODoubleArrorwIconButton::showImage(std::string name) {
    // The image is looked up before the name is moved away.
    imgIcon->setImage(exs_themeImageNamed(name));
    imageName_ = std::move(name);
}

void EXCODoubleArrorwIconButton::click(bool) {
    highlightIdx += 1;
    if (highlightIdx >= 3) highlightIdx = 0;
    setNeedsDisplay();
    static const char* const names[] = {"quotes_default", "quotes_on", "quotes_under"};
    // The cast ties the enum's values to the order of the names above: 0 is the neutral look, 1
    // and 2 the two directions. From 2 the next step reaches 3 and wraps to 0.
    dirState = static_cast<EXSDirectionActionType>(highlightIdx);
    showImage(names[highlightIdx]);
}

void EXCODoubleArrorwIconButton::reset() {
    highlightIdx = 0;
    setNeedsDisplay();
    showImage("quotes_default");
}

bool EXCODoubleArrorwIconButton::beginTracking(const platform::UITouch&, const platform::UIEvent*) {
    // The step happens at touch-down: a touch dragged away still moves it on.
    click(true);
    // True keeps the control tracking, so the owner's touch-up action still follows.
    return true;
}

}  // namespace Swap
