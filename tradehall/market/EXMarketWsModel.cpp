/*
 * Copies a decoded stream frame into text fields by key name, and the nested tick into its own
 * model. A missing key becomes empty text, so consumers cannot tell it from a value that was
 * empty.
 */
#include "tradehall/market/EXMarketWsModel.hpp"

namespace Tradehall {

namespace {

std::string textOf(const platform::Value* value) {
    return value ? value->toText() : std::string();
}

}  // namespace

EXTickerModel EXTickerModel::fromDictionary(const platform::Value& tick) {
    EXTickerModel model;
    // Anything but an object yields a model with all fields empty.
    if (!tick.isObject()) return model;
    model.amount = textOf(tick.find("amount"));
    model.close = textOf(tick.find("close"));
    model.high = textOf(tick.find("high"));
    model.low = textOf(tick.find("low"));
    model.open = textOf(tick.find("open"));
    model.rose = textOf(tick.find("rose"));
    model.ticker = textOf(tick.find("ticker"));
    model.vol = textOf(tick.find("vol"));
    return model;
}

EXMarketWsModel EXMarketWsModel::fromDictionary(const platform::ValueObject& frame) {
    EXMarketWsModel model;
    model.channel = textOf(frame.find("channel"));
    model.event_rep = textOf(frame.find("event_rep"));
    model.ts = textOf(frame.find("ts"));
    model.status = textOf(frame.find("status"));
    if (const auto* data = frame.find("data"); data && data->isObject()) model.data = *data->object();
    if (const auto* tick = frame.find("tick"); tick && tick->isObject()) {
        model.tick = EXTickerModel::fromDictionary(*tick);
        // Set only for an object, so a "tick" of another type counts as absent and the ticker
        // texts stay empty.
        model.hasTick = true;
    }
    return model;
}

}  // namespace Tradehall
