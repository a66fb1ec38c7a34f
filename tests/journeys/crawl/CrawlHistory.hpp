#pragma once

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

}  // namespace journey::crawl
