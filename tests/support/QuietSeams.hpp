/*
 * Answers the program's host and screen interfaces with little or no work: null for a screen,
 * false, an empty string or map, or an empty optional. No class here has data members, so nothing
 * told to one double can be read back from it later. Callbacks need the most care, since some run
 * before the call returns, one goes through the main queue and others are dropped. A few methods
 * forward to real code instead, namely the network doctor, reachability and the margin screens,
 * and their answers follow the state found there.
 */
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/DispatchQueue.hpp"
#include "platform/core/Reachability.hpp"

#include "tradehall/account/login/EXLoginFlowUI.hpp"
#include "tradehall/assets/EXAssetsVc.hpp"
#include "tradehall/base/core/config/EXAppConfigManager.hpp"
#include "tradehall/base/core/market/EXHomeTicker.hpp"
#include "tradehall/base/core/market/EXMarketService.hpp"
#include "tradehall/base/core/network/EXNetworkDoctor.hpp"
#include "tradehall/base/core/network/NetworkUI.hpp"
#include "tradehall/base/core/services/BusinessTools.hpp"
#include "tradehall/base/core/services/EXFiatScreens.hpp"
#include "tradehall/base/core/services/EXGameJumpManager.hpp"
#include "tradehall/base/core/services/EXIdentityScreens.hpp"
#include "tradehall/base/core/services/EXMarginScreens.hpp"
#include "tradehall/base/core/services/EXRedPacketScreens.hpp"
#include "tradehall/base/core/settings/XUserDefault.hpp"
#include "tradehall/base/core/stores/EXAppMarketManager.hpp"
#include "tradehall/base/core/stores/UserInfoEntity.hpp"
#include "tradehall/base/kit/navigation/EXScreenNavigator.hpp"
#include "tradehall/base/kit/safety/EXOTCSafetyCheckVm.hpp"
#include "tradehall/margin/EXLeverageAssetsListVc.hpp"
#include "tradehall/profile/EXProfileHost.hpp"

namespace Tradehall {

// Test doubles of the seams the shell hands in at start-up: each does
// nothing and answers no. A test derives from one to answer what it asks.

class QuietFiatScreens : public EXFiatScreens {
public:
    // Callers get a null pointer whatever the coin, so a test whose path goes on to show the
    // screen has to override this.
    std::shared_ptr<platform::UIViewController> makeDeposit(const B2CCoinMapItem&) override { return nullptr; }
    std::shared_ptr<platform::UIViewController> makeWithdraw(const B2CCoinMapItem&) override { return nullptr; }
    // The function passed in is neither kept nor called; a test that waits for it needs its own
    // override.
    std::shared_ptr<platform::UIViewController> makeJournalDetail(const FinanceItem&, const std::string&,
                                                                  std::function<void()>) override {
        return nullptr;
    }
};

// Does nothing and answers no. Fakes derive from it.
class QuietAppConfigUI : public EXAppConfigUI {
public:
    void updateCfgModel(const EXAppConfigModel&) override {}
    void fetchOtcPublicInfo() override {}
    // Fixed answers, not state: registerContractSdkObservers() and startSupportChat() leave
    // contractLaunched() and supportChatInitialized() at false, so code that starts something on
    // false will find false again the next time it asks.
    bool contractLaunched() override { return false; }
    void registerContractSdkObservers() override {}
    bool supportChatInitialized() override { return false; }
    void startSupportChat() override {}
    void setSwapPrivateConfig(const EXSwapSharedSettings&) override {}
    void downloadIcons(const std::vector<std::string>&, const std::vector<std::string>&) override {}
    bool hasQuantMarkets() override { return false; }
};

class QuietLoginFlowUI : public EXLoginFlowUI {
public:
    void showSuccess(const std::string&) override {}
    void showFail(const std::string&) override {}
    // The callback is dropped, as if the question stayed open, so whatever follows the
    // confirmation is not reached through this double.
    void confirmAlreadyRegistered(std::function<void()>) override {}
    // The completion runs inside this call, before it returns, so a caller must have its state
    // ready beforehand.
    void dismissLoginFlow(std::function<void()> completion) override {
        // Calling an empty std::function throws std::bad_function_call; the check lets callers
        // pass none.
        if (completion) completion();
    }
};

// Goes nowhere: no tab bar and no router to ask.
class QuietScreenNavigator : public EXScreenNavigator {
public:
    void openSpotTrade(const std::string&, const std::string&) override {}
    void openOtcTrade(const std::string&, const std::string&) override {}
    void openContractTrade(const std::string&, const std::string&) override {}
    void openAssets(const std::string&) override {}
    void openCommonJump(const std::string&, const std::string&, const std::string&) override {}
    // An empty optional rather than 0, because 0 is itself a valid index and would name the first
    // tab.
    std::optional<std::size_t> tabIndexOfModule(EXAppConfigModules) override { return std::nullopt; }
    // There is no controller to hand over, so the callback is not run, and steps a caller puts
    // inside it do not happen.
    void popToTab(std::size_t, std::function<void(const std::shared_ptr<platform::UIViewController>&)>) override {}
    // Nothing is pushed: the navigation controller passed in keeps the stack it had.
    void pushPairDetail(const std::shared_ptr<platform::UINavigationController>&, const CoinMapEntity&,
                        KLineAccountType) override {}
};

class QuietEXNetworkDoctorHost : public EXNetworkDoctorHost {
public:
    void onListenerHostStatus(bool, const std::string&) override {}
    void onWsLineChanged() override {}
    void reloadContractSdkAfterLineChange() override {}
    std::string configuredCompanyId() override { return {}; }
};

// Fills nothing, knows of no newer build and of no permission.
class QuietProfileHost : public EXProfileHost {
public:
    void fillUiDatasource() override {}
    // The answer false arrives before this returns. A fake that reports a newer build overrides
    // this and passes true, and it should still call the completion, or the asker is left waiting.
    void requestVersionInfo(std::function<void(bool)> completion) override {
        if (completion) completion(false);
    }
    // Answered at once too, without asking the system, so the result does not depend on the
    // machine's own settings.
    void isNotificationAuthorized(std::function<void(bool)> completion) override {
        if (completion) completion(false);
    }
    std::shared_ptr<platform::UIViewController> makeSecurityCenter() override { return nullptr; }
    std::shared_ptr<platform::UIViewController> makeAgentHome() override { return nullptr; }
    std::shared_ptr<platform::UIViewController> makeBlockedUsers() override { return nullptr; }
};

class QuietRedPacketScreens : public EXRedPacketScreens {
public:
    std::shared_ptr<platform::UIViewController> makeCoinAssets() override { return nullptr; }
};

class QuietSafetyItemScreens : public EXSafetyItemScreens {
public:
    // The same null for every SafetyTypes value; a test of one item's screen overrides this and
    // picks by type.
    std::shared_ptr<platform::UIViewController> screenFor(SafetyTypes) override { return nullptr; }
};

// Shows nothing and answers no; a login form counts as presented at once.
// Fakes derive from it and answer what their test asks.
class QuietBusinessToolsUI : public BusinessToolsUI {
public:
    // Shows and hides are not counted, so an unmatched pair goes unnoticed here; a test of the
    // progress display overrides both.
    void showProgress() override {}
    void hideProgress() override {}
    // The function must not be empty: it is called without a check, inside this call, and the form
    // asked for is ignored.
    void presentLoginForm(EXLoginForm, std::function<void()> presented) override { presented(); }
    std::string biometryType() override { return {}; }
    void showFail(const std::string&) override {}
    void dismissInnermostPresented() override {}
    // Empty is a third answer beside true and false. Note that testing the optional itself asks
    // whether there is an answer, not whether the assets tab is selected.
    std::optional<bool> selectedTabIsAssets() override { return std::nullopt; }
    void selectTab(int) override {}
    void popRootToRoot() override {}
    void resetRootViewController() override {}
};

class QuietEXGameJumpPresenter : public EXGameJumpPresenter {
public:
    void presentAuthorScreen() override {}
};

class QuietIdentityScreens : public EXIdentityScreens {
public:
    std::shared_ptr<platform::UIViewController> entryScreen() override { return nullptr; }
    // The region makes no difference: with one or without, the answer is null.
    std::shared_ptr<platform::UIViewController> stepOneScreen(const std::optional<RegionEntity>&) override {
        return nullptr;
    }
    std::shared_ptr<platform::UIViewController> resultSheet() override { return nullptr; }
    std::shared_ptr<platform::UIViewController> levelsScreen() override { return nullptr; }
    void popToAssetsRoot() override {}
};

class QuietXUserDefaultUI : public XUserDefaultUI {
public:
    void showSuccess(const std::string&) override {}
};

// Keeps nothing and answers the switch off.
class QuietAppMarketHost : public EXAppMarketHost {
public:
    void setCoinPrecisionMap(const std::map<std::string, int>&) override {}
    std::string usdtOpenOmni() override { return {}; }
};

// The selected line's market-stream address; tracks, reports and raises nothing.
class SelectedLineMarketHost : public EXMarketServiceHost {
public:
    // Read from the shared doctor at each call and not remembered, so after a change of wsKline
    // the next call gives the new address.
    std::string marketHost() override { return EXNetworkDoctor::shared()->wsKline; }
    void track(const std::string&, const std::map<std::string, std::string>&) override {}
    void reportInterfaceData(const std::string&, const std::string&, const std::string&, const std::string&) override {}
    void raiseWsAlarm() override {}
};

// Fetches nothing and hands nothing on.
class QuietUserInfoHost : public UserInfoHost {
public:
    void fetchFavorites() override {}
    // Both values are discarded; a test that checks which account was handed on has to record them
    // in an override.
    void setContractAccount(const std::optional<std::string>&, const std::string&) override {}
};
// Shows nothing, answers no and asks the system whether the network is up.
class QuietNetworkUI : public NetworkUI {
public:
    void showFail(const std::string&) override {}
    void showSuccess(const std::string&) override {}
    std::string uploadImageType() override { return {}; }
    void dismissAlerts() override {}
    // Unlike the other completions run in these doubles, this one is not called here: with a delay
    // of 0.5 it is queued for half a second later. A test must let the main queue run that far
    // before it expects the effect.
    void dismissEnd(std::function<void()> completion, double delay) override {
        platform::DispatchQueue::main().asyncAfter(delay, std::move(completion));
    }
    void resetToRootAfterLogout() override {}
    void keepPlaceForLogin() override {}
    void presentLogin(const std::string&) override {}
    void showLimitAlert(const std::string&) override {}
    void fetchAppConfig(bool) override {}
    bool topIsAccountScreen() override { return false; }
    void clearContractAccount() override {}
    void contractAlreadLogout() override {}
    void showLoadingOverlay() override {}
    void hideLoadingOverlay() override {}
    void track(const std::string&, const std::map<std::string, std::string>&) override {}
    void startAnalytics(const std::string&, const std::string&) override {}
    void setAnalyticsGlobal(const std::string&, const std::string&) override {}
    void pageBegin(const std::string&) override {}
    void pageEnd(const std::string&) override {}
    // Asked afresh each time, so the result may differ between machines; a test that needs the
    // network up or down overrides this.
    bool networkReachable() override { return platform::Reachability::shared().isReachable(); }
    std::string verificationType() override { return {}; }
    std::map<std::string, std::string> captchaParams() override { return {}; }
    bool isNightTheme() override { return false; }
    // Worked out by homeViewStatusFromInfo() instead of being fixed, so it follows what that
    // function reads.
    int homeViewStatus() override { return homeViewStatusFromInfo(); }
};

// The margin page as a plain account summary; no transfers.
class SummaryMarginScreens : public EXMarginScreens {
public:
    // Gives a real page built from the model, where the two transfer screens below are null, so a
    // test can lay it out and look at it.
    std::shared_ptr<EXAssetBaseVc> makeAssetsPage(const EXCommonAssetModel& model) override {
        return EXAccountSummaryPage::create(model);
    }
    std::shared_ptr<platform::UIViewController> makeTransferRecords(const std::string&, const std::string&) override {
        return nullptr;
    }
    std::shared_ptr<platform::UIViewController> makeTransferPairSearch() override { return nullptr; }
    // The margin agreement as the margin screens ask it.
    bool marginAgreementDue() override { return EXLeverScreens().marginAgreementDue(); }
    // Both functions are passed on uncalled; which of them runs, and when, is up to
    // EXLeverScreens. Overriding only one of this pair can leave the question and its prompt in
    // disagreement.
    void askMarginAgreement(std::function<void()> accepted, std::function<void()> declined) override {
        EXLeverScreens().askMarginAgreement(std::move(accepted), std::move(declined));
    }
};

// Keeps every price as it came.
class UnchangedTickerPrecision : public EXHomeTickerPrecision {
public:
    // The second argument is ignored: "1.23456" comes back as "1.23456" whatever number is passed,
    // so a test can compare prices with the text it fed in.
    std::string toPricePrecision(const std::string& price, std::int64_t) override { return price; }
};

}  // namespace Tradehall
