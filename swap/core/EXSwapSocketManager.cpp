/*
 * Carries the stream's frames to the trading screen and hands out holds on the channels that bring
 * them. Frames arrive through onwskLineEventCallback at dispatch, which filters them by the
 * current contract and passes the rest to EXSwapSocketDataManager::handler; that publishes
 * tickers, or stores the order book and then publishes the depth points. connectServer must have
 * run with a usable address before frames take this path, because it installs the subscription.
 * currentItemModel steers both the filter and the single-contract subscriptions.
 */
#include "swap/core/EXSwapSocketManager.hpp"

#include "keelbase/foundation/AmountText.hpp"
#include "platform/core/AppContext.hpp"
#include "platform/core/NotificationCenter.hpp"
#include "platform/core/ThreadCheck.hpp"
#include "swap/core/EXSwapPlatformSDK.hpp"
#include "swap/models/EXSwapPrivateConfig.hpp"

namespace Swap {

namespace {

// A book value as the exchange wrote it: a text as it is, a number as the
// text it was written with, so no level passes through a double.
std::string bookText(const platform::Value& value) {
    if (const std::string* text = value.string()) return *text;
    if (const platform::ValueNumber* number = value.number()) return number->text;
    return "0";
}

// Keeps the order of the frame and skips a bad level without giving up the rest:
// [["100.5","3"],["100.6"]] adds one row, as the second entry has no quantity.
void appendRows(const platform::Value::Array& levels, std::vector<EXOrderBookModel>& rows) {
    rows.reserve(levels.size());
    for (const auto& level : levels) {
        const platform::Value::Array* entry = level.array();
        if (!entry || entry->size() < 2) continue;
        EXOrderBookModel row;
        row.px = bookText((*entry)[0]);
        row.qty = bookText((*entry)[1]);
        // A level with nothing at it (a removal, or no number) is no level of the book.
        if (!Keelbase::isBookLevel(row.px, row.qty)) continue;
        rows.push_back(std::move(row));
    }
}

std::string tickerChannels(const std::vector<EXContractsModel>& contracts) {
    std::string joined;
    for (const auto& contract : contracts) {
        if (contract.wsSymbol().empty()) continue;
        // Tests the text and not the position, so a skipped first contract leaves no leading
        // comma. Symbols "a", "" and "b" give "market_a_ticker,market_b_ticker".
        if (!joined.empty()) joined += ',';
        joined += "market_" + contract.wsSymbol() + "_ticker";
    }
    return joined;
}

}  // namespace

EXSwapSocketDataManager& EXSwapSocketDataManager::manager() {
    return platform::AppContext::current().get<EXSwapSocketDataManager>();
}

void EXSwapSocketDataManager::handler(EXCOMarketWsEvent event, const platform::ValueObject& datas, const std::string&) {
    if (event == EXCOMarketWsEvent::ticker) {
        tickPriceData.onNext(EXCOMarketWsModel::fromDictionary(datas).tick);
        return;
    }
    if (event != EXCOMarketWsEvent::klineDepth) return;
    // The book is read from the frame itself: the model keeps only its points.
    EXSContractWsDepthModel model = EXSContractWsDepthModel::fromDictionary(datas, false);
    // Starts empty for each depth frame, so the stored book is replaced and not merged; a side the
    // frame lacks ends up empty.
    EXDepthModel book;
    if (const platform::Value* tick = datas.find("tick"); tick && tick->object()) {
        if (const auto* asks = tick->find("asks"); asks && asks->array()) appendRows(*asks->array(), book.sells);
        if (const auto* buys = tick->find("buys"); buys && buys->array()) appendRows(*buys->array(), book.buys);
    }
    // Stored before the depth is published, so a subscriber that reads orderBooks on the signal
    // finds the book of the same frame.
    EXSwapPublicInfo::shared().orderBooks = std::move(book);
    depthData.onNext(DepthData{std::move(model.depthDatas), model.depthMaxAmount});
}

std::shared_ptr<EXSwapSocketManager> EXSwapSocketManager::shared() {
    return platform::AppContext::current().getShared<EXSwapSocketManager>();
}

void EXSwapSocketManager::connectServer(const std::string& url) {
    PLATFORM_DCHECK_MAIN_THREAD();
    // Stands before the address check, so it takes effect even when there is no address to connect
    // to.
    setRetryTime(1);
    // The words "null" and "NULL" count as no address. Returning here leaves an existing
    // connection as it is.
    if (url.empty() || url == "null" || url == "NULL") return;
    connect(url);
    followNetworkReturn();
    installFrameDispatch();
}

void EXSwapSocketManager::reconnectToMarketHost() {
    PLATFORM_DCHECK_MAIN_THREAD();
    // Reads the address anew, so a ws value changed since the last connection is the one used.
    connect(EXSwapPrivateConfig::shared().ws);
}

void EXSwapSocketManager::installFrameDispatch() {
    // connectServer may run more than once; a second live subscription would deliver every frame
    // twice.
    if (!dispatch_.isDisposed()) return;
    // Weak, because the manager owns dispatch_: a strong pointer in the callback could keep the
    // manager alive through its own subscription.
    std::weak_ptr<EXSwapSocketManager> weak = std::static_pointer_cast<EXSwapSocketManager>(shared_from_this());
    dispatch_ = onwskLineEventCallback.subscribe([weak](const EXCOKlineMessage& message) {
        if (auto self = weak.lock()) self->dispatch(message);
    });
}

void EXSwapSocketManager::dispatch(const EXCOKlineMessage& message) {
    const platform::Value* channel = message.frame.find("channel");
    if (!channel || !channel->string()) return;
    // With no current contract, or one whose id is not among the stored contracts, frames pass
    // unfiltered.
    if (currentItemModel) {
        // Frames of other contracts are their own screens' business.
        if (const EXContractsModel* contract = EXSwapPublicInfo::shared().contract(currentItemModel->instrument_id)) {
            const std::string& text = *channel->string();
            const std::string& symbol = contract->subSymbol;
            bool found = false;
            // The symbol must be followed by an underscore, so "e_btcusd" does not accept
            // "market_e_btcusdt_ticker", where a "t" follows. The search moves on by one character
            // after a miss, as a later occurrence may still fit.
            for (std::size_t at = text.find(symbol); at != std::string::npos; at = text.find(symbol, at + 1)) {
                if (at + symbol.size() < text.size() && text[at + symbol.size()] == '_') {
                    found = true;
                    break;
                }
            }
            if (!found) return;
        }
    }
    EXSwapSocketDataManager::manager().handler(message.event, message.frame, message.symbol);
}

Keelbase::MarketSubscription EXSwapSocketManager::currentBuySellFiveData(int step) {
    if (!currentItemModel) return {};
    auto contract = currentItemModel->ex_contractInfo();
    if (!contract) return {};
    // Built from subSymbol, the field dispatch looks for. Symbol "e_btcusdt" at step 0 gives
    // "market_e_btcusdt_depth_step0".
    return holdRecords({EXSWSRecordItem("sub", "market_" + contract->subSymbol + "_depth_step" + std::to_string(step),
                                        "", "150", "150", "", std::nullopt, std::nullopt)});
}

Keelbase::MarketSubscription EXSwapSocketManager::getCurrentTicker() {
    if (!currentItemModel) return {};
    auto contract = currentItemModel->ex_contractInfo();
    if (!contract) return {};
    return holdRecords({EXSWSRecordItem("sub", "market_" + contract->subSymbol + "_ticker", "", "", "", "",
                                        std::nullopt, std::nullopt)});
}

Keelbase::MarketSubscription EXSwapSocketManager::subscribeTickers(const std::vector<EXContractsModel>& datas) {
    // All channels go into one hold, so they are given up together and not contract by contract.
    return hold("sub_batch", tickerChannels(datas));
}

Keelbase::MarketSubscription EXSwapSocketManager::subscribeTickers() {
    const std::optional<std::vector<EXContractsModel>> contracts = EXSwapPublicInfo::shared().getAllSwapInfo();
    // Before any contracts are stored the caller gets an empty hold, and has to subscribe again
    // once they are.
    if (!contracts) return {};
    return hold("sub_batch", tickerChannels(*contracts));
}

}  // namespace Swap
