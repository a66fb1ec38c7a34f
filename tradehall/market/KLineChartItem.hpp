#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/foundation/Value.hpp"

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

}  // namespace Tradehall
