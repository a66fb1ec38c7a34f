#include "swap/core/EXSNetWorkService.hpp"

#include <charconv>

#include "keelbase/ui/lists/EXToast.hpp"
#include "keelbase/ui/presenter/KeelbaseAlert.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/NoDestructor.hpp"
#include "platform/core/NotificationCenter.hpp"
#include "platform/foundation/Json.hpp"
#include "platform/net/HTTPClient.hpp"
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

std::shared_ptr<EXSReplyPresenter>& presenterSlot() {
    static platform::NoDestructor<std::shared_ptr<EXSReplyPresenter>> slot(std::make_shared<EXSKitPresenter>());
    return *slot;
}

template <typename T>
rx::Single<T> fail(const EXSError& error) {
    return rx::Single<T>::error(error.wrapped());
}

rx::Single<Object> failWith(EXSCustomNetworkError error) {
    return fail<Object>(EXSError::of(error));
}

// "code" as text: a text as it is, an integer as its digits; none otherwise.
std::optional<std::string> codeOf(const Object& envelope) {
    const Value* code = envelope.find("code");
    if (!code) return std::nullopt;
    if (const std::string* text = code->string()) return *text;
    if (const platform::ValueNumber* number = code->number(); number && number->isInteger)
        return std::to_string(number->integer);
    return std::nullopt;
}

std::optional<int> integerCode(const std::string& code) {
    int value = 0;
    auto [end, ec] = std::from_chars(code.data(), code.data() + code.size(), value);
    if (ec != std::errc() || end != code.data() + code.size()) return std::nullopt;
    return value;
}

// The last rule of both mappers: the server's error, shown unless silenced.
rx::Single<Object> serverFailure(const Object& envelope, const std::string& code, bool showError) {
    const bool show = showError && code != "200002";
    const auto number = integerCode(code);
    const Value* msg = envelope.find("msg");
    if (!number || !msg || !msg->string()) return failWith(EXSCustomNetworkError::ParseJSONError);
    EXSError error = EXSError::server(*number, *msg->string());
    if (show) EXSNetWorkService::presenter().showFail(error.message);
    return fail<Object>(error);
}

// The error step of the first mapper for what the request layer failed with.
void requestLayerFailed(const rx::Error& error) {
    EXSwapPlatformSDK::shared().changeHostLineCall();
    if (const EXSError* contract = EXSError::from(error);
        contract && contract->kind == EXSError::Kind::transport && !contract->url.empty()) {
        platform::log(platform::LogLevel::Info, "fail=" + contract->url);
    }
}

std::optional<Object> parsedEnvelope(const EXSRawReply& reply, bool& notObject) {
    notObject = false;
    if (reply.body.empty()) return std::nullopt;
    auto parsed = platform::json::parse(reply.body);
    if (!parsed) return std::nullopt;
    if (!parsed->object()) {
        notObject = true;
        return std::nullopt;
    }
    return std::move(*parsed->object());
}

rx::Single<Object> mapFirst(const EXSRawReply& reply, bool showError) {
    if (const std::string text = getResponseStr(reply.statusCode); !text.empty()) {
        if (showError) {
            EXSNetWorkService::presenter().showFail(text);
            return failWith(EXSCustomNetworkError::ParseJSONError);
        }
        EXSwapPlatformSDK::shared().changeHostLineCall();
    }
    bool notObject = false;
    auto envelope = parsedEnvelope(reply, notObject);
    if (notObject) return failWith(EXSCustomNetworkError::ParseJSONError);
    if (!envelope) {
        EXSError error;
        error.kind = EXSError::Kind::parse;
        error.message = "the reply is no JSON";
        const rx::Error wrapped = error.wrapped();
        requestLayerFailed(wrapped);
        return rx::Single<Object>::error(wrapped);
    }
    const auto code = codeOf(*envelope);
    if (!code) return failWith(EXSCustomNetworkError::ParseJSONError);
    if (*code == "0") {
        const Value* data = envelope->find("data");
        if (!data) return failWith(EXSCustomNetworkError::ParseJSONError);
        if (const auto* list = data->array()) {
            const bool allObjects =
                std::all_of(list->begin(), list->end(), [](const Value& item) { return item.isObject(); });
            if (allObjects) return rx::Single<Object>::just(Object{{"dictAry", *data}});
            return rx::Single<Object>::just(Object{{"msg", Value("")}});
        }
        if (const auto* object = data->object()) return rx::Single<Object>::just(*object);
        if (const auto* text = data->string()) return rx::Single<Object>::just(Object{{"msg", Value(*text)}});
        return rx::Single<Object>::just(Object{{"msg", Value("")}});
    }
    if (*code == "10065") return failWith(EXSCustomNetworkError::openOrderTipError);
    if (*code == "109006") {
        const Value* msg = envelope->find("msg");
        EXSNetWorkService::presenter().showSingleAlert(EXLanguageTools::getString("cp_extra_text27"),
                                                       msg && msg->string() ? *msg->string() : std::string(),
                                                       EXLanguageTools::getString("cp_extra_text28"));
        return failWith(EXSCustomNetworkError::ExpireTokenError);
    }
    if (*code == "10002" || *code == "10021" || *code == "100106" || *code == "3") {
        exsForceLogout();
        return failWith(EXSCustomNetworkError::ExpireTokenError);
    }
    return serverFailure(*envelope, *code, showError);
}

rx::Single<Object> mapCustom(const EXSRawReply& reply, bool showError,
                             const std::function<std::string()>& customHandleCode,
                             const std::optional<std::string>& designatedPath) {
    if (const std::string text = getResponseStr(reply.statusCode); !text.empty() && showError) {
        EXSNetWorkService::presenter().showFail(text);
        return fail<Object>(EXSError::server(reply.statusCode, text));
    }
    bool notObject = false;
    auto envelope = parsedEnvelope(reply, notObject);
    if (notObject) return failWith(EXSCustomNetworkError::ParseJSONError);
    if (!envelope) {
        EXSError error;
        error.kind = EXSError::Kind::parse;
        error.message = "the reply is no JSON";
        return fail<Object>(error);
    }
    const auto code = codeOf(*envelope);
    if (!code) return failWith(EXSCustomNetworkError::ParseJSONError);
    if (*code == "0") {
        const Value* data = envelope->find("data");
        if (!data || !data->object()) return failWith(EXSCustomNetworkError::ParseDataError);
        const Value* at = data;
        if (designatedPath) {
            std::string_view path = *designatedPath;
            while (at && !path.empty()) {
                const auto dot = path.find('.');
                at = at->find(path.substr(0, dot));
                path = dot == std::string_view::npos ? std::string_view() : path.substr(dot + 1);
            }
        }
        if (!at || !at->object()) return failWith(EXSCustomNetworkError::ParseDataError);
        return rx::Single<Object>::just(*at->object());
    }
    if (customHandleCode && customHandleCode() == "10021" && *code == "10021")
        return failWith(EXSCustomNetworkError::ExpireTokenError);
    if (*code == "10002" || *code == "10021" || *code == "3") {
        exsForceLogout();
        return failWith(EXSCustomNetworkError::ExpireTokenError);
    }
    if (*code == "10055") return failWith(EXSCustomNetworkError::CaptchaError);
    return serverFailure(*envelope, *code, showError);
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

EXSError EXSError::of(EXSCustomNetworkError error) {
    EXSError e;
    e.kind = Kind::custom;
    e.custom = error;
    e.message = std::string(rawValue(error));
    return e;
}

EXSError EXSError::server(int code, std::string message) {
    EXSError e;
    e.kind = Kind::server;
    e.code = code;
    e.message = std::move(message);
    e.domain = "CustomNetworkError";
    return e;
}

rx::Error EXSError::wrapped() const {
    return rx::Error::wrapping(*this, code, message);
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
    if (where == EXLoadingIndicator::screen) Keelbase::EXToast::makeLoading();
}

void EXSKitPresenter::hideLoading(EXLoadingIndicator where) {
    if (where == EXLoadingIndicator::window) Keelbase::hideProgressHUD();
    if (where == EXLoadingIndicator::screen) Keelbase::EXToast::hideProgressHUD(true);
}

std::shared_ptr<EXSNetWorkService> EXSNetWorkService::networkApi() {
    static platform::NoDestructor<std::shared_ptr<EXSNetWorkService>> service(std::make_shared<EXSNetWorkService>());
    return *service;
}

void EXSNetWorkService::setPresenter(std::shared_ptr<EXSReplyPresenter> presenter) {
    presenterSlot() = presenter ? std::move(presenter) : std::make_shared<EXSKitPresenter>();
}

EXSReplyPresenter& EXSNetWorkService::presenter() {
    return *presenterSlot();
}

EXSNetWorkService::EXSNetWorkService() : client_(platform::HTTPClient::create()) {}

rx::Single<EXSRawReply> EXSNetWorkService::request(const EXContractApiEndPoint& endpoint) const {
    auto client = client_;
    return rx::Single<EXSRawReply>::create([client, endpoint](const rx::SingleObserver<EXSRawReply>& observer) {
        const auto url = endpoint.url();
        if (!url) {
            // No host configured: nothing, and no token, leaves the device.
            EXSError error;
            error.kind = EXSError::Kind::transport;
            error.code = platform::NetworkErrorCode::BadURL;
            error.message = "no contract API host";
            observer.onFailure(error.wrapped());
            return rx::Disposable::create([] {});
        }
        const EXLoadingIndicator indicator = endpoint.indicator();
        presenter().showLoading(indicator);
        platform::HTTPRequest request = platform::HTTPRequest::postJSON(*url, Value(endpoint.task()));
        for (auto& [name, value] : EXContractApiEndPoint::headers()) request.setHeader(name, value);
        auto task =
            client->send(std::move(request), [observer, indicator, address = *url](const platform::HTTPResult& result) {
                presenter().hideLoading(indicator);
                if (result.ok()) {
                    observer.onSuccess(
                        EXSRawReply{result.response->statusCode, result.response->body, result.response->url});
                    return;
                }
                EXSError error;
                error.kind = EXSError::Kind::transport;
                error.code = result.error->code;
                error.message = result.error->message;
                error.url = address;
                observer.onFailure(error.wrapped());
            });
        return rx::Disposable::create([task, indicator] {
            if (!task->isFinished() && !task->isCancelled()) {
                task->cancel();
                presenter().hideLoading(indicator);
            }
        });
    });
}

std::string getResponseStr(int code) {
    const bool disconnect =
        code == 403 || code == 404 || (code >= 501 && code <= 599) || code == -1009 || code == -1005 || code == -1004;
    if (disconnect) return EXLanguageTools::getString("common_tip_networkDisconnect");
    if (code == 408 || code == -1001) return EXLanguageTools::getString("common_tip_networkTimeout");
    if (code == 500) return EXLanguageTools::getString("cp_extra_text12");
    return {};
}

void exsClearUserData() {
    EXSwapPersonInfo::shared().clearUserData();
    // The mirrored configuration and the asset page are the user's too.
    SLUserConfig::forgetSettings();
    EXSwapPrivateConfig::shared().profitUrl.clear();
    EXSwapSocketManager::shared()->cancel();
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
