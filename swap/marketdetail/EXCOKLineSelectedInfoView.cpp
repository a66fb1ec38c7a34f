/*
 * Shows the figures of one chart bar as eight rows, a title on the left and a value on the right.
 * The constructor loads the titles, create then builds the labels from them, and updateItems
 * writes new texts into those same labels on each call. Titles, labels and value texts are matched
 * by index alone, so one row order runs through all of them. Colours are set in three stages: the
 * chart palette at creation, the day colours in setIsSwap, and the sign of the change in
 * updateItems, which recolours the change and rate rows.
 */
#include "swap/marketdetail/EXCOKLineSelectedInfoView.hpp"

#include <algorithm>

#include "keelbase/foundation/DateTools.hpp"
#include "keelbase/foundation/EXThemeManager.hpp"
#include "keelbase/foundation/NSStringCaculate.hpp"
#include "keelbase/foundation/StringCaculate.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "platform/foundation/Value.hpp"
#include "swap/core/EXLanguageTools.hpp"
#include "swap/formula/EXSAmountUnits.hpp"
#include "swap/maths/EXSDecimalText.hpp"

namespace Swap {

namespace {

using Keelbase::UIColorEx;

// Enough places that the difference and ratio are exact before the last rounding.
constexpr std::int64_t kInfoWorkingDecimals = 20;

// Accepts one to nine ASCII digits, so std::stoi cannot throw and the result fits a 32-bit int:
// "4" gives 4, while "", "-1", "2.5" and a ten-digit text give the fallback.
int infoWholeNumber(const std::string& text, int fallback) {
    if (text.empty() || text.size() > 9) return fallback;
    for (char c : text)
        if (c < '0' || c > '9') return fallback;
    return std::stoi(text);
}

// The sign colour of a shown change.
std::shared_ptr<platform::UIColor> infoChangeColor(const std::string& shown) {
    // The test runs on the formatted text, not on the raw difference, so a move too small to show
    // at the given places gets the neutral colour along with its zero.
    if (lessThan(shown, "0.00")) return Keelbase::ThemekLine::down();
    if (greaterThan(shown, "0.00")) return Keelbase::ThemekLine::up();
    return Keelbase::ThemeLabel::colorMedium();
}

}  // namespace

std::shared_ptr<EXCOKLineSelectedInfoView> EXCOKLineSelectedInfoView::create(const platform::CGRect& frame) {
    auto box = std::make_shared<EXCOKLineSelectedInfoView>(frame);
    // The labels are built here and not in the constructor; a view made through the constructor
    // alone has titles in swapRowItems but no rows to show them.
    box->onCreate();
    return box;
}

EXCOKLineSelectedInfoView::EXCOKLineSelectedInfoView(const platform::CGRect& frame) : platform::UIView(frame) {
    // The order of these keys is the row order, and updateItems lists its texts in the same one.
    // There must be kRows keys, because onCreate indexes up to kRows without a size check.
    for (const char* key : {"cp_marker_kline_text_dealTime", "cp_marker_kline_text_open", "cp_marker_kline_text_high",
                            "cp_marker_kline_text_low", "cp_marker_kline_text_close", "cp_kline_info1",
                            "cp_kline_info2", "cp_marker_kline_text_volume"}) {
        swapRowItems.push_back(EXLanguageTools::getString(key));
    }
}

void EXCOKLineSelectedInfoView::onCreate() {
    const UIColorEx kline(UIColorEx::kLine);
    for (std::size_t i = 0; i < kRows; ++i) {
        auto title = platform::UILabel::create();
        title->setText(swapRowItems[i]);
        title->setFont(Keelbase::ThemeFont::MinimumRegular());
        title->setTextColor(kline.named("text2"));
        auto value = platform::UILabel::create();
        value->setFont(Keelbase::ThemeFont::MinimumRegular());
        value->setTextColor(kline.named("text1"));
        value->setTextAlignment(platform::NSTextAlignment::right);
        addSubview(title);
        addSubview(value);
        titles.push_back(title);
        contents.push_back(value);
    }
    setBackgroundColor(kline.named("fill1"));
    layer()->setBorderWidth(1);
    layer()->setBorderColor(kline.named("fill5"));
    layer()->setCornerRadius(4);
}

void EXCOKLineSelectedInfoView::layoutSubviews() {
    platform::UIView::layoutSubviews();
    const auto size = bounds().size;
    const double inset = 4;
    // With a height of 134 each row gets (134 - 8) / 8 = 15.75, and row 2 starts at 4 + 31.5 =
    // 35.5.
    const double rowHeight = (size.height - 2 * inset) / static_cast<double>(kRows);
    for (std::size_t i = 0; i < titles.size(); ++i) {
        const double y = inset + rowHeight * static_cast<double>(i);
        // Titles keep their whole text; the values fill the rest, right-aligned.
        const double titleWidth = std::min(titles[i]->intrinsicContentSize().width, size.width - 10);
        titles[i]->setFrame({5, y, titleWidth, rowHeight});
        // With a width of 120 and a title 30 wide, the value starts at 37 and is 78 wide, ending 5
        // short of the right edge. A title at its limit of 110 would leave -2, hence the floor at
        // 0.
        contents[i]->setFrame({5 + titleWidth + 2, y, std::max(0.0, size.width - 12 - titleWidth), rowHeight});
    }
}

void EXCOKLineSelectedInfoView::setIsSwap(bool isSwap) {
    isSwap_ = isSwap;
    // The flag is stored in every case, but outside a contract or in the night theme the current
    // colours stay as they are. isSmallKline has to be set before this call, since it picks the
    // colours below.
    if (!isSwap_ || Keelbase::EXThemeManager::isNight(UIColorEx::global)) return;
    const auto background = isSmallKline ? platform::UIColor::whiteColor() : UIColorEx(UIColorEx::kLine).named("fill1");
    setBackgroundColor(background);
    for (const auto& label : titles) label->setBackgroundColor(background);
    for (const auto& label : contents) label->setBackgroundColor(background);
    if (!isSmallKline) return;
    layer()->setBorderColor(Keelbase::ThemeView::card2());
    for (const auto& label : contents) {
        label->setFont(Keelbase::ThemeFont::MinimumRegular());
        label->setTextColor(UIColorEx().named("text1"));
    }
}

void EXCOKLineSelectedInfoView::updateItems(const COChartItem& item, const std::string& priceDecimal,
                                            const std::string& volumeDecimal, const EXContractsModel* contractM) {
    chartItem = item;
    const auto price = [&](double value) {
        return Keelbase::formatAmountUseDecimal(platform::shortestText(value), priceDecimal, true,
                                                Keelbase::AmountSign::nonNegative);
    };
    const std::string open = platform::shortestText(item.openPrice);
    const std::string close = platform::shortestText(item.closePrice);
    // Subtracts as decimal text, because doubles would carry binary error into the result: 0.3 -
    // 0.1 gives 0.19999999999999998 in double arithmetic.
    const std::string diff = Keelbase::stringBySubtracting(close, open, kInfoWorkingDecimals);

    std::string change = Keelbase::formatAmountUseDecimal(diff, priceDecimal, true, Keelbase::AmountSign::signedValue);
    const auto changeColor = infoChangeColor(change);
    // The sign goes on after the colour was taken, so the colour test sees the plain number. A
    // negative change brings its own minus from the formatter.
    if (greaterThan(change, "0.00")) change = "+" + change;

    // A bar that opened at 0 has no change rate; dividing by it would show inf.
    std::string rate = "--";
    auto rateColor = Keelbase::ThemeLabel::colorMedium();
    if (item.openPrice != 0) {
        // For an open of 200 and a close of 205, diff is 5, the ratio 0.025 and the rate 2.5
        // percent, shown with a plus in front and a percent sign behind.
        const std::string ratio = Keelbase::stringByDividingBy(diff, open, kInfoWorkingDecimals);
        rate = Keelbase::formatAmountUseDecimal(Keelbase::stringByMultiplyingBy1(ratio, "100", kInfoWorkingDecimals),
                                                "2", true, Keelbase::AmountSign::signedValue);
        rateColor = infoChangeColor(rate);
        rate = (greaterThan(rate, "0.00") ? "+" : "") + rate + "%";
    }

    // Same order as swapRowItems. Moving an entry means moving its title key too, and the fixed
    // indexes 5 and 6 below if the change or the rate is affected.
    const std::string texts[kRows] = {
        Keelbase::DateTools::dateToString(static_cast<double>(item.time), "yy-MM-dd HH:mm"),
        price(item.openPrice),
        price(item.highPrice),
        price(item.lowPrice),
        price(item.closePrice),
        change,
        rate,
        EXSTools::dealVolumeAmountformat(platform::shortestText(item.vol), contractM, false,
                                         infoWholeNumber(volumeDecimal, 2)),
    };
    for (std::size_t i = 0; i < kRows && i < contents.size() && i < titles.size(); ++i) {
        // swapRowItems is public and read again here, so a replaced title appears with the next
        // update. The list must keep at least kRows entries.
        titles[i]->setText(swapRowItems[i]);
        contents[i]->setText(texts[i]);
    }
    if (contents.size() == kRows) {
        contents[5]->setTextColor(changeColor);
        contents[6]->setTextColor(rateColor);
    }
}

}  // namespace Swap
