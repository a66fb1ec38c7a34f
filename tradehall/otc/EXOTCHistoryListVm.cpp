/*
 * Turns a filter and a refresh-or-more choice into one page request and hands back only replies
 * that are still current. `load` takes a ticket from the pager, builds the request with
 * `pageRequest`, and settles that ticket with `take` or `lose` when the answer arrives. A caller
 * should set `filterParam` before `load`, which reads it when the request is built.
 */
#include "tradehall/otc/EXOTCHistoryListVm.hpp"

#include <cctype>

#include "tradehall/base/core/network/NetWorkService.hpp"
#include "tradehall/base/core/network/ResponseMapping.hpp"
#include "tradehall/base/core/stores/EXAppMarketManager.hpp"
#include "tradehall/otc/EXOTCHistoryListVc.hpp"

namespace Tradehall {

namespace {

// The cast to unsigned char matters: `std::tolower` has undefined behaviour for a negative value
// other than EOF, which bytes of non-ASCII text can be.
std::string ordersPageLower(std::string text) {
    for (auto& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// An absent key gives nullopt, while a key stored with "" gives an empty string, so the two stay
// distinct in the request.
std::optional<std::string> ordersPageFilter(const std::map<std::string, std::string>& filter, const char* key) {
    const auto it = filter.find(key);
    if (it == filter.end()) return std::nullopt;
    return it->second;
}

// The market store's coin, or followed coin, shown by this name.
std::optional<std::string> ordersPageCoinNamed(const std::string& shown) {
    // Case is ignored on both sides, so "usdt" finds a coin shown as "USDT". `coinList` is
    // searched before `followCoinList`, and the first match wins.
    const auto lower = ordersPageLower(shown);
    const auto& vm = EXAppMarketManager::shared()->marketVm;
    for (const auto* list : {&vm->coinList, &vm->followCoinList})
        for (const auto& coin : *list)
            if (coin && ordersPageLower(coin->showName) == lower) return coin->name;
    return std::nullopt;
}

}  // namespace

AppAPIEndPoint EXOTCHistoryListVm::pageRequest(const std::map<std::string, std::string>& filter, int page) {
    auto typed = ordersPageFilter(filter, "coinSymbol").value_or("");
    if (!typed.empty()) {
        // A text that matches no coin is sent as typed; an empty one becomes nullopt below.
        const auto coin = ordersPageCoinNamed(typed);
        if (coin && !coin->empty()) typed = *coin;
    }
    return AppAPIEndPoint::otcOrderHistory(
        std::to_string(page), ordersPageFilter(filter, "tradeType"),
        typed.empty() ? std::nullopt : std::optional<std::string>(typed), ordersPageFilter(filter, "payCoin"),
        ordersPageFilter(filter, "status"), ordersPageFilter(filter, "startTime"),
        ordersPageFilter(filter, "endTime"), std::to_string(kPageSize));
}

std::optional<int> EXOTCHistoryListVm::load(bool refresh) {
    const auto ticket = refresh ? std::optional<Keelbase::Pager::Ticket>(pages_.refresh()) : pages_.more();
    if (!ticket) return std::nullopt;
    const int asked = ticket->page;
    // The refresh controls show progress.
    auto service = NetWorkService<AppAPIEndPoint>::shared();
    service->plugin->needLoading = false;
    // The subscription sits in `bag_`, which this object owns, so a strong capture could keep the
    // object alive through its own bag.
    std::weak_ptr<EXOTCHistoryListVm> weak = weak_from_this();
    const auto t = *ticket;
    bag_.insert(mapModel<EXOTCHistoryModel>(service->request(pageRequest(filterParam, asked)))
                    .subscribe(
                        [weak, t, asked](const EXOTCHistoryModel& reply) {
                            auto self = weak.lock();
                            // A newer load (a refresh, a filter) made this one stale.
                            if (!self || !self->pages_.take(t, reply.orderList.size())) return;
                            if (self->onPage) self->onPage(reply, asked);
                        },
                        [weak, t, asked](const rx::Error&) {
                            auto self = weak.lock();
                            if (self && self->pages_.lose(t) && self->onPageLost) self->onPageLost(asked);
                        }));
    return asked;
}

}  // namespace Tradehall
