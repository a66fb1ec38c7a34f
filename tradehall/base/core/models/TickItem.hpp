#pragma once

#include <memory>
#include <string>

#include "platform/foundation/Value.hpp"

namespace platform {
class UIColor;
}

namespace Tradehall {

// A pair's ticker as the detail and trading screens show it. `setRose` takes
// the change as a ratio and writes the change text (no "%") and its colour.
struct TickItem {
    // The change as text; "--" while there is none.
    std::string rose = "--";
    // 1 while the change text carries no "-".
    int riseorfail = 1;
    std::string amount{};
    std::string open = "--";
    std::string high = "--";
    std::string vol = "--";
    std::string low = "--";
    std::string close = "--";
    // The change ratio exactly as delivered.
    std::string originRose{};
    // The rise colour until a change says otherwise.
    std::shared_ptr<platform::UIColor> roseTxtColor = defaultRoseColor();
    int precision = 2;
    std::string rmb{};

    void setRose(const std::string& value);
    // The fields `d` carries (the change through `setRose`), the others kept.
    void take(const platform::Value::Object& d);
    static TickItem fromDictionary(const platform::Value::Object& d);
    static std::shared_ptr<platform::UIColor> defaultRoseColor();
};

}  // namespace Tradehall
