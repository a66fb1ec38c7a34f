#include "tradehall/base/core/models/TickItem.hpp"

#include "keelbase/foundation/NSStringCaculate.hpp"
#include "keelbase/foundation/NumberHandler.hpp"
#include "keelbase/foundation/RiseFallColor.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"

namespace Tradehall {

std::shared_ptr<platform::UIColor> TickItem::defaultRoseColor() {
    return Keelbase::ThemekLine::up();
}

void TickItem::setRose(const std::string& value) {
    originRose = value;
    const double x = Keelbase::NumberHandler::handleDouble(value);
    if (x == 0) {
        rose = "0.00";
    } else if (x > 0) {
        roseTxtColor = Keelbase::RiseFallColor::color(true);
        rose = "+" + Keelbase::stringByMultiplyingBy1(value, "100", 2, true);
    } else {
        roseTxtColor = Keelbase::RiseFallColor::color(false);
        std::string magnitude;
        for (char c : value) {
            if (c != '-') magnitude.push_back(c);
        }
        const std::string scaled = Keelbase::stringByMultiplyingBy1(magnitude, "100", 2, true);
        // A fall that rounds to nothing shows no sign.
        rose = Keelbase::isEqualValue(scaled, "0") ? scaled : "-" + scaled;
    }
    riseorfail = rose.find('-') == std::string::npos ? 1 : 0;
}

TickItem TickItem::fromDictionary(const platform::Value::Object& d) {
    TickItem item;
    const auto take = [&](std::string_view key, std::string& field) {
        if (const platform::Value* v = d.find(key); v && !v->isNull()) field = v->toText();
    };
    take("amount", item.amount);
    take("open", item.open);
    take("high", item.high);
    take("vol", item.vol);
    take("low", item.low);
    take("close", item.close);
    if (const platform::Value* rose = d.find("rose"); rose && !rose->isNull()) item.setRose(rose->toText());
    return item;
}

}  // namespace Tradehall
