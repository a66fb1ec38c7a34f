/*
 * Builds the margin feature's screens and returns them as plain view controllers, so a caller
 * needs none of the concrete types. Each screen gets its pair or coin before it is handed out.
 */
#include "tradehall/margin/EXMarginTradeScreens.hpp"

#include "tradehall/margin/EXCoinBorrowRecordVc.hpp"
#include "tradehall/margin/EXLeverEntrustVC.hpp"
#include "tradehall/margin/EXLeverageReturnVc.hpp"

namespace Tradehall {

std::shared_ptr<platform::UIViewController> EXMarginTradeScreens::makeOrders(const CoinMapEntity& pair) {
    auto orders = EXLeverEntrustVC::create();
    orders->setEntity(pair);
    return orders;
}

std::shared_ptr<platform::UIViewController> EXMarginTradeScreens::makeBorrow(const std::string& coinName) {
    auto borrow = EXLeverageReturnVc::create();
    borrow->type = EXLeverageType::leverageBorrow;
    borrow->currentCoinName = coinName;
    return borrow;
}

std::shared_ptr<platform::UIViewController> EXMarginTradeScreens::makeBorrowRecords(const std::string& coinName) {
    auto records = EXCoinBorrowRecordVc::create();
    // The records screen takes a coin item rather than a name, so one is built with the name as
    // its sole entry.
    records->model = EXLeverageCoinMapItem::fromDictionary({{"name", coinName}});
    return records;
}

}  // namespace Tradehall
