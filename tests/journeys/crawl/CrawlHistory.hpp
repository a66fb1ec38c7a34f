#pragma once

#include <functional>

namespace journey {
class Journey;
}

namespace journey::crawl {

// What the demo account's person set up before the crawl, through the
// exchange as they would have: a second factor bound (the authenticator, else
// the phone: the other factor's binding stays to be reached), a nickname and a
// fund password, so that no screen stops at "bind first". Called once logged
// in; the program is started again after it to read the account afresh.
void equipDemoAccount(Journey& journey, bool authenticator);

// What the demo account did before the crawl, through the exchange as a
// person would: a red packet sent and one received, a grid started and one
// stopped, a P2P order bought from another holder's advert, a second
// marked paid and a third paid too, and the account approved as
// a merchant with an advert of its own; their records and details are then
// screens to reach.
void giveDemoARecord(Journey& journey);

// The demo account appeals its newest order paid and not yet released, with
// a photo of the payment, as the person would once the wait is over: the
// appeal's talk with the desk shows that photo until the desk decides.
void appealAPaidOrder(Journey& journey);

// The demo account's futures account opened, paid into and holding a long
// bought at the market, through the exchange as the person would have: the
// position's stops and the filled order's detail are then screens to reach.
// The runs that leave the futures account closed reach its opening instead.
void giveDemoAPosition(Journey& journey);

// A visitor whose phone remembers the demo account's quick login by face,
// once logged in and out again, and whose quick login the exchange now
// refuses: a login prompt opens the login again by face, and a refused one
// the account's sign-in steps. From the tab bar, before a visitor's crawl
// and after any crawl; `authenticator` when the account's login asks the
// authenticator's code; `atPrompt` is called while the quick-unlock prompt shows.
void rememberDemoByFace(Journey& journey, bool authenticator = false, const std::function<void()>& atPrompt = {});

// The camera sees the exchange's web login code, as on the computer beside
// the phone: a scan the crawl starts reads it and asks to confirm that login.
void showCameraAWebLoginCode(Journey& journey);

}  // namespace journey::crawl
