#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/foundation/Value.hpp"

namespace platform {
class UIColor;
}

namespace Swap {

// A contract's 24-hour ticker. `setRose` takes the change ratio and leaves
// the display text (no "%") in `rose`, with the rise or fall colours.
struct EXSTickItem {
    std::string amount;
    std::string open = "--";
    std::string high = "--";
    std::string vol = "--";
    std::string low = "--";
    std::string close = "--";
    bool riseorfail = true;
    std::string originRose;
    std::shared_ptr<platform::UIColor> roseTxtColor = defaultRoseColor(false);
    std::shared_ptr<platform::UIColor> roseTxt15Color = defaultRoseColor(true);
    std::string rose = "--";
    int precision = 2;
    // The last price in the user's fiat, filled by the screens.
    std::string rmb;

    void setRose(const std::string& ratio);
    static EXSTickItem fromDictionary(const platform::Value::Object& d);
    static std::shared_ptr<platform::UIColor> defaultRoseColor(bool light);
};

// One ticker message of the contract stream.
struct EXCOKlineTictModel {
    std::optional<EXSTickItem> tick;
    std::optional<std::string> ts;

    static EXCOKlineTictModel fromDictionary(const platform::Value::Object& frame);
};

}  // namespace Swap
