#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/foundation/Value.hpp"

namespace Swap {

// A text a bar carries. Bars are copied by the thousand on every page (the
// service's merged list, each chart's copy) and their texts are nearly always
// empty: an empty one copies as a null pointer, a set one is shared and never
// changed in place.
class EXSKLineBarText {
public:
    EXSKLineBarText() = default;
    EXSKLineBarText(std::string_view text)
        : text_(text.empty() ? nullptr : std::make_shared<const std::string>(text)) {}
    EXSKLineBarText(const std::string& text) : EXSKLineBarText(std::string_view(text)) {}
    EXSKLineBarText(const char* text) : EXSKLineBarText(std::string_view(text)) {}

    const std::string& str() const {
        static const std::string none;
        return text_ ? *text_ : none;
    }
    operator const std::string&() const { return str(); }
    bool empty() const { return !text_; }
    friend bool operator==(const EXSKLineBarText& a, std::string_view b) { return a.str() == b; }

private:
    std::shared_ptr<const std::string> text_;
};

// One K-line bar as the stream delivers it. `id` is the bar's time stamp in
// seconds; setting it sets `time` too, and setting `open` derives the change
// of the bar from the `close` held at that moment. The three marks say that
// one of the user's orders was placed in the bar, and on which side.
class EXSKLineChartItem {
public:
    std::int64_t time = 0;
    double low = 0;
    double high = 0;
    double amount = 0;
    double close = 0;
    double vol = 0;
    EXSKLineBarText ds;
    EXSKLineBarText tradeId;
    bool isSwap = false;
    bool buySellPointShow = false;
    bool buySellKlineShowTop = false;
    bool buySellKlineShowBottom = false;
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
    static EXSKLineChartItem fromDictionary(const platform::Value::Object& d);

private:
    std::int64_t id_ = 0;
    double open_ = 0;
};

// One K-line stream message: a live bar under "tick", or a page of history
// under "data" (oldest first; possibly empty).
struct EXCOKlineModel {
    std::optional<EXSKLineChartItem> tick;
    std::vector<EXSKLineChartItem> data;
    std::string channel;

    static EXCOKlineModel fromDictionary(const platform::Value::Object& frame);
};

}  // namespace Swap
