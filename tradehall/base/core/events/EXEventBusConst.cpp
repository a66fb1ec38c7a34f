/*
 * Returns the reconnect key as one lasting std::string, built on first use.
 */
#include "tradehall/base/core/events/EXEventBusConst.hpp"

namespace Tradehall {

const std::string& EXEventBusConst::onLinkReconnected() {
    static const std::string key = AppEvent::onLinkReconnected;
    return key;
}

}  // namespace Tradehall
