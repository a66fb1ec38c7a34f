/*
 * Sends the grid tab's requests and passes their replies on through callbacks, around one shared
 * pair and one list of running bots. The proposal, balance and list requests copy the pair's name
 * when sent and compare it on arrival, so a change of pair needs no cancelling. Starting and
 * stopping a bot go through two separate money actions that share one refresh: the balances and
 * page 1 of the list. Those actions also read `rows` to describe what is running, so a list reply
 * must be stored before it is reported as answered.
 */
#include "tradehall/quant/EXQuantTradeVm.hpp"

#include "tradehall/base/core/data/EXAccountBalanceModel.hpp"
#include "tradehall/base/core/network/AppAPIEndPoint.hpp"
#include "tradehall/base/core/network/EXVoidModel.hpp"
#include "tradehall/base/core/network/NetWorkService.hpp"
#include "tradehall/base/core/network/NetworkUI.hpp"
#include "tradehall/base/core/network/ResponseMapping.hpp"
#include "tradehall/base/core/settings/XUserDefault.hpp"
#include "tradehall/quant/EXQuantRules.hpp"

namespace Tradehall {

namespace {

// Requests whose failure the screen leaves unspoken: the proposal and the balances.
MapOptions quantQuiet() {
    MapOptions options;
    options.showToast = false;
    return options;
}

}  // namespace

std::shared_ptr<EXQuantTradeVm> EXQuantTradeVm::create() {
    return std::make_shared<EXQuantTradeVm>();
}

EXQuantTradeVm::EXQuantTradeVm() {
    // The actions are this model's own: their refresh never outlives it.
    const auto refresh = [this](Keelbase::MoneyAction::Answered answered) {
        refreshAfterMoneyAction(std::move(answered));
    };
    const auto say = [](const std::string& text) { NetworkUI::shared().showFail(text); };
    // A bot started shows as a new running bot; a bot stopped as gone from them.
    const auto running = [this](std::optional<std::string> bot) -> std::optional<Keelbase::MoneyMark> {
        // Until a first list has been stored there is no mark at all, so a list that was never
        // loaded is not mistaken for one with no bots running.
        if (!rowsLoaded_) return std::nullopt;
        Keelbase::MoneyMark mark;
        // With rows 7 and 9, no `bot` gives the keys "bot:7" and "bot:9", while `bot` 9 gives
        // "bot:9" alone. A bot that is not among the rows held gives an empty mark, which is how a
        // stopped one shows as gone.
        for (const auto& row : rows)
            if (!bot || row.id == *bot) mark["bot:" + row.id] = "running";
        return mark;
    };
    // A bot started, and the bots stopped: each its own hold.
    save_ = Keelbase::MoneyAction::create(
        Keelbase::MoneyConcern::of(Keelbase::ApiTable::moneyRow("AppAPIEndPoint", "quantSaveStrategy")), refresh,
        [running](const Keelbase::MoneyMark*) { return running(std::nullopt); }, say);
    stop_ = Keelbase::MoneyAction::create(
        Keelbase::MoneyConcern::of(Keelbase::ApiTable::moneyRow("AppAPIEndPoint", "quantStopStrategy")), refresh,
        [this, running](const Keelbase::MoneyMark* like) {
            // The bot is taken from the mark handed in when there is one, so both marks speak of
            // the same bot: "bot:42" without its four-character prefix is 42. With no mark, or an
            // empty one, the id kept by stop() is used.
            std::string bot = stopping_;
            if (like && !like->empty() && like->begin()->first.starts_with("bot:")) bot = like->begin()->first.substr(4);
            return running(bot);
        },
        say);
    // The callback is looked up at each change, so the screen may set it after this model is
    // built.
    save_->onChange = [this](Keelbase::MoneyAction::State) {
        if (onSaveChange) onSaveChange();
    };
}

void EXQuantTradeVm::requestStrategyInfo() {
    // Without a pair nothing is sent and no callback runs.
    if (pair.symbol.empty()) return;
    std::weak_ptr<EXQuantTradeVm> weak = weak_from_this();
    const std::string name = pair.name;
    bag_.insert(mapModel<EXQuantAIStrategyInfoDataModel>(
                    NetWorkService<AppAPIEndPoint>::shared()->request(AppAPIEndPoint::quantGetAIStrategyInfo(name)),
                    quantQuiet())
                    .subscribe(
                        [weak, name](const EXQuantAIStrategyInfoDataModel& info) {
                            // The model owns the bag that holds this subscription, so a strong
                            // capture would make the model keep itself alive.
                            auto self = weak.lock();
                            // A proposal for a pair no longer shown is dropped.
                            if (!self || self->pair.name != name) return;
                            if (self->onStrategyInfo) self->onStrategyInfo(info);
                        },
                        [](const rx::Error&) {}));
}

void EXQuantTradeVm::requestBalance(std::function<void(bool)> answered) {
    // The caller is told at once that nothing came; a money action's refresh counts this answer
    // and would otherwise be left waiting.
    if (!savedLoginToken()) {
        if (answered) answered(false);
        return;
    }
    std::weak_ptr<EXQuantTradeVm> weak = weak_from_this();
    const std::string name = pair.name;
    // Both coins travel in one request: coin BTC and market USDT are asked for as "BTC,USDT".
    bag_.insert(
        mapModel<EXAccountBalanceModel>(NetWorkService<AppAPIEndPoint>::shared()->request(
                                            AppAPIEndPoint::accountBalance(pair.coinName + "," + pair.marketName)),
                                        quantQuiet())
            .subscribe(
                [weak, name, answered](const EXAccountBalanceModel& model) {
                    // Answered before the pair is compared, because the reply did arrive even if
                    // its balances are dropped below. It also means the caller hears this before
                    // onBalances runs.
                    if (answered) answered(true);
                    auto self = weak.lock();
                    if (!self || self->pair.name != name) return;
                    const auto& shown = self->pair;
                    std::optional<std::string> coin, market;
                    for (const auto& row : model.allCoinMapList) {
                        // The two tests are independent and do not stop the loop, so if a coin is
                        // listed twice its last row wins. The coin uses the pair's volume
                        // decimals, the market coin its price decimals.
                        if (row.coinName == shown.coinName)
                            coin = quant::decimalString(row.normal_balance, shown.volDecimal());
                        if (row.coinName == shown.marketName)
                            market = quant::decimalString(row.normal_balance, shown.priceDecimal());
                    }
                    if (self->onBalances) self->onBalances(coin, market);
                },
                [answered](const rx::Error&) {
                    if (answered) answered(false);
                }));
}

// Unlike the requests above, this one does not compare the pair on arrival, so `landed` has to
// know which form it was asked for. On failure `landed` is not called, so nothing may wait for it.
void EXQuantTradeVm::requestBaseAmount(const EXQuantSaveStrategyConfig& c, const std::string& closePrice,
                                       std::function<void(const std::string&)> landed) {
    std::weak_ptr<EXQuantTradeVm> weak = weak_from_this();
    bag_.insert(
        mapModel<EXCalBaseModel>(NetWorkService<AppAPIEndPoint>::shared()->request(AppAPIEndPoint::quantCalBaseAmount(
                                     c.symbol, c.lowestPrice, c.highestPrice, c.gridNumber, c.gridLineType, c.fee,
                                     c.totalQuoteAmount, closePrice)))
            .subscribe(
                [weak, landed](const EXCalBaseModel& model) {
                    if (weak.lock() && landed) landed(model.baseAmount);
                },
                [](const rx::Error&) {}));
}

bool EXQuantTradeVm::save(const EXQuantSaveStrategyConfig& c, const std::string& baseAmount,
                          std::function<void()> saved) {
    // One endpoint object supplies both the row given to the action and the request itself, so the
    // two cannot describe different calls.
    const auto endpoint = AppAPIEndPoint::quantSaveStrategy(
        c.symbol, c.quantType, c.gridLineType, c.gridNumber, c.lowestPrice, c.highestPrice, c.stopHighPrice,
        c.stopLowPrice, c.totalQuoteAmount, c.useOwnBase, c.fee, baseAmount);
    return save_->run<EXVoidModel>(endpoint.row(),
                                   mapModel<EXVoidModel>(NetWorkService<AppAPIEndPoint>::shared()->request(endpoint)),
                                   [saved](const EXVoidModel&) {
                                       if (saved) saved();
                                   },
                                   {});
}

bool EXQuantTradeVm::stop(const std::string& strategyId, std::function<void()> stopped) {
    // An empty id is refused with the same false that a held action gives.
    if (strategyId.empty()) return false;
    // The id is replaced only while the action is free, because the mark is built from it. If the
    // stop of bot 7 is still out and bot 9 is tapped, the id stays 7.
    if (!stop_->busy()) stopping_ = strategyId;
    const auto endpoint = AppAPIEndPoint::quantStopStrategy(strategyId);
    return stop_->run<EXVoidModel>(endpoint.row(),
                                   mapModel<EXVoidModel>(NetWorkService<AppAPIEndPoint>::shared()->request(endpoint)),
                                   [stopped](const EXVoidModel&) {
                                       if (stopped) stopped();
                                   },
                                   {});
}

void EXQuantTradeVm::refreshAfterMoneyAction(Keelbase::MoneyAction::Answered answered) {
    // The count matches the two requests below that receive `both`; change them together, or the
    // combined answer no longer fits what was asked.
    auto both = Keelbase::MoneyAction::allOf(2, std::move(answered));
    // Behind the screen: no loading cover while they come.
    NetWorkService<AppAPIEndPoint>::shared()->plugin->needLoading = false;
    requestBalance(both);
    requestStrategyList(true, both);
}

// Reached after stored rows, after a failure the pager accepts, and when no list request could be
// sent, so a pull on the list ends in those cases too.
void EXQuantTradeVm::settle() {
    if (onSettled) onSettled();
}

void EXQuantTradeVm::requestStrategyList(bool fromStart, std::function<void(bool)> answered) {
    if (!savedLoginToken() || pair.symbol.empty()) {
        if (answered) answered(false);
        return settle();
    }
    // A refresh always yields a ticket, while asking for more may yield none; then nothing is sent
    // and the caller hears false.
    const auto ticket = fromStart ? std::optional<Keelbase::Pager::Ticket>(pages.refresh()) : pages.more();
    if (!ticket) {
        if (answered) answered(false);
        return settle();
    }
    NetWorkService<AppAPIEndPoint>::shared()->plugin->needLoading = false;
    std::weak_ptr<EXQuantTradeVm> weak = weak_from_this();
    const std::string name = pair.name;
    bag_.insert(mapModel<EXQuantStrategyList>(
                    NetWorkService<AppAPIEndPoint>::shared()->request(AppAPIEndPoint::quantGetStrategyList(
                        hideOthers ? name : "", std::to_string(ticket->page), "1", std::to_string(pages.pageSize()))))
                    .subscribe(
                        [weak, t = *ticket, name, answered](const EXQuantStrategyList& list) {
                            // Told once the rows it brought are in place: a money action reads them then.
                            struct Tell {
                                // The destructor runs on each way out of this handler, so the
                                // early returns below answer true as well: a reply came, even if
                                // its rows were not used. The reference stays valid because the
                                // handler itself holds `answered`.
                                const std::function<void(bool)>& answered;
                                ~Tell() {
                                    if (answered) answered(true);
                                }
                            } tell{answered};
                            auto self = weak.lock();
                            if (!self) return;
                            // Only the reply the pager waits for counts, and only for the pair it asked for.
                            if (self->pair.name != name) {
                                // The ticket is handed back, so the pager does not go on waiting
                                // for a page that will not be stored.
                                self->pages.lose(t);
                                return;
                            }
                            if (!self->pages.current(t)) return;
                            // Rows first, then the pager's count, then the callbacks, so a
                            // listener finds the rows and the pager in agreement.
                            self->pages.place(self->rows, t, list.strategyVoList);
                            self->pages.take(t, list.strategyVoList.size());
                            // From here on marks can be built, even from an empty list: it then
                            // gives an empty mark instead of none.
                            self->rowsLoaded_ = true;
                            if (self->onRows) self->onRows();
                            self->settle();
                        },
                        [weak, t = *ticket, answered](const rx::Error&) {
                            if (answered) answered(false);
                            auto self = weak.lock();
                            // The rows already held stay as they are. The pull is settled only if
                            // the pager accepts this ticket as lost, so an outdated failure does
                            // not end a newer pull.
                            if (self && self->pages.lose(t)) self->settle();
                        }));
}

}  // namespace Tradehall
