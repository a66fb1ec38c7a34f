#pragma once

#include <memory>
#include <string>

#include "tradehall/margin/EXLeverModels.hpp"
#include "tradehall/placeholders/EXStandInVC.hpp"

namespace Tradehall {

class EXCoinBorrowRecordVc : public EXStandInVC {
public:
    EXCoinBorrowRecordVc() : EXStandInVC("leverage_borrowRecord") {}
    static std::shared_ptr<EXCoinBorrowRecordVc> create() { return std::make_shared<EXCoinBorrowRecordVc>(); }
    EXLeverageCoinMapItem model;
    std::string totalBalanceSymbol = "BTC";
};

}  // namespace Tradehall
