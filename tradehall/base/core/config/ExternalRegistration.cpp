/*
 * Builds an https registration address from the host configured in the main bundle.
 */
#include "tradehall/base/core/config/ExternalRegistration.hpp"

#include "platform/foundation/Bundle.hpp"
#include "platform/foundation/URL.hpp"

namespace Tradehall {

std::optional<std::string> externalRegistrationAddress() {
    auto bundle = platform::Bundle::main();
    auto value = bundle ? bundle->object("exRegisterHost") : std::nullopt;
    const auto host = value && value->string() ? *value->string() : std::string();
    if (host.empty()) return std::nullopt;
    platform::URLComponents parts;
    parts.scheme = "https";
    parts.host = host;
    parts.path = "/en/register";
    auto url = parts.url();
    // The host is read back from the built URL, so a configured text that yields no usable host
    // gives none.
    if (!url || url->host().empty()) return std::nullopt;
    return url->string();
}

}  // namespace Tradehall
