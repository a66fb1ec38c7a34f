#pragma once

#include <optional>
#include <string>

#include "keelbase/stream/MarketStream.hpp"
#include "libs/rx/DisposeBag.hpp"
#include "libs/rx/PublishSubject.hpp"
#include "swap/models/EXCOStreamRecords.hpp"
#include "swap/models/EXSwapPublicInfo.hpp"

namespace Swap {

class EXSwapSocketManager;

// An event of the contract list container and drawer.
struct MarketEventType {
    enum class Kind { selectFinsh, updateTicker, searchKey };
    Kind kind = Kind::updateTicker;
    std::optional<EXSwapItemModel> item;  // selectFinsh
    EXCOTickerModel ticker;               // updateTicker
    std::string text;                     // the ticker's channel, or the search key
};

// The drawer's view model: the ticker batch of all contracts, turned into
// `updateTicker` events. Used on the main thread.
class EXDrawViewModel : public std::enable_shared_from_this<EXDrawViewModel> {
public:
    rx::PublishSubject<MarketEventType> eventSubject;

    // Relays every ticker message with its channel.
    void subcriber();
    // The ticker batch of every contract, for the drawer to hold while it is
    // open; other screens' tickers stay.
    [[nodiscard]] Keelbase::MarketSubscription holdTickers() const;
    void webSocketUpdateContractTicker(const EXCOTickerModel& ticker, const std::string& symbol);

private:
    rx::DisposeBag exs_disposeBag;
};

}  // namespace Swap
