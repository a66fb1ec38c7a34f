#pragma once

namespace Tradehall {

// The settings' log-out: the exchange is told while the token is still
// known, and whatever it answers the login ends here, so an offline or
// refused call never keeps the user signed in.
class EXSetVm {
public:
    // Observers are told only once the token has gone, so none sees a login.
    static void logOut();
};

}  // namespace Tradehall
