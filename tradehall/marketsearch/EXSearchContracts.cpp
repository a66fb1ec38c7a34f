/*
 * Holds the process-wide EXSearchContracts in one slot, which shared reads and install fills.
 */
#include "tradehall/marketsearch/EXSearchContracts.hpp"

#include "platform/core/NoDestructor.hpp"
#include "tradehall/marketsearch/EXSwapSearchContracts.hpp"

namespace Tradehall {

namespace {

// Created on first use and never destroyed, so code running at exit can still reach the slot.
platform::SeamSlot<EXSearchContracts, EXSwapSearchContracts>& searchContractsSlot() {
    static platform::NoDestructor<platform::SeamSlot<EXSearchContracts, EXSwapSearchContracts>> slot;
    return *slot;
}

}  // namespace

EXSearchContracts& EXSearchContracts::shared() {
    return searchContractsSlot().get();
}

std::shared_ptr<EXSearchContracts> EXSearchContracts::install(std::shared_ptr<EXSearchContracts> impl) {
    return searchContractsSlot().install(std::move(impl));
}

}  // namespace Tradehall
