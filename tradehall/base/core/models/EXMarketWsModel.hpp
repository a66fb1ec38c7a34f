#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/foundation/Value.hpp"

namespace platform {
class UIColor;
}

namespace Tradehall {

// The whole text as a 32-bit number, read strictly (a leading "+" allowed);
// nothing for anything else, an empty text included.
std::optional<float> marketFloatOf(std::string_view text);

// The colours a ticker's change is shown in: rising, falling, and the
// medium label colour of a ticker with no change. A pass over many tickers
// reads them from the theme once.
struct EXTickerColours {
    std::shared_ptr<platform::UIColor> rise;
    std::shared_ptr<platform::UIColor> fall;
    std::shared_ptr<platform::UIColor> unchanged;

    static EXTickerColours current();
};

// The 24-hour ticker of one pair as a stream message carries it under "tick",
// with the display change worked out once, right after the fill.
struct EXTickerModel {
    std::string amount;
    std::string close;
    std::string high;
    std::string low;
    std::string open;
    // The change as a ratio: 0.0123 is a rise of 1.23 %.
    std::string rose;
    std::string ticker;
    std::string vol;

    float roseNumber = 0;
    std::string showRose = "--";
    std::shared_ptr<platform::UIColor> color;

    EXTickerModel();
    // Coloured as unchanged, without asking the theme.
    explicit EXTickerModel(std::shared_ptr<platform::UIColor> unchanged);

    // Fills the fields by key name (numbers arrive as their decimal text),
    // then derives the change.
    static EXTickerModel fromDictionary(const platform::Value& tick);
    static EXTickerModel fromDictionary(const platform::Value& tick, const EXTickerColours& colours);
    // A separate copy, derived fields copied as they are.
    static EXTickerModel getNewInstanceFromModelWithTick(const EXTickerModel& tick) { return tick; }

    // Derives `roseNumber`, `showRose` and `color` from `rose`. The magnitude
    // is cut, never rounded, to two decimals.
    void didFinishMapping();
    void didFinishMapping(const EXTickerColours& colours);
};

// One decoded market-stream message of a ticker or review channel.
struct EXMarketWsModel {
    std::string channel;
    std::string event_rep;
    std::string ts;
    std::string status;
    platform::ValueObject data;
    EXTickerModel tick;
    // Whether the message carried a "tick" object at all.
    bool hasTick = false;

    // Fills the model by key name from a frame dictionary; missing keys keep
    // their defaults, so every dictionary yields a model.
    static EXMarketWsModel fromDictionary(const platform::ValueObject& frame);
};

}  // namespace Tradehall
