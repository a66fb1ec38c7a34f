#include "tradehall/base/kit/fields/EXOTCTradeTextField.hpp"

#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/ui/extensions/UITextFieldEx.hpp"

namespace Tradehall {

using platform::NSLayoutConstraint;

std::shared_ptr<EXOTCTradeTextField> EXOTCTradeTextField::create(const platform::CGRect& frame) {
    return make<EXOTCTradeTextField>(frame);
}

EXOTCTradeTextField::EXOTCTradeTextField(const platform::CGRect& frame)
    : EXBaseField(frame),
      titleLabel(std::make_shared<platform::UILabel>()),
      actionBtn(platform::UIButton::buttonWithType(platform::UIButtonType::custom)),
      bottomLeftLabel(std::make_shared<platform::UILabel>()),
      bottomRightLabel(std::make_shared<platform::UILabel>()),
      input_(platform::UITextField::create()),
      baseLine_(platform::UIView::create()) {}

const EXTextFieldPresenterPtr& EXOTCTradeTextField::presenter() {
    if (!presenter_) {
        auto self = std::static_pointer_cast<EXOTCTradeTextField>(shared_from_this());
        presenter_ = EXTextFieldPresenter::create(std::weak_ptr<EXTextFieldPresenterProtocol>(self));
    }
    return presenter_;
}

void EXOTCTradeTextField::buildViews() {
    // Title; [input | action]; the line; two labels under it.
    for (const auto& view : std::initializer_list<platform::UIViewPtr>{titleLabel, input_, actionBtn, baseLine_,
                                                                      bottomLeftLabel, bottomRightLabel}) {
        view->setTranslatesAutoresizingMaskIntoConstraints(false);
        addSubview(view);
    }
    NSLayoutConstraint::activateConstraints({
        titleLabel->topAnchor().constraintEqualToAnchor(topAnchor()),
        titleLabel->leftAnchor().constraintEqualToAnchor(leftAnchor()),
        titleLabel->rightAnchor().constraintEqualToAnchor(rightAnchor()),
        titleLabel->heightAnchor().constraintEqualToConstant(20),
        input_->leftAnchor().constraintEqualToAnchor(leftAnchor()),
        input_->topAnchor().constraintEqualToAnchor(titleLabel->bottomAnchor(), 4),
        input_->heightAnchor().constraintEqualToConstant(40),
        actionBtn->leftAnchor().constraintEqualToAnchor(input_->rightAnchor(), 8),
        actionBtn->rightAnchor().constraintEqualToAnchor(rightAnchor()),
        actionBtn->centerYAnchor().constraintEqualToAnchor(input_->centerYAnchor()),
        actionBtn->widthAnchor().constraintEqualToConstant(56),
        actionBtn->heightAnchor().constraintEqualToConstant(32),
        baseLine_->topAnchor().constraintEqualToAnchor(input_->bottomAnchor()),
        baseLine_->leftAnchor().constraintEqualToAnchor(leftAnchor()),
        baseLine_->rightAnchor().constraintEqualToAnchor(rightAnchor()),
        baseLine_->heightAnchor().constraintEqualToConstant(1),
        bottomLeftLabel->topAnchor().constraintEqualToAnchor(baseLine_->bottomAnchor(), 6),
        bottomLeftLabel->leftAnchor().constraintEqualToAnchor(leftAnchor()),
        bottomRightLabel->topAnchor().constraintEqualToAnchor(baseLine_->bottomAnchor(), 6),
        bottomRightLabel->rightAnchor().constraintEqualToAnchor(rightAnchor()),
        bottomRightLabel->leftAnchor().constraintGreaterThanOrEqualToAnchor(bottomLeftLabel->rightAnchor(), 8),
    });
}

void EXOTCTradeTextField::onCreate() {
    EXBaseField::onCreate();
    buildViews();
    titleLabel->setFont(Keelbase::ThemeFont::BodyRegular());
    titleLabel->setTextColor(Keelbase::ThemeLabel::colorMedium());
    // Typed text in the page's text colour, not the field's default black.
    input_->setTextColor(Keelbase::ThemeLabel::colorLite());
    for (const auto& label : {bottomLeftLabel, bottomRightLabel}) {
        label->setFont(Keelbase::ThemeFont::SecondaryRegular());
        label->setTextColor(Keelbase::ThemeLabel::colorMedium());
    }
    bottomRightLabel->setTextAlignment(platform::NSTextAlignment::right);
    actionBtn->setTitleColor(Keelbase::ThemeLabel::colorHighlight(), platform::UIControlStateNormal);
    actionBtn->setTitleColor(Keelbase::ThemeLabel::colorHighlight(), platform::UIControlStateSelected);
    std::weak_ptr<EXOTCTradeTextField> weak = std::static_pointer_cast<EXOTCTradeTextField>(shared_from_this());
    actionBtn->addTarget(
        [weak](platform::UIControl&, const platform::UIEvent*) {
            if (auto field = weak.lock()) field->onActionBtnClick();
        },
        platform::UIControlEventTouchUpInside);
    style->bind(input_, baseLine_, false);
    input_->setDelegate(std::static_pointer_cast<EXOTCTradeTextField>(shared_from_this()));
    presenter()->configWithTextField(input_);
}

void EXOTCTradeTextField::onActionBtnClick() {
    if (sendAllCallback) sendAllCallback();
}

void EXOTCTradeTextField::setPlaceholderText(const std::string& text, platform::CGFloat fontSize) {
    Keelbase::setPlaceHolderAtt(*input_, text, Keelbase::ThemeLabel::colorDark(), fontSize);
}

}  // namespace Tradehall
