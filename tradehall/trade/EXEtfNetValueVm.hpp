#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "keelbase/foundation/LatestRequest.hpp"
#include "libs/rx/DisposeBag.hpp"
#include "tradehall/base/core/models/CoinMapEntity.hpp"

namespace Tradehall {

// The net value of a leveraged token's pair on the trade form, asked behind
// the form with no loading cover; a pair with no token asks nothing.
class EXEtfNetValueVm : public std::enable_shared_from_this<EXEtfNetValueVm> {
public:
    static std::shared_ptr<EXEtfNetValueVm> create() { return std::make_shared<EXEtfNetValueVm>(); }

    // The last value that came; empty before.
    std::string price;
    // Asks for `pair`'s value when the pair is a token's; false when it is
    // not. With a ticket the value lands only while the ticket is current.
    bool refresh(const CoinMapEntity& pair, std::optional<Keelbase::LatestRequest::Ticket> ticket = std::nullopt);

    // A value came.
    std::function<void()> onValue;

private:
    rx::DisposeBag bag_;
};

}  // namespace Tradehall
