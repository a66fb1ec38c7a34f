#pragma once

#include <string>

#include "tradehall/assets/EXAccountBalanceModel.hpp"
#include "tradehall/network/ResponseMapping.hpp"
#include "tradehall/otc/EXOTCSearch.hpp"

namespace platform {
class UIViewController;
}  // namespace platform

namespace Tradehall {

// A background refresh: its failure shows nothing.
MapOptions otcQuietReply();

// Whether the user holds nothing of a coin in the OTC account: a coin the
// list does not hold is empty too, so no trade starts on a balance never seen.
bool otcBalanceEmpty(const EXOTCAccountListModel& balances, const std::string& coin);

}  // namespace Tradehall
