#include "tradehall/base/core/models/EXMarketWsModel.hpp"

#include <charconv>
#include <cmath>
#include <optional>
#include <utility>

#include "keelbase/foundation/Decimal.hpp"
#include "keelbase/foundation/NSStringCaculate.hpp"
#include "keelbase/foundation/RiseFallColor.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"

namespace Tradehall {

namespace {

std::string textOf(const platform::Value* value) {
    return value ? value->toText() : std::string();
}

// The ratio as a percentage at two places, as multiplying its text by "100"
// rounds it, without reading the "100" again for every ticker.
std::string percentOf(std::string_view ratio) {
    const auto rounding = Keelbase::getNSDecimalNumberHandlerWithDecimals(ratio, 2);
    const auto value = ratio.empty() ? Keelbase::Decimal() : Keelbase::Decimal::parse(ratio);
    return Keelbase::patchDecimalZero(2, value.multiplyByPowerOf10(2, rounding).toString());
}

std::string* fieldNamed(EXTickerModel& model, std::string_view key) {
    if (key == "amount") return &model.amount;
    if (key == "close") return &model.close;
    if (key == "high") return &model.high;
    if (key == "low") return &model.low;
    if (key == "open") return &model.open;
    if (key == "rose") return &model.rose;
    if (key == "ticker") return &model.ticker;
    if (key == "vol") return &model.vol;
    return nullptr;
}

std::string removingMinus(std::string_view text) {
    std::string out;
    for (char c : text) {
        if (c != '-') out.push_back(c);
    }
    return out;
}

// One pass over the keys, each written to its field; an object holds a key once.
void fillFields(EXTickerModel& model, const platform::ValueObject& tick) {
    for (const auto& [key, value] : tick) {
        if (std::string* field = fieldNamed(model, key)) *field = value.toText();
    }
}

// The change shown and its colour, `colourOf(rises)` asked only for a change.
template <typename ColourOf>
void deriveChange(EXTickerModel& model, const ColourOf& colourOf) {
    const auto number = marketFloatOf(model.rose);
    if (!number) return;
    // A change past any figure ("1e400") is never drawn as one.
    if (!std::isfinite(*number)) {
        model.showRose = "--";
        return;
    }
    if (*number < 0) {
        model.showRose = "-" + percentOf(removingMinus(model.rose)) + "%";
        model.color = colourOf(false);
    } else if (*number > 0) {
        model.showRose = "+" + percentOf(model.rose) + "%";
        model.color = colourOf(true);
    } else {
        model.showRose = "0.00%";
    }
    model.roseNumber = *number;
}

}  // namespace

EXTickerColours EXTickerColours::current() {
    return {Keelbase::RiseFallColor::color(true), Keelbase::RiseFallColor::color(false),
            Keelbase::ThemeLabel::colorMedium()};
}

std::optional<float> marketFloatOf(std::string_view text) {
    if (text.starts_with('+')) {
        text.remove_prefix(1);
        if (text.starts_with('+') || text.starts_with('-')) return std::nullopt;
    }
    if (text.empty()) return std::nullopt;
    float value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

EXTickerModel::EXTickerModel() : color(Keelbase::ThemeLabel::colorMedium()) {}

EXTickerModel::EXTickerModel(std::shared_ptr<platform::UIColor> unchanged) : color(std::move(unchanged)) {}

void EXTickerModel::didFinishMapping() {
    deriveChange(
        *this, [](bool rises) -> const auto& { return Keelbase::RiseFallColor::color(rises); });
}

void EXTickerModel::didFinishMapping(const EXTickerColours& colours) {
    deriveChange(
        *this, [&colours](bool rises) -> const auto& { return rises ? colours.rise : colours.fall; });
}

EXTickerModel EXTickerModel::fromDictionary(const platform::Value& tick) {
    EXTickerModel model;
    if (!tick.isObject()) return model;
    fillFields(model, *tick.object());
    model.didFinishMapping();
    return model;
}

EXTickerModel EXTickerModel::fromDictionary(const platform::Value& tick, const EXTickerColours& colours) {
    EXTickerModel model(colours.unchanged);
    if (!tick.isObject()) return model;
    fillFields(model, *tick.object());
    model.didFinishMapping(colours);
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
        // Filled in place: a ticker mapped apart and moved in would ask the
        // theme for its colour once more, the most of a ticker's cost on main.
        fillFields(model.tick, *tick->object());
        model.tick.didFinishMapping();
        model.hasTick = true;
    }
    return model;
}

}  // namespace Tradehall
