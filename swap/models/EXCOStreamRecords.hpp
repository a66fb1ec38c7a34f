#pragma once

#include <memory>
#include <optional>
#include <string>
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
    // The same but the colour, which reads the user's setting on the main
    // queue: safe on any thread; `resolveColor` there completes it.
    static EXCOTickerModel uncolouredFromDictionary(const platform::ValueObject& object);
    // Derives the change for display from `rose`.
    void didFinishMapping();
    // The rise or fall colour of the derived change; a flat one keeps its colour.
    void resolveColor();
    std::shared_ptr<platform::UIColor> themeColor() const;

private:
    // `roseNumber` and `showRose`; false, with nothing changed, when `rose`
    // is no number.
    bool deriveChange();
};

// One stream message around a ticker.
struct EXCOMarketWsModel {
    std::string channel, event_rep, ts, status;
    platform::ValueObject data;
    EXCOTickerModel tick;

    static EXCOMarketWsModel fromDictionary(const platform::ValueObject& object);
    // The same with the tick's colour left for `resolveColor`: safe on any thread.
    static EXCOMarketWsModel uncolouredFromDictionary(const platform::ValueObject& object);
    void resolveColor() { tick.resolveColor(); }
};

// The book of one depth message: [price, quantity, ...] entries.
struct EXSTickModel {
    platform::Value::Array asks;
    platform::Value::Array buys;
};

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
