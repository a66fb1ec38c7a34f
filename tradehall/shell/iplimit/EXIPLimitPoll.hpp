#pragma once

namespace Tradehall {

// Makes the network layer's restriction notice the full-screen
// `EXLimitUserAlert`, shown once a run at the alert level. The start-up
// installs it before it starts the IP-limit poll.
void installLimitUserAlert();

}  // namespace Tradehall
