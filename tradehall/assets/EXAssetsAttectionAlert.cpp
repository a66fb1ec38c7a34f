/*
 * Builds and shows the card that explains a coin's suspended deposits or withdrawals. create()
 * registers the layout once and then builds a card from it, which fills the outlets; onCreate()
 * styles them, and show() adds the message and hands the card to the shared alert presenter.
 * needsAttention() and messageForCoin() test the same two flags, so a marked coin has a message to
 * show.
 */
#include "tradehall/assets/EXAssetsAttectionAlert.hpp"

#include <mutex>

#include "keelbase/foundation/LocalizedText.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/ui/presenter/KeelbaseAlert.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UIImageView.hpp"
#include "platform/ui/UILabel.hpp"
#include "tradehall/base/core/stores/EXAppMarketManager.hpp"
#include "tradehall/base/kit/fields/SvgIconImage.hpp"

namespace Tradehall {

namespace {

// The shipped interface file: the icon over the text, a close button.
void registerAttentionNib() {
    // The builder is kept under the name and works on the card it is given, so it must not hold
    // state of any single card.
    NibBaseView::registerNib("EXAssetsAttectionAlert", [](NibBaseView& owner) {
        auto& card = static_cast<EXAssetsAttectionAlert&>(owner);
        auto content = platform::UIView::create();
        auto icon = platform::UIImageView::create();
        auto textBg = platform::UIView::create();
        auto label = platform::UILabel::create();
        auto close = platform::UIButton::create();
        // Zero means no line limit, so a long message wraps instead of being cut.
        label->setNumberOfLines(0);
        label->setFont(Keelbase::ThemeFont::BodyRegular());
        label->setTextColor(Keelbase::ThemeLabel::colorLite());
        label->setTextAlignment(platform::NSTextAlignment::center);
        close->setTitle(Keelbase::localized("alert_common_iknow"), platform::UIControlStateNormal);
        close->setTitleColor(Keelbase::ThemeLabel::colorLite(), platform::UIControlStateNormal);
        content->addSubview(icon);
        content->addSubview(textBg);
        textBg->addSubview(label);
        content->addSubview(close);
        constraints::makeConstraints(icon, [&](constraints::ConstraintMaker& make) {
            make.top().equalToSuperview().offset(24);
            make.centerX().equalToSuperview();
            make.width().height().equalTo(48);
        });
        constraints::makeConstraints(textBg, [&](constraints::ConstraintMaker& make) {
            make.top().equalTo(constraints::of(icon).bottom()).offset(16);
            make.left().equalToSuperview().offset(20);
            make.right().equalToSuperview().offset(-20);
        });
        // The label fills textBg, which has no height of its own and so grows with the message.
        constraints::makeConstraints(label, [&](constraints::ConstraintMaker& make) { make.edges().equalToSuperview(); });
        constraints::makeConstraints(close, [&](constraints::ConstraintMaker& make) {
            make.top().equalTo(constraints::of(textBg).bottom()).offset(16);
            make.left().right().equalToSuperview();
            make.height().equalTo(48);
            // Pinning the last view to the bottom lets the content take its height from the chain:
            // 24 + 48 + 16 + text + 16 + 48, or 152 points plus the text.
            make.bottom().equalToSuperview();
        });
        // The outlets are weak, so the view tree under content is what keeps these views alive
        // once the builder returns.
        card.tipimage = icon;
        card.contentBg = textBg;
        card.contentLabel = label;
        card.closeButton = close;
        // The button sits inside the card and stores this handler; a strong pointer would make the
        // card keep itself alive.
        std::weak_ptr<EXAssetsAttectionAlert> weak =
            std::static_pointer_cast<EXAssetsAttectionAlert>(card.shared_from_this());
        close->addTarget(
            [weak](platform::UIControl&, const platform::UIEvent*) {
                if (auto self = weak.lock()) self->onCloseAction();
            },
            platform::UIControlEventTouchUpInside);
        return content;
    });
}

}  // namespace

std::shared_ptr<EXAssetsAttectionAlert> EXAssetsAttectionAlert::create() {
    static std::once_flag once;
    std::call_once(once, [] {
        // A layout already registered under this name is kept. Either way one must exist before
        // NibBaseView::create asks for it.
        if (!NibBaseView::hasNib("EXAssetsAttectionAlert")) registerAttentionNib();
    });
    return NibBaseView::create<EXAssetsAttectionAlert>();
}

void EXAssetsAttectionAlert::onCreate() {
    setBackgroundColor(Keelbase::ThemeView::alertBg());
    // The outlets are locked and tested, so a layout that leaves one unset is still accepted.
    if (auto bg = contentBg.lock()) bg->setBackgroundColor(Keelbase::ThemeView::alertBg());
    if (auto icon = tipimage.lock()) {
        icon->setImage(svgIconImage("img_optional", true));
        icon->setContentMode(platform::UIViewContentMode::scaleAspectFill);
    }
}

void EXAssetsAttectionAlert::onCloseAction() {
    Keelbase::KeelbaseAlert::dismiss();
}

bool EXAssetsAttectionAlert::needsAttention(const EXAccountCoinMapItem& coin) {
    // Only the exact text "0" counts as suspended; an empty or different value leaves the coin
    // unmarked.
    return coin.withdrawOpen == "0" || coin.depositOpen == "0";
}

std::string EXAssetsAttectionAlert::messageForCoin(const EXAccountCoinMapItem& coin) {
    const bool noDeposit = coin.depositOpen == "0";
    const bool noWithdraw = coin.withdrawOpen == "0";
    if (!noDeposit && !noWithdraw) return {};
    // With depositOpen "1" and withdrawOpen "0" the withdraw key is chosen; with both "0" it is
    // the combined one.
    const char* key = noDeposit && noWithdraw ? "assets_suspend_deposit_Withdraw"
                      : noWithdraw            ? "assets_suspend_withdraw"
                                              : "assets_suspend_deposit";
    return EXAppMarketManager::shared()->marketVm->coinDisplayName(coin.coinName) + " " + Keelbase::localized(key);
}

std::shared_ptr<EXAssetsAttectionAlert> EXAssetsAttectionAlert::show(const std::string& message) {
    auto card = create();
    if (auto label = card->contentLabel.lock()) label->setText(message);
    Keelbase::KeelbaseAlert::showAlert(card, 30, false);
    return card;
}

}  // namespace Tradehall
