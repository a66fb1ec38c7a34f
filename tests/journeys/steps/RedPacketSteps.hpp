#pragma once

#include <memory>
#include <string>

#include "keelbase/foundation/Decimal.hpp"
#include "tests/journeys/Journey.hpp"

namespace platform {
class UIActivityViewController;
}

namespace journey {

inline constexpr const char* kPacketDemo = "demo@trovane.example";
inline constexpr const char* kPacketPhone = "13800000017";

// Red packets switched on at the exchange, the demo account logged in with a
// bound phone (the check before red packets asks for one), and the send
// screen opened from the home page's envelope with its coins shown.
void openRedPacketForm(Journey& j);
// Red packets switched on by the exchange, a phone bound to the demo account,
// logged in as it and the program started again, so that its home page is
// built with them.
void switchOnRedPacketsLoggedIn(Journey& j);
// A phone bound to `account` on the exchange, as the check before red
// packets asks of every sender and payee.
void bindPacketPhone(Journey& j, const std::string& account, const std::string& phone);
// Logged in already, red packets on: the home page's envelope tapped and the
// send screen in front with its coins shown.
// `coinsShown` false where the exchange's reply is rewritten and the coins
// may show no code at all.
void tapRedPacketEnvelope(Journey& j, bool coinsShown = true);
// The system share sheet with the poster, once it is up; none before.
std::shared_ptr<platform::UIActivityViewController> posterSheet();
// On the form in view: the amount and the number of packets typed.
void typeRedPacket(Journey& j, const char* amount, const char* count);
// From a filled form: "Prepare red packet", its payment confirmed, and the
// code sheet that follows with the texted code typed.
void toRedPacketCodes(Journey& j);
// Once the packet is created: the code sheet's code asked for and typed.
void typeRedPacketCode(Journey& j);
// Whether the code sheet of a packet is up.
bool redPacketCodesShown(const Journey& j);
// The demo account's spot USDT as the exchange holds it.
Keelbase::Decimal packetSenderUsdt(Journey& j);
// The menu of the screen in front, then one of its two lists.
void openRedPacketList(Journey& j, const char* entry);

}  // namespace journey
