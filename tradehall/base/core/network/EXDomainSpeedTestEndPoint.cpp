#include "tradehall/base/core/network/EXDomainSpeedTestEndPoint.hpp"

#include "keelbase/foundation/StringValidation.hpp"
#include "platform/core/AppContext.hpp"
#include "tradehall/base/core/network/EXNetworkDoctor.hpp"

namespace Tradehall {

namespace {

struct DefaultApiBaseOverride {
    std::optional<std::string> base;
};

std::optional<std::string>& defaultBaseOverride() {
    return platform::AppContext::current().get<DefaultApiBaseOverride>().base;
}

std::string replacingFirst(std::string text, const std::string& what, const std::string& with) {
    if (what.empty()) return text;
    if (auto pos = text.find(what); pos != std::string::npos) text.replace(pos, what.size(), with);
    return text;
}

}  // namespace

std::string EXDomainSpeedTestEndPoint::defaultApiBase() {
    if (const auto& base = defaultBaseOverride()) return *base;
    return "https://appapi." + defaultDomain() + "/";
}

void EXDomainSpeedTestEndPoint::setDefaultApiBaseForTesting(std::optional<std::string> base) {
    defaultBaseOverride() = std::move(base);
}

std::string EXDomainSpeedTestEndPoint::baseURL(const std::string& host) {
    const std::string d0 = defaultApiBase();
    if (host.empty()) return d0;
    if (isIPv4Line(host)) {
        if (Keelbase::isIpUrl(d0)) return replacingFirst(d0, Keelbase::iphostStr(d0), host);
        const std::string label = Keelbase::hostCompany(d0, false);
        const auto& table = EXNetworkDoctor::labelPortTable();
        auto it = table.find(label);
        return "https://" + host + ":" + (it != table.end() ? it->second : label) + "/";
    }
    return replacingFirst(d0, Keelbase::hostStr(d0), host);
}

std::optional<Endpoint> EXDomainSpeedTestEndPoint::endpoint(const EXDomainSpeedTestEndPoint& c) {
    const auto declared = declaredCase("EXDomainSpeedTestEndPoint", "health", {}, false);
    Endpoint endpoint;
    endpoint.caseName = declared.name;
    endpoint.baseURL = baseURL(c.host);
    endpoint.path = declared.path;
    endpoint.method = declared.method;
    endpoint.encoding = ParameterEncoding::Plain;
    return endpoint;
}

}  // namespace Tradehall
