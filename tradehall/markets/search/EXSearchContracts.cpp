/*
 * Reads and replaces the search's contract implementation in one seam slot, looked up anew on each
 * call; shared() returns a plain reference, so fetch it again after an install().
 */
#include "tradehall/markets/search/EXSearchContracts.hpp"

#include "platform/core/AppContext.hpp"
#include "tradehall/markets/search/EXSwapSearchContracts.hpp"

namespace Tradehall {

namespace {

platform::SeamSlot<EXSearchContracts>& searchContractsSlot() {
    return platform::SeamSlot<EXSearchContracts>::current();
}

}  // namespace

EXSearchContracts& EXSearchContracts::shared() {
    return searchContractsSlot().get();
}

std::shared_ptr<EXSearchContracts> EXSearchContracts::install(std::shared_ptr<EXSearchContracts> impl) {
    return searchContractsSlot().install(std::move(impl));
}

}  // namespace Tradehall
