#pragma once

#include <string>

#include "platform/graphics/UIColor.hpp"

namespace Tradehall {

enum class EXHostStatus { none = 0, testing = 1, success = 2, unusable = 3 };

// One row of a line list: an API row uses `selected`, `apiRtt`, `rttColor`
// and `apiTime`, a websocket row the `ws` counterparts.
struct EXHostEntity {
    EXHostStatus status = EXHostStatus::none;
    std::string host;
    std::string responseTimeStr;
    bool selected = false;
    bool wsSelected = false;
    std::string apiRtt;
    std::string wsRtt;
    platform::UIColorPtr rttColor;
    platform::UIColorPtr wsrttColor;
    std::string apiTime;
    std::string wsTime;

    // Testing and unusable rows show their status in both response texts.
    void applyStatusTexts();
    std::string statusText() const;
};

}  // namespace Tradehall
