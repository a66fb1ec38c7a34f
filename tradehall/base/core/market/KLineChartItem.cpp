/*
 * Converts chart records from and to keyed dictionaries, with a different strictness for each. The
 * depth snapshot and the bar's fill are lenient: what is absent leaves a field at its earlier
 * value. The decode of a kept bar is all or nothing, and expects the keys that encode writes.
 */
#include "tradehall/base/core/market/KLineChartItem.hpp"

#include "keelbase/foundation/NumberHandler.hpp"

namespace Tradehall {

namespace {

// Numbers as they are, numeric texts by their value, anything else leaves the field.
void readDouble(const platform::Value::Object& d, std::string_view key, double& field) {
    if (const platform::Value* v = d.find(key); v && (v->isNumber() || v->isString())) field = v->toDouble();
}

// A number is taken as its text; an absent or null value leaves the field alone.
void readText(const platform::Value::Object& d, std::string_view key, std::string& field) {
    if (const platform::Value* v = d.find(key); v && !v->isNull()) field = v->toText();
}

}  // namespace

EXKlineDepthModel EXKlineDepthModel::fromDictionary(const platform::Value::Object& d) {
    EXKlineDepthModel model;
    // Anything but an array leaves the side empty.
    if (const platform::Value* asks = d.find("asks"); asks && asks->array()) model.asks = *asks->array();
    if (const platform::Value* buys = d.find("buys"); buys && buys->array()) model.buys = *buys->array();
    readDouble(d, "middle", model.middle);
    readText(d, "time", model.time);
    return model;
}

void KlineChartData::setEntityWithDict(const platform::Value::Object& d) {
    SuperEntity::setEntityWithDict(d);
    // Accepts integer numbers only: a text such as "1700" or a fraction gives nothing, and time
    // then keeps its earlier value.
    const auto integerOf = [&](std::string_view key) -> std::optional<std::int64_t> {
        const platform::Value* v = d.find(key);
        const platform::ValueNumber* n = v ? v->number() : nullptr;
        if (!n || !n->isInteger) return std::nullopt;
        return v->toInt64();
    };
    // The member type decides which key is read, so it has to be set before the fill.
    if (type == "History") {
        if (auto id = integerOf("id")) time = *id;
    } else if (auto ts = integerOf("ts")) {
        // Integer division drops the milliseconds: 1700000000500 becomes 1700000000.
        time = *ts / 1000;
    }
    // Unlike integerOf, this hands a present value of whatever kind to NumberHandler; only an
    // absent key keeps the field.
    const auto number = [&](std::string_view key, double& field) {
        if (const platform::Value* v = d.find(key)) field = Keelbase::NumberHandler::handleDouble(*v);
    };
    number("close", closePrice);
    number("open", openPrice);
    number("high", highPrice);
    number("low", lowPrice);
    number("vol", vol);
    // Guards the division. Open 200 and close 210 give an amplitude of 10 and a ratio of 5
    // percent; with an open of zero or less both keep their earlier values.
    if (openPrice > 0) {
        amplitude = closePrice - openPrice;
        amplitudeRatio = amplitude / openPrice * 100;
    }
}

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
    // A numeric text is refused here, though readDouble would take it.
    const auto number = [&](std::string_view key) -> const platform::Value* {
        const platform::Value* v = coded.find(key);
        return v && v->isNumber() ? v : nullptr;
    };
    const platform::Value* time = number("time");
    if (!time) return std::nullopt;
    bar.time = time->toInt64();
    // Each key is paired with a pointer into the local bar, so one loop checks and fills all
    // seven. A failure midway returns nothing, and the half-filled bar is discarded.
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
