#pragma once

#include <functional>
#include <memory>
#include <string>

#include "libs/rx/DisposeBag.hpp"

namespace Tradehall {

// The fee-deduction switch's request. An accepted status becomes the local
// mirror ("rate") and the personal centre's banner, so the next appearance
// keeps it; a refused or lost one changes neither.
class EXCapitalRateVm {
public:
    static std::shared_ptr<EXCapitalRateVm> create() { return std::make_shared<EXCapitalRateVm>(); }

    // Sends the new status; `done` hears whether the exchange took it.
    void updateFeeStatus(bool on, std::function<void(bool accepted)> done);

private:
    rx::DisposeBag bag_;
};

}  // namespace Tradehall
