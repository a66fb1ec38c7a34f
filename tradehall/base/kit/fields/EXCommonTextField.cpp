/*
 * Stacks a basic field with an optional caption and note, and separately extends the basic field
 * into a password field with an eye button. Both are finished only after construction, by
 * `makeCommon` and `setUpSecure`, because that work calls `shared_from_this` and so needs a shared
 * owner. The caption and note join the stack on first read.
 */
#include "tradehall/base/kit/fields/EXCommonTextField.hpp"

#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/foundation/UIColorEx.hpp"
#include "keelbase/foundation/UIImageTheme.hpp"
#include "keelbase/foundation/UIViewTheme.hpp"
#include "platform/ui/CALayer.hpp"

namespace Tradehall {

std::shared_ptr<EXCommonTextField> EXCommonTextField::create(const platform::CGRect& frame) {
    return makeCommon<EXCommonTextField>(frame);
}

// The stack can take `basicTextField` here because that member is declared before `contentView_`;
// with the declarations swapped it would receive an unset pointer.
EXCommonTextField::EXCommonTextField(const platform::CGRect& frame)
    : platform::UIView(frame),
      basicTextField(EXBasicTextField::create()),
      contentView_(Keelbase::EXStackView::create({basicTextField})) {
    contentView_->setSeparatorConfiguration(std::nullopt);
    contentView_->setSpacing(8);
    contentView_->setAxis(platform::UILayoutConstraintAxis::vertical);
    contentView_->setDistribution(platform::UIStackViewDistribution::fillProportionally);
    contentView_->setAlignment(platform::UIStackViewAlignment::fill);
    Keelbase::setCorneradius(*contentView_, 4);
}

// Ties the stack's edges to this view, replacing the earlier ties so that old and new insets never
// compete. The stack must already be a subview, which is why `makeCommon` adds it first.
void EXCommonTextField::pinContent() {
    auto self = shared_from_this();
    const auto inset = contentInset_;
    edges_ = constraints::remakeConstraints(
        contentView_, [&](constraints::ConstraintMaker& make) { make.edges().equalTo(self).inset(inset); });
}

void EXCommonTextField::setContentInset(platform::UIEdgeInsets inset) {
    contentInset_ = inset;
    pinContent();
}

std::shared_ptr<platform::UILabel> EXCommonTextField::makeCaption() {
    auto label = std::make_shared<platform::UILabel>();
    label->setFont(Keelbase::UIFontEx::medium(12));
    label->setTextColor(Keelbase::UIColorEx().text2());
    return label;
}

const std::shared_ptr<platform::UILabel>& EXCommonTextField::topLabel() {
    if (!topLabel_) {
        topLabel_ = makeCaption();
        // Index 0 keeps the caption on top even when the note was read first; the note is
        // appended, so the order is caption, field, note either way.
        contentView_->insertArrangedSubview(topLabel_, 0);
    }
    return topLabel_;
}

const std::shared_ptr<platform::UILabel>& EXCommonTextField::bottomLabel() {
    if (!bottomLabel_) {
        bottomLabel_ = makeCaption();
        contentView_->addArrangedSubview(bottomLabel_);
    }
    return bottomLabel_;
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
    // The pressed states get images of their own, so the eye keeps its current look while held
    // down.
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
            // Each flag is flipped from its own value, so button and text agree only while nothing
            // else changes one of them alone.
            field->secureButton_->setSelected(!field->secureButton_->isSelected());
            field->textField()->setSecureTextEntry(!field->textField()->isSecureTextEntry());
        },
        platform::UIControlEventTouchUpInside);
    trailingView()->addArrangedSubview(secureButton_);
    // Matches the button's unselected start: text hidden, `secureOffImage` shown.
    textField()->setSecureTextEntry(true);
}

}  // namespace Tradehall
