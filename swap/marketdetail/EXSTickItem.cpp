/*
 * Turns ticker objects of the contract stream into display text and colours. A frame's `tick`
 * object goes through `EXSTickItem::fromDictionary`, which copies the plain fields as text and
 * hands the change ratio to `setRose`. That method sets the text, the colours and the rise flag
 * together, so they have to be changed through it to stay in step.
 */
#include "swap/marketdetail/EXSTickItem.hpp"

#include <cmath>
#include <cstdlib>

#include "keelbase/foundation/NSStringCaculate.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"

namespace Swap {

namespace {

// The text's leading number; 0 for text that is none, and for nan or inf.
double tickLeadingNumber(const std::string& text) {
    const char* begin = text.c_str();
    char* end = nullptr;
    const double value = std::strtod(begin, &end);
    return end == begin || !std::isfinite(value) ? 0 : value;
}

}  // namespace

std::shared_ptr<platform::UIColor> EXSTickItem::defaultRoseColor(bool light) {
    return light ? Keelbase::ThemekLine::up15() : Keelbase::ThemekLine::up();
}

void EXSTickItem::setRose(const std::string& ratio) {
    originRose = ratio;
    const double x = tickLeadingNumber(ratio);
    // Zero, or text without a leading number, gets no sign and leaves both colours as they are; on
    // a new item these are the rise colours.
    if (x == 0) {
        rose = "0.00";
    } else if (x > 0) {
        roseTxtColor = Keelbase::ThemekLine::up();
        roseTxt15Color = Keelbase::ThemekLine::up15();
        rose = "+" + Keelbase::stringByMultiplyingBy1(ratio, "100", 2, true);
    } else {
        roseTxtColor = Keelbase::ThemekLine::down();
        roseTxt15Color = Keelbase::ThemekLine::down15();
        std::string magnitude;
        // The minus is taken out before multiplying and put back in front by hand, so "-0.0123"
        // becomes "0.0123" and then "-1.23".
        for (char c : ratio)
            if (c != '-') magnitude.push_back(c);
        rose = "-" + Keelbase::stringByMultiplyingBy1(magnitude, "100", 2, true);
    }
    riseorfail = rose.find('-') == std::string::npos;
}

EXSTickItem EXSTickItem::fromDictionary(const platform::Value::Object& d) {
    EXSTickItem item;
    // An absent or null key leaves the field's default, so a missing price still reads "--".
    const auto take = [&](std::string_view key, std::string& field) {
        if (const platform::Value* v = d.find(key); v && !v->isNull()) field = v->toText();
    };
    take("amount", item.amount);
    take("open", item.open);
    take("high", item.high);
    take("vol", item.vol);
    take("low", item.low);
    take("close", item.close);
    take("rmb", item.rmb);
    if (const platform::Value* v = d.find("precision"); v && v->isNumber())
        item.precision = static_cast<int>(v->toInt64());
    if (const platform::Value* rose = d.find("rose"); rose && !rose->isNull()) item.setRose(rose->toText());
    return item;
}

EXCOKlineTictModel EXCOKlineTictModel::fromDictionary(const platform::Value::Object& frame) {
    EXCOKlineTictModel model;
    // A frame without a `tick` object leaves the optional empty, which differs from a ticker whose
    // fields are all defaults.
    if (const platform::Value* tick = frame.find("tick"); tick && tick->object())
        model.tick = EXSTickItem::fromDictionary(*tick->object());
    if (const platform::Value* ts = frame.find("ts"); ts && !ts->isNull()) model.ts = ts->toText();
    return model;
}

}  // namespace Swap
