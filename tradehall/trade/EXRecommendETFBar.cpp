/*
 * Shows a row of leveraged tokens recommended for a pair, each of which opens its own spot trading
 * page when tapped. EXRecommendETFBar::configure looks up the pair's token symbols in the shared
 * market data and makes one EXBarItem for each token it finds. The item keeps a copy of its token,
 * writes the labels from it and uses its symbol on a tap. A bar can be configured again for
 * another pair, as the old items are removed first.
 */
#include "tradehall/trade/EXRecommendETFBar.hpp"

#include "keelbase/foundation/LocalizedText.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/ui/extensions/UIStackViewEx.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "platform/ui/CALayer.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UIStackView.hpp"
#include "tradehall/base/core/stores/EXAppMarketManager.hpp"
#include "tradehall/base/kit/navigation/EXScreenNavigator.hpp"

namespace Tradehall {

using constraints::ConstraintMaker;
using constraints::of;

// setupSubviews uses shared_from_this, which works only after make_shared has returned, so items
// have to be made through this function.
std::shared_ptr<EXBarItem> EXBarItem::create() {
    auto item = std::make_shared<EXBarItem>();
    item->setupSubviews();
    return item;
}

void EXBarItem::setupSubviews() {
    setBackgroundColor(Keelbase::ThemeView::bg());
    bg = platform::UIButton::buttonWithType(platform::UIButtonType::custom);
    bg->layer()->setCornerRadius(4);
    bg->setBackgroundColor(Keelbase::ThemeNav::bg());
    // The item owns the button that stores this handler; a weak pointer keeps the two from holding
    // each other alive.
    std::weak_ptr<EXBarItem> weak = std::static_pointer_cast<EXBarItem>(shared_from_this());
    bg->addTarget(
        [weak](platform::UIControl&, const platform::UIEvent*) {
            if (auto item = weak.lock()) item->etfBarItemClicked();
        },
        platform::UIControlEventTouchUpInside);
    auto label = [](const platform::UIColorPtr& color) {
        auto l = platform::UILabel::create();
        l->setFont(Keelbase::ThemeFont::SecondaryMedium());
        l->setTextColor(color);
        return l;
    };
    titleLabel = label(Keelbase::ThemeLabel::colorLite());
    mutibleLabel = label(Keelbase::ThemeLabel::colorMedium());
    roseLabel = label(Keelbase::ThemeLabel::colorMedium());
    addSubview(bg);
    // The labels sit inside the button, and labels take no touches by default, so a tap on the
    // text still reaches the button.
    bg->addSubview(titleLabel);
    bg->addSubview(mutibleLabel);
    bg->addSubview(roseLabel);
    constraints::makeConstraints(bg, [](ConstraintMaker& make) { make.edges().equalToSuperview(); });
    constraints::makeConstraints(titleLabel, [](ConstraintMaker& make) {
        make.left().equalToSuperview().offset(10);
        make.centerY().equalToSuperview();
        make.height().equalTo(18);
    });
    constraints::makeConstraints(roseLabel, [](ConstraintMaker& make) {
        make.right().equalToSuperview().offset(-15);
        make.centerY().equalToSuperview();
        make.height().equalTo(18);
    });
    // Hugging above the default keeps this label at the width of its text, so spare room goes to
    // the labels on its left.
    roseLabel->setContentHuggingPriority(750, platform::UILayoutConstraintAxis::horizontal);
    roseLabel->setContentCompressionResistancePriority(750, platform::UILayoutConstraintAxis::horizontal);
    constraints::makeConstraints(mutibleLabel, [&](ConstraintMaker& make) {
        make.left().equalTo(of(titleLabel).right()).offset(3);
        make.right().equalTo(of(roseLabel).left()).offset(-5);
        make.centerY().equalToSuperview();
        make.height().equalTo(18);
    });
}

void EXBarItem::configure(const CoinMapEntity& token) {
    // Copied because etfBarItemClicked needs the symbol later, when the caller's token may be
    // gone.
    entity = token;
    // Base "BTC", multiple "3" and side "S" give the title "BTC3S". The label next to it shows the
    // multiple again in brackets with the localized direction, in the fail colour. A side other
    // than "S" is treated as long and gets the success colour.
    titleLabel->setText(token.etfBase + token.etfMultiple + token.etfSide);
    const bool isShort = token.etfSide == "S";
    mutibleLabel->setTextColor(isShort ? Keelbase::ThemeState::fail() : Keelbase::ThemeState::success());
    const auto direction = Keelbase::localized(isShort ? "etf_multipleS" : "etf_multipleL");
    mutibleLabel->setText("[" + token.etfMultiple + direction + "]");
}

void EXBarItem::etfBarItemClicked() {
    // The side is "buy" for short tokens as well, because a short position is taken by buying the
    // token whose side is "S".
    EXScreenNavigator::shared().openSpotTrade(entity.symbol, "buy");
}

std::shared_ptr<EXRecommendETFBar> EXRecommendETFBar::create() {
    auto bar = std::make_shared<EXRecommendETFBar>();
    bar->build();
    return bar;
}

void EXRecommendETFBar::build() {
    stackContainer = platform::UIStackView::create();
    stackContainer->setAxis(platform::UILayoutConstraintAxis::horizontal);
    // Items share the width equally whatever their text: three items in a bar 340 wide get (340 -
    // 2 * 5) / 3 = 110 points each, and a single one gets the full 340.
    stackContainer->setDistribution(platform::UIStackViewDistribution::fillEqually);
    stackContainer->setSpacing(5);
    addSubview(stackContainer);
    constraints::makeConstraints(stackContainer, [](ConstraintMaker& make) { make.edges().equalToSuperview(); });
}

void EXRecommendETFBar::configure(const CoinMapEntity& pair) {
    // etfItems lists the same views as the stack in the same order, so both are emptied together.
    // Otherwise the new pair's tokens would be added behind the old ones.
    if (!stackContainer->arrangedSubviews().empty()) {
        etfItems.clear();
        Keelbase::removeAllArrangedSubviews(*stackContainer);
    }
    const auto& vm = EXAppMarketManager::shared()->marketVm;
    for (const auto& symbol : pair.etfUpAndDown) {
        const auto* token = vm->namedPairWithSymbol(symbol);
        // A token missing from the market data, or one without a symbol, is skipped, since its
        // item would have no page to open. The rest keep their order and widen to fill the row; if
        // none is found, the bar stays empty.
        if (!token || !*token || (*token)->symbol.empty()) continue;
        auto item = EXBarItem::create();
        item->configure(**token);
        stackContainer->addArrangedSubview(item);
        etfItems.push_back(item);
    }
}

}  // namespace Tradehall
