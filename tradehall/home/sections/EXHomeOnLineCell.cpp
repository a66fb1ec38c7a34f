/*
 * Builds the asset row, wires its two buttons and fills in the balance texts. `onCreate` makes the
 * views and their constraints, `onBind` attaches the taps, and `refreshBalance` is the one place
 * that writes amounts after that. The stored hidden flag, not the button's state, decides between
 * masked and plain text, so a tap on the eye changes the store first and then redraws from it. The
 * owner sets `assetsModel` and calls `refreshBalance` for the new figures to appear.
 */
#include "tradehall/home/sections/EXHomeOnLineCell.hpp"

#include "keelbase/foundation/AppService.hpp"
#include "keelbase/foundation/LocalizedText.hpp"
#include "keelbase/foundation/NSAttributedStringEx.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/foundation/UIColorEx.hpp"
#include "keelbase/foundation/UIImageTheme.hpp"
#include "keelbase/ui/extensions/UIButtonEx.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "platform/text/NSAttributedString.hpp"
#include "platform/ui/UINavigationController.hpp"
#include "tradehall/base/core/config/EXAppConfigManager.hpp"
#include "tradehall/base/core/settings/XUserDefault.hpp"
#include "tradehall/base/kit/assetpage/EXAssetScreens.hpp"
#include "tradehall/base/kit/safety/EXOTCSafetyCheckVm.hpp"
#include "tradehall/base/kit/views/buttons/EXButton.hpp"
#include "tradehall/home/sections/EXHomeBannerAssetView.hpp"

namespace Tradehall {

namespace {

std::shared_ptr<platform::UILabel> onLineLabel(const std::shared_ptr<platform::UIFont>& font, const std::string& color,
                                               const std::string& text) {
    auto label = platform::UILabel::create();
    label->setFont(font);
    label->setTextColor(Keelbase::UIColorEx().named(color));
    label->setText(text);
    return label;
}

}  // namespace

void EXHomeOnLineCell::onCreate() {
    setBackgroundColor(Keelbase::ThemeNav::bg());
    contentView()->setBackgroundColor(Keelbase::ThemeNav::bg());
    btcLabel = onLineLabel(Keelbase::UIFontEx::regular(12), "text1", Keelbase::localized("assets_total_balances"));
    // Both amounts start as dashes and stay so until the first `refreshBalance`.
    balanceLabel = onLineLabel(Keelbase::UIFontEx::bold(28), "text1", "--");
    balanceToCurrenyLabel = onLineLabel(Keelbase::UIFontEx::regular(14), "text2", "--");
    eyeButton = platform::UIButton::create();
    eyeButton->setImage(Keelbase::UIImageTheme::themeImageNamed("assets_visible"), platform::UIControlStateNormal);
    eyeButton->setImage(Keelbase::UIImageTheme::themeImageNamed("assets_Invisible"), platform::UIControlStateSelected);
    // The eye is drawn only 16 points square, so its touch area is widened by 40 on each side.
    Keelbase::setEnlargeEdgeWithTop(*eyeButton, 40, 40, 40, 40);
    rechargeButon = EXButton::create();
    rechargeButon->setSelectStyle(EXButtonStyles::blueColor);
    rechargeButon->setCornerRadius(19);
    rechargeButon->setColor(Keelbase::UIColorEx().named("text1"));
    // "bText4" is the button's own "text1" in these themes; the page colour reads on it.
    titleLabel = onLineLabel(Keelbase::UIFontEx::regular(14), "bBg1", Keelbase::localized("recharge_coin"));
    // The title covers most of the button; with its own interaction off, touches on it reach the
    // button.
    titleLabel->setUserInteractionEnabled(false);
    balanceContainer = platform::UIView::create();

    contentView()->addSubview(balanceContainer);
    contentView()->addSubview(rechargeButon);
    rechargeButon->addSubview(titleLabel);
    // The element type is spelled out because labels and a button have different pointer types,
    // from which a plain braced list could not deduce one.
    for (const std::shared_ptr<platform::UIView>& v : std::initializer_list<std::shared_ptr<platform::UIView>>{
             btcLabel, eyeButton, balanceLabel, balanceToCurrenyLabel}) {
        balanceContainer->addSubview(v);
    }
    // No width or fixed height is given: the container takes its size from the labels pinned
    // inside it. Their heights and gaps add up to 16 + 2 + 34 + 2 + 20 = 74 points.
    constraints::makeConstraints(balanceContainer, [&](constraints::ConstraintMaker& make) {
        make.left().equalToSuperview().offset(20);
        make.centerY().equalToSuperview();
        // Below required: a row not yet sized must not break the labels' heights.
        make.height().lessThanOrEqualTo(contentView()).priority(750);
    });
    constraints::makeConstraints(rechargeButon, [&](constraints::ConstraintMaker& make) {
        make.right().equalToSuperview().offset(-20);
        make.centerY().equalTo(balanceContainer);
        // Keeps at least 10 points between the amounts and the button, however long the balance
        // grows.
        make.left().greaterThanOrEqualTo(constraints::of(balanceContainer).right()).offset(10);
        make.height().equalTo(38);
    });
    // Pinning both sides lets the text set the button's width: a title of 60 points makes a button
    // of 96.
    constraints::makeConstraints(titleLabel, [](constraints::ConstraintMaker& make) {
        make.centerY().equalToSuperview();
        make.left().equalToSuperview().offset(18);
        make.right().equalToSuperview().offset(-18);
    });
    constraints::makeConstraints(btcLabel, [](constraints::ConstraintMaker& make) {
        make.top().left().equalToSuperview();
        make.height().equalTo(16);
    });
    constraints::makeConstraints(eyeButton, [&](constraints::ConstraintMaker& make) {
        make.width().height().equalTo(16);
        make.centerY().equalTo(btcLabel);
        make.left().equalTo(constraints::of(btcLabel).right()).offset(8);
        // The container must reach at least to the right edge of the eye and of both amounts, so
        // the widest of the three rows decides its width.
        make.right().lessThanOrEqualTo(balanceContainer);
    });
    constraints::makeConstraints(balanceLabel, [&](constraints::ConstraintMaker& make) {
        make.left().equalTo(btcLabel);
        make.top().equalTo(constraints::of(btcLabel).bottom()).offset(2);
        make.height().equalTo(34);
        make.right().lessThanOrEqualTo(balanceContainer);
    });
    constraints::makeConstraints(balanceToCurrenyLabel, [&](constraints::ConstraintMaker& make) {
        make.left().equalTo(btcLabel);
        make.top().equalTo(constraints::of(balanceLabel).bottom()).offset(2);
        make.height().equalTo(20);
        make.right().lessThanOrEqualTo(balanceContainer);
        // Closes the vertical chain from the container's top to its bottom; without it the
        // container's height would not follow from the labels.
        make.bottom().equalToSuperview();
    });
}

void EXHomeOnLineCell::onBind() {
    eyeButton->setSelected(XUserDefault::isAssetsHidden());
    // The cell owns the buttons and the buttons own these handlers, so a strong pointer here would
    // form a cycle and keep the cell alive.
    std::weak_ptr<EXHomeOnLineCell> weak = std::static_pointer_cast<EXHomeOnLineCell>(shared_from_this());
    eyeButton->addTarget(
        [weak](platform::UIControl&, const platform::UIEvent*) {
            if (auto self = weak.lock()) self->clickEye();
        },
        platform::UIControlEventTouchUpInside);
    rechargeButon->addTarget(
        [weak](platform::UIControl&, const platform::UIEvent*) {
            if (auto self = weak.lock()) self->clickRecharge();
        },
        platform::UIControlEventTouchUpInside);
}

// The new value is the inverse of the stored flag. The redraw has to come after the store, since
// `refreshBalance` reads the flag again and sets the eye from it, overriding the quick flip made
// here.
void EXHomeOnLineCell::clickEye() {
    eyeButton->setSelected(!eyeButton->isSelected());
    setAllAssetsHidden(!XUserDefault::isAssetsHidden());
    refreshBalance();
}

void EXHomeOnLineCell::clickRecharge() {
    auto top = Keelbase::AppService::topViewController();
    if (!top) return;
    // The identity check runs only when its limit is switched on in the configuration; a failed
    // check ends the tap before the coin search is built.
    if (EXAppConfigManager::shared()->isKycLimitOpen("1") && !EXOTCSafetyCheckVm::shared().checkKyc(top, "0")) return;
    EXCoinSearchStart start;
    start.sourceType = RADovuVearchSourceType::sourceForDeposit;
    start.needPush = true;
    if (auto nav = top->navigationController())
        nav->pushViewController(EXAssetScreens::shared().coinSearchScreen(start), true);
}

void EXHomeOnLineCell::refreshBalance() {
    const bool hidden = XUserDefault::isAssetsHidden();
    eyeButton->setSelected(hidden);
    // Tested before the model, so a hidden row shows the mask even while no figures have arrived.
    if (hidden) {
        balanceLabel->setText(kMasked);
        balanceToCurrenyLabel->setText(kMasked);
        return;
    }
    if (!assetsModel) {
        balanceLabel->setText("--");
        balanceToCurrenyLabel->setText("--");
        return;
    }
    // The total says what it is counted in, small after the figure.
    auto total = platform::NSMutableAttributedString::create();
    // A total of 1.25 in BTC reads "1.25 BTC", the figure at 28 points bold and the symbol at 14.
    // The space belongs to the second run, so it takes the small font.
    Keelbase::append(*total, assetsModel->totalBalance(),
                     {.font = Keelbase::UIFontEx::bold(28), .foregroundColor = Keelbase::UIColorEx().named("text1")});
    Keelbase::append(
        *total, " " + assetsModel->assetSymbol,
        {.font = Keelbase::UIFontEx::regular(14), .foregroundColor = Keelbase::UIColorEx().named("text1")});
    balanceLabel->setAttributedText(total);
    balanceToCurrenyLabel->setText(assetsModel->rmb);
}

}  // namespace Tradehall
