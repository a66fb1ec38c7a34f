#include "tests/journeys/MoneySweep.hpp"

namespace journey {

namespace {

// Declared builders with no caller: following a trader happens in the
// copy-trading web page, which has no native form for it.
const UnsentMoneyRowsOf kCopyTradingUnsent{
    {"AppAPIEndPoint.follow_set", "declared, but no screen follows a trader natively"},
    {"AppAPIEndPoint.follow_stop", "declared, but no screen stops a follow natively"},
};

}  // namespace

}  // namespace journey
