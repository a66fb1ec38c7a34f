#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/foundation/Value.hpp"
#include "tradehall/models/SuperEntity.hpp"

namespace Tradehall {

// One K-line bar as the stream delivers it. `id` is the bar's time stamp in
// seconds; setting it sets `time` too, and setting `open` derives the change
// of the bar from the `close` held at that moment.
class KLineChartItem {
public:
    std::int64_t time = 0;
    double low = 0;
    double high = 0;
    double amount = 0;
    double close = 0;
    double vol = 0;
    std::string ds;
    std::string tradeId;
    double amplitude = 0;
    double amplitudeRatio = 0;

    std::int64_t id() const { return id_; }
    void setId(std::int64_t value) {
        id_ = value;
        time = value;
    }
    double open() const { return open_; }
    void setOpen(double value);

    // Fills the fields by key name in the order that lets the setters see
    // their inputs: `close` before `open`, `time` before `id`.
    static KLineChartItem fromDictionary(const platform::Value::Object& d);

private:
    std::int64_t id_ = 0;
    double open_ = 0;
};

// One K-line stream message: a live bar under "tick", or a page of history
// under "data" (oldest first; possibly empty).
struct EXKlineModel {
    std::optional<KLineChartItem> tick;
    std::vector<KLineChartItem> data;
    std::string channel;

    static EXKlineModel fromDictionary(const platform::Value::Object& frame);
};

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
