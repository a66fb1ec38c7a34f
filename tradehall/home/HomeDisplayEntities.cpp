/*
 * Turns raw dictionaries and counts into the texts, colours and widths that the home rows show. A
 * recommended card only has its tint chosen here, while a ranking row goes through one long
 * sequence in which later steps overwrite the text and colours of earlier ones. An asset line is
 * driven by its count setter, which derives the styled text and the fiat value from one rounded
 * figure. Names, precisions and rates come from the shared market manager at the time of the call,
 * so nothing here follows a later market change by itself.
 */
#include "tradehall/home/HomeDisplayEntities.hpp"

#include <algorithm>
#include <limits>

#include "keelbase/foundation/AmountText.hpp"
#include "keelbase/foundation/NSAttributedStringEx.hpp"
#include "keelbase/foundation/NSStringCaculate.hpp"
#include "keelbase/foundation/NumberHandler.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "platform/graphics/UIColor.hpp"
#include "platform/text/NSAttributedString.hpp"
#include "platform/text/NSStringDrawing.hpp"
#include "tradehall/base/core/market/EXHomeTicker.hpp"
#include "tradehall/base/core/models/EXAppMarketModel.hpp"
#include "tradehall/base/core/models/EXMarketWsModel.hpp"
#include "tradehall/base/core/stores/EXAppMarketManager.hpp"

namespace Tradehall {

namespace {

std::string withoutEveryMinus(std::string text) {
    std::erase(text, '-');
    return text;
}

}  // namespace

HomeRecommendedEntity::HomeRecommendedEntity()
    : backColor(Keelbase::ThemekLine::up()), color(Keelbase::ThemeLabel::colorMedium()) {}

void HomeRecommendedEntity::setEntityWithDict(const platform::Value::Object& d) {
    SuperEntity::setEntityWithDict(d);
    // The change is taken from the `rose` member, not from `d`. When it can't be read, the card
    // keeps the tint it had before, which on a new entity is the constructor's.
    const auto change = marketFloatOf(rose);
    if (!change) return;
    if (*change == 0) {
        backColor = Keelbase::ThemeLabel::colorMedium();
    } else {
        // A rise or fall tints at a fifth of full strength, and only an exact zero takes the plain
        // medium colour. `color` is left alone.
        backColor = (*change > 0 ? Keelbase::ThemekLine::up() : Keelbase::ThemekLine::down())->withAlphaComponent(0.2);
    }
}

std::string HomeRecommendedEntity::dealRose(const std::string& text) {
    return EXHomeTicker::dealRose(text);
}

std::string HomeListEntity::dealRose(const std::string& text) {
    return EXHomeTicker::dealRose(text);
}

void HomeListEntity::setEntityWithDict(const platform::Value::Object& d) {
    // This call has to come first: `dictContains` takes no dictionary and reads the one kept by
    // the base.
    SuperEntity::setEntityWithDict(d);
    symbol = dictContains("symbol", "");
    const auto market = EXAppMarketManager::shared();
    const auto& vm = *market->marketVm;
    // The lookup can give no pointer or a pointer to an empty one, so both are tested. A pair
    // without a price precision leaves `precision` as it was.
    if (const CoinMapPtr* pair = vm.namedPairWithSymbol(symbol); pair && *pair) {
        name = (*pair)->name;
        if (auto p = (*pair)->pricePrecision()) precision = *p;
    } else {
        name.clear();
    }
    CoinDetailsEntity::setEntityWithDict(d);
    const auto medium = Keelbase::ThemeLabel::colorMedium();
    if (auto change = marketFloatOf(rose); change && *change == 0) backColor = color = medium;

    volume = dictContains("volume", "");
    if (!volume.empty()) {
        volume = Keelbase::NumberHandler::privateDealDataFormate(Keelbase::DecimalString1(volume, 2));
        // A row with a volume shows its symbol in place of the pair name looked up above.
        name = symbol;
    }
    if (!coinName.empty()) {
        price = market->rateInfo(coinName).rate;
        const auto formatted = Keelbase::NumberHandler::privateDealDataFormate(dealVolume);
        dealVolume = formatted.empty() ? "--" : formatted;
    }

    // The untouched text is read again because `rose` is rewritten below, while the last check
    // needs the original.
    const std::string raw = dictContains("rose", "");
    if (raw.find('-') != std::string::npos) {
        // The size is worked out without its sign, which then goes back in front: "-0.0125"
        // becomes "0.0125", the product is 1.25, and the minus is put before it.
        rose = "-" + EXHomeTicker::dealRose(Keelbase::stringByMultiplyingBy(withoutEveryMinus(raw), "100", 2));
        // A fall too small for two decimals is no fall.
        if (auto n = integerText(rose); n && *n == 0) rose = withoutEveryMinus(rose);
    } else {
        rose = EXHomeTicker::dealRose(Keelbase::stringByMultiplyingBy(raw, "100", 2));
    }
    // The number must be read before the percent sign is added. A fall already carries its minus,
    // so only a rise needs a sign put in front. `rose1` holds the percentage, not the fraction:
    // 1.25 for a raw 0.0125.
    if (const auto x = marketFloatOf(rose)) {
        if (*x < 0) {
            rose += "%";
            backColor = color = Keelbase::ThemekLine::down();
        } else if (*x > 0) {
            rose = "+" + rose + "%";
            backColor = color = Keelbase::ThemekLine::up();
        } else {
            rose = "0.00%";
            backColor = color = medium;
        }
        rose1 = *x;
    }
    // Comes last so that a raw change that is empty or can't be shown overrides any figure and
    // colour set above.
    if (raw.empty() || !Keelbase::isShowableAmount(raw, Keelbase::AmountSign::signedValue)) {
        rose = "--";
        backColor = color = medium;
    }

    // With no limit on the width the text is measured unwrapped. 36 is then added to it, so a name
    // 50 wide gives 86.
    const platform::CGSize unlimited{std::numeric_limits<double>::max(), 14};
    nameAttrWidth = platform::boundingRectWithSize(*nameAttr(), unlimited, platform::NSStringDrawingUsesLineFragmentOrigin)
                        .size.width +
                    36;
    std::string shown = symbol;
    if (!symbol.empty()) {
        // The symbol itself is measured unless the market has a coin with a name for it.
        if (const auto* coin = vm.coinNamed(symbol); coin && coin->coin && !coin->coin->name.empty())
            shown = coin->coin->showName;
    }
    symbolWidth = platform::boundingRectWithSize(shown, {std::numeric_limits<double>::max(), 0},
                                                 platform::NSStringDrawingUsesLineFragmentOrigin,
                                                 {.font = Keelbase::ThemeFont::HeadBold()})
                      .size.width +
                  36;
}

// `assetSymbol` must be set before this call, since it selects both the precision and the rate;
// changing it afterwards refreshes nothing. At two places a count of 1.005 becomes 1.01.
void HomeAssetsEntity::setAssetsCount(const std::string& count) {
    const auto market = EXAppMarketManager::shared();
    // Rounded to the nearest, halves away from zero: the kit's own handler
    // cuts toward zero, which under-reports a holding by up to a last digit.
    // A count not read, or at places no figure has, is unknown, never a zero.
    const auto value = Keelbase::Decimal::parse(count);
    const auto places = market->coinShowPrecision(assetSymbol);
    // Both checks come before the narrowing cast, so `places` is cut to 16 bits only once it is
    // known to be a usable count.
    assetsCount_ = !Keelbase::isShowableAmount(value, Keelbase::AmountSign::signedValue) ||
                           !Keelbase::isFigureCount(places)
                       ? std::string(Keelbase::kNoAmount)
                       : Keelbase::ridTail(
                             value.rounded({static_cast<std::int16_t>(places), Keelbase::RoundingMode::Plain})
                                 .toString());
    auto text = platform::NSMutableAttributedString::create();
    Keelbase::append(*text, assetsCount_,
                     {.font = Keelbase::UIFontEx::medium(16), .foregroundColor = Keelbase::ThemeLabel::colorLite()});
    Keelbase::append(*text, " " + assetSymbol,
                     {.font = Keelbase::UIFontEx::medium(12), .foregroundColor = Keelbase::ThemeLabel::colorMedium()});
    assetsAtt_ = text;
    const auto rate = market->rateInfo(assetSymbol);
    // The fiat value is worked out from the rounded text, not from `count`, so it agrees with the
    // amount shown beside it.
    rmb = "≈" + rate.sign +
          Keelbase::fiatFigure(assetsCount_, rate.rate, rate.precision, true, Keelbase::AmountSign::signedValue);
}

}  // namespace Tradehall
