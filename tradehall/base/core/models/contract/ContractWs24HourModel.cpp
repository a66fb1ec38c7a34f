/*
 * Decodes a contract ticker message and picks the colour of its change. The frame's own fields are
 * filled first, then a "tick" object is decoded separately, and a close price in it triggers
 * recolouring from the change already read. A tick without a close keeps the initial rise colour.
 */
#include "tradehall/base/core/models/contract/ContractWs24HourModel.hpp"

#include <cctype>
#include <clocale>
#include <cmath>
#include <cstdlib>

#include <locale.h>

#include "keelbase/foundation/RiseFallColor.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"

namespace Tradehall {

namespace {

// The whole text as a C-locale 32-bit number: no leading blanks, nothing
// after it; out of range gives the infinity or zero of its sign.
std::optional<float> wholeFloat(const std::string& text) {
    if (text.empty() || std::isspace(static_cast<unsigned char>(text.front()))) return std::nullopt;
    // Made once and kept for the whole run; the C locale fixes "." as the decimal point whatever
    // locale the process uses.
    static const locale_t cLocale = newlocale(LC_NUMERIC_MASK, "C", locale_t(0));
    char* end = nullptr;
    const float value = strtof_l(text.c_str(), &end, cLocale);
    if (end != text.c_str() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

PriceTick::PriceTick() : rose_Color(Keelbase::ThemekLine::up()) {}

void PriceTick::setClose(std::string value) {
    close = std::move(value);
    auto change = wholeFloat(rose);
    // Text that is no number leaves the colour alone, and so does NaN, which would otherwise fail
    // the comparison below and show as a fall.
    if (!change || std::isnan(*change)) return;
    rose_Color = Keelbase::RiseFallColor::color(*change >= 0);
}

PriceTick PriceTick::fromDictionary(const platform::Value::Object& dict) {
    PriceTick tick;
    mapper::fill(tick, dict);
    if (const auto* close = dict.find("close"); close && mapper::textOf(*close)) tick.setClose(tick.close);
    return tick;
}

ContractWs24HourModel ContractWs24HourModel::fromDictionary(const platform::Value::Object& dict) {
    ContractWs24HourModel model;
    mapper::fill(model, dict);
    if (const auto* tick = dict.find("tick"); tick && tick->object())
        model.tick = PriceTick::fromDictionary(*tick->object());
    return model;
}

}  // namespace Tradehall
