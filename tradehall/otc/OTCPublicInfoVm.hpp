#pragma once

#include <functional>

#include "keelbase/foundation/LatestRequest.hpp"
#include "libs/rx/Disposable.hpp"

namespace Tradehall {

struct EXOTCPublicInfo;

// The OTC public information's request, silent. Each configuration with the
// desk open asks again, so two can be out at once: only the latest one's
// reply is handed on, or an earlier record landing late would replace a newer
// one. The latest one's failure is handed on to `failed`.
class OTCPublicInfoVm {
public:
    // The subscription, for the holder's bag.
    rx::Disposable fetch(std::function<void(const EXOTCPublicInfo&)> landed, std::function<void()> failed = {});

private:
    Keelbase::LatestRequest latest_;
};

}  // namespace Tradehall
