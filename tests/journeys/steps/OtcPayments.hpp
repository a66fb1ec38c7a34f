#pragma once

namespace journey {

// The payment method the simulator's P2P sellers and buyers all hold.
inline constexpr const char* kBank = "otc.payment.domestic.bank.transfer";

}  // namespace journey
