#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "keelbase/foundation/UIColorEx.hpp"
#include "platform/foundation/Value.hpp"

namespace Tradehall {

// One row of an order book, shared between the book that fills it and the
// row that shows it. A new entity is the placeholder row.
class EXDepthEntity {
public:
    std::string price = "--";
    std::string num = "--";
    double depth = 0;  // width of the volume bar, points
    std::string pankou = "1";
    Keelbase::ThemeColor color;
    bool showOrder = false;  // the user has an open order at exactly this price

    EXDepthEntity();

    // Side: 1 a bid row, 2 an ask row. The user's order prices are brought to
    // the row's precision (asks rounded up, bids down) before they are matched
    // against the row's price text. A width of 0 or less means half the screen.
    void configure(const platform::Value& levelPrice, const platform::Value& levelVolume,
                   Keelbase::ThemeColor sideColor, int precision, const std::vector<std::string>& orderPrices,
                   std::uint8_t side, double maxVolume, double width);

    // The order prices as `configure` matches them on a side, worked out once
    // for all rows of a frame.
    static std::vector<std::string> orderMarks(const std::vector<std::string>& orderPrices, int precision,
                                               std::uint8_t side);
    // `configure` with the marks of `orderMarks` for this precision and side.
    void configureMarked(const platform::Value& levelPrice, const platform::Value& levelVolume,
                         Keelbase::ThemeColor sideColor, int precision, const std::vector<std::string>& marks,
                         double maxVolume, double width);

    // A placeholder row carries no price to hand on.
    bool isPlaceholder() const { return price == "--"; }
};

// A side's open-order marks, worked out again only when the order prices or
// the step's decimals change: depth frames come several times a second, the
// open orders every few seconds.
class EXDepthOrderMarks {
public:
    explicit EXDepthOrderMarks(std::uint8_t side) : side_(side) {}
    const std::vector<std::string>& marks(const std::vector<std::string>& orderPrices, int precision);

private:
    std::uint8_t side_;
    bool valid_ = false;
    int precision_ = 0;
    std::vector<std::string> orderPrices_;
    std::vector<std::string> marks_;
};

}  // namespace Tradehall
