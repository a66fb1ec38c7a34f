/*
 * Builds a half-transparent overlay with a white card that shows an amount and a voucher picture
 * above confirm and cancel buttons. create() makes the object and then calls build(), and
 * setContent fills in the amount and picture afterwards. Both buttons report to clickBtn, where
 * cancel removes the overlay and confirm hands over to clickBtnBlock.
 */
#include "tradehall/fiat/EXBtoCrechargeConfirmV.hpp"

#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "platform/graphics/UIColor.hpp"
#include "tradehall/base/core/language/LanguageTools.hpp"
#include "tradehall/fiat/EXFiatViews.hpp"

namespace Tradehall {

namespace {
using constraints::ConstraintMaker;

std::shared_ptr<platform::UIButton> overlayButton(const std::string& title,
                                                  const std::shared_ptr<platform::UIColor>& color) {
    auto button = platform::UIButton::create();
    button->setTitle(title, platform::UIControlStateNormal);
    button->setTitleColor(color, platform::UIControlStateNormal);
    button->titleLabel()->setFont(Keelbase::ThemeFont::BodyRegular());
    return button;
}
}  // namespace

std::shared_ptr<EXBtoCrechargeConfirmV> EXBtoCrechargeConfirmV::create() {
    auto v = std::make_shared<EXBtoCrechargeConfirmV>();
    // build() can't move into the constructor: it calls shared_from_this(), which throws until a
    // shared_ptr owns the view.
    v->build();
    return v;
}

void EXBtoCrechargeConfirmV::build() {
    // The transparency sits in the background colour, not in the view's alpha, which would make
    // the card see-through as well.
    setBackgroundColor(platform::UIColor::blackColor()->withAlphaComponent(0.4));
    backView = platform::UIView::create();
    backView->setBackgroundColor(platform::UIColor::whiteColor());
    titleLabel = fiatLabel(Keelbase::ThemeFont::HeadBold(), Keelbase::ThemeLabel::colorLite());
    titleLabel->setText(LanguageTools::getString("b2c_text_rechargeConfirm"));
    messageLabel = fiatLabel(Keelbase::ThemeFont::BodyRegular(), Keelbase::ThemeState::warning());
    messageLabel->setText(LanguageTools::getString("b2c_text_rechargeNote"));
    // Zero means no line limit, so a long translation of the note wraps instead of being cut.
    messageLabel->setNumberOfLines(0);
    leftOneLabel = fiatLabel(Keelbase::ThemeFont::SecondaryRegular(), Keelbase::ThemeLabel::colorMedium());
    leftOneLabel->setText(LanguageTools::getString("redpacket_payment_amount"));
    leftTwoLabel = fiatLabel(Keelbase::ThemeFont::BodyRegular(), Keelbase::ThemeLabel::colorLite());
    rightOneLabel = fiatLabel(Keelbase::ThemeFont::SecondaryRegular(), Keelbase::ThemeLabel::colorMedium());
    rightOneLabel->setText(LanguageTools::getString("b2c_Transfer_Vouchers"));
    rightTwoImgV = platform::UIImageView::create();
    confirmBtn = overlayButton(LanguageTools::getString("b2c_text_confirmRecharge"), Keelbase::ThemeLabel::colorHighlight());
    cancelBtn = overlayButton(LanguageTools::getString("common_text_btnCancel"), Keelbase::ThemeLabel::colorMedium());
    // All views join the hierarchy before the first constraint, since constraints to a superview
    // or sibling need a common ancestor.
    addSubview(backView);
    for (const auto& sub : std::initializer_list<platform::UIViewPtr>{titleLabel, messageLabel, leftOneLabel,
                                                                      leftTwoLabel, rightOneLabel, rightTwoImgV,
                                                                      confirmBtn, cancelBtn})
        backView->addSubview(sub);
    // No height is set: it follows from the chain of views between the card's top and bottom. The
    // fixed heights and gaps add up to 250 points, so a note 40 points high gives a card of 290.
    constraints::makeConstraints(backView, [](ConstraintMaker& make) {
        make.left().equalToSuperview().offset(20);
        make.right().equalToSuperview().offset(-20);
        make.centerY().equalToSuperview();
    });
    constraints::makeConstraints(titleLabel, [](ConstraintMaker& make) {
        make.top().equalToSuperview().offset(20);
        make.left().equalToSuperview().offset(20);
        make.right().equalToSuperview().offset(-20);
        make.height().equalTo(22);
    });
    // The height is left open so that the wrapped text decides it and pushes everything below
    // down.
    constraints::makeConstraints(messageLabel, [&](ConstraintMaker& make) {
        make.top().equalTo(constraints::of(titleLabel).bottom()).offset(20);
        make.left().right().equalTo(titleLabel);
    });
    constraints::makeConstraints(leftOneLabel, [&](ConstraintMaker& make) {
        make.top().equalTo(constraints::of(messageLabel).bottom()).offset(21);
        make.left().equalToSuperview().offset(20);
        make.height().equalTo(14);
    });
    constraints::makeConstraints(leftTwoLabel, [&](ConstraintMaker& make) {
        make.left().equalTo(constraints::of(leftOneLabel).right()).offset(10);
        make.right().equalToSuperview().offset(-20);
        make.centerY().equalTo(leftOneLabel);
        make.height().equalTo(16);
    });
    leftTwoLabel->setTextAlignment(platform::NSTextAlignment::right);
    constraints::makeConstraints(rightTwoImgV, [&](ConstraintMaker& make) {
        make.right().equalToSuperview().offset(-20);
        make.top().equalTo(constraints::of(leftOneLabel).bottom()).offset(12);
        make.width().height().equalTo(80);
    });
    // Shares the picture's top edge and ends 10 points before it, so a long caption can't run
    // under the voucher.
    constraints::makeConstraints(rightOneLabel, [&](ConstraintMaker& make) {
        make.left().equalToSuperview().offset(20);
        make.top().equalTo(rightTwoImgV);
        make.right().equalTo(constraints::of(rightTwoImgV).left()).offset(-10);
        make.height().equalTo(14);
    });
    // The bottom constraint closes the vertical chain; without it the card's height would be
    // undetermined.
    constraints::makeConstraints(confirmBtn, [&](ConstraintMaker& make) {
        make.right().equalToSuperview().offset(-20);
        make.top().equalTo(constraints::of(rightTwoImgV).bottom()).offset(21);
        make.height().equalTo(20);
        make.bottom().equalToSuperview().offset(-20);
    });
    // Placed leftwards from the confirm button. Neither button has a fixed width, so a longer
    // confirm title moves cancel to the left.
    constraints::makeConstraints(cancelBtn, [&](ConstraintMaker& make) {
        make.right().equalTo(constraints::of(confirmBtn).left()).offset(-30);
        make.centerY().equalTo(confirmBtn);
        make.height().equalTo(20);
    });
    // The view owns the buttons and the buttons own their handlers, so a strong pointer in a
    // handler would keep the view alive for good.
    std::weak_ptr<EXBtoCrechargeConfirmV> weak = std::static_pointer_cast<EXBtoCrechargeConfirmV>(shared_from_this());
    for (const auto& button : {confirmBtn, cancelBtn})
        button->addTarget(
            [weak](platform::UIControl& sender, const platform::UIEvent*) {
                // The cast holds because this handler is only added to the two UIButtons above.
                if (auto self = weak.lock()) self->clickBtn(static_cast<platform::UIButton&>(sender));
            },
            platform::UIControlEventTouchUpInside);
}

// The amount is shown exactly as passed, so the caller has to add any formatting or currency
// symbol.
void EXBtoCrechargeConfirmV::setContent(const std::string& amountText, const std::string& imageUrl) {
    leftTwoLabel->setText(amountText);
    loadFiatVoucher(*rightTwoImgV, imageUrl);
}

void EXBtoCrechargeConfirmV::clickBtn(platform::UIButton& sender) {
    // The sender is recognised by address, and whatever isn't the cancel button counts as confirm.
    // A further button wired to this method would need its own branch.
    if (&sender == cancelBtn.get()) {
        // The pointer locked in the tap handler keeps this object alive through the call, even if
        // the superview held the last reference.
        removeFromSuperview();
        return;
    }
    // The overlay stays up after a confirm, so the block's owner has to remove it. With no block
    // set, the tap does nothing.
    if (clickBtnBlock) clickBtnBlock();
}

}  // namespace Tradehall
