/*
 * Turns a ticker dictionary into display text and a rise or fall colour. `fromDictionary` starts
 * from a default item and lets `take` copy the fields it finds; the change ratio goes through
 * `setRose`, which also sets the text, the colour and the rise flag. Calling `take` again on the
 * same item works as a partial update, since absent and null keys leave the old values.
 */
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
    // A zero change sets no colour: the item keeps the one it had, which is the rise colour on a
    // new item.
    if (x == 0) {
        rose = "0.00";
    } else if (x > 0) {
        roseTxtColor = Keelbase::RiseFallColor::color(true);
        rose = "+" + Keelbase::stringByMultiplyingBy1(value, "100", 2, true);
    } else {
        roseTxtColor = Keelbase::RiseFallColor::color(false);
        // The sign comes off before scaling and goes back afterwards, so "-0.0123" is scaled as
        // "0.0123" and shown as "-1.23".
        std::string magnitude;
        for (char c : value) {
            if (c != '-') magnitude.push_back(c);
        }
        const std::string scaled = Keelbase::stringByMultiplyingBy1(magnitude, "100", 2, true);
        // A fall that rounds to nothing shows no sign.
        rose = Keelbase::isEqualValue(scaled, "0") ? scaled : "-" + scaled;
    }
    // Read from the finished text, so a fall whose scaled value is zero counts as 1.
    riseorfail = rose.find('-') == std::string::npos ? 1 : 0;
}

void TickItem::take(const platform::Value::Object& d) {
    // One pass over the few fields a ticker carries, each key matched by
    // its length first: a lookup per field read the object seven times.
    const platform::Value* roseValue = nullptr;
    for (const auto& [key, value] : d) {
        if (value.isNull()) continue;
        std::string* field = nullptr;
        switch (key.size()) {
            case 3:
                field = key == "vol" ? &vol : key == "low" ? &low : nullptr;
                break;
            case 4:
                field = key == "open" ? &open : key == "high" ? &high : nullptr;
                if (key == "rose") roseValue = &value;
                break;
            case 5:
                field = key == "close" ? &close : nullptr;
                break;
            case 6:
                field = key == "amount" ? &amount : nullptr;
                break;
            default:
                break;
        }
        if (field) *field = value.toText();
    }
    if (roseValue) setRose(roseValue->toText());
}

TickItem TickItem::fromDictionary(const platform::Value::Object& d) {
    TickItem item;
    item.take(d);
    return item;
}

}  // namespace Tradehall
