/*
 * Runs the login prompt, tidies the screens around a logout or a new login, checks typed text and
 * formats amounts. The prompt picks a form from what is stored on the device, in the gesture case
 * after asking the server, and holds a flag in the app context until the form is up. The same
 * context keeps whose screens an ended session left behind: the expiry writes it, a logout or the
 * next login clears it. Screens are reached through `BusinessToolsUI`, which must be installed
 * before the prompt runs.
 */
#include "tradehall/base/core/services/BusinessTools.hpp"

#include <charconv>
#include <optional>
#include <utility>

#include "keelbase/foundation/NSStringCaculate.hpp"
#include "platform/core/AppContext.hpp"
#include "platform/foundation/Regex.hpp"
#include "tradehall/base/core/network/EXNetworkDoctor.hpp"
#include "tradehall/base/core/network/NetManager.hpp"
#include "tradehall/base/core/settings/XUserDefault.hpp"
#include "tradehall/base/core/stores/EXAppMarketManager.hpp"
#include "tradehall/base/core/stores/UserInfoEntity.hpp"

namespace Tradehall {

namespace {

// Whether a login prompt is under way in this run.
struct LoginPromptUnderWay {
    // Covers the time from the request until the form is up, not the whole login.
    bool presenting = false;
};

bool& presentingLogin() {
    return platform::AppContext::current().get<LoginPromptUnderWay>().presenting;
}

// Each path of the prompt has to end here: the flag and the progress display are released only in
// this callback, and a path that skipped it would leave later prompts ignored.
void present(EXLoginForm form) {
    BusinessToolsUI::shared().presentLoginForm(form, [] {
        presentingLogin() = false;
        BusinessToolsUI::shared().hideProgress();
    });
}

// Searches anywhere in the text and ignores case, so a pattern for the whole text must carry its
// own ^ and $. A pattern that does not compile shows a message and counts as no match.
bool matches(const char* pattern, const std::string& text) {
    auto regex = platform::Regex::compile(pattern, {.caseInsensitive = true});
    if (!regex) {
        BusinessToolsUI::shared().showFail("Problem with regular expressions");
        return false;
    }
    return regex->matchesAnywhere(text);
}

std::optional<int> intOf(const std::string& text) {
    int value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be a number that fits: "8" gives 8, while "", "8a" and " 8" give none.
    if (ec != std::errc{} || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

std::string formatted(const std::string& amount, int decimals, bool exact, Keelbase::AmountSign sign) {
    return Keelbase::figureText(amount, decimals, exact, sign);
}

// Lets the server decide whether the gesture form may open. A failed request falls back to the
// ordinary login form, so the prompt still finishes.
void askGestureLogin() {
    auto user = UserInfoEntity::sharedInstance();
    const auto stored = XUserDefault::getGesturePassword(user->gesturePwd).value_or("");
    RequestParams params;
    params["uid"] = platform::Value(user->uid);
    // A gesture of fewer than two characters on the user record gives way to the stored one, which
    // may itself be empty.
    params["gesturePwd"] = platform::Value(user->gesturePwd.size() >= 2 ? user->gesturePwd : stored);
    auto manager = NetManager::sharedInstance();
    manager->request(
        EXNetworkDoctor::shared()->appApihost + "common/gesturePwd", std::nullopt, signRequestParams(params),
        HTTPMethod::POST, true, 10.0,
        [](const platform::Value& reply) {
            const auto* data = reply.find("data");
            const auto* pass = data ? data->find("isPass") : nullptr;
            // Only the integer 1 opens the gesture form; 0 or a missing "isPass" leads to the
            // ordinary login.
            const bool ok = pass && pass->number() && pass->number()->isInteger && pass->number()->integer == 1;
            present(ok ? EXLoginForm::gestureUnlock : EXLoginForm::login);
        },
        [](NetRequestResultState, const std::optional<NetError>&) { present(EXLoginForm::login); });
}

}  // namespace

std::shared_ptr<BusinessTools> BusinessTools::shared() {
    return platform::AppContext::current().getShared<BusinessTools>([] {
        auto tools = std::make_shared<BusinessTools>();
        // The observer's callback holds the tools weakly; a strong pointer would keep them alive
        // through their own subscription.
        std::weak_ptr<BusinessTools> weak = tools;
        tools->loginToken_ = platform::NotificationCenter::defaultCenter().addObserver(
            kLoginSuccess, nullptr, [weak](const platform::Notification&) {
                if (auto self = weak.lock()) self->loginSuccess();
            });
        return tools;
    });
}

namespace {

platform::SeamSlot<BusinessToolsUI>& businessToolsUISlot() {
    return platform::SeamSlot<BusinessToolsUI>::current();
}

}  // namespace

BusinessToolsUI& BusinessToolsUI::shared() {
    return businessToolsUISlot().get();
}

std::shared_ptr<BusinessToolsUI> BusinessToolsUI::install(std::shared_ptr<BusinessToolsUI> ui) {
    return businessToolsUISlot().install(std::move(ui));
}

void BusinessTools::loginSuccess() {
    if (!loginSuccessBlock) return;
    // Moved out and cleared before the call, so the block may set a new one for the next login
    // without having it wiped afterwards.
    auto block = std::move(loginSuccessBlock);
    loginSuccessBlock = nullptr;
    block();
}

bool BusinessTools::isPresentingLogin() {
    return presentingLogin();
}

// The quick forms need a stored quick token. A saved biometric password is looked at before the
// gesture and settles the choice: kind "2" gives `reLogin`, an unknown kind the ordinary form, and
// the gesture is not tried.
void BusinessTools::presentLogin(const std::string& mode) {
    if (presentingLogin()) return;
    // Set before the work starts, because the gesture check answers later and a second call may
    // come in between.
    presentingLogin() = true;
    auto& ui = BusinessToolsUI::shared();
    ui.showProgress();
    const auto quickToken = XUserDefault::string("quickToken");
    if (!mode.empty() || !quickToken || quickToken->empty()) return present(EXLoginForm::login);
    if (!savedFaceIdOrTouchIdPassword().empty()) {
        const std::string kind = ui.biometryType();
        return present(kind == "1" || kind == "2" ? EXLoginForm::reLogin : EXLoginForm::login);
    }
    const auto stored = XUserDefault::getGesturePassword(UserInfoEntity::sharedInstance()->gesturePwd);
    const bool hasStored = stored && !stored->empty();
    // A gesture in either place is enough to ask the server.
    if (!hasStored && UserInfoEntity::sharedInstance()->gesturePwd.empty()) return present(EXLoginForm::login);
    askGestureLogin();
}

namespace {

// Whose screens a session that ended left under the login.
struct KeptPlace {
    // The uid of the account that was logged in; empty when no place is kept.
    std::optional<std::string> owner;
};

}  // namespace

void BusinessTools::resetToRootAfterLogout() {
    auto& ui = BusinessToolsUI::shared();
    ui.dismissInnermostPresented();
    const auto onAssets = ui.selectedTabIsAssets();
    // No value means there is no root or tab bar to reset, which differs from false, where another
    // tab is selected and still gets popped to its root.
    if (!onAssets) return;
    // With a login token saved, the screens beneath stay; only the presented one has gone.
    if (savedLoginToken()) return;
    if (*onAssets) ui.selectTab(0);
    ui.popRootToRoot();
    // The screens are at the root now, so the next login has no place left to leave.
    platform::AppContext::current().get<KeptPlace>().owner.reset();
}

void BusinessTools::keepPlaceForLogin() {
    BusinessToolsUI::shared().dismissInnermostPresented();
    auto& kept = platform::AppContext::current().get<KeptPlace>().owner;
    // A second expiry before the login keeps the first owner.
    if (!kept) kept = UserInfoEntity::sharedInstance()->uid;
}

void BusinessTools::leavePlaceOfAnother(const std::string& uid) {
    // Taken out whatever the outcome, so a kept place counts for one login: kept "7" and login "7"
    // leave the screens alone, login "9" goes to the root.
    const auto kept = std::exchange(platform::AppContext::current().get<KeptPlace>().owner, std::nullopt);
    if (!kept || *kept == uid) return;
    auto& ui = BusinessToolsUI::shared();
    if (const auto onAssets = ui.selectedTabIsAssets(); onAssets && *onAssets) ui.selectTab(0);
    ui.popRootToRoot();
}

void BusinessTools::resetRootViewController() {
    BusinessToolsUI::shared().resetRootViewController();
}

bool BusinessTools::checkPasswordRule(const std::string& text) {
    // The two lookaheads refuse digits alone and letters alone; the rest sets the allowed
    // characters and a length of 8 to 20. "abcd1234" and "abcdefg!" pass, "12345678" does not.
    return matches("^(?![0-9]+$)(?![a-zA-Z]+$)[0-9A-Za-z~!@#$%^&*()]{8,20}$", text);
}

bool BusinessTools::isValidEmail(const std::string& text) {
    if (text.size() < 5 || text.size() > 100) return false;
    // The last label takes as many letters as the kit's own address test: a
    // cap of four refused every address under a longer top-level domain.
    return matches(
        R"(^([a-zA-Z0-9_\-\.]+)@((\[[0-9]{1,3}\.[0-9]{1,3}\.[0-9]{1,3}\.)|(([a-zA-Z0-9\-]+\.)+))([a-zA-Z]{2,25}|[0-9]{1,3})(\]?)$)",
        text);
}

bool BusinessTools::isAllDigits(const std::string& text) {
    // Zero digits are allowed, so an empty text passes; a caller that needs a digit must check for
    // that itself.
    return matches(R"(^\d{0,}$)", text);
}

std::string formatByCoinPrecision(const std::string& currency, bool exactDecimals, bool fiat, const std::string& amount,
                                  Keelbase::AmountSign sign) {
    if (amount.empty()) return {};
    const auto model = EXAppMarketManager::shared()->currencyModel(currency);
    // A precision text that is empty or no whole number falls back to 4 decimals.
    const auto decimals = intOf(fiat ? model.coin_fiat_precision : model.coin_precision).value_or(4);
    return formatted(amount, decimals, exactDecimals, sign);
}

std::string formatCoinAmount(const std::string& coin, bool exactDecimals, bool eightDecimals, int precision,
                             bool ignorePrecision, const std::string& amount, Keelbase::AmountSign sign) {
    if (amount.empty()) return {};
    int decimals = 0;
    // An explicit precision wins over `eightDecimals`, and one below 1 counts as not given.
    // Precision 2 with `eightDecimals` gives 2; with `ignorePrecision` as well it gives 8.
    if (precision >= 1 && !ignorePrecision) {
        decimals = precision;
    } else if (eightDecimals) {
        decimals = 8;
    } else {
        decimals = EXAppMarketManager::shared()->coinShowPrecision(coin);
    }
    return formatted(amount, decimals, exactDecimals, sign);
}

std::string fiatValueText(const std::string& coin, bool withPrefix, const std::string& amount,
                          Keelbase::AmountSign sign) {
    if (amount.empty()) return {};
    const auto info = EXAppMarketManager::shared()->rateInfo(coin);
    const auto product = Keelbase::fiatFigure(amount, info.rate, info.precision, true, sign);
    // The figure is already text, so the prefix leaves its digits alone: sign "$" and "12.50" give
    // "≈$12.50".
    return withPrefix ? "\u2248" + info.sign + product : product;
}

}  // namespace Tradehall
