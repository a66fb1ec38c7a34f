/*
 * Drives the card purchase: it loads the catalogue, takes the first entries as the current pair,
 * fetches rates, converts amounts, asks for quotes, submits the payment and pages through past
 * orders. The steps feed one another: the coin list sets the pair, the pair allows the rate
 * request, and the rate reply fills serviceName, without which no quotes are asked for. The chosen
 * currencies are shared with the catalogue, so amounts written to them are seen there too. The ids
 * of the newest orders are kept beside the paged list and serve as the mark by which a payment
 * with an unclear outcome is judged.
 */
#include "tradehall/cardbuy/EXCreditCardViewModel.hpp"

#include "tradehall/base/kit/views/entry/EXAlert.hpp"

#include "keelbase/foundation/AmountText.hpp"
#include "keelbase/foundation/Decimal.hpp"
#include "platform/core/Log.hpp"
#include "swap/maths/EXSDecimalText.hpp"
#include "tradehall/base/core/network/AppAPIEndPoint.hpp"
#include "tradehall/base/core/network/NetWorkService.hpp"
#include "tradehall/base/core/network/ResponseMapping.hpp"

namespace Tradehall {

namespace {

// Cuts trailing zeros and a bare decimal point: 0.12300000 → 0.123, 5.0 → 5.
std::string cardbuyTrimmed(std::string text) {
    // Without a decimal point the zeros count: 100 must stay 100 and not become 1.
    if (text.find('.') == std::string::npos) return text;
    while (!text.empty() && text.back() == '0') text.pop_back();
    if (!text.empty() && text.back() == '.') text.pop_back();
    return text;
}

// A text with a nonzero digit before its exponent reads as a nonzero double
// or as none at all; only the others need the strict read to tell a zero.
bool mayReadAsZero(std::string_view text) {
    // The scan stops at the exponent because its digits do not make a number nonzero: 0.0e5 may be
    // zero, while 0.10 is settled at its 1. Text without digits also returns true and is left to
    // the strict read.
    for (const char c : text) {
        if (c == 'e' || c == 'E') break;
        if (c >= '1' && c <= '9') return false;
    }
    return true;
}

}  // namespace

// A missing or empty list leaves the current choice on that side as it was. The pointer is shared,
// not the entry copied, so amounts typed later land on the catalogue's own entry.
void EXCreditCardViewModel::applyDefaultCoins() {
    if (!configData) return;
    if (configData->fiat_list && !configData->fiat_list->empty()) payCoin = configData->fiat_list->front();
    if (configData->coin_list && !configData->coin_list->empty()) recieveCoin = configData->coin_list->front();
}

void EXCreditCardViewModel::applyRateList() {
    // Cleared before the checks, so a reply without services leaves it empty and requestPayList
    // then sends nothing.
    serviceName.clear();
    if (!rateListData || !rateListData->rate_list) return;
    const auto& list = *rateListData->rate_list;
    if (list.empty()) return;
    // The first service's rate is the one used for conversions. It is a copy, so clearing it in
    // resetAmounts leaves rateListData intact.
    rateModel = list.front();
    for (std::size_t i = 0; i < list.size(); ++i) {
        // The comma goes before each name but the first: services a and b give a,b, the form sent
        // with the quote request.
        if (i) serviceName += ",";
        serviceName += list[i].name;
    }
    platform::log(platform::LogLevel::Info, "card purchase services: " + serviceName);
}

// Divides the amount by the rate, so the rate is the price of one coin: 100 at a rate of 4 gives
// 25. An empty result means there is nothing to convert, which differs from "0".
std::string EXCreditCardViewModel::convertToCoin(const std::string& amount, int decimals) const {
    // A missing rate model is treated like the rate "0" and ends in an empty text at the next
    // check. The view points into rateModel, which must not change during the call.
    const std::string_view rate = rateModel ? std::string_view(rateModel->rate) : std::string_view("0");
    if (rate.empty() || rate == "0" || amount.empty()) return {};
    // A rate that is no figure, or below zero, converts to nothing rather than to a figure of its own.
    if (!Keelbase::isFiniteAmount(rate) || !Keelbase::isShowableAmount(rate, Keelbase::AmountSign::nonNegative))
        return {};
    // The kit hands back the dividend for a zero divisor; a zero rate buys no coin.
    const auto divisor = Keelbase::Decimal::parse(rate);
    // Catches zeros written in other ways: "0" has already returned an empty text, but 0.00 gets
    // this far and gives "0".
    if (divisor.isZero()) return "0";
    // The rest is the kit's text division with the rate read once: a rate
    // that is not a decimal zero never reads as a zero double either, so
    // only a zero dividend comes back as it is.
    if (mayReadAsZero(amount)) {
        const auto strict = Swap::exsStrictDouble(amount);
        // A zero amount skips the division, and trimming brings 0.00 down to 0.
        if (strict && *strict == 0) return cardbuyTrimmed(amount);
    }
    const auto rounding = Swap::getNumberHandler(amount, rate, static_cast<std::int16_t>(decimals), false);
    return cardbuyTrimmed(Keelbase::Decimal::parse(amount).divide(divisor, rounding).toString());
}

// Needs both bounds and gives an empty text if either is missing. A bound that cannot be shown
// gives "--", and no rate gives "0". Limits 20 and 1000 at a rate of 4 give 5-250.
std::string EXCreditCardViewModel::coinLimitText() const {
    if (payCoin->limitMin.empty() || payCoin->limitMax.empty()) return {};
    if (payCoin->limitRangeText() == Keelbase::kNoAmount) return std::string(Keelbase::kNoAmount);
    if (!rateModel || rateModel->rate.empty()) return "0";
    return convertToCoin(payCoin->limitMin, 8) + "-" + convertToCoin(payCoin->limitMax, 8);
}

// Clears the entries in place, so the catalogue loses these amounts too. With the rate emptied,
// convertToCoin returns an empty text until a new rate reply is accepted.
void EXCreditCardViewModel::resetAmounts() {
    payCoin->amount.clear();
    recieveCoin->amount.clear();
    recieveCoin->coinPlaceHolder.clear();
    if (rateModel) rateModel->rate.clear();
}

// The handler holds the model weakly, because the subscription sits in the model's own disposeBag
// and a strong pointer would keep the two alive together.
void EXCreditCardViewModel::requestCoinList() {
    std::weak_ptr<EXCreditCardViewModel> weak = weak_from_this();
    disposeBag.insert(mapModel<EXCreditCoinData>(
                          NetWorkService<AppAPIEndPoint>::shared()->request(AppAPIEndPoint::get_third_support_fiat()))
                          .subscribe(
                              [weak](const EXCreditCoinData& data) {
                                  auto self = weak.lock();
                                  if (!self) return;
                                  self->configData = data;
                                  // The order counts: the defaults are set before listeners hear
                                  // of the list, so they find a current pair, and requestRateList
                                  // comes last because it needs both names.
                                  self->applyDefaultCoins();
                                  self->coinlistResult.onNext(EXCreditResultStatus::coinlist);
                                  self->requestRateList();
                              },
                              [](const rx::Error&) {}));
}

// Says whether the reply was taken over. If the reply names USD and BTC but the user has since
// moved to ETH, the coin differs and the stored rates stay as they were. A side the reply leaves
// empty is not compared.
bool EXCreditCardViewModel::acceptRateReply(const EXCoinRateListData& reply) {
    // A reply that names its pair must name the current one.
    if ((!reply.fiat.empty() && reply.fiat != payCoin->name) ||
        (!reply.coin.empty() && reply.coin != recieveCoin->name))
        return false;
    rateListData = reply;
    applyRateList();
    return true;
}

void EXCreditCardViewModel::requestRateList() {
    // Until both sides are chosen there is no pair to ask about, and no event is sent either.
    if (payCoin->name.empty() || recieveCoin->name.empty()) return;
    auto service = NetWorkService<AppAPIEndPoint>::shared();
    // The flag sits on the plugin of the shared service, so it is set before this request is made.
    service->plugin->needLoading = false;
    MapOptions quiet;
    quiet.showToast = false;
    std::weak_ptr<EXCreditCardViewModel> weak = weak_from_this();
    disposeBag.insert(
        mapModel<EXCoinRateListData>(
            service->request(AppAPIEndPoint::get_paycard_rate_list(payCoin->name, recieveCoin->name)), quiet)
            .subscribe(
                [weak](const EXCoinRateListData& data) {
                    auto self = weak.lock();
                    if (!self) return;
                    // A late reply for an earlier pair changes nothing and tells no one.
                    if (self->acceptRateReply(data)) self->ratelistResult.onNext(EXCreditResultStatus::ratelist);
                },
                [weak](const rx::Error&) {
                    // Failure sends the same event as success, so a listener waiting for the rates
                    // is released; it must not take the event as proof of a new rate.
                    if (auto self = weak.lock()) self->ratelistResult.onNext(EXCreditResultStatus::ratelist);
                }));
}

// Does nothing, and does not call completion, while the pair or the service names are missing. The
// names come from applyRateList, so a rate reply has to arrive first.
void EXCreditCardViewModel::requestPayList(std::function<void()> completion) {
    if (payCoin->name.empty() || recieveCoin->name.empty() || serviceName.empty()) return;
    std::weak_ptr<EXCreditCardViewModel> weak = weak_from_this();
    disposeBag.insert(
        mapModel<EXPayData>(NetWorkService<AppAPIEndPoint>::shared()->request(AppAPIEndPoint::get_paycard_num(
                                payCoin->name, recieveCoin->name, payCoin->amount, serviceName)))
            .subscribe(
                [weak, completion = std::move(completion)](const EXPayData& data) {
                    auto self = weak.lock();
                    if (!self) return;
                    // Stored before completion runs, so the callback can read the new quotes from
                    // the model.
                    self->payListData = data;
                    if (completion) completion();
                },
                [](const rx::Error&) {}));
}

// Built on first use rather than in the constructor, where weak_from_this would still be empty.
// One action is kept for the model's lifetime, so submits share its state.
const std::shared_ptr<Keelbase::MoneyAction>& EXCreditCardViewModel::payAction() {
    if (!pay_) {
        std::weak_ptr<EXCreditCardViewModel> weak = weak_from_this();
        pay_ = Keelbase::MoneyAction::create(
            Keelbase::MoneyConcern::of(Keelbase::ApiTable::moneyRow("AppAPIEndPoint", "pay_submit")),
            [weak](Keelbase::MoneyAction::Answered answered) {
                if (auto self = weak.lock()) return self->refreshAfterLostPay(std::move(answered));
                // With the model gone nothing can be refreshed, but the action still gets its
                // answer instead of waiting for one.
                answered(false);
            },
            // The purchases of the records' first page: one made shows there as a new one.
            [weak](const Keelbase::MoneyMark*) -> std::optional<Keelbase::MoneyMark> {
                auto self = weak.lock();
                // No known first page gives no mark at all, which differs from the empty mark of a
                // user without purchases.
                if (!self || !self->firstRecords_) return std::nullopt;
                Keelbase::MoneyMark mark;
                // The key alone carries the information: order A1 becomes purchase:A1 with an
                // empty value.
                for (const auto& id : *self->firstRecords_) mark["purchase:" + id] = "";
                return mark;
            },
            [](const std::string& text) { EXAlert::showFail(text); });
    }
    return pay_;
}

// Reloads the quotes and the first page of orders side by side and answers through one combined
// callback. The count given to allOf must equal the number of requests, and each of them has to
// report once on success and once on failure, or the answer would not come.
void EXCreditCardViewModel::refreshAfterLostPay(Keelbase::MoneyAction::Answered answered) {
    auto both = Keelbase::MoneyAction::allOf(2, std::move(answered));
    auto service = NetWorkService<AppAPIEndPoint>::shared();
    std::weak_ptr<EXCreditCardViewModel> weak = weak_from_this();
    service->plugin->needLoading = false;
    disposeBag.insert(mapModel<EXPayData>(service->request(AppAPIEndPoint::get_paycard_num(
                                              payCoin->name, recieveCoin->name, payCoin->amount, serviceName)))
                          .subscribe(
                              [weak, both](const EXPayData& data) {
                                  // The report below lies outside this check, so it is sent even
                                  // when the model is gone.
                                  if (auto self = weak.lock()) {
                                      self->payListData = data;
                                      self->payListRefreshed.onNext(EXCreditResultStatus::servicelist);
                                  }
                                  both(true);
                              },
                              [both](const rx::Error&) { both(false); }));
    // The records' page 1 again, so a page asked before it never lands after it.
    const auto ticket = historyPager.refresh();
    disposeBag.insert(payHistoryRequest(std::to_string(ticket.page), std::to_string(historyPager.pageSize()))
                          .subscribe(
                              [weak, both, ticket](const PayHistoryData& data) {
                                  auto self = weak.lock();
                                  // The ids are noted before the request reports back, so a mark
                                  // taken after the answer sees this page. That happens even if
                                  // the pager turns the ticket down.
                                  if (self) self->noteFirstRecords(data);
                                  // The rows are replaced only if the pager still accepts this
                                  // ticket; a newer refresh makes the reply too old for the list.
                                  if (self &&
                                      self->historyPager.take(ticket, data.orderList ? data.orderList->size() : 0))
                                      self->payHistoryData = data;
                                  both(true);
                              },
                              [weak, both, ticket](const rx::Error&) {
                                  // The pager is told of the failure as well, so the ticket does
                                  // not stay open.
                                  if (auto self = weak.lock()) self->historyPager.lose(ticket);
                                  both(false);
                              }));
}

// Sends the quote's own figures together with the current pair and amount, so the pair must still
// be the one the quote was made for.
void EXCreditCardViewModel::submitPay(const EXPayServiceinfo& quote, std::function<void(const EXPayResult&)> success,
                                      std::function<void(const rx::Error&)> failure) {
    std::weak_ptr<EXCreditCardViewModel> weak = weak_from_this();
    const auto endpoint =
        AppAPIEndPoint::pay_submit(quote.quote_id, quote.name, recieveCoin->name, payCoin->amount, quote.base_amount,
                                   quote.total_amount, quote.amount, payCoin->name, quote.rate);
    (void)payAction()->run<EXPayResult>(
        endpoint.row(), mapModel<EXPayResult>(NetWorkService<AppAPIEndPoint>::shared()->request(endpoint)),
        [weak, success = std::move(success)](const EXPayResult& result) {
            auto self = weak.lock();
            if (!self) return;
            // Stored before success is called, so the callback may read it from the model. If the
            // model is gone, success is not called, whereas failure does not depend on the model.
            self->payResult = result;
            if (success) success(result);
        },
        [failure = std::move(failure)](const rx::Error& error) {
            if (failure) failure(error);
        });
}

// Fetches page 1 without a pager ticket, so the list on screen and its paging are left alone; just
// the ids are kept. A failure leaves the earlier ids in place.
void EXCreditCardViewModel::loadFirstRecords() {
    std::weak_ptr<EXCreditCardViewModel> weak = weak_from_this();
    disposeBag.insert(payHistoryRequest("1", std::to_string(historyPager.pageSize()))
                          .subscribe(
                              [weak](const PayHistoryData& data) {
                                  if (auto self = weak.lock()) self->noteFirstRecords(data);
                              },
                              [](const rx::Error&) {}));
}

void EXCreditCardViewModel::noteFirstRecords(const PayHistoryData& data) {
    std::vector<std::string> ids;
    // A reply without a list counts as an empty page, so firstRecords_ then holds an empty vector
    // and no longer reads as unknown.
    for (const auto& record : data.orderList.value_or(std::vector<EXPayRecord>{})) ids.push_back(record.sequence);
    firstRecords_ = std::move(ids);
}

// Builds the request shared by the paged list, the first-record lookup and the refresh after a
// payment; the loading flag is turned off before the request is made.
rx::Single<PayHistoryData> EXCreditCardViewModel::payHistoryRequest(const std::string& page,
                                                                    const std::string& pageSize) {
    auto service = NetWorkService<AppAPIEndPoint>::shared();
    service->plugin->needLoading = false;
    return mapModel<PayHistoryData>(service->request(AppAPIEndPoint::credit_card_payList(page, pageSize)));
}

// Takes a ticket from the pager, requests that page, merges the rows, reloads the table and then
// ends the pulls. The table is held weakly, so closing the screen does not stop the model from
// storing a reply.
void EXCreditCardViewModel::loadPayHistory(bool refresh, const std::shared_ptr<EXPayHistoryTable>& table) {
    std::weak_ptr<EXPayHistoryTable> weakTable = table;
    const auto settle = [this, weakTable](bool firstPage) {
        auto list = weakTable.lock();
        // While another load is still out, the pulls keep running, and the load that finishes last
        // ends them. Otherwise an older reply would stop the spinner of a newer refresh.
        if (!list || historyPager.loading()) return;
        if (firstPage) list->endHeaderRefreshing(historyPager.firstPageLost());
        list->endFooterRefreshing(historyPager.lastPageKnown());
    };
    const auto ticket = refresh ? std::optional<Keelbase::Pager::Ticket>(historyPager.refresh()) : historyPager.more();
    if (!ticket) {
        // The pager gives no ticket when it has no page to hand out; the footer was pulled all the
        // same and has to be ended.
        settle(false);
        return;
    }
    // The pager hands a reply on only while it, and so this model, is there.
    disposeBag.insert(historyPager.load(
        *ticket, payHistoryRequest(std::to_string(ticket->page), std::to_string(historyPager.pageSize())),
        [this, weakTable](const PayHistoryData& data, const Keelbase::Pager::Ticket& t) {
            const std::size_t received = data.orderList ? data.orderList->size() : 0;
            if (historyPager.isFirst(t)) {
                // Page 1 replaces the rows outright, even with a missing list, so rows from before
                // the refresh do not linger.
                payHistoryData.orderList = data.orderList;
            } else if (data.orderList) {
                if (!payHistoryData.orderList) payHistoryData.orderList.emplace();
                // The ticket travels with the rows so that the pager, not the order of arrival,
                // decides where they go.
                historyPager.place(*payHistoryData.orderList, t, *data.orderList);
            }
            if (auto list = weakTable.lock()) list->reloadData();
            // Returns the number of rows received, not the number now in the list, as the pager's
            // measure of this page.
            return received;
        },
        [settle, first = historyPager.isFirst(*ticket)] { settle(first); }));
}

}  // namespace Tradehall
