#include "tradehall/network/Endpoint.hpp"

#include "platform/foundation/URL.hpp"

namespace Tradehall {

std::optional<std::string> Endpoint::url() const {
    auto base = platform::URL::parse(baseURL);
    if (!base || base->scheme().empty() || !base->hasHost()) return std::nullopt;
    if (path.empty()) return base->string();
    return base->appendingPathComponent(path).string();
}

}  // namespace Tradehall
