#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "keelbase/foundation/LatestRequest.hpp"
#include "libs/rx/DisposeBag.hpp"
#include "tradehall/base/core/models/EXHistoryEntrustRecords.hpp"
#include "tradehall/base/core/network/AppAPIEndPoint.hpp"

namespace Tradehall {

template <class Set>
class NetWorkService;

// Which order a detail shows: a spot order or a margin order.
enum class EXHistoryDetailType { coin, lever };

// The fills of one finished order, page by page. Pages count from 1: a
// success on the first page replaces the rows, every success appends its
// rows and asks for the next page next time, a failure keeps both; only the
// latest request's reply is taken.
class EXHistoryDetailVm : public std::enable_shared_from_this<EXHistoryDetailVm> {
public:
    static constexpr const char* kPageSize = "20";
    static std::shared_ptr<EXHistoryDetailVm> create(std::shared_ptr<NetWorkService<AppAPIEndPoint>> api = nullptr);
    explicit EXHistoryDetailVm(std::shared_ptr<NetWorkService<AppAPIEndPoint>> api);

    EXCurrentEntrustEntity entity;
    EXLeverageHistoryDetailModel leverEntity;
    EXHistoryDetailType type = EXHistoryDetailType::coin;

    bool lever() const { return type == EXHistoryDetailType::lever; }
    const std::string& orderId() const { return lever() ? leverEntity.id : entity.id; }
    const std::string& baseCoin() const { return lever() ? leverEntity.baseCoin : entity.baseCoin; }
    const std::string& quoteCoin() const { return lever() ? leverEntity.countCoin : entity.countCoin; }
    // The pair's symbol as the exchange names it, in lower case.
    std::string symbol() const;

    const std::vector<EXHistoryDetailEntity>& rows() const { return rows_; }
    // The page the next load asks for.
    int page() const { return page_; }

    void load();
    void refresh();

    // After a reply changed the rows.
    std::function<void()> onRows;
    // After every current reply or failure, so a pull can end.
    std::function<void()> onSettled;

private:
    std::shared_ptr<NetWorkService<AppAPIEndPoint>> api_;
    std::vector<EXHistoryDetailEntity> rows_;
    int page_ = 1;
    Keelbase::LatestRequest latest_;
    rx::DisposeBag bag_;
};

}  // namespace Tradehall
