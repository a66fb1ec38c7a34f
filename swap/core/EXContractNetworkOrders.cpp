/*
 * Sends the requests that place, close, cancel and list contract orders, and prepares the replies
 * for display. Requests that change orders run through performMoney under the caller's MoneyAction
 * and return its answer; queries run through performMapped and have no such guard. Order lists get
 * a formatted average price and readable status and memo texts before the caller sees them. Two
 * list paths also write to the shared EXSwapPersonInfo: open orders are replaced on a reply, while
 * K-line history is kept and answers later calls without a request.
 */
#include <algorithm>
#include <array>

#include "keelbase/foundation/Decimal.hpp"
#include "platform/foundation/Json.hpp"
#include "swap/core/EXContractNetworkPerform.hpp"
#include "swap/core/EXLanguageTools.hpp"
#include "swap/models/EXSwapPersonInfo.hpp"

namespace Swap {

namespace {

// Pairs a code found in an order with the key of its text. The tables hold keys and not texts, so
// the words come from the language in use when a list is prepared.
struct OrderTextKey {
    long long code;
    const char* key;
};

// Plan orders and ordinary orders number their states differently, so each has its own tables.
// Status 2 is cp_tip_text11 here but cp_status_text1 in kOrderStatusKeys.
constexpr std::array kPlanStatusKeys{OrderTextKey{0, "cp_extra_text162"}, OrderTextKey{1, "cp_order_text95"},
                                     OrderTextKey{2, "cp_tip_text11"}, OrderTextKey{3, "cp_tip_text12"},
                                     OrderTextKey{4, "cp_status_text2"}};
constexpr std::array kPlanMemoKeys{OrderTextKey{1, "cp_extra_text21"}, OrderTextKey{2, "cp_extra_text22"},
                                   OrderTextKey{3, "cp_extra_text23"}, OrderTextKey{4, "cp_extra_text24"},
                                   OrderTextKey{5, "cp_extra_text25"}, OrderTextKey{6, "cp_extra_text26"}};
constexpr std::array kOrderStatusKeys{OrderTextKey{0, "cp_extra_text70"}, OrderTextKey{1, "cp_extra_text163"},
                                      OrderTextKey{2, "cp_status_text1"}, OrderTextKey{3, "cp_extra_text164"},
                                      OrderTextKey{4, "cp_status_text2"}, OrderTextKey{5, "cp_status_text4"},
                                      OrderTextKey{6, "cp_status_text3"}};
// The codes jump from 7 to 11 and there is no entry for 0, so a code cannot serve as an index into
// the table; orderDisplayText searches by value instead.
constexpr std::array kOrderMemoKeys{OrderTextKey{1, "cp_extra_text17"}, OrderTextKey{2, "cp_extra_text73"},
                                    OrderTextKey{3, "cp_extra_text74"}, OrderTextKey{4, "cp_extra_text75"},
                                    OrderTextKey{5, "cp_extra_text76"}, OrderTextKey{6, "cp_extra_text77"},
                                    OrderTextKey{7, "cp_extra_text78"}, OrderTextKey{11, "cl_other_text1"}};

// Looks the code up and writes the text into field. A code the table lacks leaves field as it was:
// an ordinary order with memo 8 keeps whatever memoDisplay it came with.
template <std::size_t N>
void orderDisplayText(const std::array<OrderTextKey, N>& table, long long code, std::string& field) {
    for (const auto& entry : table)
        if (entry.code == code) field = EXLanguageTools::getString(entry.key);
}

// Completes one order of a reply in place. The contract id of the query overwrites instrument_id,
// and the later steps rely on it to find the contract.
void prepareOrder(EXContractOrderModel& order, std::int64_t contractId, bool plan) {
    order.instrument_id = contractId;
    // The empty test comes first so that an empty text is never parsed. Both an empty price and a
    // zero written as "0.000" become "0", which the step below can still format.
    if (order.avg_px.empty() || Keelbase::Decimal::parse(order.avg_px).isZero()) order.avg_px = "0";
    // An id of 0, or a contract the public info does not know, leaves avg_px without formatting. A
    // negative pxDecimals is raised to 0, so -1 formats the price with no decimals.
    if (order.instrument_id != 0) {
        if (const auto* contract = EXSwapPublicInfo::shared().contract(order.instrument_id))
            // The contract's price decimals, read once when it was filled.
            order.avg_px = exsFormatAmount(order.avg_px, std::max(contract->pxDecimals, 0));
    }
    // The flag has to match the list the order came from, because the same code has another
    // meaning in the other tables: status 1 is cp_order_text95 for a plan order and
    // cp_extra_text163 for an ordinary one.
    if (plan) {
        orderDisplayText(kPlanStatusKeys, order.orderStatus, order.statusDisplay);
        orderDisplayText(kPlanMemoKeys, order.memo, order.memoDisplay);
    } else {
        orderDisplayText(kOrderStatusKeys, order.orderStatus, order.statusDisplay);
        orderDisplayText(kOrderMemoKeys, order.memo, order.memoDisplay);
    }
}

// Shared by the operations whose reply carries nothing the caller needs. It wraps the plain
// success closure into one that takes the model, and passes on the result of performMoney, so
// false here means the request was not started.
bool performVoid(Keelbase::MoneyAction& action, const EXContractApiEndPoint& endpoint,
                 EXContractNetwork::Done success, EXContractNetwork::Failure failure) {
    return contractnet::performMoney<EXSVoidModel>(
        action, endpoint,
        [success = std::move(success)](const EXSVoidModel&) {
            if (success) success();
        },
        std::move(failure));
}

}  // namespace

bool EXContractNetwork::creatOrder(Keelbase::MoneyAction& action, const EXContractCreatOrder& order, Done success,
                                   Failure failure) {
    return performVoid(action, EXContractApiEndPoint::creatOrder(order), std::move(success), std::move(failure));
}

// A missing contractId is handed to the endpoint as missing; no default is put in its place here.
bool EXContractNetwork::closeAllOrder(Keelbase::MoneyAction& action, std::optional<std::int64_t> contractId,
                                      Done success, Failure failure) {
    return performVoid(action, EXContractApiEndPoint::closeAllOrder(contractId), std::move(success),
                       std::move(failure));
}

// The "CLOSE" argument is fixed here, so the caller chooses just the side and the position type.
bool EXContractNetwork::speedCloseOrder(Keelbase::MoneyAction& action, std::int64_t contractId,
                                        const std::string& side, const std::string& positionType, Done success,
                                        Failure failure) {
    return performVoid(action, EXContractApiEndPoint::speedCloseOrder(contractId, "CLOSE", side, positionType),
                       std::move(success), std::move(failure));
}

// isConditionOrder goes to the endpoint untouched, and the stored open orders are not changed
// here. swapOrderDict follows with the next reply to queryCurrentOrderList.
bool EXContractNetwork::cancelOrder(Keelbase::MoneyAction& action, std::int64_t contractId,
                                    std::optional<std::int64_t> orderId, bool isConditionOrder, Done success,
                                    Failure failure) {
    return performVoid(action, EXContractApiEndPoint::cancelOrder(contractId, orderId, isConditionOrder),
                       std::move(success), std::move(failure));
}

bool EXContractNetwork::cancelAllOrders(Keelbase::MoneyAction& action, std::int64_t contractId,
                                        bool isConditionOrder, Done success, Failure failure) {
    return performVoid(action, EXContractApiEndPoint::cancelAllOrders(contractId, isConditionOrder),
                       std::move(success), std::move(failure));
}

// Fetches one list of orders, prepares each order and hands the list back with the query it
// answers, so one handler can tell several queries apart. Dropping the returned subscription is
// allowed.
rx::Disposable EXContractNetwork::queryCurrentOrderList(
    const EXContractQueryCurrentOrderList& model,
    std::function<void(const std::vector<EXContractOrderModel>&, const EXContractQueryCurrentOrderList&)> success,
    Failure failure) {
    // The query is copied into the closure because the reply can arrive after the caller's object
    // is gone.
    auto processed = [model, success = std::move(success)](const EXContractCurrentOrderList& reply) {
        const bool plan = model.needTrigger.value_or(false);
        // A reply carries two lists, and needTrigger picks the one to use; unset counts as false
        // and takes orderList. The list is copied because the reply is const and prepareOrder
        // writes to each order.
        auto orders = plan ? reply.trigOrderList : reply.orderList;
        for (auto& order : orders) prepareOrder(order, model.contractId, plan);
        // Only open ordinary orders of one contract are the open-order list.
        if (!plan && !model.isHistory.value_or(false) && model.contractId > 0) {
            // The store is brought up to date before success runs, so the handler can already read
            // the new state from it. An empty reply removes the entry instead of storing an empty
            // list.
            auto& open = EXSwapPersonInfo::shared().swapOrderDict;
            if (orders.empty()) {
                open.erase(model.contractId);
            } else {
                EXSwapPersonInfo::Records records;
                for (const auto& order : orders) records.push_back(order.toDictionary());
                open.set(model.contractId, std::move(records));
            }
        }
        if (success) success(orders, model);
    };
    return contractnet::performMapped<EXContractCurrentOrderList>(EXContractApiEndPoint::currentOrderList(model), true,
                                                                  std::move(processed), std::move(failure));
}

// Answers from memory once a contract's history is known, and otherwise fetches it. A stored list
// is not refreshed here, so orders finished later do not show up in it through this call.
void EXContractNetwork::getHistoryOrderKlineData(std::int64_t contractId,
                                                 std::function<void(const std::vector<platform::ValueObject>&)> success,
                                                 Failure failure) {
    auto& person = EXSwapPersonInfo::shared();
    // The K-line list: it holds finished orders, which the marks are drawn from.
    if (contractId > 0) {
        // On a hit success runs before this function returns, so a caller must be ready for its
        // closure during the call.
        if (auto known = person.historyKlineDataDict.find(contractId); known != person.historyKlineDataDict.end()) {
            if (success) success(known->second);
            return;
        }
    }
    // A contractId of 0 or below skips the memory both here and when storing, so each such call
    // sends a request.
    EXContractQueryCurrentOrderList query;
    // These two flags also steer queryCurrentOrderList: isHistory keeps finished orders out of
    // swapOrderDict, and needTrigger false selects the ordinary list.
    query.isHistory = true;
    query.needTrigger = false;
    query.isKline = "1";
    query.contractId = contractId;
    // One page is requested and no further one follows, so the stored history covers what a single
    // page with a limit of 200 brings.
    query.page = 1;
    query.limit = 200;
    queryCurrentOrderList(
        query,
        [contractId, success = std::move(success)](const std::vector<EXContractOrderModel>& orders,
                                                   const EXContractQueryCurrentOrderList&) {
            // An empty history is not stored and success is not called, so the next call asks
            // again.
            if (orders.empty()) return;
            EXSwapPersonInfo::Records records;
            for (const auto& order : orders) records.push_back(order.toDictionary());
            // The records are copied into the store because success still needs them on the next
            // step.
            if (contractId > 0) EXSwapPersonInfo::shared().historyKlineDataDict[contractId] = records;
            if (success) success(records);
        },
        std::move(failure));
}

// Unwraps the reply to its trade list. The subscription is not returned, so the caller has no
// handle to cancel the query.
void EXContractNetwork::queryTradeDetailList(std::int64_t contractId, std::optional<std::int64_t> orderId,
                                             std::function<void(const std::vector<EXContractTradeDetailItem>&)> success,
                                             Failure failure) {
    contractnet::performMapped<EXContractTradeDetailListModel>(
        EXContractApiEndPoint::queryTradeDetailList(contractId, orderId), true,
        [success = std::move(success)](const EXContractTradeDetailListModel& reply) {
            if (success) success(reply.tradeList);
        },
        std::move(failure));
}

// Passes page and limit through and hands over the positions of the requested page alone; joining
// pages is left to the caller.
void EXContractNetwork::getUserHistoryPosition(std::int64_t contractId, const std::string& side, int page, int limit,
                                               std::function<void(const std::vector<platform::ValueObject>&)> success,
                                               Failure failure) {
    contractnet::performMapped<EXSPositionOrAssetModel>(
        EXContractApiEndPoint::getUserHistoryPosition(contractId, side, page, limit), true,
        [success = std::move(success)](const EXSPositionOrAssetModel& reply) {
            if (success) success(reply.positionList);
        },
        std::move(failure));
}

// The success closure needs no wrapper here, since the caller takes the whole model and
// performMapped already tests for an empty function.
void EXContractNetwork::queryProfitAndLossList(std::int64_t id, const std::string& orderSide,
                                               std::function<void(const EXContractProfitAndLossListModel&)> success,
                                               Failure failure) {
    contractnet::performMapped<EXContractProfitAndLossListModel>(
        EXContractApiEndPoint::queryProfitAndLossList(id, orderSide), true, std::move(success), std::move(failure));
}

// Places a stop-profit order, a stop-loss order or both in one request. The flag given to failure
// tells the cases apart: true when a reply came but did not confirm all orders, false when the
// request ended in an error.
bool EXContractNetwork::creatOrderStopProfitOrStopLossOrder(Keelbase::MoneyAction& action,
                                                            const EXSwapPositionModel& position,
                                                            const std::optional<platform::ValueObject>& stopProfit,
                                                            const std::optional<platform::ValueObject>& stopLoss,
                                                            Done success, std::function<void(bool)> failure) {
    SLContractCreatStopProfitOrStopLossOrder request =
        SLContractCreatStopProfitOrStopLossOrder::generateOrderBy(position);
    platform::Value::Array orders;
    // A missing part is left out of the array and not sent as null. When both are given, the
    // stop-profit order comes first.
    if (stopProfit) orders.emplace_back(*stopProfit);
    if (stopLoss) orders.emplace_back(*stopLoss);
    // The count is taken before the array is moved away on the next step. It is 2 with both parts
    // and 1 with a single one, and the reply is checked against it.
    const std::size_t sent = orders.size();
    request.orderListStr = platform::json::serialize(platform::Value(std::move(orders)));
    // failure is copied into both closures because either may run; success is needed in one and
    // can be moved.
    return contractnet::performMoney<EXProfitAndlossResponse>(
        action, EXContractApiEndPoint::creatOrderForStopProfitOrStopLoss(request),
        [success = std::move(success), failure, sent](const EXProfitAndlossResponse& reply) {
            // A reply that maps without error is not yet a success, since individual orders in it
            // may have been refused.
            if (reply.allPlaced(sent)) {
                if (success) success();
                return;
            }
            // The caller's failure closure runs before the refusal text is shown, and an empty
            // text shows nothing.
            if (failure) failure(true);
            if (const std::string message = reply.refusalMessage(); !message.empty())
                EXSNetWorkService::presenter().showFail(message);
        },
        [failure](const std::optional<EXSError>&) {
            if (failure) failure(false);
        });
}

bool EXContractNetwork::revokeOrderForStopProfitOrStopLoss(Keelbase::MoneyAction& action, std::int64_t contractId,
                                                           const std::vector<std::string>& orderIds, Done success,
                                                           Failure failure) {
    std::string joined;
    // The comma goes in front of each id but the first, so "7" and "8" become "7,8" with no
    // trailing comma. An empty list gives an empty text.
    for (const auto& id : orderIds) joined += (joined.empty() ? "" : ",") + id;
    return performVoid(action, EXContractApiEndPoint::revokeOrderForStopProfitOrStopLoss(contractId, joined),
                       std::move(success), std::move(failure));
}

}  // namespace Swap
