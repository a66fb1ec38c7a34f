#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/foundation/Value.hpp"
#include "swap/chart/COChartItem.hpp"

namespace platform {
class UIColor;
}

namespace Swap {

// The records of the contract market stream, filled from a frame's object by
// key name: a number reaching a text field keeps the text it was written with.

// One ticker.
struct EXCOTickerModel {
    std::string amount, close, high, low, open, rose, ticker, vol;
    float roseNumber = 0;
    std::string showRose = "--";
    // The colour of the change: the theme's neutral label colour until a change is known.
    std::shared_ptr<platform::UIColor> color;

    static EXCOTickerModel fromDictionary(const platform::ValueObject& object);
    // Derives the change for display from `rose`.
    void didFinishMapping();
    std::shared_ptr<platform::UIColor> themeColor() const;
};

// One stream message around a ticker.
struct EXCOMarketWsModel {
    std::string channel, event_rep, ts, status;
    platform::ValueObject data;
    EXCOTickerModel tick;

    static EXCOMarketWsModel fromDictionary(const platform::ValueObject& object);
};

// The book of one depth message: [price, quantity, ...] entries.
struct EXSTickModel {
    platform::Value::Array asks;
    platform::Value::Array buys;
};

// A ticker figure of `object` into `field`: a text as it is, a number as the
// text it was written with; anything else leaves `field` as it was.
void exsTakeText(const platform::ValueObject& object, std::string_view key, std::string& field);

// A book value as a number: a number as read, a text by its leading digits.
double exsDepthNumber(const platform::Value& value);

// One depth message with its chart points (asks first) and the larger side total.
struct EXSContractWsDepthModel {
    std::string channel, data, eventRep, status, ts;
    std::optional<EXSTickModel> tick;
    std::vector<COKDepthChartItem> depthDatas;
    float depthMaxAmount = 0;

    // The chart points come straight from the frame's levels; the levels
    // themselves are copied into `tick` only when asked, as a book of 150
    // levels a side arrives several times a second.
    static EXSContractWsDepthModel fromDictionary(const platform::ValueObject& object, bool keepLevels = true);
    void didFinishMapping();

private:
    void convertLevels(const platform::Value::Array& asks, const platform::Value::Array& buys);
};

// One deal; price and volume at the precisions of `pricePrecision` and
// `volumePrecision` when those hold whole numbers.
struct EXCOTickDataItem {
    std::string time = "--";
    std::string side = "--";
    std::string price = "--";
    std::string vol = "--";
    int precision = 2;
    std::string pricePrecision;   // the symbol settings' "price"
    std::string volumePrecision;  // the symbol settings' "volume"
    std::string ts;

    static EXCOTickDataItem fromDictionary(const platform::ValueObject& object);
    void didFinishMapping();
};

struct EXCODealTickItem {
    std::vector<EXCOTickDataItem> data;
};

// One deal message.
struct EXCODealTickModel {
    std::vector<EXCOTickDataItem> data;
    std::optional<EXCODealTickItem> tick;
    std::string channel;

    static EXCODealTickModel fromDictionary(const platform::ValueObject& object);
};

}  // namespace Swap
