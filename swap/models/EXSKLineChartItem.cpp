#include "swap/models/EXSKLineChartItem.hpp"

namespace Swap {

namespace {

// The keys a bar reads, each found in one pass before any is applied.
enum Field {
    kTime,
    kLow,
    kHigh,
    kAmount,
    kClose,
    kVol,
    kDs,
    kTradeId,
    kIsSwap,
    kAmplitude,
    kAmplitudeRatio,
    kId,
    kOpen,
    kFieldCount
};

// A page maps hundreds of bars: each key is looked at once, by its length
// first, instead of every field scanning the bar's keys again.
int fieldOf(std::string_view key) {
    switch (key.size()) {
        case 2:
            return key == "id" ? kId : key == "ds" ? kDs : kFieldCount;
        case 3:
            return key == "low" ? kLow : key == "vol" ? kVol : kFieldCount;
        case 4:
            return key == "time" ? kTime : key == "high" ? kHigh : key == "open" ? kOpen : kFieldCount;
        case 5:
            return key == "close" ? kClose : kFieldCount;
        case 6:
            return key == "amount" ? kAmount : key == "isSwap" ? kIsSwap : kFieldCount;
        case 7:
            return key == "tradeId" ? kTradeId : kFieldCount;
        case 9:
            return key == "amplitude" ? kAmplitude : kFieldCount;
        case 14:
            return key == "amplitudeRatio" ? kAmplitudeRatio : kFieldCount;
        default:
            return kFieldCount;
    }
}

// Numbers as they are, numeric texts by their value, anything else leaves the field.
void readDouble(const platform::Value* v, double& field) {
    if (v && (v->isNumber() || v->isString())) field = v->toDouble();
}

void readInteger(const platform::Value* v, std::int64_t& field) {
    if (v && (v->isNumber() || v->isString())) field = v->toInt64();
}

void readText(const platform::Value* v, EXSKLineBarText& field) {
    if (!v || v->isNull()) return;
    // A text goes straight into the bar's own copy, not through a temporary one.
    if (const std::string* text = v->string()) {
        field = *text;
    } else {
        field = v->toText();
    }
}

void readFlag(const platform::Value* v, bool& field) {
    if (v && (v->isBool() || v->isNumber())) field = v->toBool();
}

}  // namespace

void EXSKLineChartItem::setOpen(double value) {
    open_ = value;
    if (value <= 0) return;
    amplitude = close - value;
    amplitudeRatio = amplitude / value * 100;
}

EXSKLineChartItem EXSKLineChartItem::fromDictionary(const platform::Value::Object& d) {
    // An object's keys are unique, so each field has at most one value.
    const platform::Value* fields[kFieldCount] = {};
    for (const auto& [key, value] : d) {
        if (const int field = fieldOf(key); field != kFieldCount) fields[field] = &value;
    }
    EXSKLineChartItem item;
    readInteger(fields[kTime], item.time);
    readDouble(fields[kLow], item.low);
    readDouble(fields[kHigh], item.high);
    readDouble(fields[kAmount], item.amount);
    readDouble(fields[kClose], item.close);
    readDouble(fields[kVol], item.vol);
    readText(fields[kDs], item.ds);
    readText(fields[kTradeId], item.tradeId);
    readFlag(fields[kIsSwap], item.isSwap);
    readDouble(fields[kAmplitude], item.amplitude);
    readDouble(fields[kAmplitudeRatio], item.amplitudeRatio);
    if (fields[kId]) {
        std::int64_t id = 0;
        readInteger(fields[kId], id);
        item.setId(id);
    }
    if (fields[kOpen]) {
        double open = 0;
        readDouble(fields[kOpen], open);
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
