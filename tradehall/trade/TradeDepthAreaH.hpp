#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/UITableView.hpp"
#include "tradehall/base/core/market/ContractWsDepthModel.hpp"
#include "tradehall/trade/EXTradeAreaBase.hpp"

namespace platform {
class UILabel;
}

namespace Tradehall {

class EXDirectionSelector;
class EXTransactionCell;

// The column titles of the landscape book: volume, price, volume.
class TradeDepthMenuH : public platform::UIView {
public:
    static std::shared_ptr<TradeDepthMenuH> create();
    void build();
    std::shared_ptr<platform::UILabel> volumeBuy;
    std::shared_ptr<platform::UILabel> price;
    std::shared_ptr<platform::UILabel> volumeSell;
};

// The ticker row over the landscape book: latest price, fiat value, the
// leveraged token's net worth and the depth-step selector.
class TradeDepthTicker : public platform::UIView {
public:
    static std::shared_ptr<TradeDepthTicker> create();
    void build();

    std::shared_ptr<platform::UILabel> price;
    std::shared_ptr<platform::UILabel> rmb;
    std::shared_ptr<EXDirectionSelector> depthScaleBtn;
    std::shared_ptr<platform::UILabel> netWorth;
    std::shared_ptr<platform::UIButton> newWorthBtn;
    std::shared_ptr<platform::UIView> netWorthBg;

    void update(const EXKlineTictModel& ticker, const std::string& pairName);
    void setNetWorth(const std::string& text);
    void clickNetWorth();
};

// The landscape order book: the ticker row, the column titles and five bids
// on the left beside five asks on the right, both growing outwards from the
// centre line. Like the portrait book it publishes the best prices and the
// latest price for the forms' suggestions.
class TradeDepthAreaH : public EXTradeAreaBase,
                        public platform::UITableViewDataSource,
                        public platform::UITableViewDelegate {
public:
    static constexpr int kRows = 5;
    static constexpr platform::CGFloat kRowHeight = 26;
    // Ticker row, titles and five rows: what the landscape header gives the area.
    static constexpr platform::CGFloat kHeight = 24 + 28 + kRows * kRowHeight;

    static std::shared_ptr<TradeDepthAreaH> create(CoinMapEntity entity,
                                                   EXTradeOrderType orderType = EXTradeOrderType::exchange);
    TradeDepthAreaH(CoinMapEntity entity, EXTradeOrderType orderType);

    std::optional<ContractWsDepthModel> depthDataModel;
    std::vector<std::shared_ptr<EXDepthEntity>> tableViewRowDatas1;  // bids
    std::vector<std::shared_ptr<EXDepthEntity>> tableViewRowDatas2;  // asks
    int depthScale = 0;
    std::vector<std::string> orderPrices;

    const std::shared_ptr<platform::UITableView>& tableView1() const { return tableView1_; }
    const std::shared_ptr<platform::UITableView>& tableView2() const { return tableView2_; }
    const std::shared_ptr<TradeDepthTicker>& tickerMenu() const { return tickerMenu_; }
    const std::shared_ptr<TradeDepthMenuH>& depthMenu() const { return depthMenu_; }

    void onCreate() override;
    void updateDepth(const ContractWsDepthModel& frame);
    void updateTicker(const EXKlineTictModel& ticker);
    // A new pair: titles, the net-worth band, no open orders. The previous
    // pair's stored frame and best prices are dropped with it.
    void setEntity(const CoinMapEntity& pair);
    void resetRows();
    void refreshTitles();
    void refreshDepthScaleTitle();
    void setOrderPrices(std::vector<std::string> prices);
    void setDepthScale(int scale);
    void scaleBtnDidTapped();

    int numberOfRowsInSection(platform::UITableView&, int) override;
    platform::UITableViewCellPtr cellForRowAtIndexPath(platform::UITableView& table,
                                                       const platform::NSIndexPath& indexPath) override;
    std::optional<platform::CGFloat> heightForRowAtIndexPath(platform::UITableView&,
                                                             const platform::NSIndexPath&) override {
        return kRowHeight;
    }
    void didSelectRowAtIndexPath(platform::UITableView& table, const platform::NSIndexPath& indexPath) override;

private:
    void configureRowCell(platform::UITableView& table, EXTransactionCell& cell, int row) const;

    std::shared_ptr<platform::UITableView> tableView1_;
    std::shared_ptr<platform::UITableView> tableView2_;
    std::shared_ptr<TradeDepthTicker> tickerMenu_;
    std::shared_ptr<TradeDepthMenuH> depthMenu_;
    EXDepthOrderMarks marks_{0};
};

}  // namespace Tradehall
