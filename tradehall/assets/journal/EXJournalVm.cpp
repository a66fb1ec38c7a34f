/*
 * Fetches journal records page by page and publishes them through relays, one each for the OTC,
 * exchange, fiat and contract lists. A request first takes a ticket from the pager, then builds
 * its endpoint from the ticket's page and the filter, and finally goes through `load`, which
 * merges the reply into the relay's rows. The lists share the single pager `pages_`, so their
 * requests also share its paging state. Account journals need a search model to be set beforehand,
 * which `applyFirstScene` can supply from the fetched scenes.
 */
#include "tradehall/assets/journal/EXJournalVm.hpp"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "keelbase/foundation/NSStringCaculate.hpp"
#include "keelbase/ui/lists/PagerPulls.hpp"
#include "platform/ui/UITableView.hpp"
#include "tradehall/base/core/models/contract/ContractPublicInfoManager.hpp"
#include "tradehall/base/core/network/AppAPIEndPoint.hpp"
#include "tradehall/base/core/network/ContractAPIEndPoint.hpp"
#include "tradehall/base/core/network/EXLoadingPlugin.hpp"
#include "tradehall/base/core/network/NetWorkService.hpp"
#include "tradehall/base/core/network/ResponseMapping.hpp"
#include "tradehall/base/core/stores/EXAppMarketManager.hpp"

namespace Tradehall {

namespace {

// The lambda takes an unsigned char because `std::tolower` is undefined for negative values, which
// a plain char can hold for bytes above 127. It works byte by byte, so it does not treat
// multi-byte characters as units.
std::string lowerJournalText(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// The coin code of the coin the user typed by its display name, any case;
// the text itself when no coin shows that name.
std::string journalCoinCode(const std::string& typed) {
    const auto vm = EXAppMarketManager::shared()->marketVm;
    const auto wanted = lowerJournalText(typed);
    // `coinList` is searched first, so its coin wins when both lists show the same name. For a
    // coin shown as "ABC" with the code "abc1", typing "abc" gives "abc1".
    for (const auto* list : {&vm->coinList, &vm->followCoinList}) {
        for (const auto& coin : *list) {
            if (!coin || lowerJournalText(coin->showName) != wanted) continue;
            // A match without a code ends the search and returns the typed text.
            return coin->name.empty() ? typed : coin->name;
        }
    }
    return typed;
}

// Turns off the toast for the scene and account journal requests. The fiat and contract requests
// do not pass these options and keep the mapping's defaults.
MapOptions quietJournalMapping() {
    MapOptions options;
    options.showToast = false;
    return options;
}

// Without a usable precision the text is passed through unchanged, and an empty value stays empty
// instead of being formatted as a number.
std::string formattedAt(const std::string& value, std::optional<std::int64_t> precision) {
    if (!precision || value.empty()) return value;
    return Keelbase::DecimalString(value, *precision);
}

}  // namespace

// Accepts the text only if the whole of it is an integer: "4" and "+4" give 4, while "4.5", "4a"
// and an empty text give no value. The plus sign is removed by hand because `std::from_chars` does
// not accept one.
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

std::optional<Keelbase::Pager::Ticket> EXJournalVm::nextTicket(bool refresh) {
    auto ticket = refresh ? std::optional<Keelbase::Pager::Ticket>(pages_.refresh()) : pages_.more();
    // With no ticket there will be no request whose end could settle the table's pull controls, so
    // it is done here.
    if (!ticket) settlePulls();
    return ticket;
}

void EXJournalVm::settlePulls() {
    // The model also works without a table bound to it; there is then nothing to settle.
    if (bindTable) Keelbase::settlePagerPulls(*bindTable, pages_);
}

template <typename Reply, typename Row>
void EXJournalVm::load(const Keelbase::Pager::Ticket& ticket, const rx::Single<Reply>& request,
                       std::vector<Row> Reply::*list, rx::BehaviorRelay<std::vector<Row>>& relay) {
    // The pager hands a reply on only while it, and so this model, is there.
    disposeBag.insert(pages_.load(
        ticket, request,
        [this, list, &relay](const Reply& reply, const Keelbase::Pager::Ticket& t) {
            // Works on a copy of the current rows and publishes it once, so subscribers do not see
            // a half-merged list. The relay is captured by reference, so it must be a member of
            // this model and not a temporary.
            auto shown = relay.value();
            pages_.place(shown, t, reply.*list);
            relay.accept(std::move(shown));
            // Reports the rows of this reply, not of the merged list: 5 new rows after 20 shown
            // ones count as 5.
            return (reply.*list).size();
        },
        [this] { settlePulls(); }));
}

void EXJournalVm::fetchScenes() {
    auto provider = NetWorkService<AppAPIEndPoint>::shared();
    provider->plugin->needLoading = false;
    // The subscription sits in this model's own dispose bag, so a strong capture would keep the
    // model alive through itself.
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

// Starts from a fresh search, so an earlier symbol, scene and date range are discarded. An empty
// scene list changes nothing and sends no request.
void EXJournalVm::applyFirstScene(const EXJournalSceneModel& model) {
    if (model.sceneList.empty()) return;
    JournalCommonSearchModel search;
    search.scene = model.sceneList.front().key;
    commonSearchModel = search;
    requestAccountJournal(accountType);
}

void EXJournalVm::requestAccountJournal(EXAccountType type, bool refresh) {
    // Checked before a ticket is taken, so a call without a search leaves the pager untouched.
    if (!commonSearchModel) return;
    const auto ticket = nextTicket(refresh);
    if (!ticket) return;
    const auto& search = *commonSearchModel;
    const auto endpoint = AppAPIEndPoint::transferList(journalCoinCode(search.symbol), search.scene, search.startTime,
                                                       search.endTime, std::to_string(ticket->page));
    // Only OTC has a relay of its own here; every other type passed in lands in the exchange list.
    auto& relay = type == EXAccountType::otc ? otcjournalList : exjournalList;
    load(*ticket,
         mapModel<EXJournalListModel>(NetWorkService<AppAPIEndPoint>::shared()->request(endpoint),
                                      quietJournalMapping()),
         &EXJournalListModel::financeList, relay);
}

void EXJournalVm::requestFiatJournal(EXJournalListSceneKey scene, const std::string& symbol, bool refresh,
                                     const std::optional<std::string>& startTime,
                                     const std::optional<std::string>& endTime) {
    const auto ticket = nextTicket(refresh);
    if (!ticket) return;
    // Turns an empty date into an absent one, so the endpoint sees a single form of "no date".
    auto given = [](const std::optional<std::string>& t) {
        return t && !t->empty() ? t : std::optional<std::string>{};
    };
    const auto pageText = std::to_string(ticket->page);
    const auto pageSize = std::to_string(pages_.pageSize());
    const auto endpoint =
        scene == EXJournalListSceneKey::deposit
            ? AppAPIEndPoint::getFiatDepoistList(symbol, pageText, pageSize, given(startTime), given(endTime))
            : AppAPIEndPoint::getFiatWithdrawList(symbol, pageText, pageSize, given(startTime), given(endTime));
    load(*ticket, mapModel<EXJournalListModel>(NetWorkService<AppAPIEndPoint>::shared()->request(endpoint)),
         &EXJournalListModel::financeList, b2cjournalList);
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
        // Without a search, all scenes are asked for, with an empty child item and no dates.
        item = ContractPublicInfoManager::shared().allSceneItems();
    }
    const auto endpoint =
        ContractAPIEndPoint::businessTxList(item, childItem, start, end, std::nullopt, std::to_string(ticket->page));
    load(*ticket, mapModel<EXContractJournalModel>(NetWorkService<ContractAPIEndPoint>::shared()->request(endpoint)),
         &EXContractJournalModel::transactionsList, contractJournalList);
}

EXContractJournalModel EXContractJournalModel::fromDictionary(const platform::Value::Object& d) {
    // A dictionary that cannot be mapped gives a default-constructed model, so callers get no sign
    // of the failure.
    return makeRecord<EXContractJournalModel>(d).value_or(EXContractJournalModel{});
}

}  // namespace Tradehall
