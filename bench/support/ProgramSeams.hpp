#pragma once

#include <memory>

#include "platform/core/AppContext.hpp"
#include "tradehall/shell/startup/AppDelegate.hpp"

namespace benchsupport {

// The program's own answers to what its layers ask (the network layer's
// alerts, the sheets, the contract search and the rest), handed in as its
// start-up hands them in, once for the current application context and
// given back when that context ends. A benchmark that drives screens or
// services without starting the whole program calls it first: nothing has
// a quiet stand-in, so a call through an empty seam would stop the run.
inline void installProgramSeams() {
    struct Installed {
        Tradehall::AppDelegate::ShellSeams seams = Tradehall::AppDelegate::installHooks();
    };
    (void)platform::AppContext::current().get<Installed>();
}

}  // namespace benchsupport
