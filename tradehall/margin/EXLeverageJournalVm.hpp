#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "tradehall/margin/EXLeverModels.hpp"
#include "tradehall/margin/EXLeveTransferModel.hpp"
#include "tradehall/margin/EXLeverRecordsVm.hpp"

namespace Tradehall {

// The margin journal's three kinds: current borrowings ("1", one page of
// 100), finished borrowings ("2") and transfers ("3"), each paged from
// `page`, only the latest load landing.
class EXLeverageJournalVm : public EXLeverRecordsVm {
public:
    static std::shared_ptr<EXLeverageJournalVm> create() { return std::make_shared<EXLeverageJournalVm>(); }

    std::vector<EXCurrentBorrowListModel> currentModelsArr;
    std::vector<EXCurrentBorrowListModel> historyModelsArr;
    std::vector<EXLeveTransferListModel> transModelsArr;
    int page = 1;
    // A reply of current borrowings ended the spinners: there is no more to page.
    std::function<void()> onCurrentEnded;

    // Asks for `page` of `kind` for the pair (`symbol`, "BTCUSDT", or empty for all);
    // false, with nothing sent, for no kind it knows.
    bool loadJournal(const std::string& kind, const std::string& symbol);
};

}  // namespace Tradehall
