#include "tradehall/trade/EXLeverTradeTopBar.hpp"

#include "keelbase/foundation/LocalizedText.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UILabel.hpp"

namespace Tradehall {

using constraints::ConstraintMaker;
using constraints::of;

std::shared_ptr<LeverMenuItem> LeverMenuItem::create(const std::string& title) {
    auto item = std::make_shared<LeverMenuItem>();
    item->titleLabel = platform::UILabel::create();
    item->titleLabel->setFont(Keelbase::ThemeFont::MinimumRegular());
    item->titleLabel->setTextColor(Keelbase::ThemeLabel::colorMedium());
    item->titleLabel->setText(title);
    item->valueLabel = platform::UILabel::create();
    item->valueLabel->setFont(Keelbase::ThemeFont::SecondaryMedium());
    item->valueLabel->setTextColor(Keelbase::ThemeLabel::colorMedium());
    item->valueLabel->setText("--");
    item->addSubview(item->titleLabel);
    item->addSubview(item->valueLabel);
    constraints::makeConstraints(item->titleLabel, [](ConstraintMaker& make) { make.left().top().equalToSuperview(); });
    constraints::makeConstraints(item->valueLabel, [&](ConstraintMaker& make) {
        make.left().equalToSuperview();
        make.top().equalTo(of(item->titleLabel).bottom()).offset(4);
    });
    return item;
}

std::shared_ptr<EXLeverTradeTopBar> EXLeverTradeTopBar::create() {
    auto bar = std::make_shared<EXLeverTradeTopBar>();
    bar->build();
    return bar;
}

void EXLeverTradeTopBar::build() {
    riskRateV = LeverMenuItem::create(Keelbase::localized("lever_text_riskRate"));
    loseCutV = LeverMenuItem::create(Keelbase::localized("lever_text_burstPrice"));
    auto tapArea = platform::UIButton::buttonWithType(platform::UIButtonType::custom);
    std::weak_ptr<EXLeverTradeTopBar> weak = std::static_pointer_cast<EXLeverTradeTopBar>(shared_from_this());
    tapArea->addTarget(
        [weak](platform::UIControl&, const platform::UIEvent*) {
            auto bar = weak.lock();
            if (bar && bar->tappedCallback) bar->tappedCallback();
        },
        platform::UIControlEventTouchUpInside);
    addSubview(riskRateV);
    addSubview(loseCutV);
    addSubview(tapArea);
    constraints::makeConstraints(riskRateV, [](ConstraintMaker& make) {
        make.left().centerY().equalToSuperview();
        make.height().equalTo(34);
        make.width().equalToSuperview().multipliedBy(0.5);
    });
    constraints::makeConstraints(loseCutV, [&](ConstraintMaker& make) {
        make.left().equalTo(of(riskRateV).right());
        make.centerY().equalToSuperview();
        make.height().equalTo(34);
        make.right().equalToSuperview();
    });
    constraints::makeConstraints(tapArea, [](ConstraintMaker& make) { make.edges().equalToSuperview(); });
}

}  // namespace Tradehall
