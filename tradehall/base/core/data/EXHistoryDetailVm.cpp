/*
 * Loads an order's fills page by page from the spot or margin endpoint, chosen by the order type.
 * Each load takes a ticket and remembers the page it asked for; a reply changes the rows and page
 * only while that ticket is the latest. A refresh just returns to the first page and loads, so the
 * old rows stay visible until its reply arrives.
 */
#include "tradehall/base/core/data/EXHistoryDetailVm.hpp"

#include <cctype>

#include "tradehall/base/core/network/NetWorkService.hpp"
#include "tradehall/base/core/network/ResponseMapping.hpp"

namespace Tradehall {

std::shared_ptr<EXHistoryDetailVm> EXHistoryDetailVm::create(std::shared_ptr<NetWorkService<AppAPIEndPoint>> api) {
    return std::make_shared<EXHistoryDetailVm>(api ? std::move(api) : NetWorkService<AppAPIEndPoint>::shared());
}

EXHistoryDetailVm::EXHistoryDetailVm(std::shared_ptr<NetWorkService<AppAPIEndPoint>> api) : api_(std::move(api)) {}

std::string EXHistoryDetailVm::symbol() const {
    std::string text = baseCoin() + quoteCoin();
    // "BTC" and "USDT" give "btcusdt". The cast to unsigned char is needed because `tolower` is
    // undefined for negative char values.
    for (auto& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

void EXHistoryDetailVm::refresh() {
    page_ = 1;
    load();
}

void EXHistoryDetailVm::load() {
    // Kept by value because `page_` can change before the reply: a refresh during a load of page 3
    // sets it to 1.
    const int asked = page_;
    const std::string pageText = std::to_string(asked);
    const auto endpoint = lever() ? AppAPIEndPoint::getLeverTradeListByOrder(orderId(), symbol(), kPageSize, pageText)
                                  : AppAPIEndPoint::getTradeListByOrder(orderId(), symbol(), kPageSize, pageText);
    const auto ticket = latest_.begin();
    // The bag belongs to this object, so a strong capture would keep the object alive through its
    // own subscription.
    std::weak_ptr<EXHistoryDetailVm> weak = weak_from_this();
    bag_.insert(mapModel<EXHistoryDetailAllEntity>(api_->request(endpoint))
                    .subscribe(
                        [weak, ticket, asked](const EXHistoryDetailAllEntity& reply) {
                            auto self = weak.lock();
                            if (!self || !ticket.current()) return;
                            if (asked == 1) self->rows_.clear();
                            self->rows_.insert(self->rows_.end(), reply.trade_list.begin(), reply.trade_list.end());
                            // Advanced only on success, so after a failed load of page 2 the next
                            // load asks for page 2 again.
                            self->page_ = asked + 1;
                            if (self->onRows) self->onRows();
                            if (self->onSettled) self->onSettled();
                        },
                        [weak, ticket](const rx::Error&) {
                            auto self = weak.lock();
                            if (self && ticket.current() && self->onSettled) self->onSettled();
                        }));
}

}  // namespace Tradehall
