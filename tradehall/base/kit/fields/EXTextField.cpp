/*
 * Lays out a title, an input with an eye button, a base line and an extra label, in one of two
 * ways: by constraints, or by frames computed in layoutSubviews. Which one is settled at
 * construction in direct_. Both ways read the same two distances, topMarginConsaint and
 * inputRightMargin, so title mode and password mode only set those and need not know how the parts
 * are placed. placeParts creates the distances, so it must run before onCreate or either mode
 * setter.
 */
#include "tradehall/base/kit/fields/EXTextField.hpp"

#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/foundation/UIImageTheme.hpp"
#include "keelbase/ui/extensions/FieldInput.hpp"
#include "keelbase/ui/extensions/UITextFieldEx.hpp"

namespace Tradehall {

using platform::NSLayoutConstraint;

std::shared_ptr<EXTextField> EXTextField::create(const platform::CGRect& frame) {
    return make<EXTextField>(frame);
}

// Title mode is switched on only after create: the setter needs the distance made in placeParts,
// and onCreate sets that distance to 0.
std::shared_ptr<EXTextField> EXTextField::titled(const platform::CGRect& frame) {
    auto field = create(frame);
    field->setEnableTitleModel(true);
    field->topMarginConsaint->setConstant(topMargin);
    return field;
}

// direct_ is read once and is const because placeParts and layoutSubviews must agree on it; if it
// changed in between, the parts could end up with no placement or with two competing ones.
EXTextField::EXTextField(const platform::CGRect& frame)
    : EXInputField({.layout = EXInputFieldConfig::Layout::own}, frame),
      privacyBtn(platform::UIButton::create()),
      extraLabel(std::make_shared<platform::UILabel>()),
      direct_(!Keelbase::InputField::solvedPlacementAsked()) {}

void EXTextField::placeParts() {
    // The layout the interface file would give: title on top, the input
    // area below it, the line under the input and the extra text under that.
    for (const auto& view :
         std::initializer_list<platform::UIViewPtr>{titleLabel, input_, privacyBtn, baseLine_, extraLabel}) {
        // Parts placed by frame keep the autoresizing translation; parts placed by constraints
        // must drop it, or the constraints derived from their frames would conflict with the ones
        // below.
        if (!direct_) view->setTranslatesAutoresizingMaskIntoConstraints(false);
        addSubview(view);
    }
    // Made in both ways of placing, since the mode setters and layoutSubviews use them without a
    // null check.
    topMarginConsaint = std::make_shared<Keelbase::FieldDistance>(shared_from_this(), topMargin);
    inputRightMargin = std::make_shared<Keelbase::FieldDistance>(shared_from_this(), rightMargin);
    if (direct_) return;
    topMarginConsaint->carriedBy(input_->topAnchor().constraintEqualToAnchor(topAnchor(), topMargin));
    // Written from the field's right edge to the input's, so the constant is a positive inset: in
    // a field 300 wide, 25 ends the input at 275.
    inputRightMargin->carriedBy(rightAnchor().constraintEqualToAnchor(input_->rightAnchor(), rightMargin));
    // The sizes and gaps here are repeated as arithmetic in layoutSubviews; change both together.
    // The extra label gets no height, so its own content decides it.
    NSLayoutConstraint::activateConstraints({
        titleLabel->topAnchor().constraintEqualToAnchor(topAnchor()),
        titleLabel->leftAnchor().constraintEqualToAnchor(leftAnchor()),
        titleLabel->rightAnchor().constraintEqualToAnchor(rightAnchor()),
        titleLabel->heightAnchor().constraintEqualToConstant(20),
        topMarginConsaint->constraint(),
        input_->leftAnchor().constraintEqualToAnchor(leftAnchor()),
        inputRightMargin->constraint(),
        input_->heightAnchor().constraintEqualToConstant(40),
        privacyBtn->rightAnchor().constraintEqualToAnchor(rightAnchor()),
        privacyBtn->centerYAnchor().constraintEqualToAnchor(input_->centerYAnchor()),
        privacyBtn->widthAnchor().constraintEqualToConstant(20),
        privacyBtn->heightAnchor().constraintEqualToConstant(20),
        baseLine_->topAnchor().constraintEqualToAnchor(input_->bottomAnchor()),
        baseLine_->leftAnchor().constraintEqualToAnchor(leftAnchor()),
        baseLine_->rightAnchor().constraintEqualToAnchor(rightAnchor()),
        baseLine_->heightAnchor().constraintEqualToConstant(1),
        extraLabel->topAnchor().constraintEqualToAnchor(baseLine_->bottomAnchor(), 4),
        extraLabel->leftAnchor().constraintEqualToAnchor(leftAnchor()),
        extraLabel->rightAnchor().constraintEqualToAnchor(rightAnchor()),
    });
}

// With a width of 300, a top distance of 22 and a right distance of 25, the input is at (0, 22)
// sized 275 by 40, the eye at (280, 32), the line at y 62 and the extra label at y 67.
void EXTextField::layoutSubviews() {
    EXInputField::layoutSubviews();
    if (!direct_) return;
    const platform::CGFloat width = bounds().size.width, top = topMarginConsaint->constant();
    titleLabel->setFrame({0, 0, width, 20});
    input_->setFrame({0, top, width - inputRightMargin->constant(), 40});
    // Centres the eye on the input: half the input's 40 down, then half the eye's own 20 back up.
    privacyBtn->setFrame({width - 20, top + 20 - 10, 20, 20});
    baseLine_->setFrame({0, top + 40, width, 1});
    // The extra text as high as it is at the field's width.
    platform::CGFloat extra = extraLabel->intrinsicHeightFollowsWidth()
                                  ? extraLabel->intrinsicContentSizeAtWidth(width).height
                                  : extraLabel->intrinsicContentSize().height;
    // A label that reports no height of its own gives a negative marker value, which must not
    // reach the frame.
    if (extra == platform::UIViewNoIntrinsicMetric || extra < 0) extra = 0;
    extraLabel->setFrame({0, top + 41 + 4, width, extra});
}

void EXTextField::onCreate() {
    EXInputField::onCreate();
    titleLabel->setAdjustsFontSizeToFitWidth(true);
    titleLabel->setFont(Keelbase::ThemeFont::BodyRegular());
    titleLabel->setTextColor(Keelbase::ThemeLabel::colorLite());
    setBackgroundColor(platform::UIColor::clearColor());
    input_->setBackgroundColor(platform::UIColor::clearColor());
    // Both distances start closed, so the input fills the field's width from its top edge until a
    // mode opens them.
    topMarginConsaint->setConstant(0);
    inputRightMargin->setConstant(0);
    // The eye shows only on a field that hides its text: on any other it reveals nothing.
    privacyBtn->setHidden(true);
    extraLabel->setBackgroundColor(platform::UIColor::clearColor());
    extraLabel->setFont(Keelbase::ThemeFont::SecondaryRegular());
    extraLabel->setTextColor(Keelbase::ThemeLabel::colorMedium());
    // The selected state stands for readable text, the normal state for hidden text;
    // applyPrivacyMode and privacyDidTap rely on this.
    privacyBtn->setImage(Keelbase::UIImageTheme::themeImageNamed("assets_Invisible"), platform::UIControlStateNormal);
    privacyBtn->setImage(Keelbase::UIImageTheme::themeImageNamed("assets_visible"), platform::UIControlStateSelected);
    std::weak_ptr<EXTextField> weakSelf = std::static_pointer_cast<EXTextField>(shared_from_this());
    privacyBtn->addTarget(
        [weakSelf](platform::UIControl& sender, const platform::UIEvent*) {
            // The cast holds because this handler is added to privacyBtn alone, which is a
            // UIButton.
            if (auto self = weakSelf.lock()) self->privacyDidTap(static_cast<platform::UIButton&>(sender));
        },
        platform::UIControlEventTouchUpInside);
    baseLine_->setBackgroundColor(Keelbase::ThemeView::seperator());
    Keelbase::setModifyClearButton(*input_, false);
}

// Moves the input between 0 and 22 points from the top; the title label's text and visibility are
// not touched.
void EXTextField::setEnableTitleModel(bool enabled) {
    titleModel_ = enabled;
    topMarginConsaint->setConstant(enabled ? topMargin : 0);
}

void EXTextField::setEnablePrivacyModel(bool enabled) {
    privacyModel_ = enabled;
    applyPrivacyMode();
}

// Turning the mode on always starts from hidden text, even if the eye had revealed it before.
// Turning it off closes the margin and hides the eye but leaves the secure setting as it was.
void EXTextField::applyPrivacyMode() {
    inputRightMargin->setConstant(privacyModel_ ? rightMargin : 0);
    privacyBtn->setSelected(!privacyModel_);
    privacyBtn->setHidden(!privacyModel_);
    if (privacyModel_) input_->setSecureTextEntry(true);
}

// Flips the button first and derives the secure setting from its new state, so image and text stay
// in step: the first tap selects the eye and shows the text. Outside password mode it does
// nothing.
void EXTextField::privacyDidTap(platform::UIButton& sender) {
    if (!privacyModel_) return;
    sender.setSelected(!sender.isSelected());
    input_->setSecureTextEntry(!sender.isSelected());
}

void EXTextField::setExtraText(const std::string& text) {
    extraLabel->setText(text);
}

void EXTextField::setInputText(const std::string& text) {
    Keelbase::setTextAsTyped(*input_, text);
}

}  // namespace Tradehall
