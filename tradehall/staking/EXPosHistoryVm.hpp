#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "keelbase/foundation/LatestRequest.hpp"
#include "libs/rx/DisposeBag.hpp"
#include "tradehall/staking/EXPosDetailModels.hpp"

namespace Tradehall {

// The staking history's pages, ten rows each: kind "3" the locked projects,
// any other kind the position income. The reply's count says whether a next
// page is there; a next page that fails is asked for again on the next pull,
// and a new first page (a filter) drops every reply still out.
class EXPosHistoryVm : public std::enable_shared_from_this<EXPosHistoryVm> {
public:
    static constexpr int kPageSize = 10;
    static std::shared_ptr<EXPosHistoryVm> create() { return std::make_shared<EXPosHistoryVm>(); }

    std::string postInfoType = "1";
    int currentPage = 1;
    std::int64_t toutulCount = 0;
    // A next page is out.
    bool isLoadMore = false;
    std::vector<EXPosHistoryItem> dataSouceProtocol;
    std::vector<EXPosPositionHistoryItem> dataSoucePostion;
    // The last reply's texts, for the filter.
    std::optional<EXPosHistoryBase> currentTypeModel;

    // A current reply's rows are in; a current request failed.
    std::function<void(bool wasLoadMore)> onPage;
    std::function<void(bool wasLoadMore)> onFailed;

    // The page `currentPage` of the kind, narrowed by coin and dates.
    void requestHistory(const std::string& coin, const std::string& strTime, const std::string& entTime);
    enum class More { busy, sent, none };
    // The next page, unless one is out or the count says there is none.
    More loadMore(const std::string& coin, const std::string& strTime, const std::string& entTime);
    // Page 1 again, for a confirmed filter: whatever page was coming no longer counts as out.
    void restart();

private:
    void failed(bool wasLoadMore);
    Keelbase::LatestRequest latest_;
    rx::DisposeBag bag_;
};

}  // namespace Tradehall
