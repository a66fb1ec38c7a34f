/*
 * Turns a server reply into either the data a caller wants or one rx::Error, and carries out the
 * side effects a reply code calls for, such as a toast, a logout or the login screen. The three
 * check functions run the same chain: checkStatus judges the status, readEnvelope parses the body,
 * actOnCode sorts by reply code, and the first error ends it. Code "0" alone reaches the success
 * step, where each function shapes "data" its own way. The two request-failure functions at the
 * end take an error instead of a reply and hand it back unchanged after reporting.
 */
#include "tradehall/network/ResponseMapping.hpp"

#include <charconv>

#include "keelbase/foundation/LocalizedText.hpp"
#include "platform/core/DispatchQueue.hpp"
#include "platform/core/NotificationCenter.hpp"
#include "platform/core/Status.hpp"
#include "platform/foundation/Json.hpp"
#include "platform/foundation/URL.hpp"
#include "tradehall/network/EXLinkAlarm.hpp"
#include "tradehall/network/NetworkUI.hpp"
#include "tradehall/settings/XUserDefault.hpp"

namespace Tradehall {

namespace {

using platform::Value;

// Names the calling function through the shared steps: Model for checkEnvelope, Decoded for
// checkDecodedEnvelope, List for checkDecodedListEnvelope. The same reply code can log out, alert
// or merely return an error depending on this value.
enum class Flavour { Model, Decoded, List };

// Longer than kToastAfterDismiss, so the delay before login exceeds the one handed to dismissEnd
// for the toast.
constexpr double kLoginDelay = 1.5;
constexpr double kToastAfterDismiss = 0.5;

rx::Error fail(CustomNetworkError e) {
    return makeError(e);
}

// A reply whose envelope could be read.
struct Envelope {
    // Stays an object for the envelope's whole life, because readEnvelope refuses anything else
    // before building one.
    Value json;
    // Kept as text whether the server sent text or an integer, so the rules compare strings: 0 and
    // "0" both count as success, "00" does not.
    std::string code;
    std::optional<std::string> msg;  // only when "msg" is text

    const Value::Object& object() const { return *json.object(); }
};

// Steps 2 and 3: JSON, an object, a usable code.
std::variant<Envelope, rx::Error> readEnvelope(const NetResponse& reply) {
    std::optional<Value> json;
    // An empty body skips the parser and ends in the same JSONDecoding error as a malformed one.
    if (!reply.body.empty()) json = platform::json::parse(reply.body);
    if (!json) {
        return makeError(
            NetError::layer(NetError::Kind::JSONDecoding, 0, "The reply could not be read as JSON", reply.url));
    }
    if (!json->isObject()) return fail(CustomNetworkError::ParseJSONError);
    Envelope envelope{std::move(*json), {}, {}};
    // Looked up only after the move, so the pointer refers to the value the envelope now owns.
    const Value* code = envelope.json.find("code");
    if (code && code->string()) {
        envelope.code = *code->string();
    } else if (code && code->number() && code->number()->isInteger) {
        // A fractional number fails the isInteger test and is refused like a missing code.
        envelope.code = std::to_string(code->number()->integer);
    } else {
        return fail(CustomNetworkError::ParseJSONError);
    }
    if (const Value* msg = envelope.json.find("msg"); msg && msg->string()) envelope.msg = *msg->string();
    return envelope;
}

// Accepts an optional sign followed by digits only, and gives nothing for empty text, stray
// characters or a value beyond 64 bits. "+12" gives 12 and "-12" gives -12, while "+-12" and "12a"
// give nothing.
std::optional<std::int64_t> decimalInteger(const std::string& text) {
    std::string_view digits = text;
    if (!digits.empty() && (digits.front() == '+' || digits.front() == '-')) digits.remove_prefix(1);
    if (digits.empty() || digits.find_first_not_of("0123456789") != std::string_view::npos) return std::nullopt;
    std::int64_t value = 0;
    // std::from_chars takes a leading minus but not a plus, so the plus is stepped over. Calling
    // front() is valid here because empty text has already returned.
    const char* begin = text.data() + (text.front() == '+' ? 1 : 0);
    auto [ptr, ec] = std::from_chars(begin, text.data() + text.size(), value);
    if (ec != std::errc() || ptr != text.data() + text.size()) return std::nullopt;
    return value;
}

// Each step hands its outcome to reportFailure and the next one follows regardless, so one failed
// write does not keep the other entries from being handled.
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
    // Empty text from getResponseStr means the status has no rule of its own, so the reply's code
    // decides.
    if (text.empty()) return std::nullopt;
    auto& ui = NetworkUI::shared();
    // With toasts on, a bad status ends the mapping here. With toasts off, the body is still read,
    // so a 500 that carries a valid envelope is handled by its code.
    if (options.showToast) {
        ui.showFail(text);
        // The list mapping keeps the status number and text in its error; the other two report a
        // parse error.
        if (flavour == Flavour::List) return makeError(NetError::server(reply.statusCode, text));
        return fail(CustomNetworkError::ParseJSONError);
    }
    if (flavour == Flavour::Model && ui.networkReachable()) EXLinkAlarm::shared().startWatching();
    return std::nullopt;
}

// Ends the session in all three flavours and returns ExpireTokenError, but with different timing:
// Model delays the message and login, Decoded presents login at once without showing the message.
rx::Error tokenExpired(const Envelope& env, const MapOptions& options, Flavour flavour) {
    auto& ui = NetworkUI::shared();
    if (flavour == Flavour::Model) {
        platform::reportFailure(XUserDefault::removeObject("token"), "remove the setting token");
        ui.clearContractAccount();
        ui.resetToRootAfterLogout();
        const bool showToast = options.showToast;
        // Copied because the closure is handed away and must not depend on the envelope, which
        // belongs to the caller.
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
        ui.resetToRootAfterLogout();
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

// Reached for Model and Decoded only, since actOnCode keeps List out. Decoded goes straight to
// login, while the rest of the function is the Model path.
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
    // Credentials are already cleared by now; an account screen on top only skips the delayed
    // reset and login.
    if (ui.topIsAccountScreen()) return fail(CustomNetworkError::accountdeleted);
    platform::DispatchQueue::main().asyncAfter(kLoginDelay, [] {
        NetworkUI::shared().resetToRootAfterLogout();
        NetworkUI::shared().presentLogin("");
    });
    return fail(CustomNetworkError::accountdeleted);
}

// Handles the codes without a rule of their own. Both a numeric code and a text message are
// required, otherwise the result is a parse error and nothing is shown.
rx::Error otherCode(const Envelope& env, const MapOptions& options, Flavour flavour) {
    bool toastAllowed = options.showToast && env.code != "200002";
    if (flavour == Flavour::Model) toastAllowed = toastAllowed && env.code != "108001";
    auto code = decimalInteger(env.code);
    if (!code || !env.msg) return fail(CustomNetworkError::ParseJSONError);
    auto error = NetError::server(*code, *env.msg);
    // For Model, the message goes to errorCallback whenever a toast is ruled out, and for "107000"
    // even when toasts are on. With showToast set, "108001" therefore calls back under Model but
    // shows a toast under Decoded and List.
    if (flavour == Flavour::Model && (!toastAllowed || env.code == "107000")) {
        if (options.errorCallback) options.errorCallback(*env.msg);
    } else if (toastAllowed) {
        NetworkUI::shared().showFail(*env.msg);
    }
    return makeError(std::move(error));
}

// The code rules shared by the three mappings; a success comes back as the
// envelope for the caller's own success step.
std::variant<Envelope, rx::Error> actOnCode(Envelope env, const MapOptions& options, Flavour flavour) {
    auto& ui = NetworkUI::shared();
    const std::string& code = env.code;
    // A code excluded for a flavour here or below is not dropped: for List, "109109" and "110501"
    // run on to otherCode and become server errors.
    if (code == "109109" && flavour != Flavour::List) {
        EXIPLimitManger::shared().showLimitAlert(env.json);
        return fail(CustomNetworkError::ParseJSONError);
    }
    if (code == "10016" && flavour == Flavour::Model) {
        if (env.msg) ui.showFail(*env.msg);
        clearCredentials();
        ui.clearContractAccount();
        return fail(CustomNetworkError::ParseJSONError);
    }
    if (code == "0") return env;
    // Asked only after the success test and before the logout rules. If the caller answers "10021"
    // for a reply with that code, it gets ExpireTokenError without the logout done by
    // tokenExpired.
    if (options.handledCodeCallback) {
        const std::string handled = options.handledCodeCallback();
        if (handled == "10021" && code == "10021") return fail(CustomNetworkError::ExpireTokenError);
    }
    if (code == "110501" && flavour != Flavour::List) return accountDeleted(env, flavour);
    if (code == "10002" || code == "10021" || code == "3") return tokenExpired(env, options, flavour);
    if (code == "10055") {
        if (flavour != Flavour::List) ui.fetchAppConfig(false);
        return fail(CustomNetworkError::CaptchaError);
    }
    return otherCode(env, options, flavour);
}

// Looks at the path alone, so the words in a query string do not count, and an address that cannot
// be parsed gives false.
bool pathMentionsHealthCheck(const std::string& url) {
    auto parsed = platform::URL::parse(url);
    return parsed && parsed->path().find("health_check") != std::string::npos;
}

}  // namespace

// Maps HTTP statuses and negative transport codes to one localized text. 500 has its own text, 501
// to 599 share the disconnect text, and an unlisted status such as 401 gives empty text, which
// callers read as no objection.
std::string getResponseStr(int code) {
    if (code == 403 || code == 404 || (code >= 501 && code <= 599) || code == -1009 || code == -1005 || code == -1004) {
        return Keelbase::localized("common_tip_networkDisconnect");
    }
    if (code == 408 || code == -1001) return Keelbase::localized("common_tip_networkTimeout");
    if (code == 500) return Keelbase::localized("cp_extra_text12");
    return {};
}

EnvelopeResult checkEnvelope(const NetResponse& reply, const MapOptions& options) {
    if (auto refused = checkStatus(reply, options, Flavour::Model)) return {std::nullopt, std::move(refused)};
    auto read = readEnvelope(reply);
    if (auto* e = std::get_if<rx::Error>(&read)) return {std::nullopt, std::move(*e)};
    auto acted = actOnCode(std::move(std::get<Envelope>(read)), options, Flavour::Model);
    if (auto* e = std::get_if<rx::Error>(&acted)) return {std::nullopt, std::move(*e)};
    const auto& env = std::get<Envelope>(acted);

    const Value::Object emptyData{{"data", ""}};
    // A caller with msgCallback wants the message, so when there is one "data" is not looked at
    // and may even be absent.
    if (options.msgCallback && env.msg) {
        options.msgCallback(*env.msg);
        return {emptyData, std::nullopt};
    }
    // Must come before the lookup of "data", because a health check reply may succeed without it.
    if (pathMentionsHealthCheck(reply.url)) return {emptyData, std::nullopt};
    const Value* data = env.json.find("data");
    if (!data) return {std::nullopt, fail(CustomNetworkError::ParseDataError)};
    if (const auto* list = data->array()) {
        // Starts true, so an empty array also comes back under "dictAry". One non-object item, as
        // in [{}, 5], switches the result to the "msg" form.
        bool allObjects = true;
        for (const auto& item : *list) allObjects = allObjects && item.isObject();
        if (allObjects) return {Value::Object{{"dictAry", *data}}, std::nullopt};
        return {Value::Object{{"msg", ""}}, std::nullopt};
    }
    if (const auto* object = data->object()) return {*object, std::nullopt};
    if (const auto* text = data->string()) return {Value::Object{{"msg", *text}}, std::nullopt};
    return {Value::Object{{"msg", ""}}, std::nullopt};
}

EnvelopeResult checkDecodedEnvelope(const NetResponse& reply, const MapOptions& options) {
    if (auto refused = checkStatus(reply, options, Flavour::Decoded)) return {std::nullopt, std::move(refused)};
    auto read = readEnvelope(reply);
    if (auto* e = std::get_if<rx::Error>(&read)) return {std::nullopt, std::move(*e)};
    auto acted = actOnCode(std::move(std::get<Envelope>(read)), options, Flavour::Decoded);
    if (auto* e = std::get_if<rx::Error>(&acted)) return {std::nullopt, std::move(*e)};
    const auto& env = std::get<Envelope>(acted);
    const Value* node = env.json.find("data");
    if (!node || !node->isObject()) return {std::nullopt, fail(CustomNetworkError::ParseDataError)};
    if (options.dataPath && !options.dataPath->empty()) {
        std::string_view path = *options.dataPath;
        // Walks one key per round. For "page.info" the first round looks up "page" and leaves
        // "info"; the second finds no dot, looks up "info" and empties the path, which ends the
        // loop. A missing key stops it early with a null node.
        while (node && !path.empty()) {
            const auto dot = path.find('.');
            node = node->find(path.substr(0, dot));
            path = dot == std::string_view::npos ? std::string_view{} : path.substr(dot + 1);
        }
        if (!node || !node->isObject()) return {std::nullopt, fail(CustomNetworkError::ParseDataError)};
    }
    return {*node->object(), std::nullopt};
}

EnvelopeListResult checkDecodedListEnvelope(const NetResponse& reply, const MapOptions& options) {
    if (auto refused = checkStatus(reply, options, Flavour::List)) return {std::nullopt, std::move(refused)};
    auto read = readEnvelope(reply);
    if (auto* e = std::get_if<rx::Error>(&read)) return {std::nullopt, std::move(*e)};
    auto acted = actOnCode(std::move(std::get<Envelope>(read)), options, Flavour::List);
    if (auto* e = std::get_if<rx::Error>(&acted)) return {std::nullopt, std::move(*e)};
    const auto& env = std::get<Envelope>(acted);
    const Value* data = env.json.find("data");
    if (!data || !data->array()) return {std::nullopt, fail(CustomNetworkError::ParseDataError)};
    std::vector<std::optional<Value::Object>> objects;
    objects.reserve(data->array()->size());
    for (const auto& item : *data->array()) {
        // Items that are not objects keep their place as empty entries, so [{}, 5, {}] gives three
        // entries with the middle one empty and indexes still match the reply.
        objects.push_back(item.object() ? std::optional<Value::Object>(*item.object()) : std::nullopt);
    }
    return {std::move(objects), std::nullopt};
}

namespace {

// Tracks transport errors that carry an address, joined as address, message and code with
// underscores, for example "<address>_timeout_-1001".
void reportTransport(const NetError& error) {
    if (error.kind != NetError::Kind::Transport || error.failingURL.empty()) return;
    NetworkUI::shared().track(
        "httpError", {{"errorApI", error.failingURL + "_" + error.message + "_" + std::to_string(error.code)}});
}

}  // namespace

rx::Error reportRequestFailure(const rx::Error& error) {
    if (const auto* layer = requestLayerError(error)) {
        // The link alarm starts only while the network is reachable; the tracking that follows
        // does not depend on that.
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
