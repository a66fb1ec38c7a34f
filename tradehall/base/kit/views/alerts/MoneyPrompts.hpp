#pragma once

namespace Tradehall {

// How the kit's money actions speak to the person when no screen on a held
// concern is open (the program's failure toast), and ask before a held
// action is sent again: the program's alert of two buttons, "Send again
// anyway" and "Wait", which sends only on the first (not over a sheet,
// which it would close: the tap then says where to look). Handed to the
// account's holds at start-up.
void installMoneyPrompts();

}  // namespace Tradehall
