/*
 * Turns the common field into a coin amount box with a decimal keyboard and a trailing stack for
 * the all button and, once asked for, a unit label. `create` builds the field and then runs
 * `configure`, which makes the button. A tap ends in `fillMaximum`, which writes the amount into
 * the text field and announces the change.
 */
#include "tradehall/base/kit/fields/EXCoinTextField.hpp"

#include "keelbase/foundation/LocalizedText.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/foundation/UIColorEx.hpp"
#include "keelbase/ui/extensions/UIButtonEx.hpp"
#include "libs/rx/UIBindings.hpp"

namespace Tradehall {

std::shared_ptr<EXCoinTextField> EXCoinTextField::create(const platform::CGRect& frame) {
    auto field = makeCommon<EXCoinTextField>(frame);
    // Cannot move into the constructor: `allButton` calls `shared_from_this`, which needs a shared
    // owner.
    field->configure();
    return field;
}

EXCoinTextField::EXCoinTextField(const platform::CGRect& frame) : EXCommonTextField(frame) {}

void EXCoinTextField::configure() {
    textField()->setKeyboardType(platform::UIKeyboardType::decimalPad);
    basicTextField->contentView()->setSpacing(2);
    auto trailing = basicTextField->trailingView();
    trailing->setSpacing(24);
    trailing->addArrangedSubview(allButton());
    trailing->setSeparatorConfiguration(Keelbase::EXStackView::Configuration(Keelbase::UIColorEx().fill5(), -1, 12, 0));
    basicTextField->setPreferedContentSize(platform::CGSize{platform::UIViewNoIntrinsicMetric, 44});
    basicTextField->setContentInset({0, 16, 0, 16});
}

const std::shared_ptr<platform::UIButton>& EXCoinTextField::allButton() {
    if (!allButton_) {
        allButton_ = platform::UIButton::buttonWithType(platform::UIButtonType::custom);
        allButton_->setTitle(Keelbase::localized("common_action_sendall"), platform::UIControlStateNormal);
        allButton_->titleLabel()->setFont(Keelbase::UIFontEx::medium(12));
        allButton_->setTitleColor(Keelbase::ThemeLabel::colorHighlight(), platform::UIControlStateNormal);
        Keelbase::setEnlargeEdgeWithTop(*allButton_, 10, 10, 10, 10);
        // The bag belongs to the field, so a strong capture would keep the field alive through its
        // own subscription.
        std::weak_ptr<EXCoinTextField> weakSelf = std::static_pointer_cast<EXCoinTextField>(shared_from_this());
        rx::ui::tap(allButton_)
            .subscribe([weakSelf](const rx::Unit&) {
                if (auto field = weakSelf.lock()) field->fillMaximum();
            })
            .disposed(disposeBag);
    }
    return allButton_;
}

// Unlike `allButton`, this puts its view into the trailing stack itself, at index 0, so the unit
// precedes the button however late it is made. The `unit` getter comes through here too, so merely
// reading it adds the label.
const std::shared_ptr<platform::UILabel>& EXCoinTextField::unitLabl() {
    if (!unitLabl_) {
        unitLabl_ = std::make_shared<platform::UILabel>();
        unitLabl_->setFont(Keelbase::UIFontEx::medium(12));
        unitLabl_->setTextColor(Keelbase::UIColorEx().text3());
        basicTextField->trailingView()->insertArrangedSubview(unitLabl_, 0);
    }
    return unitLabl_;
}

void EXCoinTextField::fillMaximum() {
    std::optional<std::string> amount = maxValue;
    // The action replaces `maxValue` outright: with `maxValue` "5" and an action that returns
    // nothing, the field keeps its text.
    if (maxButtonAction) amount = maxButtonAction(*this);
    if (!amount) return;
    textField()->setText(*amount);
    // Setting text from code raises no control event, so listeners are told by hand.
    textField()->sendActionsForControlEvents(platform::UIControlEventValueChanged);
}

}  // namespace Tradehall
