/*
 * Hands out two notification names as references to function-local statics, each built on first
 * call and kept until the program exits.
 */
#include "tradehall/base/core/events/EXAppNoti.hpp"

namespace Tradehall {

const platform::NotificationName& EXAppNoti::userLoginStatus() {
    static const platform::NotificationName name = AppNotification::userLoginStatus;
    return name;
}

const platform::NotificationName& EXAppNoti::tradeIndex() {
    static const platform::NotificationName name = AppNotification::tradeIndex;
    return name;
}

}  // namespace Tradehall
