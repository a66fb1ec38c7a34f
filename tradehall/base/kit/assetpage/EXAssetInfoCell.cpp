/*
 * Shows one coin's balance as a name over three columns: available, frozen and fiat value.
 * textsForOtcCoin works out the strings from the coin, the market manager's rates and the
 * hide-assets setting, without touching a view, and configureSpot puts them into the labels and
 * columns. The strings are worked out at that moment, so a change of rate or of the hide setting
 * shows only after the cell is configured again.
 */
#include "tradehall/base/kit/assetpage/EXAssetInfoCell.hpp"

#include "keelbase/foundation/AmountText.hpp"
#include "keelbase/foundation/LocalizedText.hpp"
#include "keelbase/foundation/NSStringCaculate.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/foundation/UIColorEx.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "platform/ui/UILabel.hpp"
#include "tradehall/base/core/services/BusinessTools.hpp"
#include "tradehall/base/core/settings/XUserDefault.hpp"
#include "tradehall/base/core/stores/EXAppMarketManager.hpp"

namespace Tradehall {

namespace {

constexpr const char* kMasked = "*****";
// Passed to every amount formatted here, so the balances and the fiat value follow the same sign
// rule.
constexpr auto kBalance = Keelbase::AmountSign::nonNegative;

// Builds one column with the title on top and the amount below. Font, colour and alignment travel
// with the column's data, so the cell sets no style on infoView itself.
std::shared_ptr<ExThreeColumnDataModel> infoColumn(const std::string& title, const std::string& content,
                                                   EXColumnAlignment alignment) {
    auto column = ExThreeColumnDataModel::create(title, content);
    column->style = ExThreeColumnStyle::create();
    column->style->topLabelFont = Keelbase::ThemeFont::SecondaryRegular();
    column->style->bottomLabelFont = Keelbase::themeHNMediumFont(14);
    column->style->bottomLabelColor = Keelbase::ThemeLabel::colorLite();
    column->aliment = alignment;
    return column;
}

}  // namespace

EXAssetInfoCell::EXAssetInfoCell(const std::string& identifier)
    : platform::UITableViewCell(platform::UITableViewCellStyle::defaultStyle, identifier),
      topLabel(platform::UILabel::create()),
      topSubLabel(platform::UILabel::create()),
      infoView(EXMutiColumnView::create()) {
    selectionStyle = platform::UITableViewCellSelectionStyle::none;
    contentView()->setBackgroundColor(Keelbase::ThemeView::bg());
    topLabel->setTextColor(Keelbase::UIColorEx().named("main4"));
    topLabel->setFont(Keelbase::ThemeFont::HeadMedium());
    topSubLabel->setFont(Keelbase::ThemeFont::SecondaryRegular());
    topSubLabel->setTextColor(Keelbase::ThemeLabel::colorDark());
    // The casts give the braced list a single element type, which the loop needs in order to
    // deduce it.
    for (const std::shared_ptr<platform::UIView>& v :
         {std::static_pointer_cast<platform::UIView>(topLabel), std::static_pointer_cast<platform::UIView>(topSubLabel),
          std::static_pointer_cast<platform::UIView>(infoView)}) {
        contentView()->addSubview(v);
    }
    constraints::makeConstraints(topLabel, [&](constraints::ConstraintMaker& make) {
        make.left().equalToSuperview().offset(15);
        make.top().equalToSuperview().offset(15);
    });
    constraints::makeConstraints(topSubLabel, [&](constraints::ConstraintMaker& make) {
        make.left().equalTo(constraints::of(topLabel).right()).offset(4);
        make.centerY().equalTo(topLabel);
    });
    // Nothing ties infoView to the bottom, so these constraints do not size the cell. The content
    // needs 15 + 12 + 40 = 67 points plus the height of topLabel, and the row height has to allow
    // for that.
    constraints::makeConstraints(infoView, [&](constraints::ConstraintMaker& make) {
        make.left().equalToSuperview().offset(15);
        make.right().equalToSuperview().offset(-15);
        make.top().equalTo(constraints::of(topLabel).bottom()).offset(12);
        make.height().equalTo(40);
    });
}

EXAssetInfoCell::Texts EXAssetInfoCell::textsForOtcCoin(const CoinMapItem& coin,
                                                        const std::string& totalBalanceSymbol) {
    const auto market = EXAppMarketManager::shared();
    std::string currency;
    // A missing or non-text entry leaves currency empty, and the value title then ends in "()".
    if (const auto* code = market->marketVm->currentRateMap.find("lang_coin"); code && code->string())
        currency = *code->string();
    Texts texts;
    texts.name = market->marketVm->coinDisplayName(coin.coinSymbol);
    texts.availableTitle = Keelbase::localized("assets_text_available");
    texts.freezeTitle = Keelbase::localized("assets_text_freeze");
    texts.valueTitle = Keelbase::localized("assets_text_equivalence") + "(" + currency + ")";
    // Checked after the titles and before any formatting, so a hidden cell still shows the coin's
    // name and captions while all three figures read the same mask, whatever their size.
    if (XUserDefault::isAssetsHidden()) {
        texts.available = texts.freeze = texts.value = kMasked;
        return texts;
    }
    texts.available = formatCoinAmount(coin.coinSymbol, true, false, 0, false, coin.normal, kBalance);
    texts.freeze = formatCoinAmount(coin.coinSymbol, true, false, 0, false, coin.lock, kBalance);
    // The valuation is converted with the rate of totalBalanceSymbol, not of the coin itself, so
    // the caller must pass the symbol that btcValuation is counted in.
    const auto rate = market->rateInfo(totalBalanceSymbol);
    // A valuation or rate that is none is unknown, not zero.
    texts.value = coin.btcValuation.empty()
                      ? std::string(Keelbase::kNoAmount)
                      : Keelbase::fiatFigure(coin.btcValuation, rate.rate, rate.precision, true, kBalance);
    return texts;
}

void EXAssetInfoCell::configureSpot(const CoinMapItem& coin, const std::string& totalBalanceSymbol) {
    const auto texts = textsForOtcCoin(coin, totalBalanceSymbol);
    topLabel->setText(texts.name);
    // The small label beside the name gets no text here, so it is hidden; its place does not
    // affect the columns, which hang from topLabel.
    topSubLabel->setHidden(true);
    // The outer columns align to the cell's edges and the middle one is centred. New column data
    // is built on each call, so a reused cell keeps no figures of its former coin.
    infoView->setItems({infoColumn(texts.availableTitle, texts.available, EXColumnAlignment::left),
                        infoColumn(texts.freezeTitle, texts.freeze, EXColumnAlignment::center),
                        infoColumn(texts.valueTitle, texts.value, EXColumnAlignment::right)});
}

}  // namespace Tradehall
