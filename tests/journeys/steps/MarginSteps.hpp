#pragma once

#include <memory>

#include "tests/journeys/Journey.hpp"

namespace Tradehall {
class EXLeverDropDownPanel;
}  // namespace Tradehall

// The steps of journeys on the trade tab's margin page, shared by their
// fixtures and the sweep of money actions.
namespace journey::margin {

// Logged in already: the trade tab, then its margin page, its pair shown.
void openMarginPage(Journey& j);
// On the margin page: Borrow/Repay drops its panel down.
std::shared_ptr<Tradehall::EXLeverDropDownPanel> dropThePanel(Journey& j);
// From the panel: the borrow screen on the pair's quote coin, `amount` typed.
void toTheBorrowForm(Journey& j, const std::string& amount);
// From the panel: the pair's current loans, then the first one's Repay.
void toTheRepayForm(Journey& j);
// The margin agreement over the window: its tick box, then start trading.
void acceptTheAgreement(Journey& j);
// The form's own button titled `title` (the bar's title reads the same).
void tapFormButton(Journey& j, const std::string& title);

}  // namespace journey::margin
