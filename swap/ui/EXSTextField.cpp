/*
 * Lays out a text field from an interface file that is registered in code. create() registers the
 * builder under a name, and placeParts() later loads that name, which runs the builder and fills
 * in the field's button, label and constraint pointers. onCreate() then applies fonts, colours and
 * margins to those parts. While the field is in use, typed changes are passed to the framework's
 * input rule, and taps on the eye button switch hidden entry.
 */
#include "swap/ui/EXSTextField.hpp"

#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/ui/base/NibBundle.hpp"
#include "keelbase/ui/extensions/UILabelEx.hpp"
#include "keelbase/ui/extensions/UITextFieldEx.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "swap/core/EXSThemeImage.hpp"
#include "swap/ui/EXSFieldInput.hpp"
#include "swap/ui/EXSNibBaseView.hpp"

namespace Swap {

namespace {

using constraints::ConstraintMaker;
using constraints::of;

// Returns the first layout constraint found in the made entries, skipping entries that hold none,
// and null when there are none at all. The field keeps the result so that its constant can be
// changed later.
platform::NSLayoutConstraintPtr madeConstraint(const std::vector<constraints::ConstraintPtr>& made) {
    for (const auto& line : made)
        if (!line->layoutConstraints().empty()) return line->layoutConstraints().front();
    return nullptr;
}

// The placeholder shade is the same one that EXSTextFieldConfigurable, the field's other base,
// passes on, so the two have to be changed together.
Keelbase::InputFieldConfig textFieldConfig() {
    Keelbase::InputFieldConfig config;
    config.layout = Keelbase::InputFieldConfig::Layout::own;
    config.title = true;
    config.placeholderShade = Keelbase::PlaceholderShade::readableOnSurface;
    config.presenterOptions.validity = true;
    return config;
}

// The framework's interface file of the field: the title at the top, the
// input under it with the extra label and the eye button at its right, and
// the base line along the bottom.
void registerTextFieldFile() {
    // Each run's framework bundle learns the file on first use.
    auto& bundle = EXSNibBaseView::frameworkBundle();
    // create() comes through here for every field, so this check keeps the builder from being
    // registered again.
    if (bundle.hasNib("EXSTextField")) return;
    bundle.registerNib("EXSTextField", [](platform::UIView& owner) {
        auto& field = static_cast<EXSTextField&>(owner);
        auto root = platform::UIView::create();
        field.privacyBtn = platform::UIButton::buttonWithType(platform::UIButtonType::custom);
        field.extraLabel = platform::UILabel::create();
        for (const auto& part : std::initializer_list<std::shared_ptr<platform::UIView>>{
                 field.titleLabel, field.input, field.baseLine, field.privacyBtn, field.extraLabel})
            root->addSubview(part);
        of(field.titleLabel).makeConstraints([&](ConstraintMaker& make) { make.left().right().top().equalTo(root); });
        of(field.privacyBtn).makeConstraints([&](ConstraintMaker& make) {
            make.right().equalTo(root);
            make.centerY().equalTo(field.input);
            make.width().height().equalTo(24);
        });
        // The parts chain from the right edge inwards: the button is pinned to the root, this
        // label to the button, and the input to this label. A longer extra text therefore narrows
        // the input.
        of(field.extraLabel).makeConstraints([&](ConstraintMaker& make) {
            make.right().equalTo(of(field.privacyBtn).left());
            make.centerY().equalTo(field.input);
        });
        of(field.input).makeConstraints([&](ConstraintMaker& make) {
            make.left().equalTo(root);
            make.height().equalTo(40);
        });
        // The top and right constraints of the input are made in calls of their own so that each
        // can be kept as a handle. With the 22 point offset the root is 22 + 40 + 1 = 63 points
        // high; once onCreate() sets the constant to 0 it is 41.
        field.topMarginConsaint = madeConstraint(
            of(field.input).makeConstraints([&](ConstraintMaker& make) { make.top().equalTo(root).offset(22); }));
        field.inputRightMargin = madeConstraint(of(field.input).makeConstraints([&](ConstraintMaker& make) {
            make.right().equalTo(of(field.extraLabel).left()).offset(-8);
        }));
        of(field.baseLine).makeConstraints([&](ConstraintMaker& make) {
            make.left().right().bottom().equalTo(root);
            make.top().equalTo(of(field.input).bottom());
            make.height().equalTo(1);
        });
        // The field owns the button and the button holds this handler, so a strong pointer here
        // would form a cycle and keep the field alive. Taking the pointer also requires the field
        // to be owned by a shared_ptr already, so the file cannot be loaded from the constructor.
        std::weak_ptr<EXSTextField> weak = std::static_pointer_cast<EXSTextField>(field.shared_from_this());
        field.privacyBtn->addTarget(
            [weak](platform::UIControl& sender, const platform::UIEvent*) {
                if (auto self = weak.lock()) self->privacyDidTap(static_cast<platform::UIButton&>(sender));
            },
            platform::UIControlEventTouchUpInside);
        return root;
    });
}

}  // namespace

// The base class is constructed before the members, so input and baseLine can copy its pointers
// and refer to the very same objects.
EXSTextField::EXSTextField(const platform::CGRect& frame)
    : Keelbase::InputField(textFieldConfig(), EXSTextFieldStyle::style(), frame), input(input_), baseLine(baseLine_) {}

// Registration comes first because placeParts() looks the file up by name.
std::shared_ptr<EXSTextField> EXSTextField::create(const platform::CGRect& frame) {
    registerTextFieldFile();
    return make<EXSTextField>(frame);
}

void EXSTextField::placeParts() {
    EXSNibBaseView::frameworkBundle().load("EXSTextField", *this);
}

void EXSTextField::onCreate() {
    Keelbase::InputField::onCreate();
    // A run whose bundle lost the file shows no parts to style.
    if (!privacyBtn) return;
    // From here on the parts are used without further checks. They are set together by the
    // interface file's builder, so the button stands for all of them in the test above.
    setBackgroundColor(Keelbase::ThemeView::bg());
    Keelbase::secondaryRegular(*titleLabel);
    input->setBackgroundColor(Keelbase::ThemeView::bg());
    topMarginConsaint->setConstant(0);
    inputRightMargin->setConstant(0);
    extraLabel->setFont(Keelbase::ThemeFont::SecondaryRegular());
    extraLabel->setTextColor(Keelbase::ThemeLabel::colorMedium());
    privacyBtn->setImage(svg_themeImageNamed("visible"), platform::UIControlStateNormal);
    privacyBtn->setImage(svg_themeImageNamed("hide"), platform::UIControlStateSelected);
    Keelbase::setModifyClearButton(*input, false);
}

bool EXSTextField::shouldChangeCharactersIn(platform::UITextField& field, platform::NSRange range,
                                            const std::string& replacement) {
    return EXSFieldInput::allowsChange(*this, field.keyboardType(), field.text(), range, replacement);
}

void EXSTextField::privacyDidTap(platform::UIButton& sender) {
    if (!enablePrivacyModel) return;
    // Both lines read the old selected state, so the button must change last. From unselected, the
    // first tap hides the text and selects the button, which then shows the "hide" image; the next
    // tap reverses both. With the order swapped, the entry mode would come out inverted.
    input->setSecureTextEntry(!sender.isSelected());
    sender.setSelected(!sender.isSelected());
}

}  // namespace Swap
