/*
 * Helpers the security screens share for sending requests, building and showing input sheets,
 * reading the submitted form, masking an account and showing toasts. showFail, showSuccess and
 * codeRow's placeholder take language keys and look the text up here, whereas codeRow's title is
 * passed on as given.
 */
#include "tradehall/base/kit/safety/EXSecuritySupport.hpp"

#include "keelbase/foundation/StringValidation.hpp"
#include "keelbase/ui/presenter/KeelbaseAlert.hpp"
#include "tradehall/base/core/language/LanguageTools.hpp"
#include "tradehall/base/core/network/AppAPIEndPoint.hpp"
#include "tradehall/base/core/network/NetWorkService.hpp"
#include "tradehall/base/core/network/OTCAPIEndPoint.hpp"
#include "tradehall/base/core/network/ResponseMapping.hpp"
#include "tradehall/base/core/settings/XUserDefault.hpp"
#include "tradehall/base/kit/sheets/EXActionSheetView.hpp"

namespace Tradehall::EXSecuritySupport {

rx::Single<EXVoidModel> request(const AppAPIEndPoint& endpoint, bool loading) {
    auto service = NetWorkService<AppAPIEndPoint>::shared();
    // The flag sits on the service's plugin, not on the endpoint, so it is set before the request
    // is made.
    if (!loading) service->plugin->needLoading = false;
    return mapModel<EXVoidModel>(service->request(endpoint));
}

rx::Single<EXVoidModel> request(const OTCAPIEndPoint& endpoint) {
    return mapModel<EXVoidModel>(NetWorkService<OTCAPIEndPoint>::shared()->request(endpoint));
}

std::string savedToken() {
    return savedLoginToken().value_or("");
}

EXInputSheetModelPtr codeRow(const std::string& title, const std::string& key, const std::string& placeholderKey,
                             SheetFieldItemlStyle style, platform::UIKeyboardType keyboard) {
    return EXInputSheetModel::make(title, key, "", LanguageTools::getString(placeholderKey), style, false, keyboard, "",
                                   "");
}

void showSheet(const std::shared_ptr<EXActionSheetView>& sheet) {
    Keelbase::KeelbaseAlert::showSheet(sheet, true, true, false);
}

std::string value(const Form& form, const std::string& key) {
    // Uses find because the form is const and operator[] would insert. A missing entry and one
    // left empty look the same to the caller.
    auto it = form.find(key);
    return it == form.end() ? std::string() : it->second;
}

std::string masked(const std::string& account) {
    // An address is masked as the login masks it, so a person knows it as one.
    if (account.find('@') != std::string::npos) return Keelbase::desensitizedMail(account);
    // Up to four characters there is nothing between the two ends to star, and below four the
    // unsigned size() - 4 would wrap to a huge count. "12345678" becomes "12****78".
    if (account.size() <= 4) return account;
    return account.substr(0, 2) + std::string(account.size() - 4, '*') + account.substr(account.size() - 2);
}

std::shared_ptr<platform::UINavigationController> navigationOf(const platform::UIView& view) {
    for (auto* responder = view.nextResponder(); responder; responder = responder->nextResponder()) {
        // The nearest view controller decides: if it has no navigation controller the result is
        // null, and the search does not go on to outer ones.
        if (auto* screen = dynamic_cast<platform::UIViewController*>(responder)) return screen->navigationController();
    }
    return nullptr;
}

void showFail(const std::string& key) {
    Keelbase::KeelbaseAlert::showFail(LanguageTools::getString(key));
}

void showSuccess(const std::string& key) {
    Keelbase::KeelbaseAlert::showSuccess(LanguageTools::getString(key));
}

}  // namespace Tradehall::EXSecuritySupport
