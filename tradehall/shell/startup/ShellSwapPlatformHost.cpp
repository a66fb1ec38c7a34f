#include "tradehall/shell/startup/ShellSwapPlatformHost.hpp"

#include <utility>

#include "keelbase/foundation/AppService.hpp"
#include "keelbase/foundation/LocalizedText.hpp"
#include "keelbase/foundation/UIImageTheme.hpp"
#include "platform/core/NotificationCenter.hpp"
#include "platform/ui/UINavigationController.hpp"
#include "swap/core/RERorezezuVAZ.hpp"
#include "swap/core/EXSwapPlatformSDK.hpp"
#include "swap/models/EXSwapPrivateConfig.hpp"
#include "tradehall/account/identity/EXRealNameCertificationChooseVC.hpp"
#include "tradehall/assets/deposits/EXCoinRechageVc.hpp"
#include "tradehall/assets/transfer/EXAccountTransferVc.hpp"
#include "tradehall/base/core/config/EXAppConfigManager.hpp"
#include "tradehall/base/core/events/EXAppNoti.hpp"
#include "tradehall/base/core/network/EXLinkAlarm.hpp"
#include "tradehall/base/core/services/BusinessTools.hpp"
#include "tradehall/base/core/stores/EXAppMarketManager.hpp"
#include "tradehall/base/kit/navigation/EXScreenNavigator.hpp"
#include "tradehall/base/kit/views/tabsheet/EXTradingTabSheetItemView.hpp"
#include "tradehall/base/kit/web/WebVC.hpp"
#include "tradehall/shell/launch/EXAppLaunchConfig.hpp"
#include "tradehall/shell/startup/AppDelegate.hpp"

namespace Tradehall {

namespace {

// Pushes on the presenter's navigation; a presenter outside one opens nothing.
void pushOnPresenter(const Swap::EXSwapPlatformHost::Presenter& presenter,
                     const std::shared_ptr<platform::UIViewController>& screen) {
    if (!presenter) return;
    if (auto navigation = presenter->navigationController()) navigation->pushViewController(screen, true);
}

}  // namespace

void ShellSwapPlatformHost::install() {
    // make_shared of the concrete class: a member left pure fails here too.
    Swap::EXSwapPlatformSDK::shared().setHost(std::make_shared<ShellSwapPlatformHost>());
}

void ShellSwapPlatformHost::loginCallBack() {
    BusinessTools::presentLogin("");
}

void ShellSwapPlatformHost::getFiatCoinSymbolBack() {
    auto market = EXAppMarketManager::shared();
    std::string symbol;
    if (const auto* current = market->marketVm->currentRateMap.find("lang_coin"); current && current->string())
        symbol = *current->string();
    const EXRateInfo info = market->rateInfo(symbol);
    auto& config = Swap::EXSwapPrivateConfig::shared();
    config.fiatCoinSymbol = symbol;
    config.coinInfo = {info.sign, info.rate, info.precision};
}

void ShellSwapPlatformHost::transferOnClickedCallBack(const std::string& coin, const Presenter& presenter) {
    // The contract side is chosen: its coin is the contract's margin coin.
    // The form asks for the contract accounts itself as it loads.
    auto transfer = EXAccountTransferVc::create();
    transfer->isPopRoot = true;
    transfer->symbol = coin;
    transfer->transferFlow = EXTransferFlow::contractToExchagne;
    transfer->onTrasferSuccessCallback = [] {};
    pushOnPresenter(presenter, transfer);
}

void ShellSwapPlatformHost::rechargeCallBack(const std::string& coin, const Presenter& presenter) {
    auto deposit = EXCoinRechageVc::create();
    deposit->symbol = coin;
    pushOnPresenter(presenter, deposit);
}

void ShellSwapPlatformHost::realNameAuthenticationCallBack() {
    Keelbase::AppService::pushOnTop(EXRealNameCertificationChooseVC::create());
}

void ShellSwapPlatformHost::upDateKeelbaseConfigCallBack() {
    EXAppLaunchConfig::fillUiDatasource();
}

// The program's own line checks pick the API and stream lines; the
// framework's word that one failed changes nothing here.
void ShellSwapPlatformHost::changeHostLineCall() {}

// The contract stream used up its quick retries: the same alarm as the
// market stream's (it keeps retrying on its own, the banner shows meanwhile).
void ShellSwapPlatformHost::changeWsHostLineCall() {
    EXWsAlarm::shared().startWatching();
}

void ShellSwapPlatformHost::goToH5(const std::string& address, const std::optional<std::string>& title,
                                   const Presenter& presenter, std::optional<Swap::SwapH5Type>) {
    auto page = WebVC::create();
    if (title && !title->empty()) page->customTitle = *title;
    page->loadUrl(address);
    pushOnPresenter(presenter, page);
}

void ShellSwapPlatformHost::startAgainCallBack() {
    // Started once: only its public information failed. Never started: the
    // configuration that starts it never came, so it is asked for first.
    if (ContractHostState::shared().lauchSuccess || Swap::RERorezezuVAZ::publicInfoFailed()) {
        Swap::RERorezezuVAZ::retryPublicInfo();
        return;
    }
    EXAppConfigManager::shared()->fetchAppConfig(false);
}

void ShellSwapPlatformHost::kLineDetailJumpToContract() {
    if (!Keelbase::AppService::topViewController()) return;
    auto& navigator = EXScreenNavigator::shared();
    const auto hub = navigator.tabIndexOfModule(EXAppConfigModules::transaction);
    if (!hub) return;
    navigator.popToTab(*hub, [](const std::shared_ptr<platform::UIViewController>&) {
        auto model = EXTradingTabSheetModel::create(1, Keelbase::UIImageTheme::themeImageNamed("ic_contract_trading"),
                                                    Keelbase::localized("contract_trading"), false);
        platform::NotificationCenter::defaultCenter().post(AppNotification::tradeIndex, nullptr,
                                                           {{AppNotification::tradeIndexKey, std::any(model)}});
    });
}

}  // namespace Tradehall
