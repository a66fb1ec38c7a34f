/*
 * Derives the contract chart styles from one common look and formats the axis figures. normalStyle
 * hands contractLook to COKLinePanes, and the landscape and small charts then alter the style they
 * get back. They can do so freely because each call works on its own objects.
 */
#include "swap/marketdetail/EXCOKlineStyle.hpp"

#include "keelbase/foundation/StringCaculate.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/foundation/UIColorEx.hpp"
#include "platform/foundation/Value.hpp"
#include "platform/graphics/UIColor.hpp"
#include "swap/chart/COKLinePanes.hpp"
#include "swap/chart/COSection.hpp"

namespace Swap {

namespace {

using Keelbase::ThemekLine;

// A function rather than a constant, so that the theme colours are read again on each call.
COKLinePanesLook contractLook(bool isSwap) {
    return {.labelFont = Keelbase::ThemeFont::MinimumRegular(),
            .textColor = ThemekLine::labcolorDark(),
            .infoViewTop = 38,
            .isSwap = isSwap,
            .priceRatios = 4,
            .logo = "kline_logo",
            .volumeTitleColour = true,
            .volumeAverages = {ThemekLine::yellow(), ThemekLine::green()},
            .trendTitleColor = Keelbase::ThemeLabel::colorLite(),
            .macdDif = ThemekLine::green(),
            .macdDea = ThemekLine::yellow(),
            .macdBar = ThemekLine::purple()};
}

}  // namespace

COKLineChartStylePtr EXCOKlineStyle::normalStyle(bool isSwap) {
    return COKLinePanes::style(contractLook(isSwap));
}

// This and the two functions below rebuild the look from the style's isSwap flag, so a single pane
// matches the kind of chart the style was made for.
COSectionPtr EXCOKlineStyle::priceSection(const COKLineChartStyle& style) {
    return COKLinePanes::price(style, contractLook(style.isSwap));
}

COSectionPtr EXCOKlineStyle::volumeSection(const COKLineChartStyle& style) {
    return COKLinePanes::volume(style, contractLook(style.isSwap));
}

COSectionPtr EXCOKlineStyle::trendSection(const COKLineChartStyle& style) {
    return COKLinePanes::trend(style, contractLook(style.isSwap));
}

COKLineChartStylePtr HorizontalScreenlineStyle::lineStyle() {
    auto style = EXCOKlineStyle::normalStyle(false);
    style->textColor = Keelbase::UIColorEx(Keelbase::UIColorEx::kLine).named("text3");
    // Panes are picked by key, not by position, so their order in the style does not matter.
    for (const auto& section : style->sections) section->ratios = section->key == "master" ? 6 : 2;
    return style;
}

COKLineChartStylePtr EXSPricelineStyle::lineStyle() {
    auto style = EXCOKlineStyle::normalStyle(true);
    style->enableTap = true;
    style->isSmallKline = true;
    style->infoViewH = 148;
    style->infoViewW = 116;
    style->infoViewTop = 8;
    style->backgroundColor = Keelbase::ThemeView::newbg();
    const Keelbase::UIColorEx global;
    style->selectedBGColor = global.named("fill3");
    style->selectedTextColor = global.named("text1");
    style->lineColor = global.named("fill4");
    // Keeps the first pane with the key "master" and drops the others. If there is none, an empty
    // section takes its place, so the lines below never work on a null pointer and the style still
    // has one pane.
    COSectionPtr master;
    for (const auto& section : style->sections) {
        if (section->key == "master") {
            master = section;
            break;
        }
    }
    if (!master) master = COSection::create();
    master->yAxis.tickInterval = 3;
    master->logo.reset();
    style->sections = {master};
    return style;
}

std::string kLineYAxisLabel(double value, const COSection& section, const std::string& priceDecimals,
                            const std::string& volumeDecimals) {
    // Rounds in up to two passes: first to the section's decimals, where 0 means skip this pass,
    // then to the pair's. The second pass works on the text of the first, so digits already
    // dropped do not come back.
    const auto format = [&](double number, const std::string& last) {
        std::string text = platform::shortestText(number);
        if (section.decimal != 0)
            text = Keelbase::formatAmountUseDecimal(text, std::to_string(section.decimal), true,
                                                    Keelbase::AmountSign::signedValue);
        return Keelbase::formatAmountUseDecimal(text, last, true, Keelbase::AmountSign::signedValue);
    };
    if (section.key == "volume") {
        const double thousands = value / 1000;
        // The comparison is strict and made after dividing: 1500 becomes 1.5 and gets the "K",
        // while exactly 1000 gives 1 and is written in full. Zero and negative volumes are also
        // written in full.
        if (thousands > 1) return format(thousands, volumeDecimals) + "K";
        return format(value, volumeDecimals);
    }
    return format(value, priceDecimals);
}

}  // namespace Swap
