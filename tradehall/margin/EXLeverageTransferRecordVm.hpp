#pragma once

#include <string>

#include "tradehall/margin/EXLeveTransferModel.hpp"
#include "tradehall/margin/EXLeverRecordsVm.hpp"

namespace Tradehall {

// A margin pair's transfer records, page by page.
class EXLeverageTransferRecordVm : public EXLeverPagedVm<EXLeveTransferListModel> {
public:
    static std::shared_ptr<EXLeverageTransferRecordVm> create() {
        return std::make_shared<EXLeverageTransferRecordVm>();
    }
    // Asks for `pages.page` of the pair's (`symbol`, "BTCUSDT") transfers of `coin`, of one direction or both.
    void loadRecords(const std::string& symbol, const std::string& coin, const std::string& transactionType);
};

}  // namespace Tradehall
