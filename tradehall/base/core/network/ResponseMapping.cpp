#include "tradehall/base/core/network/ResponseMapping.hpp"

#include <variant>

#include "keelbase/foundation/LocalizedText.hpp"
#include "keelbase/net/ReplyEnvelope.hpp"
#include "platform/core/DispatchQueue.hpp"
#include "platform/core/NotificationCenter.hpp"
#include "platform/core/Status.hpp"
#include "platform/foundation/URL.hpp"
#include "tradehall/base/core/network/EXLinkAlarm.hpp"
#include "tradehall/base/core/network/NetworkUI.hpp"
#include "tradehall/base/core/settings/XUserDefault.hpp"

namespace Tradehall {

namespace {

using platform::Value;

enum class Flavour { Model, Decoded, List };

constexpr double kLoginDelay = 1.5;
constexpr double kToastAfterDismiss = 0.5;

rx::Error fail(CustomNetworkError e) {
    return makeError(e);
}

using Envelope = Keelbase::ReplyEnvelope;

// Steps 2 and 3: JSON, an object, a usable code.
std::variant<Envelope, rx::Error> readEnvelope(const NetResponse& reply) {
    auto read = Envelope::read(reply);
    if (auto* envelope = std::get_if<Envelope>(&read)) return std::move(*envelope);
    if (std::get<Envelope::Unreadable>(read) == Envelope::Unreadable::NotJSON) {
        return makeError(
            NetError::layer(NetError::Kind::JSONDecoding, 0, "The reply could not be read as JSON", reply.url));
    }
    return fail(CustomNetworkError::ParseJSONError);
}

void clearCredentials() {
    platform::reportFailure(XUserDefault::setObject(Value(""), "faceIdOrTouchIdPassword"),
                            "save the setting faceIdOrTouchIdPassword");
    platform::reportFailure(XUserDefault::setObject(Value(""), "gesturesPassword"),
                            "save the setting gesturesPassword");
    platform::reportFailure(XUserDefault::removeObject("quickToken"), "remove the setting quickToken");
    platform::reportFailure(XUserDefault::removeObject("token"), "remove the setting token");
}

// The status step. Nothing when the body should be read.
std::optional<rx::Error> checkStatus(const NetResponse& reply, const MapOptions& options, Flavour flavour) {
    const std::string text = getResponseStr(reply.statusCode);
    if (text.empty()) return std::nullopt;
    auto& ui = NetworkUI::shared();
    if (options.showToast) {
        ui.showFail(text);
        if (flavour == Flavour::List) return makeError(NetError::server(reply.statusCode, text));
        return fail(CustomNetworkError::ParseJSONError);
    }
    if (flavour == Flavour::Model && ui.networkReachable()) EXLinkAlarm::shared().startWatching();
    return std::nullopt;
}

rx::Error tokenExpired(const NetResponse& reply, const Envelope& env, const MapOptions& options, Flavour flavour) {
    if (!reply.speaksOfLogin(savedLoginToken())) return fail(CustomNetworkError::ExpireTokenError);
    auto& ui = NetworkUI::shared();
    if (flavour == Flavour::Model && options.promptLogin) {
        platform::reportFailure(XUserDefault::removeObject("token"), "remove the setting token");
        ui.clearContractAccount();
        // The person logs in again where they were, with what they typed.
        ui.keepPlaceForLogin();
        const bool showToast = options.showToast;
        const auto msg = env.msg;
        ui.dismissEnd(
            [showToast, msg] {
                if (showToast && msg) NetworkUI::shared().showFail(*msg);
            },
            kToastAfterDismiss);
        platform::DispatchQueue::main().asyncAfter(kLoginDelay, [] { NetworkUI::shared().presentLogin(""); });
    } else if (flavour == Flavour::Decoded) {
        ui.dismissAlerts();
        platform::reportFailure(XUserDefault::removeObject("token"), "remove the setting token");
        ui.clearContractAccount();
        ui.keepPlaceForLogin();
        ui.presentLogin("");
    } else {
        // The list mapping logs out without presenting login; the expired
        // token goes as on every other expiry path, so it is never sent again.
        platform::reportFailure(XUserDefault::removeObject("token"), "remove the setting token");
        ui.clearContractAccount();
        ui.contractAlreadLogout();
        platform::NotificationCenter::defaultCenter().post("Logout_notification_name");
    }
    return fail(CustomNetworkError::ExpireTokenError);
}

rx::Error accountDeleted(const Envelope& env, Flavour flavour) {
    auto& ui = NetworkUI::shared();
    if (flavour == Flavour::Decoded) {
        clearCredentials();
        ui.clearContractAccount();
        ui.resetToRootAfterLogout();
        ui.presentLogin("");
        return fail(CustomNetworkError::accountdeleted);
    }
    ui.dismissAlerts();
    if (env.msg) ui.showFail(*env.msg);
    clearCredentials();
    ui.clearContractAccount();
    if (ui.topIsAccountScreen()) return fail(CustomNetworkError::accountdeleted);
    platform::DispatchQueue::main().asyncAfter(kLoginDelay, [] {
        NetworkUI::shared().resetToRootAfterLogout();
        NetworkUI::shared().presentLogin("");
    });
    return fail(CustomNetworkError::accountdeleted);
}

rx::Error otherCode(const Envelope& env, const MapOptions& options, Flavour flavour) {
    bool toastAllowed = options.showToast && env.code != Keelbase::EnvelopeCode::kSilent;
    if (flavour == Flavour::Model) toastAllowed = toastAllowed && env.code != "108001";
    auto server = env.serverError();
    if (!server) return fail(CustomNetworkError::ParseJSONError);
    auto error = std::move(*server);
    if (flavour == Flavour::Model && (!toastAllowed || env.code == "107000")) {
        if (options.errorCallback) options.errorCallback(*env.msg);
    } else if (toastAllowed) {
        NetworkUI::shared().showFail(*env.msg);
    }
    return makeError(std::move(error));
}

// The code rules shared by the three mappings; a success comes back as the
// envelope for the caller's own success step.
std::variant<Envelope, rx::Error> actOnCode(const NetResponse& reply, Envelope env, const MapOptions& options,
                                            Flavour flavour) {
    namespace Code = Keelbase::EnvelopeCode;
    auto& ui = NetworkUI::shared();
    const std::string& code = env.code;
    if (code == Code::kIPLimited && flavour != Flavour::List) {
        EXIPLimitManger::shared().showLimitAlert(env.json());
        return fail(CustomNetworkError::ParseJSONError);
    }
    if (code == Code::kCredentialsReset && flavour == Flavour::Model) {
        if (env.msg) ui.showFail(*env.msg);
        clearCredentials();
        ui.clearContractAccount();
        return fail(CustomNetworkError::ParseJSONError);
    }
    if (env.isSuccess()) return env;
    if (options.handledCodeCallback) {
        const std::string handled = options.handledCodeCallback();
        if (handled == "10021" && code == "10021") return fail(CustomNetworkError::ExpireTokenError);
    }
    if (code == Code::kAccountDeleted && flavour != Flavour::List) return accountDeleted(env, flavour);
    if (Code::isTokenExpiry(code)) return tokenExpired(reply, env, options, flavour);
    if (code == Code::kCaptcha) {
        if (flavour != Flavour::List) ui.fetchAppConfig(false);
        return fail(CustomNetworkError::CaptchaError);
    }
    return otherCode(env, options, flavour);
}

bool pathMentionsHealthCheck(const std::string& url) {
    auto parsed = platform::URL::parse(url);
    return parsed && parsed->path().find("health_check") != std::string::npos;
}

}  // namespace

std::string getResponseStr(int code) {
    const auto key = Keelbase::statusTextKey(code);
    return key.empty() ? std::string() : Keelbase::localized(std::string(key));
}

EnvelopeResult checkEnvelope(const NetResponse& reply, const MapOptions& options) {
    if (auto refused = checkStatus(reply, options, Flavour::Model)) return {nullptr, std::move(refused)};
    auto read = readEnvelope(reply);
    if (auto* e = std::get_if<rx::Error>(&read)) return {nullptr, std::move(*e)};
    auto acted = actOnCode(reply, std::move(std::get<Envelope>(read)), options, Flavour::Model);
    if (auto* e = std::get_if<rx::Error>(&acted)) return {nullptr, std::move(*e)};
    const auto& env = std::get<Envelope>(acted);

    const auto emptyData = [] { return std::make_shared<const Value::Object>(Value::Object{{"data", ""}}); };
    if (options.msgCallback && env.msg) {
        options.msgCallback(*env.msg);
        return {emptyData(), std::nullopt};
    }
    if (pathMentionsHealthCheck(reply.url)) return {emptyData(), std::nullopt};
    // The usual reply: its data object goes to the model as it lies in the reply.
    if (auto data = env.dataObject()) return {std::move(data), std::nullopt};
    auto record = env.recordObject();
    if (!record) return {nullptr, fail(CustomNetworkError::ParseDataError)};
    return {std::make_shared<const Value::Object>(std::move(*record)), std::nullopt};
}

EnvelopeResult checkDecodedEnvelope(const NetResponse& reply, const MapOptions& options) {
    if (auto refused = checkStatus(reply, options, Flavour::Decoded)) return {nullptr, std::move(refused)};
    auto read = readEnvelope(reply);
    if (auto* e = std::get_if<rx::Error>(&read)) return {nullptr, std::move(*e)};
    auto acted = actOnCode(reply, std::move(std::get<Envelope>(read)), options, Flavour::Decoded);
    if (auto* e = std::get_if<rx::Error>(&acted)) return {nullptr, std::move(*e)};
    const auto& env = std::get<Envelope>(acted);
    const Value::Object* object = env.objectAt(options.dataPath);
    if (!object) return {nullptr, fail(CustomNetworkError::ParseDataError)};
    return {std::shared_ptr<const Value::Object>(env.source, object), std::nullopt};
}

EnvelopeListResult checkDecodedListEnvelope(const NetResponse& reply, const MapOptions& options) {
    if (auto refused = checkStatus(reply, options, Flavour::List)) return {std::nullopt, nullptr, std::move(refused)};
    auto read = readEnvelope(reply);
    if (auto* e = std::get_if<rx::Error>(&read)) return {std::nullopt, nullptr, std::move(*e)};
    auto acted = actOnCode(reply, std::move(std::get<Envelope>(read)), options, Flavour::List);
    if (auto* e = std::get_if<rx::Error>(&acted)) return {std::nullopt, nullptr, std::move(*e)};
    auto& env = std::get<Envelope>(acted);
    const Value* data = env.data();
    if (!data || !data->array()) return {std::nullopt, nullptr, fail(CustomNetworkError::ParseDataError)};
    std::vector<const Value::Object*> objects;
    objects.reserve(data->array()->size());
    for (const auto& item : *data->array()) objects.push_back(item.object());
    return {std::move(objects), std::move(env.source), std::nullopt};
}

namespace {

void reportTransport(const NetError& error) {
    if (error.kind != NetError::Kind::Transport || error.failingURL.empty()) return;
    NetworkUI::shared().track(
        "httpError", {{"errorApI", error.failingURL + "_" + error.message + "_" + std::to_string(error.code)}});
}

}  // namespace

rx::Error reportRequestFailure(const rx::Error& error) {
    if (const auto* layer = requestLayerError(error)) {
        if (NetworkUI::shared().networkReachable()) EXLinkAlarm::shared().startWatching();
        reportTransport(*layer);
    }
    return error;
}

rx::Error reportRequestFailureWithoutAlarm(const rx::Error& error) {
    if (const auto* layer = requestLayerError(error)) reportTransport(*layer);
    return error;
}

}  // namespace Tradehall
