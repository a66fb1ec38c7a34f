#include "tradehall/base/kit/fields/EXBasicTextField.hpp"

#include "keelbase/foundation/StringValidation.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/foundation/UIColorEx.hpp"
#include "keelbase/foundation/UIImageTheme.hpp"
#include "keelbase/foundation/UIViewTheme.hpp"
#include "keelbase/ui/extensions/UITextFieldEx.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "platform/foundation/TextUnits.hpp"
#include "platform/ui/CALayer.hpp"
#include "tradehall/base/kit/fields/EXInputRule.hpp"

namespace Tradehall {

std::shared_ptr<EXBasicTextField> EXBasicTextField::create(const platform::CGRect& frame) {
    return makeField<EXBasicTextField>(frame);
}

EXBasicTextField::EXBasicTextField(const platform::CGRect& frame)
    : Keelbase::EXBasicBoxedView(frame),
      textField_(platform::UITextField::create()),
      highlightColor_(Keelbase::UIColorEx().bButton()) {
    textField_->setTintColor(Keelbase::UIColorEx().main1());
    Keelbase::setModifyClearButton(*textField_, false);
    textField_->setFont(Keelbase::UIFontEx::bold(14));
    textField_->setTextColor(Keelbase::UIColorEx().bText1());
}

void EXBasicTextField::setUp() {
    auto self = std::static_pointer_cast<EXBasicTextField>(shared_from_this());
    textField_->setDelegate(self);
    layer()->setBorderWidth(1);
    layer()->setBorderColor(Keelbase::UIColorEx().bSeperator());
    Keelbase::setCorneradius(*this, 8);
    contentView()->setSpacing(15);
    centerView()->addArrangedSubview(textField_);
    setContentInset({12, 16, 12, 12});
    std::weak_ptr<EXBasicTextField> weakSelf = self;
    setHighlightUpdater(EXViewStateUpdater::create([weakSelf](bool state) {
        auto field = weakSelf.lock();
        if (!field || !field->highlightColor_) return;
        field->layer()->setBorderWidth(1);
        field->layer()->setBorderColor(state ? field->highlightColor_ : Keelbase::UIColorEx().bBorder());
    }));
    setHighlightObserving(true);
    presenter_ = EXTextFieldPresenter::create(std::weak_ptr<EXTextFieldPresenterProtocol>(self));
    presenter_->configWithTextField(textField_);
}

void EXBasicTextField::setHighlightColor(platform::UIColorPtr color) {
    highlightColor_ = std::move(color);
    if (const auto& updater = highlightUpdater()) {
        // Only the items with their own target, then the callback.
        updater->invokeWith(nullptr, isHighlighted());
    }
}

std::shared_ptr<platform::UIView> EXBasicTextField::baseLine() const {
    return std::const_pointer_cast<EXBasicTextField>(
        std::static_pointer_cast<const EXBasicTextField>(shared_from_this()));
}

void EXBasicTextField::setPreferedContentSize(std::optional<platform::CGSize> size) {
    preferedContentSize_ = size;
    invalidateIntrinsicContentSize();
}

platform::CGSize EXBasicTextField::intrinsicContentSize() const {
    return preferedContentSize_ ? *preferedContentSize_ : Keelbase::EXBasicBoxedView::intrinsicContentSize();
}

bool EXBasicTextField::shouldChangeCharactersIn(platform::UITextField& field, platform::NSRange range,
                                                const std::string& replacement) {
    if (replacement.empty()) return true;
    const std::string& current = field.storedText();
    const auto replaced = platform::NSString::substringWithRange(current, range);
    const std::int64_t newLength =
        static_cast<std::int64_t>(platform::TextUnits::graphemeCount(current)) +
        static_cast<std::int64_t>(platform::TextUnits::graphemeCount(replacement)) -
        static_cast<std::int64_t>(replaced ? platform::TextUnits::graphemeCount(*replaced) : range.length);
    if (maxLength() < newLength) return false;
    const auto keyboard = field.keyboardType();
    if (keyboard != platform::UIKeyboardType::numberPad && keyboard != platform::UIKeyboardType::decimalPad)
        return true;
    const auto places = parseWholeNumber(decimal);
    if (decimal.empty() || !places || *places < 0 || *places > std::numeric_limits<int>::max()) return true;
    // Our text field always has a text (never none), so an empty one is judged
    // too: a lone zero with no decimals is refused.
    const auto next = platform::NSString::stringByReplacingCharactersInRange(current, range, replacement);
    if (!next) return true;
    return Keelbase::isValidInputAmount(*next, static_cast<int>(*places));
}

void EXBasicTextField::hideError(platform::UITextField& field) {
    const std::string placeholder = field.placeholder();
    if (!placeholder.empty()) Keelbase::setPlaceHolderAtt(field, placeholder, Keelbase::ThemeLabel::colorDark(), 14);
}

void EXBasicTextField::textValueChanged(const std::string& value) {
    if (textfieldValueChangeBlock) textfieldValueChangeBlock(value);
}

void EXBasicTextField::inputDidBeginEditing() {
    hideError(*textField_);
    if (textfieldDidBeginBlock) textfieldDidBeginBlock();
}

void EXBasicTextField::inputDidEndEditing() {
    if (textfieldDidEndBlock) textfieldDidEndBlock();
}

std::shared_ptr<EXSecureTextField> EXSecureTextField::create(const platform::CGRect& frame) {
    auto field = makeField<EXSecureTextField>(frame);
    field->setUpSecure();
    return field;
}

EXSecureTextField::EXSecureTextField(const platform::CGRect& frame)
    : EXBasicTextField(frame),
      secureOffImage(Keelbase::UIImageTheme::themeImageNamed("login_eyeoff")),
      secureOnImage(Keelbase::UIImageTheme::themeImageNamed("login_eyeon")),
      secureButton_(platform::UIButton::create()) {}

void EXSecureTextField::setUpSecure() {
    contentView()->setSpacing(13);
    setContentInset({12, 16, 12, 16});
    secureButton_->setImage(secureOffImage, platform::UIControlStateNormal);
    secureButton_->setImage(secureOffImage, platform::UIControlStateHighlighted);
    secureButton_->setImage(secureOnImage, platform::UIControlStateSelected);
    secureButton_->setImage(secureOnImage, platform::UIControlStateSelected | platform::UIControlStateHighlighted);
    constraints::makeConstraints(secureButton_, [](constraints::ConstraintMaker& make) {
        make.size().equalTo(platform::CGSize{20, 20});
    });
    std::weak_ptr<EXSecureTextField> weakSelf = std::static_pointer_cast<EXSecureTextField>(shared_from_this());
    secureButton_->addTarget(
        [weakSelf](platform::UIControl&, const platform::UIEvent*) {
            auto field = weakSelf.lock();
            if (!field) return;
            field->secureButton_->setSelected(!field->secureButton_->isSelected());
            field->textField()->setSecureTextEntry(!field->textField()->isSecureTextEntry());
        },
        platform::UIControlEventTouchUpInside);
    trailingView()->addArrangedSubview(secureButton_);
    textField()->setSecureTextEntry(true);
}

}  // namespace Tradehall
