#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "keelbase/net/MoneyAction.hpp"
#include "libs/rx/DisposeBag.hpp"
#include "platform/ui/UITableView.hpp"
#include "tradehall/base/core/market/ContractWsDepthModel.hpp"
#include "tradehall/base/core/market/EXMarketService.hpp"
#include "tradehall/base/core/models/CoinMapEntity.hpp"
#include "tradehall/base/kit/navigation/EXHubGridPage.hpp"
#include "tradehall/base/kit/screens/BaseVC.hpp"
#include "tradehall/quant/EXQuantModels.hpp"
#include "tradehall/quant/EXQuantTradeVm.hpp"

namespace platform {
class UIButton;
class UILabel;
}  // namespace platform

namespace Tradehall {

class EXCheckBox;
class EXQuantAIHeaderView;
class EXQuantCustomHeaderView;

// The running list's section header: the count of running strategies.
class EXQuantHeader : public platform::UIView {
public:
    static std::shared_ptr<EXQuantHeader> create(const platform::CGRect& frame);
    explicit EXQuantHeader(const platform::CGRect& frame) : platform::UIView(frame) {}
    std::shared_ptr<platform::UILabel> orderLabel;
    std::shared_ptr<EXCheckBox> hideOthers;
    std::shared_ptr<platform::UIButton> historyBtn;

private:
    void setupViews();
};

// The grid-bot tab of the trading hub: the pair's live price, the AI and
// custom grid forms with their checks and the save, and the user's running
// strategies, refreshed every 3 seconds while shown.
class EXQuantTradeVC : public EXHubGridPage,
                       public platform::UITableViewDataSource,
                       public platform::UITableViewDelegate {
public:
    static std::shared_ptr<EXQuantTradeVC> create() { return std::make_shared<EXQuantTradeVC>(); }
    EXQuantTradeVC();
    ~EXQuantTradeVC() override;

    // The running bots, a hundred a page.
    static constexpr int kListPageSize = EXQuantTradeVm::kListPageSize;
    // Owns every request of the tab; the running list's rows are its own.
    std::shared_ptr<EXQuantTradeVm> vm = EXQuantTradeVm::create();
    EXQuantStrategyType strategyType = EXQuantStrategyType::aiStrategy;
    // The pair on show: the view model's, so its replies are checked against it.
    CoinMapEntity& entity = vm->pair;
    std::string close;
    EXKlineTictModel ticker;
    EXQuantSaveStrategyConfig aiConfig;
    EXQuantSaveStrategyConfig customConfig;
    std::string coinBalance;
    std::string marketBalance;
    std::string closePrice;
    bool& hideOthers = vm->hideOthers;

    std::shared_ptr<platform::UILabel> priceLabel, rateLabel, hLabel, lowLabel;
    std::shared_ptr<platform::UIButton> aiTab, customTab;
    std::shared_ptr<platform::UIButton> guideBtn;
    std::shared_ptr<platform::UITableView> tableView;
    std::shared_ptr<EXQuantHeader> sectionHeaderView;
    std::shared_ptr<EXQuantAIHeaderView> aiHeader;
    std::shared_ptr<EXQuantCustomHeaderView> customHeader;

    void switchSymbol(const CoinMapEntity& pair) override;
    void showTicker(EXKlineTictModel model) override;
    void refreshTickerHeader();
    void selectTab(int index);
    void clearAsset();

    void requestAIStrategyInfo();
    // The balances of the pair's two coins; `answered` hears whether they came.
    void requestBalance(std::function<void(bool)> answered = {});
    void requestBaseAmount(EXQuantStrategyType tab);
    void resetUseOwnBase();
    void resetConfigs(bool clearBalances);
    void saveStrategy();
    void submitStrategy(const std::string& baseAmount, const EXQuantSaveStrategyConfig& config);

    void startOrderListTimer();
    void stopOrderListTimer();
    // `answered` hears whether the list came, whichever request is applied.
    // Page 1 again, or the next page; `answered`, when given, is told whether a reply came.
    void requestStrategyList(bool fromStart, std::function<void(bool)> answered = {});
    void updateSectionHeader();
    void hideOthersChanged(bool hide);
    void showStopAlert(const std::string& strategyId);
    void stopStrategy(const std::string& strategyId);
    // Starting and stopping a bot: held while out and after a lost reply,
    // until the running list and the balances have come back.
    const std::shared_ptr<Keelbase::MoneyAction>& saveAction() const { return vm->saveAction(); }
    const std::shared_ptr<Keelbase::MoneyAction>& stopAction() const { return vm->stopAction(); }
    void openStrategyDetail(const std::string& strategyId, const EXQuantStrategyListItem& item);
    void toHistoryLists();
    void guideAlert();

    // The ticker record this screen subscribes; only it is ended when the screen leaves.
    std::string tickerChannel() const { return "market_" + entity.symbol + "_ticker"; }

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    void appActiveStateChanged(bool willResignActive) override;

    int numberOfRowsInSection(platform::UITableView&, int) override;
    platform::UITableViewCellPtr cellForRowAtIndexPath(platform::UITableView& table,
                                                       const platform::NSIndexPath& indexPath) override;
    std::optional<platform::CGFloat> heightForRowAtIndexPath(platform::UITableView&,
                                                             const platform::NSIndexPath&) override;
    std::optional<platform::CGFloat> heightForHeaderInSection(platform::UITableView&, int) override { return 46; }
    std::shared_ptr<platform::UIView> viewForHeaderInSection(platform::UITableView&, int) override;

private:
    EXQuantSaveStrategyConfig& currentConfig() {
        return strategyType == EXQuantStrategyType::aiStrategy ? aiConfig : customConfig;
    }
    void bindHeaderInputs();
    void configChanged(EXQuantStrategyType tab);
    EXMarketSubscription holdTicker() const;
    // What the base amount is worth for: the tab, the pair and every input it depends on.
    std::string baseAmountKey(EXQuantStrategyType tab) const;
    std::shared_ptr<EXQuantTradeVC> self() { return std::static_pointer_cast<EXQuantTradeVC>(shared_from_this()); }

    // The last base amount and the form it was computed for; a change of either clears it.
    std::optional<std::pair<std::string, std::string>> calBase_;
    void updateSaveButtons();
    void bindVm();
    // The pair's ticker while the screen shows and the program is in the foreground.
    Keelbase::ShownHold ticker_;
    bool resignedActive_ = false;
    std::shared_ptr<platform::UIView> tabIndicator_;
    rx::Disposable orderListTimer_;
    rx::DisposeBag bag_;
};

}  // namespace Tradehall
