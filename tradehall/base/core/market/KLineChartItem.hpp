#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/foundation/Value.hpp"
#include "swap/models/EXSKLineChartItem.hpp"
#include "tradehall/base/core/models/SuperEntity.hpp"

namespace Tradehall {

// The program's bars and stream messages are the framework's records.
using KLineChartItem = Swap::EXSKLineChartItem;
using EXKlineModel = Swap::EXCOKlineModel;

// The depth-chart snapshot of "common/depth_map": [price, amount, cumulative] entries.
struct EXKlineDepthModel {
    platform::Value::Array asks;
    platform::Value::Array buys;
    double middle = 0;
    std::string time;

    static EXKlineDepthModel fromDictionary(const platform::Value::Object& d);
};

// One bar of the detail screen's K-line view; fills itself from a bar
// dictionary and keeps through keyed coding under its nine field names.
class KlineChartData : public SuperEntity {
public:
    std::int64_t time = 0;
    double lowPrice = 0;
    double highPrice = 0;
    double openPrice = 0;
    double closePrice = 0;
    double vol = 0;
    double amplitude = 0;
    double amplitudeRatio = 0;
    // "History" for a bar of a history reply, anything else for a live one.
    std::string type = "History";

    // A history bar takes its time from "id", a live one from "ts" in ms.
    void setEntityWithDict(const platform::Value::Object& d) override;

    platform::Value::Object encode() const;
    // Needs all nine keys, numbers for the first eight and text for "type".
    static std::optional<KlineChartData> decode(const platform::Value::Object& coded);
};

}  // namespace Tradehall
