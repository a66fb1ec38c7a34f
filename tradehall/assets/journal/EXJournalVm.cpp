#include "tradehall/assets/journal/EXJournalVm.hpp"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "keelbase/foundation/NSStringCaculate.hpp"
#include "libs/refresh/RefreshComponent.hpp"
#include "platform/ui/UITableView.hpp"
#include "tradehall/models/contract/ContractPublicInfoManager.hpp"
#include "tradehall/network/AppAPIEndPoint.hpp"
#include "tradehall/network/ContractAPIEndPoint.hpp"
#include "tradehall/network/EXLoadingPlugin.hpp"
#include "tradehall/network/NetWorkService.hpp"
#include "tradehall/network/ResponseMapping.hpp"
#include "tradehall/stores/EXAppMarketManager.hpp"

namespace Tradehall {

namespace {

std::string lowerJournalText(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// The coin code of the coin the user typed by its display name, any case;
// the text itself when no coin shows that name.
std::string journalCoinCode(const std::string& typed) {
    const auto vm = EXAppMarketManager::shared()->marketVm;
    const auto wanted = lowerJournalText(typed);
    for (const auto* list : {&vm->coinList, &vm->followCoinList}) {
        for (const auto& coin : *list) {
            if (!coin || lowerJournalText(coin->showName) != wanted) continue;
            return coin->name.empty() ? typed : coin->name;
        }
    }
    return typed;
}

MapOptions quietJournalMapping() {
    MapOptions options;
    options.showToast = false;
    return options;
}

std::string formattedAt(const std::string& value, std::optional<std::int64_t> precision) {
    if (!precision || value.empty()) return value;
    return Keelbase::DecimalString(value, *precision);
}

}  // namespace

std::optional<std::int64_t> ContractTransactionItem::precision() const {
    std::string_view text = showPrecision;
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return std::nullopt;
    std::int64_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::string ContractTransactionItem::fmtAmountStr() const {
    return formattedAt(amountStr, precision());
}
std::string ContractTransactionItem::fmtAccountBalance() const {
    return formattedAt(accountBalance, precision());
}

std::optional<EXJournalVm::Ticket> EXJournalVm::nextTicket(bool refresh) {
    if (refresh) {
        // The rows on show belong to the generation this one replaces: the
        // next page is counted from this generation's own replies.
        page = 0;
        loading_ = 1;
        return Ticket{generation_.begin(), 1};
    }
    const int next = page + 1;
    if (loading_ == next) return std::nullopt;
    loading_ = next;
    return Ticket{generation_.latest(), next};
}

bool EXJournalVm::isCurrent(const Ticket& ticket) const {
    return ticket.generation.current() && loading_ == ticket.page;
}

void EXJournalVm::endRefresh() {
    if (!bindTable) return;
    if (auto header = refresh::header(*bindTable)) header->endRefreshing();
    if (auto footer = refresh::footer(*bindTable)) footer->endRefreshing();
}

void EXJournalVm::pageShown(const Ticket& ticket, std::size_t count) {
    page = ticket.page;
    loading_.reset();
    endRefresh();
    if (!bindTable) return;
    auto footer = refresh::footer(*bindTable);
    if (!footer) return;
    if (count < static_cast<std::size_t>(kPageSize)) {
        footer->endRefreshingWithNoMoreData();
    } else if (ticket.page == 1) {
        footer->resetNoMoreData();
    }
}

void EXJournalVm::requestFailed(const Ticket& ticket) {
    if (!isCurrent(ticket)) return;
    loading_.reset();
    endRefresh();
}

template <typename Row>
void EXJournalVm::show(rx::BehaviorRelay<std::vector<Row>>& relay, const Ticket& ticket, const std::vector<Row>& rows) {
    if (ticket.page == 1) {
        relay.accept(rows);
        return;
    }
    auto shown = relay.value();
    shown.insert(shown.end(), rows.begin(), rows.end());
    relay.accept(std::move(shown));
}

void EXJournalVm::fetchScenes() {
    auto provider = NetWorkService<AppAPIEndPoint>::shared();
    provider->plugin->needLoading = false;
    std::weak_ptr<EXJournalVm> weak = weak_from_this();
    disposeBag.insert(
        mapModel<EXJournalSceneModel>(provider->request(AppAPIEndPoint::transferScene()), quietJournalMapping())
            .subscribe(
                [weak](const EXJournalSceneModel& model) {
                    auto self = weak.lock();
                    if (self && self->onSceneCallback) self->onSceneCallback(model);
                },
                [](const rx::Error&) {}));
}

void EXJournalVm::applyFirstScene(const EXJournalSceneModel& model) {
    if (model.sceneList.empty()) return;
    JournalCommonSearchModel search;
    search.scene = model.sceneList.front().key;
    commonSearchModel = search;
    requestAccountJournal(accountType);
}

void EXJournalVm::requestAccountJournal(EXAccountType type, bool refresh) {
    if (!commonSearchModel) return;
    const auto ticket = nextTicket(refresh);
    if (!ticket) return;
    const auto& search = *commonSearchModel;
    const auto endpoint = AppAPIEndPoint::transferList(journalCoinCode(search.symbol), search.scene, search.startTime,
                                                       search.endTime, std::to_string(ticket->page));
    std::weak_ptr<EXJournalVm> weak = weak_from_this();
    disposeBag.insert(
        mapModel<EXJournalListModel>(NetWorkService<AppAPIEndPoint>::shared()->request(endpoint), quietJournalMapping())
            .subscribe(
                [weak, type, t = *ticket](const EXJournalListModel& reply) {
                    auto self = weak.lock();
                    if (!self || !self->isCurrent(t)) return;
                    if (type == EXAccountType::otc) {
                        self->show(self->otcjournalList, t, reply.financeList);
                    } else if (type == EXAccountType::coin) {
                        self->show(self->exjournalList, t, reply.financeList);
                    }
                    self->pageShown(t, reply.financeList.size());
                },
                [weak, t = *ticket](const rx::Error&) {
                    if (auto self = weak.lock()) self->requestFailed(t);
                }));
}

void EXJournalVm::requestFiatJournal(EXJournalListSceneKey scene, const std::string& symbol, bool refresh,
                                     const std::optional<std::string>& startTime,
                                     const std::optional<std::string>& endTime) {
    const auto ticket = nextTicket(refresh);
    if (!ticket) return;
    auto given = [](const std::optional<std::string>& t) {
        return t && !t->empty() ? t : std::optional<std::string>{};
    };
    const auto pageText = std::to_string(ticket->page);
    const auto pageSize = std::to_string(kPageSize);
    const auto endpoint =
        scene == EXJournalListSceneKey::deposit
            ? AppAPIEndPoint::getFiatDepoistList(symbol, pageText, pageSize, given(startTime), given(endTime))
            : AppAPIEndPoint::getFiatWithdrawList(symbol, pageText, pageSize, given(startTime), given(endTime));
    std::weak_ptr<EXJournalVm> weak = weak_from_this();
    disposeBag.insert(mapModel<EXJournalListModel>(NetWorkService<AppAPIEndPoint>::shared()->request(endpoint))
                          .subscribe(
                              [weak, t = *ticket](const EXJournalListModel& reply) {
                                  auto self = weak.lock();
                                  if (!self || !self->isCurrent(t)) return;
                                  self->show(self->b2cjournalList, t, reply.financeList);
                                  self->pageShown(t, reply.financeList.size());
                              },
                              [weak, t = *ticket](const rx::Error&) {
                                  if (auto self = weak.lock()) self->requestFailed(t);
                              }));
}

void EXJournalVm::requestContractJournal(bool refresh) {
    const auto ticket = nextTicket(refresh);
    if (!ticket) return;
    std::string item;
    std::string childItem;
    std::optional<std::string> start;
    std::optional<std::string> end;
    if (commonSearchModel) {
        item = commonSearchModel->contractItem;
        childItem = commonSearchModel->contractChildItem;
        start = commonSearchModel->startTime;
        end = commonSearchModel->endTime;
    } else {
        item = ContractPublicInfoManager::shared().allSceneItems();
    }
    const auto endpoint =
        ContractAPIEndPoint::businessTxList(item, childItem, start, end, std::nullopt, std::to_string(ticket->page));
    std::weak_ptr<EXJournalVm> weak = weak_from_this();
    disposeBag.insert(mapModel<EXContractJournalModel>(NetWorkService<ContractAPIEndPoint>::shared()->request(endpoint))
                          .subscribe(
                              [weak, t = *ticket](const EXContractJournalModel& reply) {
                                  auto self = weak.lock();
                                  if (!self || !self->isCurrent(t)) return;
                                  self->show(self->contractJournalList, t, reply.transactionsList);
                                  self->pageShown(t, reply.transactionsList.size());
                              },
                              [weak, t = *ticket](const rx::Error&) {
                                  if (auto self = weak.lock()) self->requestFailed(t);
                              }));
}

}  // namespace Tradehall
