#include "tradehall/base/core/network/NetManager.hpp"

#include <mutex>

#include "keelbase/foundation/LanguageHandler.hpp"
#include "keelbase/foundation/LocalizedText.hpp"
#include "keelbase/foundation/UIDeviceEx.hpp"
#include "keelbase/net/RequestSigner.hpp"
#include "keelbase/ui/KeelbaseStanders.hpp"
#include "platform/core/AppContext.hpp"
#include "platform/core/DispatchQueue.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Reachability.hpp"
#include "platform/core/RunLoop.hpp"
#include "platform/core/Status.hpp"
#include "platform/foundation/Bundle.hpp"
#include "platform/foundation/Json.hpp"
#include "platform/foundation/TimeZone.hpp"
#include "tradehall/base/core/network/EXLoadingPlugin.hpp"
#include "tradehall/base/core/network/NetResponse.hpp"
#include "tradehall/base/core/network/NetworkUI.hpp"
#include "tradehall/base/core/settings/XUserDefault.hpp"

#ifndef TRADEHALL_SIGN_CONSTANT
#error "TRADEHALL_SIGN_CONSTANT must be defined by the build"
#endif

namespace Tradehall {

namespace {

std::mutex& netManagerMutex() {
    static std::mutex m;
    return m;
}

struct SharedNetManager {
    std::shared_ptr<NetManager> manager = NetManager::create();
};

std::shared_ptr<NetManager>& netManagerSlot() {
    return platform::AppContext::current().get<SharedNetManager>().manager;
}

}  // namespace

HeaderSources HeaderSources::standard() {
    HeaderSources s;
    s.savedLoginToken = [] { return Tradehall::savedLoginToken(); };
    s.bundleVersionProperty = []() -> std::optional<platform::Value> {
        auto bundle = platform::Bundle::main();
        if (!bundle) return std::nullopt;
        return bundle->object("exTrovaneBundleVersion");
    };
    s.deviceVersion = [] { return Keelbase::KeelbaseStanders::getDeviceVersion(); };
    s.phoneModel = [] { return Keelbase::KeelbaseStanders::getPhoneModel(); };
    s.channel = [] { return Keelbase::KeelbaseStanders::getChannel(); };
    s.uuid = [] { return Keelbase::KeelbaseStanders::getUUID(); };
    s.networkStatus = [] {
        return platform::Reachability::statusText(platform::Reachability::shared().currentStatus());
    };
    s.language = [] { return Keelbase::LanguageHandler::priviatePhoneLanguage(); };
    s.timeZone = [] { return platform::TimeZone::current().identifier(); };
    return s;
}

std::shared_ptr<NetManager> NetManager::sharedInstance() {
    // The model name never changes while the program runs.
    static const std::string modelName = Keelbase::UIDeviceEx::modelName();
    std::lock_guard lock(netManagerMutex());
    auto manager = netManagerSlot();
    manager->deviceID = modelName;
    return manager;
}

std::shared_ptr<NetManager> NetManager::create(HeaderSources sources) {
    return std::make_shared<NetManager>(std::move(sources));
}

void NetManager::setSharedSources(std::optional<HeaderSources> sources) {
    std::lock_guard lock(netManagerMutex());
    auto& manager = netManagerSlot();
    manager->sources_ = sources ? std::move(*sources) : HeaderSources::standard();
    std::lock_guard factsLock(manager->factsMutex_);
    manager->facts_.reset();
}

const NetManager::DeviceFacts& NetManager::deviceFacts() const {
    std::lock_guard lock(factsMutex_);
    if (!facts_) {
        DeviceFacts facts;
        auto property = sources_.bundleVersionProperty ? sources_.bundleVersionProperty() : std::nullopt;
        const bool namedBuild = property && property->isString();
        facts.phoneModel = sources_.phoneModel();
        const std::string osVersion = sources_.deviceVersion();
        const std::string channel = sources_.channel();
        const std::string uuid = sources_.uuid();
        HeaderParams& h = facts.fixedHeaders;
        if (namedBuild) h["exTrovaneBundleVersion"] = "5427";
        h["Build-TV"] = namedBuild ? "5427" : "5405";
        h["SysVersion-TV"] = osVersion;
        h["SysSDK-TV"] = osVersion;
        h["Channel-TV"] = channel;
        h["Platform-TV"] = "iOS";
        h["UUID-TV"] = uuid;
        h["exchange-client"] = "app";
        h["appChannel"] = channel;
        h["osName"] = "iOS";
        h["os"] = "iOS";
        h["osVersion"] = osVersion;
        h["platform"] = "iOS";
        h["device"] = uuid;
        h["clientType"] = "ios";
        h["DEVICE-ID"] = uuid;
        h["haveCallback"] = "1";
        facts_ = std::move(facts);
    }
    return *facts_;
}

HeaderParams NetManager::getHeaderParams() const {
    const DeviceFacts& facts = deviceFacts();
    HeaderParams h = facts.fixedHeaders;
    const std::string token = sources_.savedLoginToken ? sources_.savedLoginToken().value_or("") : "";
    h["exchange-token"] = token;
    h["ex_token"] = token;
    h["token"] = token;
    const std::string& model = deviceID ? *deviceID : facts.phoneModel;
    h["Mobile-Model-TV"] = model;
    h["Mobile-Model-C"] = model;
    const std::string network = sources_.networkStatus();
    h["Network-TV"] = network;
    h["appNetwork"] = network;
    const std::string language = sources_.language();
    h["exchange-language"] = language;
    h["lan"] = language;
    h["appAcceptLanguage"] = language;
    h["language"] = language;
    h["timezone"] = sources_.timeZone();
    return h;
}

namespace {

// The program's hosts sign with the build's constant, in upper-case hex.
const Keelbase::RequestSigner& programSigner() {
    static const Keelbase::RequestSigner signer({TRADEHALL_SIGN_CONSTANT, platform::HexCase::Upper, false});
    return signer;
}

}  // namespace

const std::string& requestSigningConstant() {
    return programSigner().constant();
}

std::string requestSignText(const RequestParams& params) {
    return Keelbase::RequestSigner::signText(params);
}

std::string requestSign(const RequestParams& params) {
    return programSigner().signature(params);
}

RequestParams signRequestParams(RequestParams params) {
    return programSigner().sign(std::move(params));
}

}  // namespace Tradehall

namespace Tradehall {

namespace {

constexpr double kOverlayDelay = 0.5;

}  // namespace

std::string rawValue(NetRequestResultState state) {
    switch (state) {
        case NetRequestResultState::Success:
            return "Success";
        case NetRequestResultState::NetFailure:
            return "NetFailure";
        case NetRequestResultState::ServerFailure:
            return "ServerFailure";
        case NetRequestResultState::SendRequestFailure:
            return "SendRequestFailure";
    }
    return {};
}

std::optional<NetRequestResultState> netRequestResultStateFromRaw(std::string_view raw) {
    for (auto s : {NetRequestResultState::Success, NetRequestResultState::NetFailure,
                   NetRequestResultState::ServerFailure, NetRequestResultState::SendRequestFailure}) {
        if (rawValue(s) == raw) return s;
    }
    return std::nullopt;
}

namespace {

// The toast of a transport failure, "" for none.
std::string transportToast(const NetError& error) {
    if (error.code == -1009) return Keelbase::localized("common_tip_networkDisconnect");
    if (!error.statusCode) return {};
    const int status = *error.statusCode;
    if (status == 403 || status == 404 || (status >= 500 && status <= 599)) {
        return Keelbase::localized("common_tip_networkDisconnect") + "\n" + std::to_string(status);
    }
    if (status == 408) return Keelbase::localized("long_time");
    return {};
}

NetError serverError(std::int64_t code) {
    NetError error;
    error.kind = NetError::Kind::Server;
    error.domain = "1";
    error.code = code;
    return error;
}

std::optional<std::int64_t> integerCode(const std::string& text) {
    if (text.empty()) return std::nullopt;
    std::size_t start = (text[0] == '-' || text[0] == '+') ? 1 : 0;
    if (start == text.size() || text.find_first_not_of("0123456789", start) != std::string::npos) return std::nullopt;
    try {
        return std::stoll(text);
    } catch (...) {
        return std::nullopt;
    }
}

void handleDecoded(const platform::Value& reply, const NetResponse& sent, const NetManager::Success& success,
                   const NetManager::Failure& failure) {
    auto& ui = NetworkUI::shared();
    const platform::Value* codeValue = reply.find("code");
    std::string code;
    if (codeValue && codeValue->string()) {
        code = *codeValue->string();
    } else if (codeValue && codeValue->number()) {
        code = codeValue->number()->text;
    }
    if (!reply.isObject() || reply.object()->empty() || code.empty()) {
        // An unusable reply still ends the request for its caller.
        failure(NetRequestResultState::NetFailure, serverError(10001));
        return;
    }
    const platform::Value* msgValue = reply.find("msg");
    const std::optional<std::string> msg =
        msgValue && msgValue->string() ? std::optional<std::string>(*msgValue->string()) : std::nullopt;
    if (code == "0") {
        success(reply);
    } else if (code == "110501") {
        platform::reportFailure(XUserDefault::setObject(platform::Value(""), "faceIdOrTouchIdPassword"),
                                "save the setting faceIdOrTouchIdPassword");
        platform::reportFailure(XUserDefault::setObject(platform::Value(""), "gesturesPassword"),
                                "save the setting gesturesPassword");
        platform::reportFailure(XUserDefault::removeObject("quickToken"), "remove the setting quickToken");
        // The caller still hears of it, once.
        failure(NetRequestResultState::NetFailure, serverError(110501));
    } else if (code == "10002" || code == "10021" || code == "3") {
        failure(NetRequestResultState::NetFailure, NetError{});
        if (!sent.speaksOfLogin(savedLoginToken())) return;
        platform::reportFailure(XUserDefault::removeObject("token"), "remove the setting token");
        ui.clearContractAccount();
        ui.keepPlaceForLogin();
        ui.presentLogin("");
    } else if (code == "10089") {
        if (msg) ui.showFail(*msg);
        failure(NetRequestResultState::NetFailure, serverError(10089));
    } else if (code == "104008" || code == "108001") {
        if (msg) ui.showFail(*msg);
        failure(NetRequestResultState::NetFailure, serverError(104008));
    } else {
        if (msg) ui.showFail(*msg + "(" + code + ")");
        failure(NetRequestResultState::NetFailure, serverError(integerCode(code).value_or(10001)));
    }
}

}  // namespace

void NetManager::request(const std::string& url, std::optional<HeaderParams> headers,
                         std::optional<RequestParams> params, HTTPMethod method, bool showLoading, double timeout,
                         Success success, Failure failure) {
    if (!success) success = [](const platform::Value&) {};
    if (!failure) failure = [](NetRequestResultState, const std::optional<NetError>&) {};
    // GET sends no parameters: its callers carry theirs in the address.
    Keelbase::ApiRequest wire;
    wire.name = "direct";
    wire.url = url;
    wire.timeout = timeout;
    if (method == HTTPMethod::GET) {
        wire.method = Keelbase::ApiMethod::Get;
        wire.encoding = Keelbase::ParameterEncoding::Plain;
    } else {
        wire.params = params.value_or(RequestParams{});
    }
    for (const auto& [name, value] : headers ? *headers : getHeaderParams()) wire.headers.emplace_back(name, value);

    struct State {
        bool ended = false;
        bool overlayShown = false;
    };
    auto state = std::make_shared<State>();
    ++inFlight_;
    if (showLoading) {
        platform::DispatchQueue::main().asyncAfter(kOverlayDelay, [state] {
            if (state->ended) return;
            state->overlayShown = true;
            EXLoadingOverlay::shared().acquire();
        });
    }
    std::weak_ptr<NetManager> weakSelf = weak_from_this();
    auto ended = [state, weakSelf] {
        state->ended = true;
        if (auto self = weakSelf.lock()) --self->inFlight_;
        if (state->overlayShown) EXLoadingOverlay::shared().release();
    };
    const auto finish = [url, showLoading, success, failure](const std::shared_ptr<const platform::Value>& body,
                                                             std::optional<NetError> transport,
                                                             const std::optional<int>& status,
                                                             const NetResponse& sent) {
        platform::log(platform::LogLevel::Debug, "urlString=" + loggableURL(url) + ",status=" +
                                                     (status ? std::to_string(*status) : std::string("none")));
        if (transport) {
            platform::log(platform::LogLevel::Debug, "response =" + loggableURL(url) + " failure");
            failure(NetRequestResultState::NetFailure, transport);
            if (showLoading) {
                if (auto text = transportToast(*transport); !text.empty()) NetworkUI::shared().showFail(text);
            }
            return;
        }
        handleDecoded(*body, sent, success, failure);
    };
    // Each direct request has an HTTP client of its own, released with its reply.
    auto sent = Keelbase::RequestCore::create()->send(
        [wire, ended]() -> std::variant<Keelbase::RequestCore::Prepared, NetError> {
            return Keelbase::RequestCore::Prepared{wire, ended};
        });
    sent.subscribe(
        [finish](const NetResponse& reply) {
            // The request core's reading, shared rather than copied.
            std::shared_ptr<const platform::Value> body;
            std::optional<NetError> transport;
            if (reply.statusCode < 200 || reply.statusCode > 299) {
                transport = NetError::layer(NetError::Kind::Transport, 0, "HTTP status", {});
                transport->statusCode = reply.statusCode;
            } else {
                if (reply.decoded) {
                    body = reply.json;
                } else if (auto parsed = platform::json::parse(reply.body)) {
                    body = std::make_shared<const platform::Value>(std::move(*parsed));
                }
                if (!body) {
                    transport = NetError::layer(NetError::Kind::JSONDecoding, 0, "The reply is not JSON", {});
                    transport->statusCode = reply.statusCode;
                }
            }
            finish(body, std::move(transport), reply.statusCode, reply);
        },
        [finish](const rx::Error& error) {
            const NetError* carried = NetError::from(error);
            finish(nullptr,
                   NetError::layer(NetError::Kind::Transport, carried ? carried->code : error.code,
                                   carried ? carried->message : error.message, {}),
                   std::nullopt, NetResponse{});
        });
}

}  // namespace Tradehall
