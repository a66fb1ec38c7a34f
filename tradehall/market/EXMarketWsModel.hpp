#pragma once

#include <string>

#include "platform/foundation/Value.hpp"

namespace Tradehall {

// The 24-hour ticker of one pair as a stream message carries it under "tick".
// Only the delivered texts; the display change is derived by its consumers.
struct EXTickerModel {
    std::string amount;
    std::string close;
    std::string high;
    std::string low;
    std::string open;
    std::string rose;
    std::string ticker;
    std::string vol;

    // Fills the fields by key name; numbers arrive as their decimal text.
    static EXTickerModel fromDictionary(const platform::Value& tick);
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
