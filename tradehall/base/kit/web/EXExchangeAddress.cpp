/*
 * Answers whether a web address belongs to the exchange by parsing it and comparing its host with
 * a list of domains. The list is built anew on each call from the network doctor and the app
 * configuration, so a changed line or configuration counts from the next call on. An address that
 * fails the earlier tests never causes the list to be built.
 */
#include "tradehall/base/kit/web/EXExchangeAddress.hpp"

#include <string>
#include <vector>

#include "keelbase/foundation/StringValidation.hpp"
#include "platform/foundation/URL.hpp"
#include "tradehall/base/core/config/EXAppConfigManager.hpp"
#include "tradehall/base/core/network/EXNetworkDoctor.hpp"

namespace Tradehall {

namespace {

std::string lowerAddressText(std::string text) {
    // The cast to unsigned char matters for bytes above 127, which tolower must not receive as
    // negative values.
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

std::vector<std::string> exchangeDomains() {
    auto doctor = EXNetworkDoctor::shared();
    std::vector<std::string> domains{doctor->currentHost, EXAppConfigManager::shared()->cfgModel().companyDomain};
    if (doctor->hosts) domains.insert(domains.end(), doctor->hosts->begin(), doctor->hosts->end());
    if (auto api = platform::URL::parse(doctor->appApihost); api && api->hasHost()) {
        // Its base domain ("ex.com" of "appapi.ex.com"); an IP address stays whole.
        const std::string base = Keelbase::hostStr(doctor->appApihost);
        // Without a base domain the whole host is listed instead.
        domains.push_back(base.empty() ? api->encodedHost() : base);
    }
    return domains;
}

}  // namespace

bool isExchangeAddress(std::string_view address) {
    const auto url = platform::URL::parse(address);
    if (!url || !url->hasHost() || !url->user().empty() || !url->password().empty()) return false;
    // The host as the connection will use it: "evil.test%2Eex.com" is no host of "ex.com".
    const std::string host = url->encodedHost();
    const std::string scheme = lowerAddressText(url->scheme());
    // The scheme was lowered first, so "HTTPS" passes too; plain "http" to a listed domain is
    // still refused.
    if (scheme != "https" && !(scheme == "http" && platform::isLoopbackHost(host))) return false;
    for (const auto& domain : exchangeDomains())
        if (!domain.empty() && platform::isHostWithinDomain(host, domain)) return true;
    return false;
}

}  // namespace Tradehall
