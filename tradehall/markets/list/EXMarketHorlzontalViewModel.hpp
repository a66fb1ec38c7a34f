#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "tradehall/base/core/market/EXHomeTicker.hpp"
#include "tradehall/base/core/models/TickItem.hpp"

namespace Tradehall {

// What the landscape ticker asks of the contract framework about a contract item.
class EXMarketHorlzontalContractUnits {
public:
    virtual ~EXMarketHorlzontalContractUnits() = default;
    // The id of the item's contract; none when the public contract information lacks it.
    virtual std::optional<std::int64_t> contractId(const EXSwapItemModel& item) = 0;
    // The item's 24-hour quantity as a volume in the contract's own unit.
    virtual std::string qty24VolumeDisplay(const EXSwapItemModel& item) = 0;
    virtual std::string toPricePrecision(const std::string& price, std::int64_t contractId) = 0;
};

// Units that know no contract: every ticker stays as it came.
class EXUnknownContractUnits : public EXMarketHorlzontalContractUnits {
public:
    std::optional<std::int64_t> contractId(const EXSwapItemModel&) override { return std::nullopt; }
    std::string qty24VolumeDisplay(const EXSwapItemModel& item) override { return item.qty24; }
    std::string toPricePrecision(const std::string& price, std::int64_t) override { return price; }
};

// Puts a contract's ticker into the contract's own units and precision for
// the landscape header. The landscape screen hands it the contract item it
// shows; without one a ticker passes unchanged.
class EXMarketHorlzontalViewModel {
public:
    explicit EXMarketHorlzontalViewModel(
        std::shared_ptr<EXMarketHorlzontalContractUnits> units = std::make_shared<EXUnknownContractUnits>())
        : units_(std::move(units)) {}

    std::shared_ptr<EXSwapItemModel> itemModel;

    TickItem& formatContractTicker(TickItem& ticker);

private:
    std::shared_ptr<EXMarketHorlzontalContractUnits> units_;
};

}  // namespace Tradehall
