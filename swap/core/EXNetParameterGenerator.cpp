#include "swap/core/EXNetParameterGenerator.hpp"

#include "keelbase/foundation/LanguageHandler.hpp"
#include "keelbase/net/RequestSigner.hpp"
#include "keelbase/ui/KeelbaseStanders.hpp"
#include "platform/foundation/Bundle.hpp"
#include "platform/foundation/Digest.hpp"
#include "platform/foundation/TimeZone.hpp"
#include "platform/foundation/UserDefaults.hpp"
#include "swap/core/EXSwapPlatformSDK.hpp"
#include "swap/models/EXSwapPrivateConfig.hpp"

#ifndef SWAP_SIGN_CONSTANT
#error "SWAP_SIGN_CONSTANT must be defined by the build"
#endif

namespace Swap {

namespace {

constexpr const char* kUUIDKey = "EX_XUUID";

// The contract host signs with its own constant, in lower-case hex, over
// parameters without an earlier "sign".
const Keelbase::RequestSigner& contractSigner() {
    static const Keelbase::RequestSigner signer({SWAP_SIGN_CONSTANT, platform::HexCase::Lower, true});
    return signer;
}

// The facts of the device and build that never change while the program runs.
struct DeviceFacts {
    std::string model = Keelbase::KeelbaseStanders::getPhoneModel();
    std::string osName = Keelbase::KeelbaseStanders::getPhoneOS();
    std::string osVersion = Keelbase::KeelbaseStanders::getDeviceVersion();
};

const DeviceFacts& deviceFacts() {
    static const DeviceFacts facts;
    return facts;
}

std::optional<std::string> bundleVersion() {
    auto bundle = platform::Bundle::main();
    if (!bundle) return std::nullopt;
    auto value = bundle->object("exTrovaneBundleVersion");
    if (!value || !value->isString()) return std::nullopt;
    return *value->string();
}

}  // namespace

const std::string& contractSigningConstant() {
    return contractSigner().constant();
}

EXRequestParams EXNetParameterGenerator::generateParamter(EXRequestParams params, const std::optional<std::string>&) {
    return contractSigner().sign(std::move(params));
}

std::string EXNetParameterGenerator::signText(const EXRequestParams& params) {
    return Keelbase::RequestSigner::signText(params);
}

std::string EXNetParameterGenerator::dealSign(const EXRequestParams& params) {
    return contractSigner().signature(params);
}

std::string EXNetParameterGenerator::md5(std::string_view text) {
    return platform::Digest::md5Hex(text, platform::HexCase::Lower);
}

platform::HTTPHeaders EXNetParameterGenerator::getHeaderParams() {
    const auto& facts = deviceFacts();
    const auto& account = EXSwapPlatformSDK::shared().activeAccount;
    const std::string token = account ? account->token : std::string();
    const std::string uuid = EXBasicParameter::getUUID();
    const std::string language = Keelbase::LanguageHandler::priviatePhoneLanguage();
    const auto build = bundleVersion();

    platform::HTTPHeaders headers;
    headers.reserve(27);
    headers.emplace_back("iosSign", "1");
    headers.emplace_back("version", "5.3.2");
    headers.emplace_back("exchange-token", token);
    headers.emplace_back("ex_token", token);
    if (build) headers.emplace_back("exTrovaneBundleVersion", *build);
    headers.emplace_back("Build-TV", build.value_or(std::string()));
    headers.emplace_back("Mobile-Model-TV", facts.model);
    headers.emplace_back("SysVersion-TV", facts.osVersion);
    headers.emplace_back("SysSDK-TV", facts.osVersion);
    headers.emplace_back("Mobile-Model-C", facts.model);
    headers.emplace_back("Platform-TV", "ios");
    headers.emplace_back("UUID-TV", uuid);
    headers.emplace_back("Network-TV", "");
    headers.emplace_back("exchange-client", "app");
    headers.emplace_back("exchange-language", language);
    headers.emplace_back("lan", language);
    headers.emplace_back("appAcceptLanguage", language);
    headers.emplace_back("appNetwork", "");
    headers.emplace_back("timezone", platform::TimeZone::current().identifier());
    headers.emplace_back("osName", facts.osName);
    headers.emplace_back("os", facts.osName);
    headers.emplace_back("osVersion", facts.osVersion);
    headers.emplace_back("platform", facts.osName);
    headers.emplace_back("device", uuid);
    headers.emplace_back("clientType", "ios");
    headers.emplace_back("DEVICE-ID", uuid);
    headers.emplace_back("haveCallback", "1");
    return headers;
}

std::string EXBasicParameter::getUUID() {
    auto& defaults = platform::UserDefaults::standard();
    if (auto stored = defaults.objectRef(kUUIDKey); stored && stored->string() && !stored->string()->empty()) {
        return *stored->string();
    }
    std::string identifier = Keelbase::KeelbaseStanders::getUUID();
    if (identifier.empty()) return {};
    EXStoreData::setStoreObjectAndKey(platform::Value(identifier), kUUIDKey);
    return identifier;
}

}  // namespace Swap
