#include "swap/models/EXSKLineChartItem.hpp"

namespace Swap {

namespace {

// Numbers as they are, numeric texts by their value, anything else leaves the field.
void readDouble(const platform::Value::Object& d, std::string_view key, double& field) {
    if (const platform::Value* v = d.find(key); v && (v->isNumber() || v->isString())) field = v->toDouble();
}

void readInteger(const platform::Value::Object& d, std::string_view key, std::int64_t& field) {
    if (const platform::Value* v = d.find(key); v && (v->isNumber() || v->isString())) field = v->toInt64();
}

void readText(const platform::Value::Object& d, std::string_view key, EXSKLineBarText& field) {
    if (const platform::Value* v = d.find(key); v && !v->isNull()) field = v->toText();
}

void readFlag(const platform::Value::Object& d, std::string_view key, bool& field) {
    if (const platform::Value* v = d.find(key); v && (v->isBool() || v->isNumber())) field = v->toBool();
}

}  // namespace

void EXSKLineChartItem::setOpen(double value) {
    open_ = value;
    if (value <= 0) return;
    amplitude = close - value;
    amplitudeRatio = amplitude / value * 100;
}

EXSKLineChartItem EXSKLineChartItem::fromDictionary(const platform::Value::Object& d) {
    EXSKLineChartItem item;
    readInteger(d, "time", item.time);
    readDouble(d, "low", item.low);
    readDouble(d, "high", item.high);
    readDouble(d, "amount", item.amount);
    readDouble(d, "close", item.close);
    readDouble(d, "vol", item.vol);
    readText(d, "ds", item.ds);
    readText(d, "tradeId", item.tradeId);
    readFlag(d, "isSwap", item.isSwap);
    readDouble(d, "amplitude", item.amplitude);
    readDouble(d, "amplitudeRatio", item.amplitudeRatio);
    std::int64_t id = 0;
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

EXCOKlineModel EXCOKlineModel::fromDictionary(const platform::Value::Object& frame) {
    EXCOKlineModel model;
    if (const platform::Value* channel = frame.find("channel"); channel && channel->string()) {
        model.channel = *channel->string();
    }
    if (const platform::Value* tick = frame.find("tick"); tick && tick->object()) {
        model.tick = EXSKLineChartItem::fromDictionary(*tick->object());
    }
    if (const platform::Value* data = frame.find("data"); data && data->array()) {
        model.data.reserve(data->array()->size());
        for (const auto& bar : *data->array()) {
            if (bar.object()) model.data.push_back(EXSKLineChartItem::fromDictionary(*bar.object()));
        }
    }
    return model;
}

}  // namespace Swap
