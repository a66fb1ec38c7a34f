#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "swap/models/EXCOBaseModel.hpp"

namespace Swap {

// A precision the server sends, as decimals to show (the kit's
// `figureCountOf`): a whole count as sent, which the formatters draw "--"
// outside 0..18 (a pair sent with 100000 padded its labels to tens of
// thousands of characters), and a count past any bound for a text that holds
// none; nothing for the empty text.
inline constexpr int kMostShownDecimals = 18;
std::optional<int> decimalsText(std::string_view text);

// One trading pair as the market and K-line code knows it, spot or contract.
// Completes itself after a fill: display name, numeric sort key, base and
// quote coin, depth steps.
struct EXSCoinMapEntity : EXCOBaseModel {
    bool isSwap = false;
    int app_serial_number = -1;
    std::string volume;
    std::string symbol;
    std::string name;
    std::string limitPriceMin;
    std::string marketSellMin;
    std::string sort;
    double doubleSort = 1000.0;
    std::string price;
    std::string marketBuyMin;
    std::string limitVolumeMin;
    std::string depth;
    std::vector<int> depthArray;
    std::vector<std::string> depthArrayShow;
    std::string coinName;
    std::string marketName;
    std::string newcoinFlag = "0";
    std::string isShow = "1";
    std::string showName;
    std::string multiple;
    std::string isOpenLever;
    std::string etfOpen;
    std::string is_grid_open;
    std::string fundRate;
    std::string longName;
    std::string etfBase;
    std::string etfMultiple;
    std::string etfSide;
    std::vector<std::string> etfUpAndDown;

    void afterFill();

    // Decimal places of prices and quantities; 8 when the text is no integer.
    int priceDecimal() const;
    int volDecimal() const;
    // The same, nothing when the text is no integer.
    std::optional<int> pricePrecision() const { return decimalsText(price); }
    std::optional<int> volumePrecision() const { return decimalsText(volume); }
    std::vector<std::string> getAllSymbolsAndETFs() const;
    // Appends the decimal count of each comma-separated step.
    void truncationDepth(std::string_view steps);

    // Decimal places of one depth step: the digits after its point (at most
    // 18), 0 for a whole step ("10" merges by tens and has no decimals), -1
    // for "".
    static int depthDecimals(std::string_view step);
    // The display text of a step precision: 0 -> "1", 2 -> "0.01", negative -> "".
    static std::string mapPrecision(int precision);
};
BOOST_DESCRIBE_STRUCT(EXSCoinMapEntity, (EXCOBaseModel),
                      (isSwap, app_serial_number, volume, symbol, name, limitPriceMin, marketSellMin, sort, doubleSort,
                       price, marketBuyMin, limitVolumeMin, depth, depthArray, depthArrayShow, coinName, marketName,
                       newcoinFlag, isShow, showName, multiple, isOpenLever, etfOpen, is_grid_open, fundRate, longName,
                       etfBase, etfMultiple, etfSide, etfUpAndDown))

// Base-10 integer text with an optional sign, nothing else.
std::optional<int> integerText(std::string_view text);
// A whole-text C-locale floating-point parse.
std::optional<double> doubleText(std::string_view text);
// The parts of a text between the separators, empty parts kept.
std::vector<std::string> splitText(std::string_view text, char separator);

}  // namespace Swap
