#include "tradehall/base/kit/fields/EXWithDrawAmountField.hpp"

#include "keelbase/foundation/AmountText.hpp"
#include "keelbase/foundation/NSStringCaculate.hpp"
#include "keelbase/foundation/StringCaculate.hpp"
#include "keelbase/foundation/TextJoin.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/UIColorEx.hpp"
#include "keelbase/ui/extensions/UITextFieldEx.hpp"
#include "platform/ui/UIGestureRecognizer.hpp"
#include "tradehall/base/core/stores/EXAppMarketManager.hpp"

namespace Tradehall {

using platform::NSLayoutConstraint;

std::shared_ptr<EXWithDrawAmountField> EXWithDrawAmountField::create(const platform::CGRect& frame) {
    return make<EXWithDrawAmountField>(frame);
}

EXWithDrawAmountField::EXWithDrawAmountField(const platform::CGRect& frame)
    : EXBaseField(frame),
      titleLabel(std::make_shared<platform::UILabel>()),
      amountLabel(std::make_shared<platform::UILabel>()),
      leftSymbolLabel(std::make_shared<platform::UILabel>()),
      rightSendAllLabel(std::make_shared<platform::UILabel>()),
      input_(platform::UITextField::create()),
      baseLine_(platform::UIView::create()),
      verticalLine_(platform::UIView::create()) {
    verticalLine = verticalLine_;
}

const EXTextFieldPresenterPtr& EXWithDrawAmountField::presenter() {
    if (!presenter_) {
        auto self = std::static_pointer_cast<EXWithDrawAmountField>(shared_from_this());
        presenter_ = EXTextFieldPresenter::create(std::weak_ptr<EXTextFieldPresenterProtocol>(self));
    }
    return presenter_;
}

void EXWithDrawAmountField::buildViews() {
    // Title; [symbol input | all]; the line; the amount line under it.
    for (const auto& view : std::initializer_list<platform::UIViewPtr>{
             titleLabel, leftSymbolLabel, input_, verticalLine_, rightSendAllLabel, baseLine_, amountLabel}) {
        view->setTranslatesAutoresizingMaskIntoConstraints(false);
        addSubview(view);
    }
    NSLayoutConstraint::activateConstraints({
        titleLabel->topAnchor().constraintEqualToAnchor(topAnchor()),
        titleLabel->leftAnchor().constraintEqualToAnchor(leftAnchor()),
        titleLabel->rightAnchor().constraintEqualToAnchor(rightAnchor()),
        titleLabel->heightAnchor().constraintEqualToConstant(20),
        leftSymbolLabel->leftAnchor().constraintEqualToAnchor(leftAnchor()),
        leftSymbolLabel->centerYAnchor().constraintEqualToAnchor(input_->centerYAnchor()),
        // The coin and the typed amount read as two words.
        input_->leftAnchor().constraintEqualToAnchor(leftSymbolLabel->rightAnchor(), 8),
        input_->topAnchor().constraintEqualToAnchor(titleLabel->bottomAnchor(), 4),
        input_->heightAnchor().constraintEqualToConstant(40),
        verticalLine_->leftAnchor().constraintEqualToAnchor(input_->rightAnchor(), 8),
        verticalLine_->centerYAnchor().constraintEqualToAnchor(input_->centerYAnchor()),
        verticalLine_->widthAnchor().constraintEqualToConstant(1),
        verticalLine_->heightAnchor().constraintEqualToConstant(12),
        rightSendAllLabel->leftAnchor().constraintEqualToAnchor(verticalLine_->rightAnchor(), 8),
        rightSendAllLabel->rightAnchor().constraintEqualToAnchor(rightAnchor()),
        rightSendAllLabel->centerYAnchor().constraintEqualToAnchor(input_->centerYAnchor()),
        rightSendAllLabel->widthAnchor().constraintEqualToConstant(48),
        rightSendAllLabel->heightAnchor().constraintEqualToConstant(32),
        baseLine_->topAnchor().constraintEqualToAnchor(input_->bottomAnchor()),
        baseLine_->leftAnchor().constraintEqualToAnchor(leftAnchor()),
        baseLine_->rightAnchor().constraintEqualToAnchor(rightAnchor()),
        baseLine_->heightAnchor().constraintEqualToConstant(1),
        amountLabel->topAnchor().constraintEqualToAnchor(baseLine_->bottomAnchor(), 6),
        amountLabel->leftAnchor().constraintEqualToAnchor(leftAnchor()),
        amountLabel->rightAnchor().constraintEqualToAnchor(rightAnchor()),
    });
}

void EXWithDrawAmountField::onCreate() {
    EXBaseField::onCreate();
    buildViews();
    input_->setKeyboardType(platform::UIKeyboardType::decimalPad);
    style->bind(input_, baseLine_, false);
    auto self = std::static_pointer_cast<EXWithDrawAmountField>(shared_from_this());
    input_->setDelegate(self);
    presenter()->configWithTextField(input_);
    // Its texts in the theme's colours, not the platform's black, which the night's page swallows.
    titleLabel->setTextColor(Keelbase::ThemeLabel::colorLite());
    leftSymbolLabel->setTextColor(Keelbase::ThemeLabel::colorLite());
    input_->setTextColor(Keelbase::ThemeLabel::colorLite());
    amountLabel->setTextColor(Keelbase::ThemeLabel::colorMedium());
    rightSendAllLabel->setTextColor(Keelbase::ThemeLabel::colorHighlight());
    rightSendAllLabel->setUserInteractionEnabled(true);
    std::weak_ptr<EXWithDrawAmountField> weakSelf = self;
    rightSendAllLabel->addGestureRecognizer(
        std::make_shared<platform::UITapGestureRecognizer>([weakSelf](platform::UIGestureRecognizer&) {
            if (auto field = weakSelf.lock()) field->sendAll();
        }));
}

std::string EXWithDrawAmountField::coinName() const {
    if (symbol.empty()) return "";
    const auto* entry = EXAppMarketManager::shared()->marketVm->coinNamed(symbol);
    return entry && entry->coin ? entry->coin->showName : symbol;
}

void EXWithDrawAmountField::setErrorState(bool error) {
    baseLine_->setBackgroundColor(error ? Keelbase::ThemeState::fail() : Keelbase::ThemeView::seperator());
    amountLabel->setTextColor(error ? Keelbase::ThemeState::fail() : Keelbase::ThemeLabel::colorMedium());
    const std::string placeholder = input_->placeholder();
    if (!placeholder.empty())
        Keelbase::setPlaceHolderAtt(*input_, placeholder,
                                    error ? Keelbase::ThemeState::fail() : Keelbase::ThemeLabel::colorDark(), 14);
}

void EXWithDrawAmountField::setAmountText(const std::string& value, const std::string& prefix, bool useEightDecimals) {
    std::string formatted;
    if (useEightDecimals) {
        formatted = Keelbase::formatAmountUseDecimal(value, "8", true, Keelbase::AmountSign::nonNegative);
    } else if (value.empty()) {
        formatted = value;
    } else {
        // The coin's display precision from the market store.
        const int places = EXAppMarketManager::shared()->coinShowPrecision(symbol);
        formatted =
            Keelbase::formatAmountUseDecimal(value, std::to_string(places), false, Keelbase::AmountSign::nonNegative);
    }
    // An available balance or a fee below zero is no amount to offer.
    formatted = Keelbase::amountOrNoValue(value, Keelbase::AmountSign::nonNegative, formatted);
    amount = formatted;
    amountLabel->setText(Keelbase::joinedText({prefix, formatted, coinName()}));
}

void EXWithDrawAmountField::setAvailableText(const std::string& value, const std::string& prefix) {
    amount = value;
    amountLabel->setText(Keelbase::joinedText(
        {prefix, Keelbase::amountOrNoValue(value, Keelbase::AmountSign::nonNegative, value), coinName()}));
}

void EXWithDrawAmountField::setFeeText(const std::string& value, const std::string& prefix) {
    setAmountText(value, prefix, false);
}

void EXWithDrawAmountField::sendAll() {
    if (!Keelbase::isBig(amount, "0")) return;
    input_->setText(amount);
    input_->sendActionsForControlEvents(platform::UIControlEventValueChanged);
}

void EXWithDrawAmountField::setPlaceholderText(const std::string& text, platform::CGFloat fontSize) {
    Keelbase::setPlaceHolderAtt(*input_, text, Keelbase::ThemeLabel::colorDark(), fontSize);
}

}  // namespace Tradehall
