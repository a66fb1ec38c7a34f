/*
 * Builds a box of eight title and value labels and fills it from one candle. The constructor makes
 * the labels, create attaches them, layoutSubviews spreads them over the height and updateInfo
 * writes the figures. Titles, values and texts are matched by position alone, so a row added or
 * moved in one place must be added or moved in the others too.
 */
#include "tradehall/markets/detail/EXKLineSelectedInfoView.hpp"

#include <cmath>

#include "keelbase/foundation/DateTools.hpp"
#include "keelbase/foundation/LocalizedText.hpp"
#include "keelbase/foundation/StringCaculate.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "platform/foundation/Value.hpp"
#include "tradehall/base/kit/views/EXKlineDetailStyle.hpp"

namespace Tradehall {

// Attaches the labels after make_shared has finished, because no shared_ptr owns the box while its
// constructor runs. A box made without create has its labels but no subviews.
std::shared_ptr<EXKLineSelectedInfoView> EXKLineSelectedInfoView::create() {
    auto box = std::make_shared<EXKLineSelectedInfoView>();
    for (std::size_t i = 0; i < box->titles.size(); ++i) {
        box->addSubview(box->titles[i]);
        box->addSubview(box->contents[i]);
    }
    return box;
}

EXKLineSelectedInfoView::EXKLineSelectedInfoView() : platform::UIView({0, 0, kWidth, kHeight}) {
    setBackgroundColor(klineColor("kline.viewbgTab"));
    layer()->setCornerRadius(2);
    layer()->setBorderWidth(0.5);
    layer()->setBorderColor(klineColor("kline.viewborder"));
    for (const char* key :
         {"kline_text_dealTime", "kline_text_open", "kline_text_high", "kline_text_low", "kline_text_close",
          "kline_text_changeValue", "kline_text_changeRate", "kline_text_volume"}) {
        rowItems.push_back(Keelbase::localized(key));
    }
    for (const auto& item : rowItems) {
        auto title = klineLabel(Keelbase::ThemeFont::MinimumRegular(), "kline.labelcolorMedium");
        title->setText(item);
        auto value =
            klineLabel(Keelbase::ThemeFont::MinimumRegular(), "kline.labelcolorLite", platform::NSTextAlignment::right);
        titles.push_back(title);
        contents.push_back(value);
    }
}

void EXKLineSelectedInfoView::layoutSubviews() {
    platform::UIView::layoutSubviews();
    const auto size = bounds().size;
    // Three points stay free above the first row and below the last. At the box's own height of
    // 134 each of the eight rows gets (134 - 6) / 8 = 16, and the last one ends at 131.
    const double rowHeight = (size.height - 6) / static_cast<double>(titles.size());
    for (std::size_t i = 0; i < titles.size(); ++i) {
        const double y = 3 + rowHeight * static_cast<double>(i);
        titles[i]->setFrame({5, y, size.width / 2 - 5, rowHeight});
        // The value frame overlaps the title frame to leave room for long figures: at a width of
        // 120, titles span 5 to 60 and values 40 to 115. Right alignment makes a value grow
        // leftwards into the shared part.
        contents[i]->setFrame({size.width / 3, y, size.width * 2 / 3 - 5, rowHeight});
    }
}

void EXKLineSelectedInfoView::updateInfo(const Swap::COChartItem& item, const std::string& priceDecimal,
                                         const std::string& volumeDecimal) {
    chartItem = item;
    // Prices and volumes are amounts; the change and its rate keep their sign.
    auto number = [](double value, const std::string& decimals,
                     Keelbase::AmountSign sign = Keelbase::AmountSign::nonNegative) {
        return Keelbase::formatAmountUseDecimal(platform::shortestText(value), decimals, true, sign);
    };
    // Measured from this candle's own open, not from the previous close: open 100 and close 105
    // give a change of 5 and a rate of 5 percent.
    const double change = item.closePrice - item.openPrice;
    std::string texts[8] = {
        Keelbase::DateTools::dateToString(static_cast<double>(item.time), "yy-MM-dd HH:mm"),
        number(item.openPrice, priceDecimal),
        number(item.highPrice, priceDecimal),
        number(item.lowPrice, priceDecimal),
        number(item.closePrice, priceDecimal),
        (change >= 0 ? "+" : "") + number(change, priceDecimal, Keelbase::AmountSign::signedValue),
        "--",
        number(item.vol, volumeDecimal),
    };
    // Without an opening price there is no rate to show.
    const double rate = item.openPrice != 0 ? change / item.openPrice * 100 : NAN;
    // A NaN rate, from an opening price of zero, leaves the "--" in place.
    if (std::isfinite(rate))
        texts[6] = (rate >= 0 ? "+" : "") + number(rate, "2", Keelbase::AmountSign::signedValue) + "%";
    for (std::size_t i = 0; i < contents.size() && i < 8; ++i) contents[i]->setText(texts[i]);
    if (contents.size() > 6) {
        // Zero counts as a rise here, matching the "+" put before it.
        contents[5]->setTextColor(klineRiseFall(change >= 0));
        contents[6]->setTextColor(std::isfinite(rate) ? klineRiseFall(rate >= 0) : klineColor("kline.labelcolorLite"));
    }
}

}  // namespace Tradehall
