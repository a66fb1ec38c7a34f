#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "keelbase/ui/base/FloatingOverList.hpp"
#include "libs/rx/DisposeBag.hpp"
#include "swap/markets/EXContractUserVm.hpp"
#include "swap/models/EXSwapPublicInfo.hpp"
#include "swap/ui/EXSNavCustomVC.hpp"

namespace Keelbase {
class EXLoadFailedView;
}  // namespace Keelbase

namespace Swap {

class EXSDrawerVC;

class EXContractHomeHeaderView;
class EXContractHomeView;
class EXContractHomeViewModel;
class EXContractMakeOrderView;
class EXKlineFolderView;
class EXSwapHeaderView;
class EXSwapMarketPriceView;
class EXSwapRateAlertView;
class EXSwapOpenSwapView;
class EXSBouncedModel;
class EXSChangeLevelSheet;
class EXContractMenuSheet;
struct SLPublicMarketInfo;
struct EXContractEvent;
enum class SLMarginMode;

// The contract trading screen: the bar with the contract chooser and its
// change rate, the scrolling page with the order form, the book and the
// lists, the fold-out small K-line at the bottom and the funding-rate
// dialog. It holds no market data: its view model fetches and streams, and
// the screen turns each announced event into view updates. The view model
// works only while the screen is visible.
class EXNewContractVc : public EXSNavCustomVC {
public:
    static std::shared_ptr<EXNewContractVc> create();
    EXNewContractVc();
    ~EXNewContractVc() override;

    // Set by the host: after every change-rate update (contract, rate text,
    // text colour, background colour) and when the contract on show changed.
    std::function<void(const std::optional<EXSwapItemModel>&, const std::string&, const platform::UIColorPtr&,
                       const platform::UIColorPtr&)>
        onChangedCoinValue;
    std::function<void(const std::optional<EXSwapItemModel>&)> onUpdateCoinEntity;

    std::string lastRate;
    const std::shared_ptr<EXContractHomeViewModel> vm;
    int beforeTag = 1000;
    const platform::CGFloat height;
    // The leverage the user last confirmed, and the leverage sheet last opened.
    std::string level = "0";
    std::shared_ptr<EXSChangeLevelSheet> levelSheet;

    // Built on first use.
    const std::shared_ptr<EXKlineFolderView>& smallklineView();
    const std::shared_ptr<platform::UIImageView>& chooseBtn();
    const std::shared_ptr<platform::UIButton>& leftContainer();
    const std::shared_ptr<platform::UILabel>& titleLabel();
    const std::shared_ptr<platform::UILabel>& rateLabel();
    const std::shared_ptr<platform::UIButton>& detailBtn();
    const std::shared_ptr<platform::UIButton>& chargeBtn();
    const std::shared_ptr<platform::UIView>& line();
    const std::shared_ptr<platform::UIButton>& rightBottomBtn();
    const std::shared_ptr<EXSwapRateAlertView>& rateAlertView();
    // The scrolling page and its header.
    const std::shared_ptr<EXContractHomeView>& newView();
    std::shared_ptr<EXContractHomeHeaderView> swapTransactionView();
    // The header's parts the screen drives.
    std::shared_ptr<EXSwapHeaderView> headerView();
    std::shared_ptr<EXContractMakeOrderView> makeOrderView();
    std::shared_ptr<EXSwapMarketPriceView> marketPriceView();
    // The page's main list, scrolled back by the top button.
    std::shared_ptr<platform::UIScrollView> mainTableView();

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    void viewDidDisappear(bool animated) override;
    void setNavCustomV() override;
    void refreshLogout();

    // Navigation and the function menu.
    void clickChooseBtn();
    void clickDetailBtn();
    void clickMoreBtn(const std::shared_ptr<platform::UIView>& sender);
    void menuAction(const EXSBouncedModel& item);
    void goSetting();
    void goCalculator();
    void goContractInfo();
    void goContractRecord();
    void goContractGuideLine();
    void toTransfer();
    // The margin bar's flows.
    void firstButtonWillClick();
    void clickMarginType(SLMarginMode mode);
    void leverButtonClick();
    virtual void changeLevel();
    virtual void updateLevel();

    // Account opening, verification and funds.
    void showOpenContractView();
    void handleAgreementRegist(bool kycForce);
    void confirmOpenSwap();
    void showOpenContractSusscessView(bool success);
    void jumpToVc(int inx);
    void handleKycForceTip();
    void alertShow(const std::string& msg);
    void moneyShort();
    void insufficientFundsAlert();

    // The event handlers, run on the main queue after the publisher returned.
    void handleEvent(const EXContractEvent& event);
    void updateItemModel();
    void updateTicer();
    void updateRateData(const std::string& rateText);
    void publicMarketDataUpdate(const SLPublicMarketInfo& info);
    void rateUpdate();
    void showRateAlert();
    void handleUserConfig();
    void updateSmallKline();
    void updateLine();
    void goAllTransactions();

    const std::shared_ptr<EXSDrawerVC>& drawer() const { return drawer_; }
    // The failed load over the page while the framework's start brought no
    // contract, with its retry.
    const std::shared_ptr<Keelbase::EXLoadFailedView>& loadFailedView() const { return loadFailed_; }
    void placeLoadFailure();
    const std::shared_ptr<EXContractMenuSheet>& menuSheet() const { return menuSheet_; }

private:
    void setVcUI();
    void setNavUI();
    void subscribeTableContentOffset();
    void eventSubscribe();
    void streamTeardown();
    void applyTransferAvailability();
    void fillLevelSheet(EXSChangeLevelSheet& sheet);
    void writeAvailable();
    void wirePage();
    void setLineHeight(platform::CGFloat h);
    void setKlineHeight(platform::CGFloat h);
    std::string marginCoin() const;
    std::int64_t shownId() const;
    // Not logged in: the host's login; no contract account: the opening prompt.
    bool accessGate();
    template <typename Self = EXNewContractVc>
    std::weak_ptr<Self> weakSelf() {
        return std::static_pointer_cast<Self>(shared_from_this());
    }

    std::shared_ptr<EXKlineFolderView> smallklineView_;
    std::shared_ptr<platform::UIImageView> chooseBtn_;
    std::shared_ptr<platform::UIButton> leftContainer_;
    std::shared_ptr<platform::UILabel> titleLabel_;
    std::shared_ptr<platform::UILabel> rateLabel_;
    std::shared_ptr<platform::UIButton> detailBtn_;
    // The more menu's favourite goes through the favourites store.
    std::shared_ptr<EXContractUserVm> favourites_ = EXContractUserVm::create();
    std::shared_ptr<platform::UIButton> chargeBtn_;
    std::shared_ptr<platform::UIView> line_;
    std::shared_ptr<platform::UIButton> rightBottomBtn_;
    // The back-to-top button floats over the lists, which get room at their end while it shows.
    std::shared_ptr<Keelbase::FloatingOverList> rightBottomFloat_;
    std::shared_ptr<EXSwapRateAlertView> rateAlertView_;
    // The funding rates last received, for the dialog built after them.
    struct FundRates {
        std::string current, next;
    };
    std::optional<FundRates> fundRates_;
    static void writeFundRates(EXSwapRateAlertView& dialog, const FundRates& rates);
    std::shared_ptr<EXContractHomeView> newView_;
    std::shared_ptr<EXSDrawerVC> drawer_;
    std::shared_ptr<EXContractMenuSheet> menuSheet_;
    // The opening prompt shown, withdrawn when the login ends under it.
    std::weak_ptr<EXSwapOpenSwapView> openPrompt_;
    rx::DisposeBag disposeBag_;
    std::shared_ptr<void> activeObserver_;
    std::shared_ptr<Keelbase::EXLoadFailedView> loadFailed_;
};

}  // namespace Swap
