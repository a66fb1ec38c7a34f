#include "swap/core/EXSNetWorkService.hpp"

#include <variant>

#include "keelbase/net/ReplyEnvelope.hpp"
#include "keelbase/ui/lists/EXToast.hpp"
#include "keelbase/ui/presenter/KeelbaseAlert.hpp"
#include "platform/core/AppContext.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/NotificationCenter.hpp"
#include "swap/core/EXLanguageTools.hpp"
#include "swap/core/EXSwapPlatformSDK.hpp"
#include "swap/core/EXSwapSocketManager.hpp"
#include "swap/models/EXContractAccountRecords.hpp"
#include "swap/models/EXSwapPersonInfo.hpp"
#include "swap/models/EXSwapPrivateConfig.hpp"

namespace Swap {

namespace {

using platform::Value;
using Object = platform::ValueObject;

constexpr const char* kLogoutNotification = "Logout_notification_name";

struct CustomErrorName {
    EXSCustomNetworkError error;
    std::string_view raw;
};

constexpr CustomErrorName kCustomErrorNames[] = {
    {EXSCustomNetworkError::ParseJSONError, "Network Error"},
    {EXSCustomNetworkError::ExpireTokenError, "ExpireTokenError"},
    {EXSCustomNetworkError::openOrderTipError, "BaocangTip"},
    {EXSCustomNetworkError::ParseDataError, "Data Error"},
    {EXSCustomNetworkError::CaptchaError, "xx"},
};

// What the request path shows, per running application: the kit's own until
// the host hands in another.
struct EXSPresenterSlot {
    std::shared_ptr<EXSReplyPresenter> presenter = std::make_shared<EXSKitPresenter>();
};

std::shared_ptr<EXSReplyPresenter>& presenterSlot() {
    return platform::AppContext::current().get<EXSPresenterSlot>().presenter;
}

template <typename T>
rx::Single<T> fail(const EXSError& error) {
    return rx::Single<T>::error(error.wrapped());
}

rx::Single<Object> failWith(EXSCustomNetworkError error) {
    return fail<Object>(EXSError::of(error));
}

using ExsEnvelope = Keelbase::ReplyEnvelope;
namespace ExsCode = Keelbase::EnvelopeCode;

// The last rule of both mappers: the server's error, shown unless silenced.
rx::Single<Object> serverFailure(const ExsEnvelope& envelope, bool showError) {
    const bool show = showError && envelope.code != ExsCode::kSilent;
    auto error = envelope.serverError();
    if (!error) return failWith(EXSCustomNetworkError::ParseJSONError);
    if (show) EXSNetWorkService::presenter().showFail(error->message);
    return fail<Object>(*error);
}

// The request layer's failure for a body that is no JSON.
EXSError notJSON() {
    EXSError error;
    error.kind = EXSError::Kind::parse;
    error.message = "the reply is no JSON";
    return error;
}

// The error step of the first mapper for what the request layer failed with.
void requestLayerFailed(const rx::Error& error) {
    EXSwapPlatformSDK::shared().changeHostLineCall();
    if (const EXSError* contract = EXSError::from(error);
        contract && contract->kind == EXSError::Kind::transport && !contract->failingURL.empty()) {
        platform::log(platform::LogLevel::Info, "fail=" + Keelbase::loggableURL(contract->failingURL));
    }
}

// An expired-login answer ends the login held now only when its request
// carried that login: one sent without a login, or with one since ended or
// replaced, logs nobody out.
void endLoginItCarried(const EXSRawReply& reply) {
    const auto& account = EXSwapPlatformSDK::shared().activeAccount;
    if (reply.speaksOfLogin(account ? std::optional<std::string>(account->token) : std::nullopt)) exsForceLogout();
}

rx::Single<Object> mapFirst(const EXSRawReply& reply, bool showError) {
    if (const std::string text = getResponseStr(reply.statusCode); !text.empty()) {
        if (showError) {
            EXSNetWorkService::presenter().showFail(text);
            return failWith(EXSCustomNetworkError::ParseJSONError);
        }
        EXSwapPlatformSDK::shared().changeHostLineCall();
    }
    auto read = ExsEnvelope::read(reply);
    if (auto* unreadable = std::get_if<ExsEnvelope::Unreadable>(&read)) {
        if (*unreadable != ExsEnvelope::Unreadable::NotJSON) return failWith(EXSCustomNetworkError::ParseJSONError);
        const rx::Error wrapped = notJSON().wrapped();
        requestLayerFailed(wrapped);
        return rx::Single<Object>::error(wrapped);
    }
    const auto& envelope = std::get<ExsEnvelope>(read);
    const std::string& code = envelope.code;
    if (code == ExsCode::kSuccess) {
        auto record = envelope.recordObject();
        if (!record) return failWith(EXSCustomNetworkError::ParseJSONError);
        return rx::Single<Object>::just(std::move(*record));
    }
    if (code == ExsCode::kOpenOrderTip) return failWith(EXSCustomNetworkError::openOrderTipError);
    if (code == ExsCode::kKicked) {
        EXSNetWorkService::presenter().showSingleAlert(EXLanguageTools::getString("cp_extra_text27"),
                                                       envelope.msg.value_or(std::string()),
                                                       EXLanguageTools::getString("cp_extra_text28"));
        return failWith(EXSCustomNetworkError::ExpireTokenError);
    }
    if (ExsCode::isTokenExpiry(code) || code == ExsCode::kContractLoginEnded) {
        endLoginItCarried(reply);
        return failWith(EXSCustomNetworkError::ExpireTokenError);
    }
    return serverFailure(envelope, showError);
}

rx::Single<Object> mapCustom(const EXSRawReply& reply, bool showError,
                             const std::function<std::string()>& customHandleCode,
                             const std::optional<std::string>& designatedPath) {
    if (const std::string text = getResponseStr(reply.statusCode); !text.empty() && showError) {
        EXSNetWorkService::presenter().showFail(text);
        return fail<Object>(EXSError::server(reply.statusCode, text));
    }
    auto read = ExsEnvelope::read(reply);
    if (auto* unreadable = std::get_if<ExsEnvelope::Unreadable>(&read)) {
        if (*unreadable != ExsEnvelope::Unreadable::NotJSON) return failWith(EXSCustomNetworkError::ParseJSONError);
        return fail<Object>(notJSON());
    }
    const auto& envelope = std::get<ExsEnvelope>(read);
    const std::string& code = envelope.code;
    if (code == ExsCode::kSuccess) {
        const Object* at = envelope.objectAt(designatedPath);
        if (!at) return failWith(EXSCustomNetworkError::ParseDataError);
        return rx::Single<Object>::just(*at);
    }
    if (customHandleCode && customHandleCode() == "10021" && code == "10021")
        return failWith(EXSCustomNetworkError::ExpireTokenError);
    if (ExsCode::isTokenExpiry(code)) {
        endLoginItCarried(reply);
        return failWith(EXSCustomNetworkError::ExpireTokenError);
    }
    if (code == ExsCode::kCaptcha) return failWith(EXSCustomNetworkError::CaptchaError);
    return serverFailure(envelope, showError);
}

}  // namespace

std::string_view rawValue(EXSCustomNetworkError error) {
    for (const auto& entry : kCustomErrorNames) {
        if (entry.error == error) return entry.raw;
    }
    return {};
}

std::optional<EXSCustomNetworkError> customNetworkErrorFromRaw(std::string_view raw) {
    for (const auto& entry : kCustomErrorNames) {
        if (entry.raw == raw) return entry.error;
    }
    return std::nullopt;
}

void EXSKitPresenter::showFail(const std::string& message) {
    Keelbase::KeelbaseAlert::showFail(message);
}

void EXSKitPresenter::showSingleAlert(const std::string&, const std::string& message, const std::string&) {
    // The framework's own one-button alert view is not built yet: the kit's
    // failure message carries the text meanwhile.
    Keelbase::KeelbaseAlert::showFail(message);
}

void EXSKitPresenter::showLoading(EXLoadingIndicator where) {
    if (where == EXLoadingIndicator::window) Keelbase::makeLoading();
    if (where == EXLoadingIndicator::waiting) Keelbase::showWaiting();
    if (where == EXLoadingIndicator::screen) Keelbase::EXToast::makeLoading();
}

void EXSKitPresenter::hideLoading(EXLoadingIndicator where) {
    if (where == EXLoadingIndicator::window) Keelbase::hideProgressHUD();
    if (where == EXLoadingIndicator::waiting) Keelbase::hideWaiting();
    if (where == EXLoadingIndicator::screen) Keelbase::EXToast::hideProgressHUD(true);
}

std::shared_ptr<EXSNetWorkService> EXSNetWorkService::networkApi() {
    return platform::AppContext::current().getShared<EXSNetWorkService>();
}

void EXSNetWorkService::setPresenter(std::shared_ptr<EXSReplyPresenter> presenter) {
    presenterSlot() = presenter ? std::move(presenter) : std::make_shared<EXSKitPresenter>();
}

EXSReplyPresenter& EXSNetWorkService::presenter() {
    return *presenterSlot();
}

EXSNetWorkService::EXSNetWorkService() : core_(Keelbase::RequestCore::create()) {}

rx::Single<EXSRawReply> EXSNetWorkService::request(const EXContractApiEndPoint& endpoint) const {
    return core_->send([endpoint]() -> std::variant<Keelbase::RequestCore::Prepared, EXSError> {
        auto url = endpoint.url();
        if (!url) {
            // No host configured: nothing, and no token, leaves the device.
            return EXSError::layer(EXSError::Kind::transport, platform::NetworkErrorCode::BadURL,
                                   "no contract API host", {});
        }
        Keelbase::ApiRequest request;
        request.name = endpoint.caseName();
        request.url = std::move(*url);
        request.params = endpoint.task();
        request.headers = EXContractApiEndPoint::headers();
        const EXLoadingIndicator indicator = endpoint.indicator();
        presenter().showLoading(indicator);
        return Keelbase::RequestCore::Prepared{std::move(request), [indicator] { presenter().hideLoading(indicator); }};
    });
}

std::string getResponseStr(int code) {
    const auto key = Keelbase::statusTextKey(code);
    return key.empty() ? std::string() : EXLanguageTools::getString(key);
}

void exsClearUserData() {
    EXSwapPersonInfo::shared().clearUserData();
    // The mirrored configuration and the asset page are the user's too.
    SLUserConfig::forgetSettings();
    EXSwapPrivateConfig::shared().profitUrl.clear();
    EXSwapSocketManager::shared()->endBatchesAtLogout();
}

void exsForceLogout() {
    EXSwapPlatformSDK::shared().activeAccount.reset();
    exsClearUserData();
    platform::NotificationCenter::defaultCenter().post(kLogoutNotification);
}

rx::Single<Object> exs_MJObjectMap(rx::Single<EXSRawReply> reply, bool showError) {
    return reply
        .catchError([](const rx::Error& error) {
            requestLayerFailed(error);
            return rx::Single<EXSRawReply>::error(error);
        })
        .flatMap([showError](const EXSRawReply& raw) { return mapFirst(raw, showError); });
}

rx::Single<Object> exs_customObjectMap(rx::Single<EXSRawReply> reply, bool showError,
                                       std::function<std::string()> customHandleCode,
                                       std::optional<std::string> designatedPath) {
    return reply.flatMap([showError, customHandleCode = std::move(customHandleCode),
                          designatedPath = std::move(designatedPath)](const EXSRawReply& raw) {
        return mapCustom(raw, showError, customHandleCode, designatedPath);
    });
}

}  // namespace Swap
