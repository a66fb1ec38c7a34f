/*
 * Builds, lays out and fills the table row for one grid strategy. The constructor creates the
 * labels and buttons once, with their captions and styles; configure then runs for each strategy
 * the row is given, keeps a copy in item and rewrites the texts and colours that depend on it.
 * Layout is computed separately, from the row's width and the button titles. The buttons read item
 * when tapped: two hand its id to callbacks set by the host and one builds a share alert from it,
 * so a tap before the first configure does nothing.
 */
#include "tradehall/quant/EXQuantOrderListCell.hpp"

#include <algorithm>
#include "keelbase/foundation/DateTools.hpp"
#include "keelbase/foundation/NumberHandler.hpp"
#include "keelbase/foundation/TextJoin.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/ui/presenter/KeelbaseAlert.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UILabel.hpp"
#include "tradehall/base/core/language/LanguageTools.hpp"
#include "tradehall/base/core/models/CoinMapEntity.hpp"
#include "tradehall/base/core/stores/EXAppMarketManager.hpp"
#include "tradehall/quant/EXQuantRules.hpp"
#include "tradehall/quant/EXQuantShareAlert.hpp"

namespace Tradehall {

namespace {

using Keelbase::ThemeFont;
using Keelbase::ThemeLabel;

// The label joins parent here and is also returned, so the caller can keep it for later text,
// colour and frame changes. It has no frame yet; layoutSubviews gives it one.
std::shared_ptr<platform::UILabel> quantRowLabel(platform::UIView& parent, Keelbase::FontPtr font,
                                                 platform::UIColorPtr color, const std::string& text = {}) {
    auto label = platform::UILabel::create();
    label->setFont(std::move(font));
    label->setTextColor(std::move(color));
    label->setText(text);
    parent.addSubview(label);
    return label;
}

}  // namespace

EXQuantOrderListCell::EXQuantOrderListCell(platform::UITableViewCellStyle style, const std::string& identifier)
    : platform::UITableViewCell(style, identifier) {
    auto& content = *contentView();
    content.setBackgroundColor(Keelbase::ThemeView::bg());
    setBackgroundColor(Keelbase::ThemeView::bg());
    symbolLabel = quantRowLabel(content, ThemeFont::HeadRegular(), ThemeLabel::colorLite());
    countTimeLabel = quantRowLabel(content, ThemeFont::SecondaryRegular(), ThemeLabel::colorMedium());
    statusLabel = quantRowLabel(content, ThemeFont::BodyMedium(), ThemeLabel::colorMedium());
    statusLabel->setTextAlignment(platform::NSTextAlignment::right);
    const auto caption = [&](const char* key) {
        auto label = quantRowLabel(content, ThemeFont::SecondaryRegular(), ThemeLabel::colorMedium(),
                                   LanguageTools::getString(key));
        // Three to a line over their figures: a caption with its unit shrinks a little rather than lose it.
        label->setAdjustsFontSizeToFitWidth(true);
        label->setMinimumScaleFactor(0.8);
        return label;
    };
    // Values start empty and get their text from configure, which falls back to "--" for the four
    // that come from the grid settings.
    const auto value = [&] {
        auto label = quantRowLabel(content, ThemeFont::BodyRegular(), ThemeLabel::colorLite());
        label->setAdjustsFontSizeToFitWidth(true);
        return label;
    };
    // The captions of grid profit and position profit are provisional: configure replaces them
    // with the same text plus the quote coin in brackets.
    gridProfitLabel = caption("quant_grid_profit");
    gridProfitValueLabel = value();
    annualizedYieldLabel = caption("quant_annualized_yield");
    annualizedYieldValueLabel = value();
    positionProfitLabel = caption("quant_position_profit");
    positionProfitValueLabel = value();
    priceSectionLabel = caption("quant_price_section");
    priceSectionValueLabel = value();
    gridTypeLabel = caption("quant_grid_type");
    gridTypeValueLabel = value();
    initialAmountLabel = caption("quant_initial_amount");
    initialValueAmountLabel = value();
    gridAmountLabel = caption("quant_grid_number");
    gridAmountValueLabel = value();
    entrustDateLabel = caption("quant_create_time");
    entrustDateValueLabel = value();
    // This colour lasts only until the first configure, which then picks the colour of these three
    // from the figure itself.
    for (const auto& label : {gridProfitValueLabel, annualizedYieldValueLabel, positionProfitValueLabel})
        label->setTextColor(Keelbase::ThemekLine::up());
    stopQuantBtn = platform::UIButton::create();
    stopQuantBtn->setTitle(LanguageTools::getString("quant_stop_strategy"), platform::UIControlStateNormal);
    stopQuantBtn->setTitleColor(ThemeLabel::colorHighlight(), platform::UIControlStateNormal);
    stopQuantBtn->titleLabel()->setFont(ThemeFont::BodyRegular());
    stopQuantBtn->layer()->setBorderWidth(1);
    stopQuantBtn->layer()->setBorderColor(ThemeLabel::colorHighlight());
    stopQuantBtn->layer()->setCornerRadius(4);
    content.addSubview(stopQuantBtn);
    detailQuantBtn = platform::UIButton::create();
    detailQuantBtn->setTitle(LanguageTools::getString("quant_view_detail"), platform::UIControlStateNormal);
    shareBtn = platform::UIButton::create();
    shareBtn->setTitle(LanguageTools::getString("contract_share_label"), platform::UIControlStateNormal);
    for (const auto& button : {detailQuantBtn, shareBtn}) {
        button->setTitleColor(ThemeLabel::colorHighlight(), platform::UIControlStateNormal);
        button->titleLabel()->setFont(ThemeFont::BodyRegular());
        button->layer()->setBorderWidth(1);
        button->layer()->setBorderColor(ThemeLabel::colorHighlight());
        button->layer()->setCornerRadius(4);
        content.addSubview(button);
    }
    // The handlers capture a bare this, so the buttons must not be kept in use beyond the life of
    // the cell that owns them.
    detailQuantBtn->addTarget([this](platform::UIControl&, const platform::UIEvent*) { detailBtnTouched(); },
                              platform::UIControlEventTouchUpInside);
    shareBtn->addTarget([this](platform::UIControl&, const platform::UIEvent*) { showShare(); },
                        platform::UIControlEventTouchUpInside);
    stopQuantBtn->addTarget([this](platform::UIControl&, const platform::UIEvent*) { closeBtnTouched(); },
                            platform::UIControlEventTouchUpInside);
}

void EXQuantOrderListCell::layoutSubviews() {
    platform::UITableViewCell::layoutSubviews();
    const platform::CGFloat w = bounds().size.width;
    // The 30 points are the two side margins of 15. A row 375 wide gives three columns of 115
    // each.
    const platform::CGFloat third = (w - 30) / 3;
    symbolLabel->setFrame({15, 14, w - 120, 22});
    statusLabel->setFrame({w - 135, 14, 120, 22});
    countTimeLabel->setFrame({15, 40, w - 30, 18});
    // A pair's position in this array decides its place in the grid, and index 7 is treated as the
    // wide one below. Adding or moving an entry means checking that index too.
    const std::pair<std::shared_ptr<platform::UILabel>, std::shared_ptr<platform::UILabel>> cells[] = {
        {gridProfitLabel, gridProfitValueLabel},
        {annualizedYieldLabel, annualizedYieldValueLabel},
        {positionProfitLabel, positionProfitValueLabel},
        {priceSectionLabel, priceSectionValueLabel},
        {gridTypeLabel, gridTypeValueLabel},
        {initialAmountLabel, initialValueAmountLabel},
        {gridAmountLabel, gridAmountValueLabel},
        {entrustDateLabel, entrustDateValueLabel}};
    for (std::size_t i = 0; i < std::size(cells); ++i) {
        // Three figures a line; the creation time takes the last line's two right columns.
        const bool wide = i == 7;
        // The division is done on integers before the cast, so it yields whole rows. Index 7 gives
        // row 2 and column 1: in a row 375 wide that is x = 130 and y = 198, and its width of 230
        // ends at 360, the right margin. The other cells stay 6 points short of their column,
        // which keeps neighbours apart.
        const auto row = static_cast<platform::CGFloat>(i / 3);
        const auto column = static_cast<platform::CGFloat>(i % 3);
        const platform::CGFloat x = 15 + column * third;
        const platform::CGFloat y = 70 + row * 64;
        const platform::CGFloat width = wide ? 2 * third : third - 6;
        cells[i].first->setFrame({x, y, width, 18});
        cells[i].second->setFrame({x, y + 22, width, 22});
    }
    // Buttons fit their titles within 45 to 75 points (60 to 75 for share), from the right.
    const auto fitted = [](const std::shared_ptr<platform::UIButton>& button, platform::CGFloat least) {
        // The title's own width plus 8 points is held between the least width and 75. With a least
        // of 45, a title of 30 gives 38 and becomes 45, one of 52 gives 60 and stays, and one of
        // 80 gives 88 and becomes 75.
        const auto width = button->titleLabel()->sizeThatFits({400, 32}).width + 8;
        return std::clamp<platform::CGFloat>(width, least, 75);
    };
    // This is the right edge for the next button. It moves left by each button's width plus a gap
    // of 10, so the detail button sits outermost and the stop button beside it. The stop button
    // keeps its place while hidden, and the others do not shift.
    platform::CGFloat right = w - 15;
    for (const auto& [button, least] : std::initializer_list<std::pair<std::shared_ptr<platform::UIButton>, double>>{
             {detailQuantBtn, 45}, {stopQuantBtn, 45}}) {
        const auto width = fitted(button, least);
        button->setFrame({right - width, 290, width, 32});
        right -= width + 10;
    }
    const auto shareWidth = fitted(shareBtn, 60);
    shareBtn->setFrame({15, 290, shareWidth, 32});
}

void EXQuantOrderListCell::configure(const EXQuantStrategyListItem& strategy) {
    // The copy is what the button handlers read later, so it must change together with the texts;
    // otherwise a tap would act on the strategy the row showed before.
    item = strategy;
    const auto& market = *EXAppMarketManager::shared()->marketVm;
    // The lookup gives a pointer to a pointer, and both levels are checked before use. An empty
    // symbol is not looked up at all.
    const auto* found = strategy.symbol.empty() ? nullptr : market.pairNamed(strategy.symbol);
    const bool listed = found && *found;
    // Read in place: a pair is many strings, and every row of a reply looks one up.
    static const CoinMapEntity kUnlisted;
    // An unlisted symbol falls back to an empty entity, so the code below can read names and
    // decimals without further checks. The title then shows the strategy's raw symbol, as it also
    // does for a listed pair with no display name.
    const CoinMapEntity& pair = listed ? **found : kUnlisted;
    symbolLabel->setText(listed && !pair.showName.empty() ? pair.showName : strategy.symbol);
    statusLabel->setText(strategy.getStatus());
    const int p = pair.priceDecimal();
    // Each value is cut once: its colour and its signed text read the same cut.
    const auto profit = quant::cutValue(strategy.totalProfit, p);
    gridProfitValueLabel->setTextColor(quant::cutColor(profit));
    gridProfitValueLabel->setText(quant::signedText(profit));
    // The yield is a percentage, so it is cut to two decimals whatever the pair's price precision,
    // and it takes the cut text directly rather than through signedText.
    const auto yield = quant::cutValue(strategy.annualizedYield, 2);
    annualizedYieldValueLabel->setTextColor(quant::cutColor(yield));
    annualizedYieldValueLabel->setText(yield.text + "%");
    const auto position = quant::cutValue(strategy.positionProfit, p);
    positionProfitValueLabel->setTextColor(quant::cutColor(position));
    positionProfitValueLabel->setText(quant::signedText(position));
    entrustDateValueLabel->setText(Keelbase::DateTools::strToTimeString(strategy.ctime, "yyyy-MM-dd HH:mm:ss"));
    countTimeLabel->setText(LanguageTools::getString("quant_run_time") + " " + quant::runningTime(strategy));
    // The two profit captions carry the unit, which depends on the pair, so they are rewritten for
    // each strategy.
    const auto quote = market.coinDisplayName(pair.marketName);
    gridProfitLabel->setText(LanguageTools::getString("quant_grid_profit") + "(" + quote + ")");
    positionProfitLabel->setText(LanguageTools::getString("quant_position_profit") + "(" + quote + ")");
    // Only statuses "0" and "1" can be stopped. The flag is set both ways on every call, because a
    // reused row may have been left hidden or shown.
    stopQuantBtn->setHidden(strategy.strategyStatus != "0" && strategy.strategyStatus != "1");
    // A reused row resets every value it cannot fill; each label is set once.
    if (!strategy.configParamMap) {
        priceSectionValueLabel->setText("--");
        gridTypeValueLabel->setText("--");
        initialValueAmountLabel->setText("--");
        gridAmountValueLabel->setText("--");
        // Everything below needs the grid settings. A value that does not depend on them must be
        // set above this return, or a strategy without settings would keep the previous one's
        // text.
        return;
    }
    const auto& grid = *strategy.configParamMap;
    priceSectionValueLabel->setText(quant::decimalString(grid.lowestPrice, p) + "-" +
                                    quant::decimalString(grid.highestPrice, p));
    // A type other than "1" or "2" shows "--" instead of being given one of the two names.
    if (grid.gridLineType == "1" || grid.gridLineType == "2")
        gridTypeValueLabel->setText(
            LanguageTools::getString(grid.gridLineType == "1" ? "quant_grid_line_type1" : "quant_grid_line_type2"));
    else
        gridTypeValueLabel->setText("--");
    // The quote amount is cut to the price decimals and the base amount to the volume decimals.
    // With both present the text is the quote part, "+", then the base part; an empty base amount
    // leaves the quote part alone.
    std::string initial = Keelbase::joinedText(quant::decimalString(grid.totalQuoteAmount, p), quote);
    if (!grid.totalBaseAmount.empty())
        initial += "+" + Keelbase::joinedText(quant::decimalString(grid.totalBaseAmount, pair.volDecimal()),
                                              market.coinDisplayName(pair.coinName));
    initialValueAmountLabel->setText(initial);
    gridAmountValueLabel->setText(quant::decimalString(grid.gridNumber, 0));
}

// Both checks matter: item is empty until the first configure, and calling an empty std::function
// throws.
void EXQuantOrderListCell::detailBtnTouched() {
    if (item && detailQuantCallback) detailQuantCallback(item->id);
}

// The share model is built from the stored copy at the moment of the tap, so the poster shows the
// figures last given to configure.
void EXQuantOrderListCell::showShare() {
    if (!item) return;
    auto alert = EXQuantShareAlert::create();
    alert->configure(EXQuantShareModel::getQuantShareModelWithItem(*item));
    Keelbase::KeelbaseAlert::showAlert(alert, 20, false);
}

// The id only goes to the host; the row itself changes nothing. The stop button stays visible
// until configure is called with another status.
void EXQuantOrderListCell::closeBtnTouched() {
    if (item && closeQuantCallback) closeQuantCallback(item->id);
}

}  // namespace Tradehall
