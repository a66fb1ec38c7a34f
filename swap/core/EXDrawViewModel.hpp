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

    ~EXDrawViewModel();
    // Holds the ticker batch of every contract for this view model and relays
    // every ticker message with its channel.
    void subcriber();
    // Ends this view model's holds; other screens' tickers stay.
    void releaseTickers();
    void webSocketUpdateContractTicker(const EXCOTickerModel& ticker, const std::string& symbol);

private:
    rx::DisposeBag exs_disposeBag;
    Keelbase::MarketSubscription tickers_;
};

}  // namespace Swap
