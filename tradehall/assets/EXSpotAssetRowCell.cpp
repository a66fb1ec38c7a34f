#include "tradehall/assets/EXSpotAssetRowCell.hpp"

#include "keelbase/foundation/LocalizedText.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/foundation/UIColorEx.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UILabel.hpp"
#include "tradehall/assets/EXAssetsAttectionAlert.hpp"
#include "tradehall/fields/SvgIconImage.hpp"
#include "tradehall/services/BusinessTools.hpp"
#include "tradehall/settings/XUserDefault.hpp"
#include "tradehall/stores/EXAppMarketManager.hpp"

namespace Tradehall {

EXSpotAssetRowCell::EXSpotAssetRowCell(const std::string& identifier)
    : platform::UITableViewCell(platform::UITableViewCellStyle::defaultStyle, identifier),
      titleLabel(platform::UILabel::create()),
      attentionButton(platform::UIButton::create()),
      infoView(EXMutiColumnView::create()) {
    selectionStyle = platform::UITableViewCellSelectionStyle::none;
    contentView()->setBackgroundColor(Keelbase::ThemeView::bg());
    titleLabel->setTextColor(Keelbase::UIColorEx().named("main4"));
    titleLabel->setFont(Keelbase::ThemeFont::HeadMedium());
    attentionButton->setImage(svgIconImage("img_optional", true), platform::UIControlStateNormal);
    contentView()->addSubview(titleLabel);
    contentView()->addSubview(attentionButton);
    contentView()->addSubview(infoView);
    constraints::makeConstraints(titleLabel, [&](constraints::ConstraintMaker& make) {
        make.left().equalToSuperview().offset(15);
        make.top().equalToSuperview().offset(15);
    });
    constraints::makeConstraints(attentionButton, [&](constraints::ConstraintMaker& make) {
        make.left().equalTo(constraints::of(titleLabel).right()).offset(6);
        make.centerY().equalTo(titleLabel);
        make.width().height().equalTo(16);
    });
    constraints::makeConstraints(infoView, [&](constraints::ConstraintMaker& make) {
        make.left().equalToSuperview().offset(15);
        make.right().equalToSuperview().offset(-15);
        make.top().equalTo(constraints::of(titleLabel).bottom()).offset(12);
        make.height().equalTo(40);
    });
    attentionButton->addTarget(
        [this](platform::UIControl&, const platform::UIEvent*) {
            if (!attention_.empty()) EXAssetsAttectionAlert::show(attention_);
        },
        platform::UIControlEventTouchUpInside);
}

void EXSpotAssetRowCell::configureAsset(const EXAccountCoinMapItem& coin, const std::string& totalBalanceSymbol) {
    titleLabel->setText(EXAppMarketManager::shared()->marketVm->coinDisplayName(coin.coinName));
    attention_ = EXAssetsAttectionAlert::messageForCoin(coin);
    attentionButton->setHidden(attention_.empty());
    const bool hidden = XUserDefault::isAssetsHidden();
    const auto amount = [&](const std::string& value) {
        return hidden ? std::string("*****") : formatCoinAmount(coin.coinName, true, false, 0, false, value);
    };
    auto column = [](const std::string& title, const std::string& content, EXColumnAlignment alignment) {
        auto item = ExThreeColumnDataModel::create(title, content);
        item->aliment = alignment;
        return item;
    };
    infoView->setItems(
        {column(Keelbase::localized("assets_text_available"), amount(coin.normal_balance), EXColumnAlignment::left),
         column(Keelbase::localized("assets_text_freeze"), amount(coin.lock_balance), EXColumnAlignment::center),
         column(Keelbase::localized("assets_text_equivalence"),
                hidden ? std::string("*****") : fiatValueText(totalBalanceSymbol, true, coin.allBtcValuatin),
                EXColumnAlignment::right)});
}

}  // namespace Tradehall
