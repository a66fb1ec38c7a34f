#include "tradehall/assets/transfer/EXTransferField.hpp"

#include "keelbase/foundation/LocalizedText.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/foundation/UIColorEx.hpp"
#include "keelbase/ui/extensions/UITextFieldEx.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UITextField.hpp"

namespace Tradehall {

using platform::NSLayoutConstraint;

std::shared_ptr<EXTransferField> EXTransferField::create(const platform::CGRect& frame) {
    return make<EXTransferField>(frame);
}

EXTransferField::EXTransferField(const platform::CGRect& frame)
    : EXBaseField(frame),
      titleLabel(std::make_shared<platform::UILabel>()),
      baseLine_(platform::UIView::create()),
      bottomLabel(std::make_shared<platform::UILabel>()),
      symbolLabel(std::make_shared<platform::UILabel>()),
      middleView(platform::UIView::create()),
      allInButton(platform::UIButton::create()),
      input_(platform::UITextField::create()) {}

const EXTextFieldPresenterPtr& EXTransferField::presenter() {
    if (!presenter_) {
        auto self = std::static_pointer_cast<EXTransferField>(shared_from_this());
        presenter_ = EXTextFieldPresenter::create(std::weak_ptr<EXTextFieldPresenterProtocol>(self));
    }
    return presenter_;
}

void EXTransferField::buildViews() {
    // Title; [input  coin | all]; the line; the note under it.
    for (const auto& view : std::initializer_list<platform::UIViewPtr>{titleLabel, middleView, baseLine_, bottomLabel}) {
        view->setTranslatesAutoresizingMaskIntoConstraints(false);
        addSubview(view);
    }
    for (const auto& view : std::initializer_list<platform::UIViewPtr>{input_, symbolLabel, allInButton}) {
        view->setTranslatesAutoresizingMaskIntoConstraints(false);
        middleView->addSubview(view);
    }
    NSLayoutConstraint::activateConstraints({
        titleLabel->topAnchor().constraintEqualToAnchor(topAnchor()),
        titleLabel->leftAnchor().constraintEqualToAnchor(leftAnchor()),
        titleLabel->rightAnchor().constraintEqualToAnchor(rightAnchor()),
        titleLabel->heightAnchor().constraintEqualToConstant(20),
        middleView->topAnchor().constraintEqualToAnchor(titleLabel->bottomAnchor(), 4),
        middleView->leftAnchor().constraintEqualToAnchor(leftAnchor()),
        middleView->rightAnchor().constraintEqualToAnchor(rightAnchor()),
        middleView->heightAnchor().constraintEqualToConstant(40),
        input_->leftAnchor().constraintEqualToAnchor(middleView->leftAnchor()),
        input_->topAnchor().constraintEqualToAnchor(middleView->topAnchor()),
        input_->bottomAnchor().constraintEqualToAnchor(middleView->bottomAnchor()),
        symbolLabel->leftAnchor().constraintEqualToAnchor(input_->rightAnchor(), 8),
        symbolLabel->centerYAnchor().constraintEqualToAnchor(middleView->centerYAnchor()),
        allInButton->leftAnchor().constraintEqualToAnchor(symbolLabel->rightAnchor(), 12),
        allInButton->rightAnchor().constraintEqualToAnchor(middleView->rightAnchor()),
        allInButton->centerYAnchor().constraintEqualToAnchor(middleView->centerYAnchor()),
        allInButton->heightAnchor().constraintEqualToConstant(32),
        baseLine_->topAnchor().constraintEqualToAnchor(middleView->bottomAnchor()),
        baseLine_->leftAnchor().constraintEqualToAnchor(leftAnchor()),
        baseLine_->rightAnchor().constraintEqualToAnchor(rightAnchor()),
        baseLine_->heightAnchor().constraintEqualToConstant(1),
        bottomLabel->topAnchor().constraintEqualToAnchor(baseLine_->bottomAnchor(), 6),
        bottomLabel->leftAnchor().constraintEqualToAnchor(leftAnchor()),
        bottomLabel->rightAnchor().constraintEqualToAnchor(rightAnchor()),
    });
}

void EXTransferField::onCreate() {
    EXBaseField::onCreate();
    buildViews();
    middleView->setBackgroundColor(Keelbase::ThemeView::bg());
    input_->setKeyboardType(platform::UIKeyboardType::decimalPad);
    style->bind(input_, baseLine_, false);
    auto self = std::static_pointer_cast<EXTransferField>(shared_from_this());
    input_->setDelegate(self);
    presenter()->configWithTextField(input_);
    titleLabel->setFont(Keelbase::ThemeFont::SecondaryRegular());
    titleLabel->setTextColor(Keelbase::ThemeLabel::colorMedium());
    bottomLabel->setFont(Keelbase::ThemeFont::SecondaryRegular());
    bottomLabel->setTextColor(Keelbase::ThemeLabel::colorMedium());
    allInButton->setTitle(Keelbase::localized("common_action_sendall"), platform::UIControlStateNormal);
    allInButton->setTitleColor(Keelbase::UIColorEx().main4(), platform::UIControlStateNormal);
    std::weak_ptr<EXTransferField> weak = self;
    allInButton->addTarget(
        [weak](platform::UIControl&, const platform::UIEvent*) {
            if (auto field = weak.lock()) field->allInAction();
        },
        platform::UIControlEventTouchUpInside);
}

void EXTransferField::allInAction() {
    input_->setText(avalibleBalance);
    input_->sendActionsForControlEvents(platform::UIControlEventValueChanged);
}

void EXTransferField::setPlaceholderText(const std::string& text, platform::CGFloat fontSize) {
    placeHolder = text;
    Keelbase::setPlaceHolderAtt(*input_, text, Keelbase::ThemeLabel::colorDark(), fontSize);
}

void EXTransferField::setTitleText(const std::string& text) { titleLabel->setText(text); }

}  // namespace Tradehall
