/*
 * Runs a decimal input between a minus and a plus button. A tap goes through stepBack or
 * stepForward into step, which works out the new number from inputText, writes it to the text
 * field and sends a value-changed event. step leaves inputText alone: textValueChanged stores the
 * reported text there, restyles the minus button and passes the value on. placeParts must run
 * before setupLayout, because the latter pins leftBg to its superview and the input hangs on
 * leftBg's right edge.
 */
#include "tradehall/base/kit/fields/EXStepField.hpp"

#include <limits>

#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/foundation/NSStringCaculate.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/ui/extensions/UITextFieldEx.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "platform/text/NSStringDrawing.hpp"
#include "platform/graphics/CGContext.hpp"
#include "platform/graphics/UIGraphics.hpp"
#include "platform/ui/CALayer.hpp"
#include "platform/ui/UIScreen.hpp"
#include "tradehall/base/kit/fields/SvgIconImage.hpp"

namespace Tradehall {


using platform::NSLayoutConstraint;

void EXStepBg::draw(const platform::CGRect& rect) {
    auto ctx = platform::UIGraphicsGetCurrentContext();
    // Without a current graphics context, as outside a drawing pass, there is nothing to paint on.
    if (!ctx) return;
    // One device pixel in points: at a screen scale of 3 the line is a third of a point wide.
    const platform::CGFloat width = 1 / platform::UIScreen::mainScreen().scale();
    ctx->setFillColor(Keelbase::ThemeView::border());
    ctx->fill({rect.origin.x, rect.origin.y, width, rect.size.height});
}

std::shared_ptr<EXStepField> EXStepField::create(const platform::CGRect& frame) {
    return make<EXStepField>(frame);
}

EXStepField::EXStepField(const platform::CGRect& frame)
    // Its own style, so each step field highlights in its order side's colour.
    : EXInputField({.layout = EXInputFieldConfig::Layout::own,
                    .title = false,
                    .keyboard = platform::UIKeyboardType::decimalPad,
                    .highlight = EXInputFieldConfig::Highlight::fieldBorder,
                    .ownStyle = true},
                   frame),
      leftBg(std::make_shared<EXStepLBg>()),
      minusBtn(platform::UIButton::create()),
      plusBtn(platform::UIButton::create()),
      minusBtnR(platform::UIButton::create()),
      rightBg(std::make_shared<EXStepLBg>()),
      highLightColor(Keelbase::ThemeView::highlight()),
      vLineR(platform::UIView::create()),
      vLineL(platform::UIView::create()) {}

// Leaves leftBg without a position or width of its own; setupLayout adds those. With both
// backgrounds 40 wide, a field 200 wide leaves the input 120.
void EXStepField::placeParts() {
    // [ - | input | + ] with a line under the input; each button fills its background view.
    for (const auto& view :
         std::initializer_list<platform::UIViewPtr>{leftBg, rightBg, input_, baseLine_, vLineL, vLineR}) {
        view->setTranslatesAutoresizingMaskIntoConstraints(false);
        addSubview(view);
    }
    leftBg->addSubview(minusBtn);
    rightBg->addSubview(plusBtn);
    rightBg->addSubview(minusBtnR);
    minusBtnR->setHidden(true);
    constraints::makeConstraints(minusBtn, [&](constraints::ConstraintMaker& make) { make.edges().equalTo(leftBg); });
    constraints::makeConstraints(plusBtn, [&](constraints::ConstraintMaker& make) { make.edges().equalTo(rightBg); });
    // These constraints tie siblings to each other and to the field, so they can be activated only
    // after the addSubview calls above. The base line gets height 0 and so takes no room under the
    // input.
    NSLayoutConstraint::activateConstraints({
        rightBg->rightAnchor().constraintEqualToAnchor(rightAnchor()),
        rightBg->topAnchor().constraintEqualToAnchor(topAnchor()),
        rightBg->bottomAnchor().constraintEqualToAnchor(bottomAnchor()),
        rightBg->widthAnchor().constraintEqualToConstant(40),
        input_->leftAnchor().constraintEqualToAnchor(leftBg->rightAnchor()),
        input_->rightAnchor().constraintEqualToAnchor(rightBg->leftAnchor()),
        input_->topAnchor().constraintEqualToAnchor(topAnchor()),
        input_->bottomAnchor().constraintEqualToAnchor(bottomAnchor()),
        baseLine_->leftAnchor().constraintEqualToAnchor(input_->leftAnchor()),
        baseLine_->rightAnchor().constraintEqualToAnchor(input_->rightAnchor()),
        baseLine_->bottomAnchor().constraintEqualToAnchor(bottomAnchor()),
        baseLine_->heightAnchor().constraintEqualToConstant(0),
        vLineL->leftAnchor().constraintEqualToAnchor(leftBg->rightAnchor()),
        vLineR->rightAnchor().constraintEqualToAnchor(rightBg->leftAnchor()),
    });
}

void EXStepField::onCreate() {
    EXInputField::onCreate();
    vLineL->setHidden(true);
    layer()->setCornerRadius(4);
    leftBg->setBackgroundColor(platform::UIColor::clearColor());
    rightBg->setBackgroundColor(platform::UIColor::clearColor());
    // Has to come before updateMinusButton: setupLayout puts the enabled image on the minus
    // button, which would otherwise stay whatever the text is.
    setupLayout();
    // The text the presenter has reported already decides the minus button's look.
    updateMinusButton(inputText);
    // The handlers hold the field weakly, since the field owns the buttons and a strong pointer
    // would keep it alive through them. shared_from_this needs an owning shared_ptr, so this can't
    // move to the constructor.
    std::weak_ptr<EXStepField> weakSelf = std::static_pointer_cast<EXStepField>(shared_from_this());
    minusBtn->addTarget(
        [weakSelf](platform::UIControl&, const platform::UIEvent*) {
            if (auto field = weakSelf.lock()) field->stepBack();
        },
        platform::UIControlEventTouchUpInside);
    plusBtn->addTarget(
        [weakSelf](platform::UIControl&, const platform::UIEvent*) {
            if (auto field = weakSelf.lock()) field->stepForward();
        },
        platform::UIControlEventTouchUpInside);
}

// Can be called again: remakeConstraints replaces leftBg's earlier constraints instead of adding
// to them. Each call also resets the minus image to its enabled look, so updateMinusButton should
// follow.
void EXStepField::setupLayout() {
    vLineL->setHidden(true);
    minusBtn->setBackgroundColor(platform::UIColor::clearColor());
    plusBtn->setBackgroundColor(platform::UIColor::clearColor());
    minusBtn->setImage(svgIconImage("exchange_reduction", true), platform::UIControlStateNormal);
    plusBtn->setImage(svgIconImage("exchange_increase", true), platform::UIControlStateNormal);
    input_->setTextAlignment(platform::NSTextAlignment::center);
    leftBg->setHidden(false);
    constraints::remakeConstraints(leftBg, [&](constraints::ConstraintMaker& make) {
        make.left().top().bottom().equalTo(leftBg->superview());
        make.width().equalTo(40);
    });
}

// Changes only the picture. The button still takes taps at zero, and step keeps the value from
// going below it.
void EXStepField::updateMinusButton(const std::string& text) {
    const bool aboveZero = Keelbase::isBig(text, "0");
    minusBtn->setImage(svgIconImage(aboveZero ? "exchange_reduction" : "exchange_reduction_disable", true),
                       platform::UIControlStateNormal);
}

void EXStepField::textValueChanged(const std::string& value) {
    // Stored before the report goes out, so a listener that steps in response starts from the new
    // value.
    inputText = value;
    updateMinusButton(value);
    reportValueChanged(value);
}

void EXStepField::stepBack() {
    step(false);
}

void EXStepField::stepForward() {
    step(true);
}

// Adds or subtracts one unit of the last allowed decimal place. With decimal "2" the scale is
// "100" and the unit 0.01, so "1.5" goes up to 1.51 or down to 1.49; with decimal "0" the unit is
// 1. A decimal that does not parse makes the tap do nothing.
void EXStepField::step(bool up) {
    const auto precision = parseWholeNumber(decimal);
    // Precisions beyond a 16-bit range, or negative ones, have no last place to step.
    if (!precision || *precision < 0 || *precision > std::numeric_limits<std::int16_t>::max()) return;
    const auto places = *precision;
    // The power of ten is built as text because it can outgrow an integer: at 20 places it no
    // longer fits 64 bits.
    const std::string scale = "1" + std::string(static_cast<std::size_t>(places), '0');
    const std::string unit = Keelbase::stringByDividingBy("1", scale, places);
    // An empty field counts as zero, so with two places the first plus tap gives 0.01.
    const std::string base = inputText.empty() ? "0" : inputText;
    const std::string result =
        up ? Keelbase::stringByAdding(base, unit, places) : Keelbase::stringBySubtracting(base, unit, places);
    // When the arithmetic gives no number, the shown text stays and no event is sent.
    if (result.empty() || result == "NaN") return;
    // The floor at zero: stepping down from 0.01 or from 0 with two places both write a plain "0".
    input_->setText(Keelbase::isBig(result, "0") ? result : "0");
    // Setting text from code sends no control event by itself, so without this line listeners
    // would miss the step. It is sent even if the value stayed at "0".
    input_->sendActionsForControlEvents(platform::UIControlEventValueChanged);
}

void EXStepField::setPlaceholderText(const std::string& text, platform::CGFloat fontSize) {
    EXInputField::setPlaceholderText(text, fontSize);
    // The placeholder is fitted in layoutSubviews, and a new text alone does not change the
    // field's size, so a layout pass is asked for here.
    setNeedsLayout();
}

void EXStepField::layoutSubviews() {
    // The base pass comes first so that the placeholder's room is measured on the input's current
    // bounds.
    EXInputField::layoutSubviews();
    // Between its two buttons a narrow field takes its placeholder smaller rather than cut.
    fitPlaceholder(input_->placeholderRectForBounds(input_->bounds()).size.width);
}

}  // namespace Tradehall
