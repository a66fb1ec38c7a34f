#pragma once

#include <memory>

#include "tests/journeys/Journey.hpp"

namespace Tradehall {
class EXQuickBuyCoinViewController;
class EXPayListViewController;
}  // namespace Tradehall

namespace journey {

// Logged in, the contracts menu's guide, its account page and that page's
// "Buy with card" link: the command "credit_card_deposit" lands on the
// quick-buy screen, which shows its first pair's price.
std::shared_ptr<Tradehall::EXQuickBuyCoinViewController> openQuickBuy(Journey& j);
// On the quick-buy screen with its first pair (USD for USDT): `amount` typed
// and "Buy" tapped; the payment list with its quotes.
std::shared_ptr<Tradehall::EXPayListViewController> toPaymentChannels(Journey& j,
                                                                      Tradehall::EXQuickBuyCoinViewController& quick,
                                                                      const char* amount);

}  // namespace journey
