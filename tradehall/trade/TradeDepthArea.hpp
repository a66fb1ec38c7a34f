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
class EXOrderNowCell;
class EXTransactionCell;

// The book mode of the portrait book.
enum class TransactionPankouType { defaultPan = 0, buy = 1, sell = 2 };

// The row of the latest price in each mode: 5, 0 and 10.
int pankouLatestPriceRow(TransactionPankouType type);

// The column titles over the portrait book.
class TradeDepthMenu : public platform::UIView {
public:
    static std::shared_ptr<TradeDepthMenu> create();
    void build();
    std::shared_ptr<platform::UILabel> price;
    std::shared_ptr<platform::UILabel> volume;
};

// The depth-step selector and the book-mode button under the portrait book.
class TradeDepthToolBar : public platform::UIView {
public:
    static std::shared_ptr<TradeDepthToolBar> create();
    void build();
    std::shared_ptr<EXDirectionSelector> depthScaleBtn;
    std::shared_ptr<platform::UIButton> depthLayoutBtn;
};

// The portrait order book: column titles, eleven rows (ten levels and the
// latest price) and the toolbar. It picks which levels go to which rows and
// publishes the best prices and the latest price for the order form's
// suggestions; the rows format and draw the levels.
class TradeDepthArea : public EXTradeAreaBase,
                       public platform::UITableViewDataSource,
                       public platform::UITableViewDelegate {
public:
    static constexpr int kRows = 11;
    static constexpr platform::CGFloat kLevelRowHeight = 26;

    static std::shared_ptr<TradeDepthArea> create(CoinMapEntity entity,
                                                  EXTradeOrderType orderType = EXTradeOrderType::exchange);
    TradeDepthArea(CoinMapEntity entity, EXTradeOrderType orderType);

    platform::CGFloat depthHeight = 260;
    std::optional<ContractWsDepthModel> depthDataModel;
    std::vector<std::shared_ptr<EXDepthEntity>> rowDatas;
    TransactionPankouType currentType = TransactionPankouType::defaultPan;
    int depthScale = 0;
    std::vector<std::string> orderPrices;

    // 56 for a leveraged-token pair ("etfOpen" "1"), else 42.
    platform::CGFloat tickerHeight() const;
    const std::shared_ptr<TradeDepthMenu>& depthMenu() const { return depthMenu_; }
    const std::shared_ptr<TradeDepthToolBar>& depthToolBar() const { return depthToolBar_; }
    const std::shared_ptr<platform::UITableView>& pankouTable() const { return pankouTable_; }
    // The latest-price row's cell while the table shows it.
    std::shared_ptr<EXOrderNowCell> orderNowCell() const;

    void onCreate() override;
    void refreshTitles();
    void resetRows();
    void refreshDepthScaleTitle();
    void updateDepth(const ContractWsDepthModel& frame);
    // The latest price goes to the row now when it shows, and to the row made
    // later (first layout, a mode change) from the kept ticker.
    void updateNowPrice(const EXKlineTictModel& ticker);
    // The leveraged token's net worth under the latest price, kept the same way.
    void setNetWorth(const std::string& price);
    // 0, 1 or 2; any other value keeps the mode but still redraws.
    void setPankouType(int type);
    void updateEtfLayout();
    // A new pair: its titles, the default mode and its latest-price row. The
    // previous pair's stored frame and best prices are dropped, so its book
    // never shows, or feeds a suggestion, under the new pair.
    void setEntity(const CoinMapEntity& pair);
    // The user's open orders on the pair; the book is redrawn with their marks.
    void setOrderPrices(std::vector<std::string> prices);
    // The chosen depth step; its title shows at once, its frame comes by the stream.
    void setDepthScale(int scale);

    bool isTopRowBlank() const;
    bool isFirstEntryBlank() const;

    void scaleBtnDidTapped();
    void layoutBtnDidTapped();

    int numberOfRowsInSection(platform::UITableView&, int) override;
    platform::UITableViewCellPtr cellForRowAtIndexPath(platform::UITableView& table,
                                                       const platform::NSIndexPath& indexPath) override;
    std::optional<platform::CGFloat> heightForRowAtIndexPath(platform::UITableView&,
                                                             const platform::NSIndexPath& indexPath) override;
    void didSelectRowAtIndexPath(platform::UITableView&, const platform::NSIndexPath& indexPath) override;

private:
    void redrawStoredFrame();
    void configureLevelCell(EXTransactionCell& cell, int row) const;
    void configureNowCell(EXOrderNowCell& cell) const;
    // Refills the rows on screen without a reload when the table shows this
    // mode's rows already; false when it must reload.
    bool refreshShownRows();

    std::optional<TransactionPankouType> shownType_;
    // What the latest-price row shows, for whichever cell holds it.
    std::optional<EXKlineTictModel> nowTicker_;
    std::optional<std::string> netWorth_;
    bool netWorthHidden_ = true;
    EXDepthOrderMarks askMarks_{2};
    EXDepthOrderMarks bidMarks_{1};
    std::shared_ptr<TradeDepthMenu> depthMenu_;
    std::shared_ptr<TradeDepthToolBar> depthToolBar_;
    std::shared_ptr<platform::UITableView> pankouTable_;
};

// A depth message as the books read it: the asks as delivered, then the bids
// from the far end of the book inwards, as the market data service lays them out.
ContractWsDepthModel bookDepthFrame(const platform::Value::Object& frame);

// The depth-step decimals of the pair at `scale`: 0 outside its steps.
int depthStepDecimals(const CoinMapEntity& pair, int scale);
// The step's title when both lists reach `scale`.
std::optional<std::string> depthStepTitle(const CoinMapEntity& pair, int scale);
// A coin as the store shows it: the first coin of that name's `showName`.
std::string depthCoinDisplayName(const std::string& coin);
// The frame's bids and asks, each best price first, and the largest amount of
// the whole frame (never below 0.00000001) for the bars.
struct DepthSides {
    std::vector<const COKDepthChartItem*> bids;
    std::vector<const COKDepthChartItem*> asks;
    double most = 0.00000001;
};
DepthSides depthSides(const ContractWsDepthModel& frame);
// A level into a row entity; `marks` are the side's open-order marks (`EXDepthEntity::orderMarks`).
void configureDepthRow(EXDepthEntity& row, const COKDepthChartItem& level, const platform::UIColorPtr& color,
                       int decimals, const std::vector<std::string>& marks, double most, double width);

}  // namespace Tradehall
