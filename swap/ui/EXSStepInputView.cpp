/*
 * Runs a decimal field with a button on each side that moves its value by one step. Setup lays out
 * the parts, binds the highlight style and connects the controls; from then on typing is reported
 * through one callback and button steps through another. The field's text is the only store of the
 * value, so a step starts by reading it again, as a percentage or as a plain decimal.
 */
#include "swap/ui/EXSStepInputView.hpp"

#include <charconv>

#include "keelbase/foundation/EXTheme.hpp"
#include "keelbase/foundation/NSStringCaculate.hpp"
#include "keelbase/foundation/StringCaculate.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/foundation/UIColorHex.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "platform/services/DeviceServices.hpp"
#include "platform/ui/CALayer.hpp"
#include "swap/core/EXSThemeImage.hpp"
#include "swap/ui/EXSOrderColors.hpp"

namespace Swap {

namespace {

// Scale handed to each add and subtract; the plain branch then formats the result to `precision`.
constexpr int kStepDecimals = 12;

// Reads a leading integer: "2" gives 2, while empty, non-numeric or overflowing text gives 0.
int decimalsOf(const std::string& precision) {
    int value = 0;
    const auto* end = precision.data() + precision.size();
    if (std::from_chars(precision.data(), end, value).ec != std::errc{}) return 0;
    return value;
}

}  // namespace

EXSStepInputView::EXSStepInputView(const platform::CGRect& frame) : EXCOCustomBaseView(frame) {}

const std::shared_ptr<platform::UITextField>& EXSStepInputView::input() {
    if (!input_) {
        input_ = platform::UITextField::create();
        input_->setKeyboardType(platform::UIKeyboardType::decimalPad);
        input_->setTextColor(Keelbase::ThemeLabel::colorLite());
        input_->setFont(Keelbase::ThemeFont::BodyMedium());
        input_->setTextAlignment(platform::NSTextAlignment::center);
    }
    return input_;
}

// The subtracting button shows "public_icon_add" and the adding one
// "public_icon_reduce": the names are swapped in the framework's images.
const std::shared_ptr<platform::UIButton>& EXSStepInputView::minusBtn() {
    if (!minusBtn_) {
        minusBtn_ = platform::UIButton::buttonWithType(platform::UIButtonType::custom);
        minusBtn_->setImage(svg_themeImageNamed("public_icon_add"), platform::UIControlStateNormal);
    }
    return minusBtn_;
}

const std::shared_ptr<platform::UIButton>& EXSStepInputView::plusBtn() {
    if (!plusBtn_) {
        plusBtn_ = platform::UIButton::buttonWithType(platform::UIButtonType::custom);
        plusBtn_->setImage(svg_themeImageNamed("public_icon_reduce"), platform::UIControlStateNormal);
    }
    return plusBtn_;
}

// Needs a `shared_ptr` to own this view already. The handlers hold it weakly, since the view owns
// the controls and a strong capture would keep it alive for good.
void EXSStepInputView::setSubView() {
    initLayout();
    style->bindHighlight(input(), shared_from_this(), true);
    std::weak_ptr<EXSStepInputView> weak = std::static_pointer_cast<EXSStepInputView>(shared_from_this());
    input()->addTarget(
        [weak](platform::UIControl&, const platform::UIEvent*) {
            if (auto self = weak.lock()) self->inputChange();
        },
        platform::UIControlEventEditingChanged);
    minusBtn()->addTarget(
        [weak](platform::UIControl&, const platform::UIEvent*) {
            if (auto self = weak.lock()) self->stepSub();
        },
        platform::UIControlEventTouchUpInside);
    plusBtn()->addTarget(
        [weak](platform::UIControl&, const platform::UIEvent*) {
            if (auto self = weak.lock()) self->stepAdd();
        },
        platform::UIControlEventTouchUpInside);
}

void EXSStepInputView::initLayout() {
    const auto box = orderInputBoxColor();
    setBackgroundColor(box);
    layer()->setBorderWidth(0.5);
    layer()->setBorderColor(box);
    layer()->setCornerRadius(4);
    addSubview(input());
    addSubview(minusBtn());
    addSubview(plusBtn());
    auto self = shared_from_this();
    // The buttons are 38 wide, so an inset of 44 on either side leaves a gap of 6 beside each
    // button.
    constraints::makeConstraints(input(), [&](constraints::ConstraintMaker& make) {
        make.left().equalTo(self).offset(44);
        make.right().equalTo(self).offset(-44);
        make.height().equalTo(self);
        make.centerY().equalTo(self);
    });
    constraints::makeConstraints(minusBtn(), [&](constraints::ConstraintMaker& make) {
        make.left().top().bottom().equalTo(self);
        make.width().equalTo(38);
    });
    constraints::makeConstraints(plusBtn(), [&](constraints::ConstraintMaker& make) {
        make.right().top().bottom().equalTo(self);
        make.width().equalTo(38);
    });
}

// A field without text is reported as no value, not as an empty string. Button steps do not call
// this; they report through `stepBtnsBlock`.
void EXSStepInputView::inputChange() {
    if (!textValueChangeBLock) return;
    std::optional<std::string> text;
    if (input()->hasText()) text = input()->text();
    textValueChangeBLock(text);
}

void EXSStepInputView::stepSub() {
    step(false);
}

void EXSStepInputView::stepAdd() {
    step(true);
}

void EXSStepInputView::step(bool add) {
    platform::UIImpactFeedbackGenerator haptic(platform::UIImpactFeedbackGenerator::Style::Light);
    haptic.prepare();
    haptic.impactOccurred();
    const auto text = input()->text();
    // With an empty field either button writes `decimal` itself, unrounded, and reports it as a
    // plain step.
    if (text.empty()) {
        input()->setText(decimal);
        if (stepBtnsBlock) stepBtnsBlock(decimal, false);
        return;
    }
    if (percent) {
        // In percent mode only text ending in '%' is stepped; a plain number is left alone.
        if (text.back() != '%') return;
        const auto part = text.substr(0, text.find('%'));
        // Stops at the ends of the range: "99%" steps up to "100%", and the next tap up changes
        // nothing.
        if (part == (add ? "100" : "1")) return;
        const auto value = add ? Keelbase::stringByAding(part, "1", kStepDecimals)
                               : Keelbase::stringBySubtracting(part, "1", kStepDecimals, true);
        // The callback gets the number without the '%' and runs before the field is written, so a
        // handler that reads the field still finds the old text. The plain branch below writes the
        // field first.
        if (stepBtnsBlock) stepBtnsBlock(value, true);
        input()->setText(value + "%");
        return;
    }
    const auto raw = add ? Keelbase::stringByAding(text, decimal, kStepDecimals)
                         : Keelbase::stringBySubtracting(text, decimal, kStepDecimals, true);
    // With "1.25" in the field, a step of "0.1" and a precision of "2", adding gives "1.35".
    const auto value = Keelbase::newDecimalString(raw, decimalsOf(precision), true, true);
    // A downward step that would end below zero is dropped, changing no text and calling nothing:
    // "0.5" less a step of "1" stays "0.5".
    if (!add && Keelbase::isSmall(value, "0")) return;
    input()->setText(value);
    if (stepBtnsBlock) stepBtnsBlock(value, false);
}

}  // namespace Swap
