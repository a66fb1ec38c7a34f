#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace Swap {

// Which price the positions' profit and loss is worked out with: the latest
// traded price or the mark price. The choice is saved on the server for a
// contract and, once the server took it, in the local setting.
struct EXSPriceTypeVm {
    // The local setting: on for the latest price, off (or absent) for the mark price.
    static constexpr const char* kNewPriceKey = "EXS_IS_NEWPRICE";

    static bool latestStored();
    // The line that explains a choice.
    static std::string explanation(bool latest);
    // Saves the choice for contract `id`; `done` gets whether the server took it.
    static void save(std::int64_t id, bool latest, std::function<void(bool)> done = {});
};

}  // namespace Swap
