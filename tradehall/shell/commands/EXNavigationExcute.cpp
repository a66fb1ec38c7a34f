#include "tradehall/shell/commands/EXNavigationExcute.hpp"
#include "tradehall/assets/transfer/EXAccountTransferVc.hpp"

#include <optional>

#include "keelbase/foundation/AppService.hpp"
#include "keelbase/ui/lists/EXToast.hpp"
#include "platform/core/AppContext.hpp"
#include "platform/foundation/URL.hpp"
#include "platform/ui/UINavigationController.hpp"
#include "swap/assets/EXSAssetsRecordVC.hpp"
#include "tradehall/account/identity/EXRealNameCertificationChooseVC.hpp"
#include "tradehall/account/identity/EXRealNameOneVC.hpp"
#include "tradehall/account/identity/EXRealNameThreeVC.hpp"
#include "tradehall/assets/deposits/EXCoinRechageVc.hpp"
#include "tradehall/base/core/config/EXAppConfigManager.hpp"
#include "tradehall/base/core/config/RegionEntity.hpp"
#include "tradehall/base/core/data/EXHomeIndexViewModel.hpp"
#include "tradehall/base/core/language/LanguageTools.hpp"
#include "tradehall/base/core/services/BusinessTools.hpp"
#include "tradehall/base/core/stores/EXAppMarketManager.hpp"
#include "tradehall/base/core/stores/UserInfoEntity.hpp"
#include "tradehall/base/core/stores/XUserDefault.hpp"
#include "tradehall/base/kit/navigation/EXCommonJumpAction.hpp"
#include "tradehall/base/kit/navigation/EXTradeCmdProtocal.hpp"
#include "tradehall/base/kit/region/RegionManager.hpp"
#include "tradehall/base/kit/safety/EXOTCSafetyCheckVm.hpp"
#include "tradehall/base/kit/views/entry/EXAlert.hpp"
#include "tradehall/base/kit/web/WebVC.hpp"
#include "tradehall/cardbuy/EXQuickBuyCoinViewController.hpp"
#include "tradehall/markets/detail/EXKlineDetailNewVC.hpp"
#include "tradehall/markets/search/MarketSearchVC.hpp"
#include "tradehall/otc/EXOTCAvailablePaymentVc.hpp"
#include "tradehall/otc/EXOTCHistoryListVc.hpp"
#include "tradehall/otc/EXOTCHomeContainerVc.hpp"
#include "tradehall/otc/EXOTCSupportPaymentMethodVc.hpp"
#include "tradehall/profile/EXMEVC.hpp"
#include "tradehall/profile/EXMyInfoVC.hpp"
#include "tradehall/rewards/EXTaskCenterViewController.hpp"
#include "tradehall/rewards/referral/EXContractAgentHomeVc.hpp"
#include "tradehall/security/EXChangeOTCPWVC.hpp"
#include "tradehall/security/EXGoogleBindingVC.hpp"
#include "tradehall/security/EXMoblieBindingVC.hpp"
#include "tradehall/security/EXSecurityCenterVC.hpp"
#include "tradehall/shell/commands/EXTabBarPackage.hpp"
#include "tradehall/shell/launch/EXAppLaunchConfig.hpp"
#include "tradehall/shell/root/EXTabScreens.hpp"
#include "tradehall/staking/EXPosHomeVC.hpp"

namespace Tradehall {

namespace {

using M = EXAppConfigModules;
using UIViewControllerPtr = std::shared_ptr<platform::UIViewController>;

std::optional<std::string> param(const EXURLQuery& query, const char* name) {
    auto it = query.find(name);
    if (it == query.end()) return std::nullopt;
    return it->second;
}

bool loggedIn() {
    return savedLoginToken().has_value();
}

void presentLogin() {
    BusinessTools::presentLogin("");
}

void showFail(const char* key) {
    EXNavigationUI::shared().showFail(LanguageTools::getString(key));
}

void showSheet(const UIViewControllerPtr& controller) {
    EXNavigationUI::shared().showVc(controller, 0.9);
}

// Selects the module's tab and offers the pair to its screen. False when the
// module has no tab.
bool commandTab(M module, const std::optional<std::pair<std::string, std::string>>& command) {
    auto index = EXTabBarPackage::tabIndexOfModule(module);
    if (!index) return false;
    if (!EXTabBarPackage::topmostController()) return true;
    EXTabBarPackage::popToTab(*index, [command](const UIViewControllerPtr& root) {
        if (!command) return;
        if (auto target = std::dynamic_pointer_cast<EXTradeCmdProtocal>(root))
            target->handleTradeCmd(command->first, command->second);
    });
    return true;
}

bool otcIsTab() {
    return EXHomeIndexViewModel::homeViewStatus() == EXHomeIndexViewModel::kContractVariant;
}

bool otcOpen() {
    return EXAppConfigManager::shared()->cfgModel().otcOpen == "1";
}

void openOtc(const std::string& coin, bool sell) {
    if (otcIsTab()) {
        if (!commandTab(M::fiat, std::pair{coin, std::string(sell ? "sell" : "buy")}))
            showFail("common_tip_notSupportOTC");
        return;
    }
    if (!otcOpen()) return showFail("common_tip_notSupportOTC");
    auto otc = EXOTCHomeContainerVc::create();
    otc->jumpIndex = sell ? 1 : 0;
    Keelbase::AppService::pushOnTop(otc);
}

// An assets page: the tab when assets have one, else a pushed screen.
void openAssetsPage(const std::string& action) {
    if (EXTabBarPackage::tabIndexOfModule(M::assets)) {
        commandTab(M::assets, std::pair{std::string(), action});
        return;
    }
    auto assets = EXAssetsVc::create(shellText("mainTab_text_assets", "Assets"));
    assets->assetType = EXAssetsVc::assetTypeForAction(action);
    Keelbase::AppService::pushOnTop(assets);
}

}  // namespace

namespace {

platform::SeamSlot<EXNavigationUI>& navigationUISlot() {
    return platform::SeamSlot<EXNavigationUI>::current();
}

}  // namespace

EXNavigationUI& EXNavigationUI::shared() {
    return navigationUISlot().get();
}

std::shared_ptr<EXNavigationUI> EXNavigationUI::install(std::shared_ptr<EXNavigationUI> impl) {
    return navigationUISlot().install(std::move(impl));
}

void KitNavigationUI::showFail(const std::string& msg) {
    Keelbase::makeToast(msg);
}

void KitNavigationUI::showVc(const std::shared_ptr<platform::UIViewController>& controller, double ratio) {
    EXAlert::showVc(controller, true, ratio);
}

EXNavigationHandler& EXNavigationExcute::sharedHandler() {
    auto router = EXURLRouter::create();
    router->handle(EXNavigationHandler::kTradePattern, [](const EXURLQuery& query) {
        handleTrade(query);
        return true;
    });
    router->handle(EXNavigationHandler::kCommonJumpPattern, [](const EXURLQuery& query) {
        handleCommonJump(query);
        return true;
    });
    router->registerFactory(EXNavigationHandler::kIndoorPattern, &EXNavigationExcute::indoorScreen);
    auto& handler = EXNavigationHandler::shared();
    handler.navigator = router;
    return handler;
}

bool EXNavigationExcute::handleTrade(const EXURLQuery& query) {
    const auto type = param(query, "tradeType");
    if (!type) return true;
    const auto symbol = param(query, "symbol");
    const auto action = param(query, "action");
    if (*type == "exchange") {
        if (!symbol || !action) return true;
        EXTabBarPackage::dismissAllPresented(
            [command = std::pair{*symbol, *action}] { commandTab(M::transaction, command); });
    } else if (*type == "otc") {
        if (!symbol || !action) return true;
        if (otcIsTab()) {
            commandTab(M::fiat, std::pair{*symbol, *action});
        } else if (otcOpen()) {
            // The command only chooses the page.
            auto otc = EXOTCHomeContainerVc::create();
            otc->handleTradeCmd(*symbol, *action);
            Keelbase::AppService::pushOnTop(otc);
        }
    } else if (*type == "contract") {
        const auto contractId = param(query, "contractId");
        if (!contractId || !action) return true;
        commandTab(M::contract, std::pair{*contractId, *action});
    } else if (*type == "asset") {
        if (!action) return true;
        openAssetsPage(*action);
    }
    return true;
}

bool EXNavigationExcute::handleCommonJump(const EXURLQuery& query) {
    const auto key = param(query, "action");
    if (!key) return true;
    auto top = Keelbase::AppService::topViewController();
    if (!top) return true;
    const auto extra = param(query, "extra");
    const auto action = commonJumpAction(*key);
    using A = EXCommonJumpAction;

    // The jumps open to everyone (and the two with their own login rule).
    if (action) {
        switch (*action) {
            case A::web: {
                const auto address = extra.value_or("");
                if (address.find("kolTradersListNew") != std::string::npos && !loggedIn()) return presentLogin(), true;
                if (address.empty() || !platform::URL::parse(address)) return true;
                auto web = WebVC::create();
                web->customTitle = param(query, "title").value_or("");
                web->loadUrl(platform::percentDecode(address).value_or(address));
                Keelbase::AppService::pushOnTop(web);
                return true;
            }
            case A::reward_center:
                Keelbase::AppService::pushOnTop(EXTaskCenterViewController::create());
                return true;
            case A::appSearch: {
                auto search = MarketSearchVC::create();
                search->selectContract = !extra.value_or("").empty();
                Keelbase::AppService::pushOnTop(search);
                return true;
            }
            case A::coinmap_market:
                commandTab(M::market, std::nullopt);
                return true;
            case A::coinmap_trading:
                if (!extra) return true;
                EXTabBarPackage::dismissAllPresented(
                    [command = std::pair{*extra, std::string("buy")}] { commandTab(M::transaction, command); });
                return true;
            case A::coinmap_details: {
                if (!extra) return true;
                const auto* pair = EXAppMarketManager::shared()->marketVm->namedPairWithSymbol(*extra);
                if (pair && *pair) {
                    Keelbase::AppService::pushOnTop(EXKlineDetailNewVC::create(*pair));
                } else {
                    showFail("common_tip_hasNoCoinPair");
                }
                return true;
            }
            case A::otc_buy:
            case A::otc_sell:
                openOtc(extra.value_or(""), *action == A::otc_sell);
                return true;
            case A::contract_transaction:
                EXTabBarPackage::dismissAllPresented([] { commandTab(M::contract, std::nullopt); });
                return true;
            case A::market_etf:
                commandTab(M::market, std::pair{std::string("ETF"), std::string()});
                return true;
            case A::config_contract_agent_key:
                if (loggedIn()) {
                    Keelbase::AppService::pushOnTop(EXContractAgentHomeVc::create());
                } else {
                    BusinessTools::shared()->loginSuccessBlock = [] {
                        Keelbase::AppService::pushOnTop(EXContractAgentHomeVc::create());
                    };
                    presentLogin();
                }
                return true;
            case A::personal: {
                auto presented = top;
                while (presented && !presented->presentingViewController())
                    presented = presented->parentViewController();
                if (!presented) {
                    Keelbase::AppService::pushOnTop(EXMEVC::create());
                    return true;
                }
                presented->dismissViewControllerAnimated(false,
                                                         [] { Keelbase::AppService::pushOnTop(EXMEVC::create()); });
                return true;
            }
            default:
                break;
        }
    }

    // Everything else, unlisted keys included, needs a login.
    if (!loggedIn()) return presentLogin(), true;
    if (!action) return true;
    switch (*action) {
        case A::credit_card_deposit:
            EXTabBarPackage::push(EXQuickBuyCoinViewController::create());
            break;
        case A::digital_currency_deposits: {
            auto deposit = EXCoinRechageVc::create();
            deposit->symbol = extra && !extra->empty() ? *extra : "USDT";
            deposit->backLastOne = true;
            EXTabBarPackage::push(deposit);
            break;
        }
        case A::order_record:
            Keelbase::AppService::pushOnTop(EXOTCHistoryListVc::create());
            break;
        case A::account_transfer: {
            auto transfer = EXAccountTransferVc::create();
            transfer->transferFlow = EXTransferFlow::exchangeToOther;
            Keelbase::AppService::pushOnTop(transfer);
            break;
        }
        case A::otc_account:
            openAssetsPage("otc");
            break;
        case A::coin_account:
            openAssetsPage("coin");
            break;
        case A::safe_set:
            Keelbase::AppService::pushOnTop(EXSecurityCenterVC::create());
            break;
        case A::safe_money:
            Keelbase::AppService::pushOnTop(EXChangeOTCPWVC::create());
            break;
        case A::personal_information:
            Keelbase::AppService::pushOnTop(EXMyInfoVC::create());
            break;
        case A::collection_way:
            Keelbase::AppService::pushOnTop(EXOTCAvailablePaymentVc::create());
            break;
        case A::real_name:
            if (UserInfoEntity::sharedInstance()->authLevel == "0") {
                showSheet(EXRealNameThreeVC::create());
            } else {
                Keelbase::AppService::pushOnTop(EXRealNameCertificationChooseVC::create());
            }
            break;
        case A::personal_invitation:
            Keelbase::AppService::pushOnTop(EXContractAgentHomeVc::create());
            break;
        case A::bindGoogle:
            Keelbase::AppService::pushOnTop(EXGoogleBindingVC::create());
            break;
        case A::bindPhone:
            Keelbase::AppService::pushOnTop(EXMoblieBindingVC::create());
            break;
        case A::setUp:
            if (EXOTCSafetyCheckVm::shared().checkOtcBasic(top))
                Keelbase::AppService::pushOnTop(EXOTCSupportPaymentMethodVc::create());
            break;
        case A::KYCSuccessful:
            showSheet(EXRealNameThreeVC::create());
            break;
        case A::RealNameOne: {
            auto realName = EXRealNameOneVC::create();
            realName->mainView()->regionEntity = RegionManager::shared().regionEntity.value_or(RegionEntity{});
            realName->mainView()->setupRows();
            Keelbase::AppService::pushOnTop(realName);
            break;
        }
        case A::contract_record: {
            auto records = Swap::EXSAssetsRecordVC::create();
            records->isBouns = true;
            Keelbase::AppService::pushOnTop(records);
            break;
        }
        case A::account_freeStaking:
            Keelbase::AppService::pushOnTop(EXPosHomeVC::create());
            break;
        default:
            // Listed keys without a jump of their own ("contract_follow_order").
            break;
    }
    return true;
}

UIViewControllerPtr EXNavigationExcute::indoorScreen(const EXURLQuery& query) {
    if (param(query, "name") == "EXGoogleBindingVC") return EXGoogleBindingVC::create();
    return nullptr;
}

}  // namespace Tradehall
