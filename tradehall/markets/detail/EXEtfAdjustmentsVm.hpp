#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "libs/rx/DisposeBag.hpp"
#include "tradehall/base/core/market/EXETFNetValueModel.hpp"

namespace Tradehall {

class EXKlineDetailNewViewModel;

// The leveraged token's position adjustments, 20 a page, newest first, for
// the pair the detail shows when a page is asked for. A page counts only once
// its records are here: a failed load asks for the same page again.
class EXEtfAdjustmentsVm : public std::enable_shared_from_this<EXEtfAdjustmentsVm> {
public:
    static constexpr int pageSize = 20;
    static std::shared_ptr<EXEtfAdjustmentsVm> create(std::shared_ptr<EXKlineDetailNewViewModel> detail);
    explicit EXEtfAdjustmentsVm(std::shared_ptr<EXKlineDetailNewViewModel> detail) : detail(std::move(detail)) {}

    const std::shared_ptr<EXKlineDetailNewViewModel> detail;
    int page = 1;
    std::vector<EXETFRecordListItem> records;
    bool noMoreData = false;
    bool isLoading = false;

    // The first page, unless records are already shown.
    void loadFirst();
    // The page after the last one shown.
    void loadMore();
    void loadRecords(int wanted);

    // An adjustment's title: its time and kind.
    static std::string adjustmentTitle(const EXETFRecordListItem& record);
    // What a record's rows show: the title, the net value, the leverage before and after.
    static std::array<std::string, 4> rowTexts(const EXETFRecordListItem& record);

    // A page came.
    std::function<void()> onChange;

private:
    rx::DisposeBag bag_;
};

}  // namespace Tradehall
