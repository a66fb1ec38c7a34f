#pragma once

#include <optional>
#include <string_view>

#include "exchange-sim/core/HttpRouter.hpp"

namespace ExchangeSim {

// The declared endpoint table (keelbase/api/ApiTable) in front of the
// signed endpoints: a request whose path, method or parameters no row allows
// is refused before any model sees it, so a client that drops a required
// parameter or sends one of its own making fails loudly instead of being
// served a guess. "time" and "sign" are the signature's and never checked
// here; the token travels in a header.
class ApiTableGate {
public:
    // The envelope code of a refusal; its message says which key or path.
    // No other reply of the exchange or the client's mappings uses it.
    static constexpr std::string_view kRefusedCode = "19400";

    // Which side of the exchange asks: the main API host (with the
    // application's contract host, served on the same address) or the
    // contract framework's host.
    enum class Side { Api, Contract };

    static std::optional<Reply> check(Side side, const Request& request);
};

}  // namespace ExchangeSim
