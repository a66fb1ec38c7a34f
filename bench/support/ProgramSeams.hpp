#pragma once

#include <memory>

#include "platform/core/AppContext.hpp"
#include "tradehall/base/core/network/EXNetworkDoctor.hpp"
#include "tradehall/shell/startup/AppDelegate.hpp"

namespace benchsupport {

// The program's own answers to what its layers ask (the network layer's
// alerts, the sheets, the contract search and the rest), handed in as its
// start-up hands them in, once for the current application context and
// given back when that context ends. A benchmark that drives screens or
// services without starting the whole program calls it first: nothing has
// a quiet stand-in, so a call through an empty seam would stop the run.
// With no exchange to answer, the hosts are placeholders: what a screen asks
// fails at once on this machine instead of going out to the default host
// (and still being on its way when the program exits).
inline void installProgramSeams() {
    struct Installed {
        Tradehall::AppDelegate::ShellSeams seams = Tradehall::AppDelegate::installHooks();
        Installed() {
            auto doctor = Tradehall::EXNetworkDoctor::shared();
            const std::string nowhere = "https://placeholder.invalid/";
            doctor->appApihost = nowhere;
            doctor->contractApiV2 = nowhere;
            doctor->otcApi = nowhere;
            doctor->redpackApi = nowhere;
        }
    };
    (void)platform::AppContext::current().get<Installed>();
}

}  // namespace benchsupport
