/*
 * Answers the pair search's contract questions from the swap framework's own data, converting
 * between the two sides' types. A search result carries its contract info, which is what
 * holdTickers takes to find the stored contracts again by stream symbol and subscribe them. Their
 * tickers come back through the socket manager's event callback and leave, converted, on the
 * inherited tickers subject. Favourites are keyed by the instrument id written as a decimal
 * string.
 */
#include "tradehall/markets/search/EXSwapSearchContracts.hpp"

#include <string>

#include "swap/core/EXSwapSocketManager.hpp"
#include "swap/formula/EXSwapItemFormats.hpp"
#include "swap/markets/EXSwapKLineDetailVC.hpp"
#include "swap/models/EXStoreData.hpp"
#include "swap/models/EXSwapPublicInfo.hpp"

namespace Tradehall {

namespace {

std::optional<EXSearchContractInfo> searchInfoOf(const Swap::EXSwapItemModel& item) {
    const auto contract = item.ex_contractInfo();
    if (!contract) return std::nullopt;
    return EXSearchContractInfo{Swap::exsContractShowName(*contract), contract->wsSymbol(),
                                static_cast<int>(contract->sort)};
}

// The item's contractInfo is not carried over; only these four fields cross to the framework's
// type.
Swap::EXSwapItemModel swapItemOf(const EXSearchContractItem& item) {
    Swap::EXSwapItemModel swapItem;
    swapItem.instrument_id = item.instrument_id;
    swapItem.symbol = item.symbol;
    swapItem.last_px = item.last_px;
    swapItem.change_rate = item.change_rate;
    return swapItem;
}

}  // namespace

EXSwapSearchContracts::~EXSwapSearchContracts() {
    // The callback holds a raw `this`, so it has to be off the stream before the object goes.
    forwarding_.dispose();
}

std::optional<std::vector<EXSearchContractItem>> EXSwapSearchContracts::itemsWithKeyWord(const std::string& keyWord) {
    const auto found = Swap::EXSwapItemFormats::getItemsWithkeyWord(keyWord);
    // Not loaded stays distinct from no match: the first gives nullopt, the second an empty list.
    if (!found) return std::nullopt;
    std::vector<EXSearchContractItem> items;
    items.reserve(found->size());
    for (const auto& swapItem : *found) {
        items.push_back(
            {swapItem.instrument_id, swapItem.symbol, swapItem.last_px, swapItem.change_rate, searchInfoOf(swapItem)});
    }
    return items;
}

Keelbase::MarketSubscription EXSwapSearchContracts::holdTickers(const std::vector<EXSearchContractInfo>& contracts) {
    auto manager = Swap::EXSwapSocketManager::shared();
    if (!manager || contracts.empty()) return {};
    const auto stored = Swap::EXSwapPublicInfo::shared().getAllSwapInfo();
    std::vector<Swap::EXContractsModel> models;
    models.reserve(contracts.size());
    for (const auto& info : contracts) {
        Swap::EXContractsModel model;
        if (stored) {
            for (const auto& contract : *stored) {
                // An empty stream symbol is never looked up, or it could match a stored contract
                // that has none either.
                if (!info.wsSymbol.empty() && contract.wsSymbol() == info.wsSymbol) {
                    model = contract;
                    break;
                }
            }
        }
        // A contract without a stored match still adds a default model, so the batch keeps the
        // count and order of `contracts`.
        models.push_back(std::move(model));
    }
    // Listening starts before the subscription, so a ticker that arrives at once is passed on too.
    forwardTickers();
    return manager->subscribeTickers(models);
}

void EXSwapSearchContracts::forwardTickers() {
    auto manager = Swap::EXSwapSocketManager::shared();
    // With the same client the running subscription stays; a second one would send each ticker
    // twice. The weak pointer notices a new client without keeping the old one alive.
    if (!manager || forwarded_.lock() == manager) return;
    forwarding_.dispose();
    forwarded_ = manager;
    forwarding_ = manager->onwsEventCallback.subscribe([this](const Swap::EXCOMarketWsMessage& message) {
        if (message.event != Swap::EXCOMarketWsEvent::ticker) return;
        const auto& tick = message.model.tick;
        EXTickerModel ticker;
        ticker.amount = tick.amount;
        ticker.close = tick.close;
        ticker.high = tick.high;
        ticker.low = tick.low;
        ticker.open = tick.open;
        ticker.rose = tick.rose;
        ticker.ticker = tick.ticker;
        ticker.vol = tick.vol;
        // The fields were filled by hand, so the finishing step is called explicitly, after the
        // last of them.
        ticker.didFinishMapping();
        tickers.onNext({message.model.channel, ticker});
    });
}

bool EXSwapSearchContracts::isFavourite(std::int64_t instrumentId) {
    return Swap::EXStoreData::whetherCollectionCoinMap(std::to_string(instrumentId));
}

void EXSwapSearchContracts::setFavourite(std::int64_t instrumentId, bool add, std::function<void(bool)> completion) {
    favourites_->handleCoFavorite(
        add ? Swap::EXContractFavoritesActionType::singleAdd : Swap::EXContractFavoritesActionType::singleDelete,
        {std::to_string(instrumentId)}, std::move(completion));
}

std::shared_ptr<platform::UIViewController> EXSwapSearchContracts::detailScreen(const EXSearchContractItem& item) {
    auto detail = Swap::EXSwapKLineDetailVC::create();
    detail->setItemModel(swapItemOf(item));
    return detail;
}

void EXSwapSearchContracts::setDefaultTickerData(EXSearchContractItem& item) {
    // The defaults go into a converted copy, and only price and change return; the item's id,
    // symbol and contract info stay as they were.
    auto swapItem = swapItemOf(item);
    Swap::EXSwapItemFormats::setDefaultTicerData(swapItem);
    item.last_px = swapItem.last_px;
    item.change_rate = swapItem.change_rate;
}

}  // namespace Tradehall
