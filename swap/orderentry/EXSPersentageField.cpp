/*
 * Lets an amount be typed or picked as a share of a maximum. create() registers the builder that
 * makes the subviews, and onCreate() styles them and adds one step per preset. A tapped step
 * reports its tag to onTapStep(), which writes the share of `maxValue` into the input, sets
 * `total`, tells the owner and lights the steps. A changed text goes the other way:
 * textValueChanged() puts the steps out and clears `total`, so both always describe the latest
 * entry.
 */
#include "swap/orderentry/EXSPersentageField.hpp"

#include <charconv>

#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/ui/base/NibBundle.hpp"
#include "keelbase/ui/extensions/UIViewGeometry.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "platform/ui/UIGestureRecognizer.hpp"
#include "swap/core/EXLanguageTools.hpp"
#include "swap/maths/EXSDecimalText.hpp"

namespace Swap {

namespace {

using constraints::ConstraintMaker;
using constraints::of;

// The whole number a decimals text holds, if it is one.
std::optional<std::int16_t> wholeDecimals(const std::string& text) {
    // The whole text has to be a number that fits 16 bits: "4" gives 4, while an empty text,
    // "2.5", "4a", "-1" and "40000" give none. Comparing `last` with the end is what refuses
    // trailing characters, as from_chars() itself stops quietly at them.
    std::int16_t value = 0;
    const auto* end = text.data() + text.size();
    const auto [last, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc{} || last != end || value < 0) return std::nullopt;
    return value;
}

// The interface file: the title, the bordered box with the input and the
// unit, the row of steps and the area under them.
void registerPersentageFieldFile() {
    // Each run's framework bundle learns the file on first use.
    auto& bundle = EXSNibBaseView::frameworkBundle();
    // A bundle that already knows the file keeps its builder, so later calls of create() add
    // nothing.
    if (bundle.hasNib("EXSPersentageField")) return;
    bundle.registerNib("EXSPersentageField", [](platform::UIView& owner) {
        auto& field = static_cast<EXSPersentageField&>(owner);
        // The subviews are made here and not in the constructor, so whatever touches these members
        // has to come after the builder has run, onCreate() included.
        field.bgView = std::make_shared<EXSPersentBg>();
        field.titlable = platform::UILabel::create();
        field.topView = platform::UIView::create();
        field.input = platform::UITextField::create();
        field.symbolLabel = platform::UILabel::create();
        field.stepStacks = platform::UIStackView::create();
        field.bottomView = EXCOPersentageBottomView::create();
        auto root = field.bgView;
        root->addSubview(field.titlable);
        root->addSubview(field.topView);
        field.topView->addSubview(field.input);
        field.topView->addSubview(field.symbolLabel);
        root->addSubview(field.stepStacks);
        root->addSubview(field.bottomView);
        field.input->setFont(Keelbase::ThemeFont::BodyRegular());
        field.input->setKeyboardType(platform::UIKeyboardType::decimalPad);
        field.symbolLabel->setFont(Keelbase::ThemeFont::BodyRegular());
        of(field.titlable).makeConstraints([&](ConstraintMaker& make) {
            make.left().right().top().equalTo(root);
            make.height().equalTo(16);
        });
        of(field.topView).makeConstraints([&](ConstraintMaker& make) {
            make.left().right().equalTo(root);
            make.top().equalTo(of(field.titlable).bottom()).offset(8);
            make.height().equalTo(40);
        });
        of(field.input).makeConstraints([&](ConstraintMaker& make) {
            make.left().equalTo(field.topView).offset(10);
            make.top().bottom().equalTo(field.topView);
        });
        // The unit is pinned to the right and the input ends 10 before it, so a longer unit takes
        // its room from the input.
        of(field.symbolLabel).makeConstraints([&](ConstraintMaker& make) {
            make.right().equalTo(field.topView).offset(-10);
            make.left().equalTo(of(field.input).right()).offset(10);
            make.centerY().equalTo(field.topView);
        });
        of(field.stepStacks).makeConstraints([&](ConstraintMaker& make) {
            make.left().right().equalTo(root);
            make.top().equalTo(of(field.topView).bottom()).offset(10);
            make.height().equalTo(26);
        });
        // The parts above have fixed heights: 16 + 8 + 40 + 10 + 26 = 100. This area takes all the
        // height the owner gives beyond that.
        of(field.bottomView).makeConstraints([&](ConstraintMaker& make) {
            make.left().right().bottom().equalTo(root);
            make.top().equalTo(of(field.stepStacks).bottom());
        });
        return root;
    });
}

// A step: its bar, the gap under it and its title, top to bottom.
constexpr platform::CGFloat kStepBarHeight = 6;
constexpr platform::CGFloat kStepTitleGap = 4;
constexpr platform::CGFloat kStepTitleHeight = 16;

}  // namespace

// The heights add up to 6 + 4 + 16 = 26, the height the builder gives the row of steps; changing
// one of them means changing the row too.
platform::CGSize StepItemView::intrinsicContentSize() const {
    return {titleLabel->intrinsicContentSize().width, kStepBarHeight + kStepTitleGap + kStepTitleHeight};
}

void StepItemView::setSubView() {
    auto self = std::static_pointer_cast<StepItemView>(shared_from_this());
    // The step owns its recognizer and the recognizer owns this handler, so the handler holds the
    // step weakly.
    std::weak_ptr<StepItemView> weak = self;
    addGestureRecognizer(std::make_shared<platform::UITapGestureRecognizer>([weak](platform::UIGestureRecognizer&) {
        if (auto item = weak.lock()) item->click();
    }));
    setUserInteractionEnabled(true);
    setBackgroundColor(platform::UIColor::clearColor());
    line->setBackgroundColor(Keelbase::ThemeView::card2());
    titleLabel->setFont(Keelbase::ThemeFont::SecondaryBold());
    titleLabel->setTextColor(Keelbase::ThemeLabel::colorMedium());
    titleLabel->setTextAlignment(platform::NSTextAlignment::center);
    addSubview(line);
    addSubview(titleLabel);
}

// Its parts have fixed heights across its whole width: placed directly, a
// step adds nothing to the solver of the form it sits in.
void StepItemView::layoutSubviews() {
    EXCOCustomBaseView::layoutSubviews();
    const platform::CGFloat width = bounds().size.width;
    line->setFrame({0, 0, width, kStepBarHeight});
    titleLabel->setFrame({0, kStepBarHeight + kStepTitleGap, width, kStepTitleHeight});
}

// Only the bar shows the state; the title keeps its colour.
void StepItemView::setStepSelected(bool on) {
    selected = on;
    line->setBackgroundColor(on ? Keelbase::ThemeView::highlight() : Keelbase::ThemeView::card2());
}

// The tag is the step's index, set when the field adds it. Without a block a tap does nothing.
void StepItemView::click() {
    if (clickBlock) clickBlock(tag());
}

std::shared_ptr<EXSPersentageField> EXSPersentageField::create(const platform::CGRect& frame) {
    registerPersentageFieldFile();
    return EXSNibBaseView::create<EXSPersentageField>(frame);
}

EXSTextFieldPresenter& EXSPersentageField::presenter() {
    // Made on first use, since shared_from_this() needs a shared pointer that already owns the
    // field. The inner cast returns to the field's own type, from which the protocol can be
    // reached.
    if (!presenter_)
        presenter_ = std::make_unique<EXSTextFieldPresenter>(std::static_pointer_cast<EXSTextFieldProtocol>(
            std::static_pointer_cast<EXSPersentageField>(shared_from_this())));
    return *presenter_;
}

void EXSPersentageField::onCreate() {
    setBackgroundColor(Keelbase::ThemeView::bg());
    symbolLabel->setTextColor(Keelbase::ThemeLabel::colorLite());
    // What is typed reads on the box in either theme.
    input->setTextColor(Keelbase::ThemeLabel::colorDark());
    titlable->setTextColor(Keelbase::ThemeLabel::colorMedium());
    titlable->setFont(Keelbase::ThemeFont::SecondaryBold());
    titlable->setText(EXLanguageTools::getString("cp_overview_text8"));
    bgView->setBackgroundColor(Keelbase::ThemeView::card1());
    presenter().configWithTextField(input);
    bottomView->setBackgroundColor(Keelbase::ThemeView::card1());
    topView->setBackgroundColor(Keelbase::ThemeView::card2());
    topView->layer()->setBorderWidth(0.5);
    topView->layer()->setBorderColor(Keelbase::ThemeView::card2());
    topView->layer()->setCornerRadius(4);
    topView->setClipsToBounds(true);
    style->bindHighlight(input, topView, true);
    stepStacks->setBackgroundColor(Keelbase::ThemeView::card1());
    stepStacks->setAxis(platform::UILayoutConstraintAxis::horizontal);
    stepStacks->setSpacing(5);
    stepStacks->setDistribution(platform::UIStackViewDistribution::fillEqually);
    steps.clear();
    std::weak_ptr<EXSPersentageField> weak = std::static_pointer_cast<EXSPersentageField>(shared_from_this());
    for (std::size_t i = 0; i < prensetArr.size(); ++i) {
        auto item = EXCOCustomBaseView::create<StepItemView>();
        // One number serves as tag, as place in `steps` and as index into kRatios, so kRatios has
        // to follow the order of the presets.
        item->setTag(static_cast<int>(i));
        item->title = prensetArr[i];
        item->titleLabel->setText(prensetArr[i] + "%");
        steps.push_back(item);
        stepStacks->addArrangedSubview(item);
        // The field owns its steps through `steps`; a strong pointer in their blocks would close a
        // cycle.
        item->clickBlock = [weak](int index) {
            if (auto self = weak.lock()) self->onTapStep(index);
        };
    }
}

// `topView` is left out, so the box around the input keeps its own colour. The argument has been
// moved from after the first line, hence the member is read from there on. onCreate() sets these
// backgrounds too, so a custom colour has to be given after it.
void EXSPersentageField::setCustomBgColor(platform::UIColorPtr color) {
    customBgColor_ = std::move(color);
    setBackgroundColor(customBgColor_);
    bgView->setBackgroundColor(customBgColor_);
    bottomView->setBackgroundColor(customBgColor_);
    stepStacks->setBackgroundColor(customBgColor_);
}

void EXSPersentageField::onTapStep(int index) {
    // An index without a ratio changes nothing, not even the lit steps.
    if (index < 0 || index >= static_cast<int>(kRatios.size())) return;
    const std::string ratio = kRatios[static_cast<std::size_t>(index)];
    const bool whole = index == static_cast<int>(kRatios.size()) - 1;
    // Without a maximum or a usable count of decimals the text stays as it is, but the step is
    // still lit and its ratio still reported, so an owner can work out the amount itself. With 0
    // decimals, a ratio of 0.25 of 10 is 2.5 and rounds up to 3, while a whole maximum of 10.9
    // rounds down to 10.
    if (!maxValue.empty() && !decimal.empty())
        if (const auto places = wholeDecimals(decimal)) {
            // The parts round up so a small share is never zero; the whole never exceeds the maximum.
            configText(bigMul(maxValue, ratio, *places, !whole));
        }
    // The last step chooses the whole maximum, as owners mark it themselves.
    total = whole;
    // Told after the text and `total` are set, so the owner's block can read both.
    if (clickBtnBlock) clickBtnBlock(ratio);
    // Lighting comes last because textValueChanged() puts out all steps when the text changes,
    // which would undo an earlier lighting.
    lightSteps(index);
}

void EXSPersentageField::lightSteps(int index) {
    // Steps light up cumulatively: index 2 lights 0, 1 and 2, and -1 lights none. The cast
    // matters, because in an unsigned comparison -1 would become the largest value and light them
    // all.
    for (std::size_t i = 0; i < steps.size(); ++i) steps[i]->setStepSelected(static_cast<int>(i) <= index);
}

void EXSPersentageField::textValueChanged(const std::string& value) {
    // A new text no longer stands for a chosen share, so the steps go out and `total` falls. A
    // field without steps keeps the `total` its owner has set.
    if (!steps.empty()) {
        lightSteps(-1);
        total = false;
    }
    // The owner hears of the text last and so finds `total` already brought up to date.
    if (textfieldValueChangeBlock) textfieldValueChangeBlock(value);
}

void EXSPersentageField::inputDidBeginEditing() {
    fieldEditingBegan(*input);
}

void EXSPersentageField::inputDidEndEditing() {
    fieldEditingEnded();
}

}  // namespace Swap
