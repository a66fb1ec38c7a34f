/*
 * Turns decoded stream and reply dictionaries into K-line bars, depth snapshots and the bars of
 * the detail screen. The stream types start from defaults and let a missing or unusable key leave
 * its field alone, while decode() of KlineChartData refuses the whole bar instead. Price changes
 * are derived from open and close rather than just read, so the order in which keys are applied
 * matters. A bar written by encode() can be read back by decode().
 */
#include "tradehall/market/KLineChartItem.hpp"

#include "keelbase/foundation/NumberHandler.hpp"

namespace Tradehall {

namespace {

// Numbers as they are, numeric texts by their value, anything else leaves the field.
void readDouble(const platform::Value::Object& d, std::string_view key, double& field) {
    if (const platform::Value* v = d.find(key); v && (v->isNumber() || v->isString())) field = v->toDouble();
}

// Follows the same rule as readDouble: a missing key, a null or a container leaves the caller's
// default standing.
void readInteger(const platform::Value::Object& d, std::string_view key, std::int64_t& field) {
    if (const platform::Value* v = d.find(key); v && (v->isNumber() || v->isString())) field = v->toInt64();
}

// Wider than the numeric readers: any value but null goes through toText, not just texts.
void readText(const platform::Value::Object& d, std::string_view key, std::string& field) {
    if (const platform::Value* v = d.find(key); v && !v->isNull()) field = v->toText();
}

}  // namespace

// Uses the close held right now, so a later change of close does not update the amplitude. With
// close 105, an open of 100 gives amplitude 5 and ratio 5 percent. An open of zero or less is
// still stored, but returns before the division and leaves both derived fields as they were.
void KLineChartItem::setOpen(double value) {
    open_ = value;
    if (value <= 0) return;
    amplitude = close - value;
    amplitudeRatio = amplitude / value * 100;
}

KLineChartItem KLineChartItem::fromDictionary(const platform::Value::Object& d) {
    KLineChartItem item;
    readInteger(d, "time", item.time);
    readDouble(d, "low", item.low);
    readDouble(d, "high", item.high);
    readDouble(d, "amount", item.amount);
    readDouble(d, "close", item.close);
    readDouble(d, "vol", item.vol);
    readText(d, "ds", item.ds);
    readText(d, "tradeId", item.tradeId);
    // These two must be read before "open": a positive open replaces them through setOpen, so the
    // delivered values last only when no such open comes.
    readDouble(d, "amplitude", item.amplitude);
    readDouble(d, "amplitudeRatio", item.amplitudeRatio);
    std::int64_t id = 0;
    // The key is tested first so that a dictionary without "id" keeps the time read above instead
    // of having setId overwrite it with 0.
    if (d.contains("id")) {
        readInteger(d, "id", id);
        item.setId(id);
    }
    double open = 0;
    if (d.contains("open")) {
        readDouble(d, "open", open);
        item.setOpen(open);
    }
    return item;
}

// The parts are independent, so a frame may fill tick, data, both or neither. A part of the wrong
// kind is treated like a missing one.
EXKlineModel EXKlineModel::fromDictionary(const platform::Value::Object& frame) {
    EXKlineModel model;
    if (const platform::Value* channel = frame.find("channel"); channel && channel->string()) {
        model.channel = *channel->string();
    }
    if (const platform::Value* tick = frame.find("tick"); tick && tick->object()) {
        model.tick = KLineChartItem::fromDictionary(*tick->object());
    }
    if (const platform::Value* data = frame.find("data"); data && data->array()) {
        model.data.reserve(data->array()->size());
        for (const auto& bar : *data->array()) {
            // Entries that are not dictionaries are skipped, so data can be shorter than the array
            // received; the order of the rest is kept.
            if (bar.object()) model.data.push_back(KLineChartItem::fromDictionary(*bar.object()));
        }
    }
    return model;
}

// The two sides are copied as raw arrays without looking at their entries, so code that uses them
// has to check the shape itself.
EXKlineDepthModel EXKlineDepthModel::fromDictionary(const platform::Value::Object& d) {
    EXKlineDepthModel model;
    if (const platform::Value* asks = d.find("asks"); asks && asks->array()) model.asks = *asks->array();
    if (const platform::Value* buys = d.find("buys"); buys && buys->array()) model.buys = *buys->array();
    readDouble(d, "middle", model.middle);
    readText(d, "time", model.time);
    return model;
}

// The type decides which key gives the time, so it must be set before this point. Keys that are
// absent leave the present values in place, which matters when an object is filled a second time.
void KlineChartData::setEntityWithDict(const platform::Value::Object& d) {
    SuperEntity::setEntityWithDict(d);
    // Yields nothing for a missing key, a text or a number not marked as an integer; time then
    // stays unchanged.
    const auto integerOf = [&](std::string_view key) -> std::optional<std::int64_t> {
        const platform::Value* v = d.find(key);
        const platform::ValueNumber* n = v ? v->number() : nullptr;
        if (!n || !n->isInteger) return std::nullopt;
        return v->toInt64();
    };
    // The else belongs to the type test, so a history bar without a usable "id" does not fall back
    // to "ts".
    if (type == "History") {
        if (auto id = integerOf("id")) time = *id;
    } else if (auto ts = integerOf("ts")) {
        // Whole-number division drops the milliseconds: 61500 becomes 61.
        time = *ts / 1000;
    }
    const auto number = [&](std::string_view key, double& field) {
        if (const platform::Value* v = d.find(key)) field = Keelbase::NumberHandler::handleDouble(*v);
    };
    number("close", closePrice);
    number("open", openPrice);
    number("high", highPrice);
    number("low", lowPrice);
    number("vol", vol);
    // Works from the fields, so a price kept from an earlier fill counts too. Open 200 and close
    // 190 give -10 and -5 percent; without a positive open the earlier change stays.
    if (openPrice > 0) {
        amplitude = closePrice - openPrice;
        amplitudeRatio = amplitude / openPrice * 100;
    }
}

// The keys here must match those in decode(), or bars written by one are refused by the other.
platform::Value::Object KlineChartData::encode() const {
    return platform::Value::Object{
        {"time", platform::Value(time)},
        {"lowPrice", platform::Value(lowPrice)},
        {"highPrice", platform::Value(highPrice)},
        {"openPrice", platform::Value(openPrice)},
        {"closePrice", platform::Value(closePrice)},
        {"vol", platform::Value(vol)},
        {"amplitude", platform::Value(amplitude)},
        {"amplitudeRatio", platform::Value(amplitudeRatio)},
        {"type", platform::Value(type)},
    };
}

std::optional<KlineChartData> KlineChartData::decode(const platform::Value::Object& coded) {
    KlineChartData bar;
    // Stricter than readDouble: a numeric text counts as missing.
    const auto number = [&](std::string_view key) -> const platform::Value* {
        const platform::Value* v = coded.find(key);
        return v && v->isNumber() ? v : nullptr;
    };
    const platform::Value* time = number("time");
    if (!time) return std::nullopt;
    bar.time = time->toInt64();
    // Pairs each key with the address of its field in the local bar. One failed key ends the whole
    // decode, and the partly filled bar is dropped with the function.
    for (auto [key, field] :
         {std::pair{"lowPrice", &bar.lowPrice}, std::pair{"highPrice", &bar.highPrice},
          std::pair{"openPrice", &bar.openPrice}, std::pair{"closePrice", &bar.closePrice}, std::pair{"vol", &bar.vol},
          std::pair{"amplitude", &bar.amplitude}, std::pair{"amplitudeRatio", &bar.amplitudeRatio}}) {
        const platform::Value* v = number(key);
        if (!v) return std::nullopt;
        *field = v->toDouble();
    }
    const platform::Value* type = coded.find("type");
    if (!type || !type->string()) return std::nullopt;
    bar.type = *type->string();
    return bar;
}

}  // namespace Tradehall
