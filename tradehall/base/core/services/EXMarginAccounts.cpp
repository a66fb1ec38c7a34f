/*
 * Hands out the margin account data source held in one slot; install() returns the previous
 * source, which lets a caller put it back afterwards.
 */
#include "tradehall/base/core/services/EXMarginAccounts.hpp"

#include "platform/core/Seam.hpp"

namespace Tradehall {

namespace {

platform::SeamSlot<EXMarginAccounts>& marginAccountsSlot() {
    return platform::SeamSlot<EXMarginAccounts>::current();
}

}  // namespace

EXMarginAccounts& EXMarginAccounts::shared() {
    return marginAccountsSlot().get();
}

std::shared_ptr<EXMarginAccounts> EXMarginAccounts::install(std::shared_ptr<EXMarginAccounts> accounts) {
    return marginAccountsSlot().install(std::move(accounts));
}

}  // namespace Tradehall
