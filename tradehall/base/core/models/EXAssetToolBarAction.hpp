#pragma once

namespace Tradehall {

// What an asset tool bar button does, in its raw order.
enum class EXAssetToolBarAction : unsigned char {
    none,
    recharge,
    withdraw,
    transfer,
    internalTransfer,
    journalAccount,
    paymentTerm,
    contract,
    transaction,
    redPack,
    B2CRecharge,
    B2CWithdraw,
    B2CJournalAccount,
    borrow,
    swapGift,
};

}  // namespace Tradehall
