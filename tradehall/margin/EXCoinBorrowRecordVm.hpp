#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "libs/rx/DisposeBag.hpp"
#include "tradehall/margin/EXLeverCoinBorrowRecord.hpp"
#include "tradehall/margin/EXBorrowRecordDetailVc.hpp"

namespace Tradehall {

// A margin pair's account and its current borrowings (one page of 100,
// page 1 replacing the rows). Every reply lands: each asks for the same
// pair, and a later one only brings the rows up to date.
class EXCoinBorrowRecordVm : public std::enable_shared_from_this<EXCoinBorrowRecordVm> {
public:
    static std::shared_ptr<EXCoinBorrowRecordVm> create() { return std::make_shared<EXCoinBorrowRecordVm>(); }

    int page = 1;
    std::vector<EXBorrowRow> modelsArr;
    std::function<void(const EXLeverCoinBorrowRecord&)> onPair;
    // A reply changed the rows.
    std::function<void()> onRows;
    // Any reply or failure of the borrowings came: the spinner stops.
    std::function<void()> onEnded;

    // The pair's (`symbol`, "BTCUSDT") account.
    void loadPairBalance(const std::string& symbol);
    // Asks for `page` of the pair's borrowings.
    void loadBorrowRecords(const std::string& symbol);

private:
    rx::DisposeBag bag_;
};

}  // namespace Tradehall
