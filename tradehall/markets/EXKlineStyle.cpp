/*
 * Fills one look record with the fonts, colours, ratios and watermark of the spot chart and hands
 * it to COKLinePanes, which makes the style and the panes from it. spotLook runs again for each
 * factory call, so the night flag and the configured logo are those of that moment. normalStyle
 * comes first in use, since the pane factories take a finished style as their argument.
 */
#include "tradehall/markets/EXKlineStyle.hpp"

#include "keelbase/foundation/EXThemeManager.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "platform/foundation/Bundle.hpp"
#include "platform/graphics/UIColor.hpp"
#include "platform/graphics/UIFont.hpp"
#include "swap/chart/COKLinePanes.hpp"
#include "tradehall/base/core/config/EXAppConfigManager.hpp"
#include "tradehall/base/core/models/CoinMapEntity.hpp"
#include "tradehall/base/core/models/EXAppConfigModel.hpp"

namespace Tradehall {

namespace {

Swap::COKLinePanesLook spotLook() {
    using Keelbase::ThemekLine;
    // About 0.867 per channel; the .0 matters, as 221 / 255 in whole numbers is 0. The first
    // volume average and the DIF line share this grey.
    const auto grey = platform::UIColor::colorWithRed(221 / 255.0, 221 / 255.0, 221 / 255.0);
    // Designated initialisers must keep the order in which the struct declares its fields.
    return {.labelFont = platform::UIFont::systemFontOfSize(10),
            .textColor = ThemekLine::labcolorMedium(),
            .macdAgainBeforeWr = true,
            .priceRatios = 5,
            .logo = EXKlineStyle::logoText(EXKlineStyle::homePageStyle(),
                                           EXAppConfigManager::shared()->cfgModel().kline_background_logo_img,
                                           Keelbase::EXThemeManager::isNight(Keelbase::UIColorEx::kLine)),
            .volumeTitleColour = false,
            .volumeAverages = {grey, ThemekLine::yellow(), ThemekLine::green()},
            .macdDif = grey,
            .macdDea = ThemekLine::yellow(),
            .macdBar = ThemekLine::green()};
}

}  // namespace

int EXKlineStyle::homePageStyle() {
    auto bundle = platform::Bundle::main();
    const auto value = bundle ? bundle->object("HomePageStyle") : std::nullopt;
    // An entry without a string value counts as absent, and text that integerText gives no number
    // for also ends as 0.
    if (!value || !value->string()) return 0;
    return integerText(*value->string()).value_or(0);
}

std::optional<std::string> EXKlineStyle::logoText(int style, const AppKlineLogo& logo, bool night) {
    if (style == 1) {
        // The brand is the build's display name.
        auto bundle = platform::Bundle::main();
        const auto name = bundle ? bundle->object("CFBundleDisplayName") : std::nullopt;
        return name && name->string() && !name->string()->empty() ? *name->string() : std::string("Tradehall");
    }
    // There is no fallback to the other theme: at night with app_img set and app_img_night empty,
    // the pane gets no watermark.
    const std::string& image = night ? logo.app_img_night : logo.app_img;
    if (image.empty()) return std::nullopt;
    return image;
}

Swap::COKLineChartStylePtr EXKlineStyle::normalStyle() {
    return Swap::COKLinePanes::style(spotLook());
}

Swap::COSectionPtr EXKlineStyle::priceSection(const Swap::COKLineChartStyle& style) {
    return Swap::COKLinePanes::price(style, spotLook());
}

Swap::COSectionPtr EXKlineStyle::volumeSection(const Swap::COKLineChartStyle& style) {
    return Swap::COKLinePanes::volume(style, spotLook());
}

Swap::COSectionPtr EXKlineStyle::trendSection(const Swap::COKLineChartStyle& style) {
    return Swap::COKLinePanes::trend(style, spotLook());
}

}  // namespace Tradehall
