#include "tradehall/base/core/network/NetDefine.hpp"

#include "platform/foundation/URL.hpp"
#include "tradehall/base/core/network/EXNetworkDoctor.hpp"

namespace Tradehall {

std::string NetDefine::getTartCaptcha() {
    return EXNetworkDoctor::shared()->appApihost + "common/tartCaptcha";
}

std::string NetDefine::domain_host_url() {
    auto url = platform::URL::parse(EXNetworkDoctor::shared()->appApihost);
    if (!url || !url->hasHost() || url->host().empty()) return {};
    const std::string host = url->host();
    if (isIPv4Line(host)) return host;
    const auto dot = host.find('.');
    return dot == std::string::npos ? host : host.substr(dot);
}

}  // namespace Tradehall
