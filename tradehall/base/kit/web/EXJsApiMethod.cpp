/*
 * Serves the two calls a web page's script can make into the program: one reads login token,
 * language and theme, the other runs a named command. callMethod hands both the calling frame, and
 * trusts judges that frame again on each call, so no permission is remembered between calls.
 * Commands act through shared navigators and dialogs and hold no state here.
 */
#include "tradehall/base/kit/web/EXJsApiMethod.hpp"

#include "keelbase/foundation/EXThemeManager.hpp"
#include "keelbase/foundation/LanguageHandler.hpp"
#include "platform/foundation/Json.hpp"
#include "platform/foundation/RecordMapper.hpp"
#include "platform/ui/UINavigationController.hpp"
#include "tradehall/base/core/language/LanguageTools.hpp"
#include "tradehall/base/core/services/BusinessTools.hpp"
#include "tradehall/base/core/services/EXIdentityScreens.hpp"
#include "tradehall/base/core/settings/XUserDefault.hpp"
#include "tradehall/base/kit/navigation/EXCommonJumpAction.hpp"
#include "tradehall/base/kit/navigation/EXScreenNavigator.hpp"
#include "tradehall/base/kit/region/RegionManager.hpp"
#include "tradehall/base/kit/share/EXContractDocumentaryShareView.hpp"
#include "tradehall/base/kit/share/EXShareSheet.hpp"
#include "tradehall/base/kit/views/base/EXAppUIDefines.hpp"
#include "tradehall/base/kit/views/entry/EXAlert.hpp"
#include "tradehall/base/kit/web/EXExchangeAddress.hpp"

namespace Tradehall {

// Both halves are needed: an embedded frame is refused even when its own address is an exchange
// page.
bool EXJsApiMethod::trusts(const platform::WKFrameInfo& caller) {
    return caller.isMainFrame && isExchangeAddress(caller.url);
}

bool EXJsApiMethod::hasMethod(const std::string& method) const {
    return method == kInfo || method == kRouter;
}

void EXJsApiMethod::callMethod(const platform::WKScriptCall& call, Reply reply) {
    if (call.method == kInfo) {
        if (reply) reply(platform::Value(exchangeInfo(call.frame)), true);
        return;
    }
    // An argument that is not text is dropped, and the router's result is not passed on, so the
    // page learns nothing of a refusal.
    if (const auto* text = call.argument.string()) exchangeRouter(*text, call.frame);
}

std::string EXJsApiMethod::exchangeInfo(const platform::WKFrameInfo& caller) {
    // A logged-out user on an exchange page also yields an empty token, so the page cannot tell
    // that case from a refusal.
    const std::string token = trusts(caller) ? savedLoginToken().value_or("") : std::string();
    const bool night = Keelbase::EXThemeManager::isNight(Keelbase::UIColorEx::global);
    const platform::Value info(platform::Value::Object{
        {"exchange_token", token},
        {"exchange_lan", Keelbase::LanguageHandler::priviatePhoneLanguage()},
        {"exchange_skin", night ? "night" : "day"},
    });
    return platform::json::serialize(info, {.pretty = true});
}

bool EXJsApiMethod::exchangeRouter(const std::string& argument, const platform::WKFrameInfo& caller) {
    if (!trusts(caller)) return false;
    // Parsed only after the caller has passed; text that gives no record ends here without any
    // action.
    const auto command = platform::makeRecordFromJson<JSModel>(argument);
    if (!command) return false;
    const std::string& name = command->routerName;
    auto& navigator = EXScreenNavigator::shared();
    // Names are compared from the top, and the common jump is asked last. A name handled by an
    // earlier branch therefore never reaches it unchanged: "idAuth", for instance, is opened as
    // "real_name".
    if (name == "login") {
        // Nothing for a user who is logged in already.
        if (!savedLoginToken()) BusinessTools::presentLogin("");
    } else if (name == "singpasscancel") {
        dismissPresentedFromRoot();
        EXAlert::showWarning(LanguageTools::getString("common_text_cancelkyc"));
    } else if (name == "kyccomplete") {
        dismissPresentedFromRoot();
        auto sheet = EXIdentityScreens::shared().resultSheet();
        // With no result sheet or no host screen the command stops after the dismissal, yet still
        // counts as run.
        if (sheet && EXAppUIDefines::hostController("push")) EXAlert::showVc(sheet, true, 0.9);
    } else if (name == "native_close") {
        BusinessToolsUI::shared().popRootToRoot();
    } else if (name == "choosekycfirst") {
        dismissPresentedFromRoot();
        auto host = EXAppUIDefines::hostController("push");
        auto navigation = host ? host->navigationController() : nullptr;
        // True here means that the command was accepted, not that a screen was opened.
        if (!navigation) return true;
        if (auto first = EXIdentityScreens::shared().stepOneScreen(RegionManager::shared().regionEntity))
            navigation->pushViewController(first, true);
    } else if (name == "kolShare_dialog") {
        // The share views get the whole JSON text, because the parsed record keeps only routerName
        // and symbol.
        EXContractDocumentaryShareView::showKolShareDialog(argument);
    } else if (name == "share_dialog") {
        EXShareSheet::showShareDialog(argument);
    } else if (name == "idAuth") {
        navigator.openCommonJump("real_name", command->symbol, "");
    } else if (name == "modifySettings") {
        navigator.openCommonJump("safe_money", command->symbol, "");
    } else if (commonJumpAction(name)) {
        // Any other name only when the shell's common jump knows it.
        navigator.openCommonJump(name, command->symbol, "");
    } else {
        return false;
    }
    return true;
}

}  // namespace Tradehall
