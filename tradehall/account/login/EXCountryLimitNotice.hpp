#pragma once

#include <functional>

namespace Tradehall {

// The notice some configurations put in front of a registration: residents
// of barred countries may not register.

// Whether the notice must be shown before registering now: the configuration
// asks for it and bars no country by list, and the user has not yet
// confirmed on this device.
bool countryLimitNoticeDue();

// Shows the notice. Its "agree" button (the user is not a resident) is
// remembered on the device and answers true; the other leaves and answers
// false.
void showCountryLimitNotice(std::function<void(bool mayRegister)> done);

}  // namespace Tradehall
