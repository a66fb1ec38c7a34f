#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace platform {
class UIViewController;
}  // namespace platform

namespace Tradehall {

// Addresses from the staking replies (notices, FAQ, information pages) open
// only when they parse as https with a host; the web page screen then gives
// the login and the bridge only to the exchange's own hosts.
bool isOpenableStakingAddress(std::string_view address);
// Pushes the web page for the address on the screen's stack; false, with
// nothing opened, for an address that may not open.
bool openStakingPage(const std::shared_ptr<platform::UIViewController>& from, const std::string& address);

}  // namespace Tradehall
