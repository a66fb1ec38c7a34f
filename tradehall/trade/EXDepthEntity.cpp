#include "tradehall/trade/EXDepthEntity.hpp"

#include <algorithm>
#include <cstdio>

#include "keelbase/foundation/Decimal.hpp"
#include "keelbase/foundation/NSStringCaculate.hpp"
#include "keelbase/foundation/NumberHandler.hpp"
#include "keelbase/foundation/StringCaculate.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "platform/ui/UIScreen.hpp"

namespace Tradehall {

namespace {

std::string depthFixed(double value, int precision) {
    char buffer[512];
    std::snprintf(buffer, sizeof buffer, "%.*f", std::clamp(precision, 0, 20), value);
    return buffer;
}

std::string depthValueText(const platform::Value& value) {
    if (const auto* text = value.string()) return *text;
    if (const auto* number = value.number()) return number->text;
    return {};
}

// A price at the row's decimals from its own digits, nearest with halves to
// even as the printf form rounds; through a double only when it is no
// decimal text. A double kept about 15 digits, so longer prices came out
// changed in the row and in the order form a tapped row fills.
std::string depthPriceText(const platform::Value& price, int precision) {
    const int decimals = std::clamp(precision, 0, 20);
    if (const auto exact = Keelbase::Decimal::parseExact(depthValueText(price)); exact && !exact->isNaN()) {
        const auto rounded = exact->rounded({static_cast<std::int16_t>(decimals), Keelbase::RoundingMode::Bankers});
        return Keelbase::patchDecimalZero(decimals, rounded.toString());
    }
    return depthFixed(Keelbase::NumberHandler::handleDouble(price), decimals);
}

}  // namespace

EXDepthEntity::EXDepthEntity() : color(Keelbase::ThemeLabel::colorMedium()) {}

std::vector<std::string> EXDepthEntity::orderMarks(const std::vector<std::string>& orderPrices, int precision,
                                                   std::uint8_t side) {
    std::vector<std::string> marks;
    marks.reserve(orderPrices.size());
    for (const auto& order : orderPrices) {
        if (side == 1 || side == 2) {
            // An ask is marked on the level at or above it, a bid at or below.
            marks.push_back(order.empty() ? order : Keelbase::newDecimalString(order, precision, side == 1, true));
        } else {
            marks.push_back(depthPriceText(platform::Value(order), precision));
        }
    }
    return marks;
}

const std::vector<std::string>& EXDepthOrderMarks::marks(const std::vector<std::string>& orderPrices, int precision) {
    if (!valid_ || precision != precision_ || orderPrices != orderPrices_) {
        marks_ = EXDepthEntity::orderMarks(orderPrices, precision, side_);
        orderPrices_ = orderPrices;
        precision_ = precision;
        valid_ = true;
    }
    return marks_;
}

void EXDepthEntity::configure(const platform::Value& levelPrice, const platform::Value& levelVolume,
                              Keelbase::ThemeColor sideColor, int precision,
                              const std::vector<std::string>& orderPrices, std::uint8_t side, double maxVolume,
                              double width) {
    configureMarked(levelPrice, levelVolume, std::move(sideColor), precision, orderMarks(orderPrices, precision, side),
                    maxVolume, width);
}

void EXDepthEntity::configureMarked(const platform::Value& levelPrice, const platform::Value& levelVolume,
                                    Keelbase::ThemeColor sideColor, int precision,
                                    const std::vector<std::string>& marks, double maxVolume, double width) {
    price = depthPriceText(levelPrice, precision);
    num = Keelbase::NumberHandler::dealPanKouVolume(depthValueText(levelVolume));
    color = std::move(sideColor);
    const double span = width > 0 ? width : platform::UIScreen::mainScreen().bounds().size.width / 2;
    const double volume = Keelbase::NumberHandler::handleDouble(levelVolume);
    // An empty book measures nothing: no bar rather than a division by zero.
    depth = maxVolume > 0 ? volume / maxVolume * span : 0;
    showOrder = std::find(marks.begin(), marks.end(), price) != marks.end();
}

}  // namespace Tradehall
