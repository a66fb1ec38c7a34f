#pragma once

#include <string>
#include <vector>

#include "tradehall/margin/EXBorrowRecordDetailVc.hpp"
#include "tradehall/margin/EXLeverRecordsVm.hpp"

namespace Tradehall {

// A margin pair's current borrowings: one page of 100, page 1 replacing the rows.
class EXCurrentBorrowVm : public EXLeverRecordsVm {
public:
    static std::shared_ptr<EXCurrentBorrowVm> create() { return std::make_shared<EXCurrentBorrowVm>(); }
    int page = 1;
    std::vector<EXBorrowRow> modelsArr;
    // Asks for `page` of the pair (`symbol`, "BTCUSDT").
    void loadBorrowRecords(const std::string& symbol);
};

// A margin pair's finished borrowings, 20 a page.
class EXHistoryBorrowVm : public EXLeverPagedVm<EXBorrowRow> {
public:
    static std::shared_ptr<EXHistoryBorrowVm> create() { return std::make_shared<EXHistoryBorrowVm>(); }
    // Asks for `pages.page` of the pair (`symbol`, "BTCUSDT").
    void loadBorrowRecords(const std::string& symbol);
};

}  // namespace Tradehall
