#pragma once

#include <memory>
#include <optional>
#include <string>

#include "keelbase/net/MoneyAction.hpp"
#include "swap/models/EXContractOrderEnums.hpp"
#include "swap/models/EXContractOrderRecords.hpp"
#include "swap/models/EXSwapPositionModel.hpp"

namespace Swap {

class EXContractHomeViewModel;

// Closing one position of the trading page: by a close order at a price or
// at the market, or in one go, each through its money action. A close the
// exchange took is announced and the page asks for its lists again; a lost
// reply refreshes the page before the action is let go. Main thread only.
class EXPositionCloseVm {
public:
    explicit EXPositionCloseVm(const std::shared_ptr<EXContractHomeViewModel>& page);

    // The order closing `volume` (in the unit the user chose) of a position at `price`, or at the market.
    static EXContractOrderModel closeOrder(const EXSwapPositionModel& position, const std::string& price,
                                           EXSwapMarketOrderPriceType priceType, const std::string& volume);
    // Why a close with these values is refused before anything is built (a
    // price not above zero at a price, a volume not above zero); none when it may go.
    static std::optional<std::string> refusal(const std::string& price, EXSwapMarketOrderPriceType priceType,
                                              const std::string& volume);
    // False, with nothing sent, while an earlier close of the same kind is unanswered.
    bool close(const EXContractOrderModel& order);
    bool speedClose(const EXSwapPositionModel& position);

private:
    std::weak_ptr<EXContractHomeViewModel> page_;
    std::shared_ptr<Keelbase::MoneyAction> close_;
    std::shared_ptr<Keelbase::MoneyAction> speedClose_;
};

}  // namespace Swap
