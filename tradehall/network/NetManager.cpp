#include "tradehall/network/NetManager.hpp"

#include <algorithm>
#include <cmath>
#include <mutex>
#include <vector>

#include "keelbase/foundation/LanguageHandler.hpp"
#include "keelbase/foundation/UIDeviceEx.hpp"
#include "keelbase/ui/KeelbaseStanders.hpp"
#include "platform/core/Reachability.hpp"
#include "platform/core/RunLoop.hpp"
#include "platform/foundation/Bundle.hpp"
#include "platform/foundation/Digest.hpp"
#include "platform/foundation/TimeZone.hpp"
#include "tradehall/stores/XUserDefault.hpp"

#ifndef TRADEHALL_SIGN_CONSTANT
#error "TRADEHALL_SIGN_CONSTANT must be defined by the build"
#endif

namespace Tradehall {

namespace {

std::mutex& sharedMutex() {
    static std::mutex m;
    return m;
}

std::shared_ptr<NetManager>& sharedSlot() {
    static std::shared_ptr<NetManager> manager = NetManager::create();
    return manager;
}

std::string textOf(const platform::Value& value) {
    if (const auto* s = value.string()) return *s;
    return value.toText();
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
    std::lock_guard lock(sharedMutex());
    auto manager = sharedSlot();
    manager->deviceID = Keelbase::UIDeviceEx::modelName();
    return manager;
}

std::shared_ptr<NetManager> NetManager::create(HeaderSources sources) {
    return std::make_shared<NetManager>(std::move(sources));
}

void NetManager::setSharedSources(std::optional<HeaderSources> sources) {
    std::lock_guard lock(sharedMutex());
    sharedSlot()->sources_ = sources ? std::move(*sources) : HeaderSources::standard();
}

HeaderParams NetManager::getHeaderParams() const {
    HeaderParams h;
    const std::string token = sources_.savedLoginToken ? sources_.savedLoginToken().value_or("") : "";
    h["exchange-token"] = token;
    h["ex_token"] = token;
    h["token"] = token;
    auto property = sources_.bundleVersionProperty ? sources_.bundleVersionProperty() : std::nullopt;
    const bool namedBuild = property && property->isString();
    if (namedBuild) h["exTrovaneBundleVersion"] = "5427";
    h["Build-TV"] = namedBuild ? "5427" : "5405";
    const std::string model = deviceID ? *deviceID : sources_.phoneModel();
    const std::string osVersion = sources_.deviceVersion();
    const std::string channel = sources_.channel();
    const std::string uuid = sources_.uuid();
    const std::string network = sources_.networkStatus();
    const std::string language = sources_.language();
    h["Mobile-Model-TV"] = model;
    h["SysVersion-TV"] = osVersion;
    h["SysSDK-TV"] = osVersion;
    h["Channel-TV"] = channel;
    h["Mobile-Model-C"] = model;
    h["Platform-TV"] = "iOS";
    h["UUID-TV"] = uuid;
    h["Network-TV"] = network;
    h["exchange-client"] = "app";
    h["exchange-language"] = language;
    h["lan"] = language;
    h["appAcceptLanguage"] = language;
    h["appChannel"] = channel;
    h["appNetwork"] = network;
    h["timezone"] = sources_.timeZone();
    h["osName"] = "iOS";
    h["os"] = "iOS";
    h["osVersion"] = osVersion;
    h["platform"] = "iOS";
    h["device"] = uuid;
    h["clientType"] = "ios";
    h["language"] = sources_.language();
    h["DEVICE-ID"] = uuid;
    h["haveCallback"] = "1";
    return h;
}

const std::string& requestSigningConstant() {
    static const std::string constant = TRADEHALL_SIGN_CONSTANT;
    return constant;
}

std::string requestSignText(const RequestParams& params) {
    std::vector<const RequestParams::Entry*> entries;
    entries.reserve(params.size());
    for (const auto& e : params) entries.push_back(&e);
    // std::string compares bytes, which for UTF-8 is code-point order.
    std::sort(entries.begin(), entries.end(), [](auto* a, auto* b) { return a->first < b->first; });
    std::string text;
    for (const auto* e : entries) {
        text += e->first;
        text += textOf(e->second);
    }
    return text;
}

std::string requestSign(const RequestParams& params) {
    std::string text = requestSignText(params);
    text += requestSigningConstant();
    return platform::Digest::md5Hex(text, platform::HexCase::Upper);
}

RequestParams signRequestParams(RequestParams params) {
    const auto seconds = static_cast<long long>(std::trunc(platform::RunLoop::wallTime()));
    params.set("time", std::to_string(seconds));
    params.set("sign", requestSign(params));
    return params;
}

}  // namespace Tradehall
