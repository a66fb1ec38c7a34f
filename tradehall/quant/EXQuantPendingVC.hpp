#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "libs/rx/DisposeBag.hpp"
#include "platform/ui/UITableView.hpp"
#include "platform/ui/UITableViewCell.hpp"
#include "tradehall/base/core/market/ContractWsDepthModel.hpp"
#include "tradehall/base/core/market/EXMarketService.hpp"
#include "tradehall/base/core/models/CoinMapEntity.hpp"
#include "tradehall/base/kit/screens/BaseVC.hpp"
#include "tradehall/quant/EXQuantListsVm.hpp"
#include "tradehall/quant/EXQuantModels.hpp"

namespace platform {
class UIImageView;
class UILabel;
}  // namespace platform

namespace Tradehall {

class EXThreeColumnView;

// Where the price lies between the first buy and the first sell.
class EXQuantProgessView : public platform::UIView {
public:
    static std::shared_ptr<EXQuantProgessView> create(const platform::CGRect& frame);
    explicit EXQuantProgessView(const platform::CGRect& frame = platform::CGRect{}) : platform::UIView(frame) {}
    void setupViews();
    platform::CGFloat margin = 4;
    double progress = 0;
    std::shared_ptr<platform::UIView> track, bar;
    std::shared_ptr<platform::UIImageView> mark;
    void drawProgress();
    void layoutSubviews() override { drawProgress(); }
};

// The running orders' header: frozen funds, trade counts, stop prices, and
// once prices flow the pair's price with the progress bar.
class EXQuantPendingInfo : public platform::UIView {
public:
    static std::shared_ptr<EXQuantPendingInfo> create(const platform::CGRect& frame);
    explicit EXQuantPendingInfo(const platform::CGRect& frame) : platform::UIView(frame) {}
    void setupViews();
    EXQuantStrategyListItem info;
    CoinMapEntity coinMap;
    std::shared_ptr<EXThreeColumnView> infoViewRowA, infoViewRowB;
    std::shared_ptr<platform::UILabel> symbolTitle;
    std::shared_ptr<EXQuantProgessView> progress;
    void configure(const EXQuantStrategyListItem& item, const CoinMapEntity& pair);
    void updatePrice(const std::string& close, const std::string& buyPrice, const std::string& sellPrice);
};

class EXQuantPendingHeader : public platform::UIView {
public:
    static std::shared_ptr<EXQuantPendingHeader> create(const platform::CGRect& frame);
    explicit EXQuantPendingHeader(const platform::CGRect& frame) : platform::UIView(frame) {}
    void setupViews();
    std::shared_ptr<platform::UILabel> numberL, numberR, buyLabel, sellLabel, distanceLabel;
    void setTitles(const std::string& numberLeft, const std::string& buy, const std::string& sell,
                   const std::string& numberRight);
};

// One row: a pending buy on the left, a pending sell on the right, each with its distance to the price.
class EXQuantPendingOrderCell : public platform::UITableViewCell {
public:
    static constexpr const char* kIdentifier = "EXQuantPendingOrderCell";
    EXQuantPendingOrderCell(platform::UITableViewCellStyle style, const std::string& identifier);
    std::shared_ptr<platform::UILabel> numberL, numberR, buyLabel, sellLabel, distanceBuy, distanceSell;
    void configure(const std::string& buy, const std::string& sell, const std::string& number,
                   const std::string& currentPrice);
    void layoutSubviews() override;
};

// A strategy's pending grid orders, polled every 5 s while it runs and
// filtered against the pair's live price.
class EXQuantPendingVC : public BaseVC, public platform::UITableViewDataSource, public platform::UITableViewDelegate {
public:
    static constexpr double kPollInterval = 5;
    static std::shared_ptr<EXQuantPendingVC> create(std::string sid, EXQuantStrategyListItem item) {
        return std::make_shared<EXQuantPendingVC>(std::move(sid), std::move(item));
    }
    EXQuantPendingVC(std::string sid, EXQuantStrategyListItem item);
    ~EXQuantPendingVC() override;

    std::string sid;
    std::string symbol;
    std::vector<std::string> buys;
    std::vector<std::string> sells;
    CoinMapEntity coinMap;
    EXQuantStrategyListItem listItem;
    std::function<void(const std::string&)> orderCountChange;
    std::string currentPrice;
    std::shared_ptr<EXQuantPendingInfo> tableHeader;
    std::shared_ptr<platform::UITableView> tableView;
    // The polling runs; it ends for a strategy that can no longer change.
    bool isPolling() const { return polling_; }

    void startOrderListTimer();
    void stopOrderListTimer();
    void loadOrderingGridList();
    void handleOrderingGridList(const EXOrderingGridListModel& model);
    void applyTicker(const EXKlineTictModel& model);

    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;
    void viewDidDisappear(bool animated) override;

    int numberOfRowsInSection(platform::UITableView&, int) override;
    platform::UITableViewCellPtr cellForRowAtIndexPath(platform::UITableView& table,
                                                       const platform::NSIndexPath& indexPath) override;
    std::optional<platform::CGFloat> heightForRowAtIndexPath(platform::UITableView&,
                                                             const platform::NSIndexPath&) override {
        return 26;
    }
    std::optional<platform::CGFloat> heightForHeaderInSection(platform::UITableView&, int) override;
    std::shared_ptr<platform::UIView> viewForHeaderInSection(platform::UITableView&, int) override;

private:
    std::string formatted(const std::string& price) const;
    // Asks for the pending prices.
    std::shared_ptr<EXQuantPendingVm> vm_;
    bool polling_ = false;
    // The pair's ticker while the screen shows.
    Keelbase::ShownHold ticker_;
    rx::Disposable timer_;
    rx::DisposeBag bag_;
};

}  // namespace Tradehall
