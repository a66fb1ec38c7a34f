#pragma once

#include <string>

#include "tradehall/margin/EXLeverModels.hpp"
#include "tradehall/margin/EXLeverRecordsVm.hpp"

namespace Tradehall {

// The repayments of one borrowing, page by page.
class EXBorrowRecordDetailVm : public EXLeverPagedVm<EXReturnInfoListModel> {
public:
    static std::shared_ptr<EXBorrowRecordDetailVm> create() { return std::make_shared<EXBorrowRecordDetailVm>(); }
    // Asks for `pages.page` of the borrowing `id`.
    void loadRepayments(const std::string& id);
};

}  // namespace Tradehall
