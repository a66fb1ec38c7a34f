#include "swap/models/EXContractOrderRecords.hpp"

#include <algorithm>

#include "keelbase/foundation/Decimal.hpp"
#include "swap/models/EXSwapPublicInfo.hpp"

namespace Swap {

namespace {

long long orderRecordInteger(const platform::ValueObject& o, std::string_view key) {
    const platform::Value* value = o.find(key);
    return value && (value->isNumber() || value->isString()) ? value->toInt64() : -1;
}

std::vector<EXContractOrderModel> orderRecordList(const platform::ValueObject& o, std::string_view key) {
    std::vector<EXContractOrderModel> orders;
    if (const platform::Value* list = o.find(key); list && list->array())
        for (const auto& element : *list->array())
            if (const auto* order = element.object()) orders.push_back(EXContractOrderModel::fromDictionary(*order));
    return orders;
}

}  // namespace

EXContractOrderModel EXContractOrderModel::fromDictionary(const platform::ValueObject& o) {
    EXContractOrderModel m;
    if (const platform::Value* id = o.find("instrument_id"); id && (id->isNumber() || id->isString()))
        m.instrument_id = id->toInt64();
    m.avg_px = exsTextField(o, "avg_px");
    m.orderStatus = orderRecordInteger(o, "orderStatus");
    m.memo = orderRecordInteger(o, "memo");
    m.statusDisplay = exsTextField(o, "statusDisplay");
    m.memoDisplay = exsTextField(o, "memoDisplay");
    m.px = exsTextField(o, "price");
    m.qty = exsTextField(o, "volume");
    m.created_at = exsTextField(o, "ctime");
    m.liqPositionMsg = exsTextField(o, "liqPositionMsg");
    m.liqPositionMsgTimeStamp = exsTextField(o, "liqPositionMsgTimeStamp");
    // The way from the reply's two texts, compared exactly, case included.
    const std::string side = exsTextField(o, "side");
    const std::string open = exsTextField(o, "open");
    if (side == "BUY" && open == "OPEN") m.side = BTContractOrderWay::buy_OpenLong;
    if (side == "BUY" && open == "CLOSE") m.side = BTContractOrderWay::buy_CloseShort;
    if (side == "SELL" && open == "OPEN") m.side = BTContractOrderWay::sell_OpenShort;
    if (side == "SELL" && open == "CLOSE") m.side = BTContractOrderWay::sell_CloseLong;
    m.raw = o;
    return m;
}

platform::ValueObject EXContractOrderModel::toDictionary() const {
    platform::ValueObject o = raw;
    o.set("instrument_id", platform::Value(static_cast<long long>(instrument_id)));
    o.set("avg_px", avg_px);
    o.set("statusDisplay", statusDisplay);
    o.set("memoDisplay", memoDisplay);
    return o;
}

EXContractCurrentOrderList EXContractCurrentOrderList::fromDictionary(const platform::ValueObject& o) {
    return {orderRecordList(o, "orderList"), orderRecordList(o, "trigOrderList"), exsTextField(o, "count")};
}

EXProfitAndlossResponse EXProfitAndlossResponse::fromDictionary(const platform::ValueObject& o) {
    EXProfitAndlossResponse m;
    if (const platform::Value* list = o.find("respList"); list && list->array()) {
        for (const auto& element : *list->array()) {
            const auto* item = element.object();
            if (!item) continue;
            EXProfitAndlossResponseItem entry;
            entry.code = exsTextField(*item, "code");
            if (const platform::Value* msg = item->find("msg"); msg && msg->string()) entry.msg = *msg->string();
            if (const platform::Value* succ = item->find("succ")) entry.succ = succ->toBool();
            m.respList.push_back(std::move(entry));
        }
    }
    return m;
}

bool EXProfitAndlossResponse::allPlaced(std::size_t ordersSent) const {
    // An empty or short list is no proof the orders stand.
    if (respList.size() != ordersSent) return false;
    return std::all_of(respList.begin(), respList.end(), [](const auto& item) { return item.code == "0"; });
}

std::string EXProfitAndlossResponse::refusalMessage() const {
    std::vector<std::string> refused;
    for (const auto& item : respList)
        if (item.code != "0") refused.push_back(item.msg.value_or(""));
    if (refused.empty()) return {};
    if (refused.size() == 2) return refused[0] + "\uFF0C" + refused[1];
    return refused[0];
}

EXContractProfitAndLossListModel EXContractProfitAndLossListModel::fromDictionary(const platform::ValueObject& o) {
    EXContractProfitAndLossListModel m;
    for (auto [key, list] :
         {std::pair{"takeProfitList", &m.takeProfitList}, std::pair{"stopLossList", &m.stopLossList}})
        if (const platform::Value* items = o.find(key); items && items->array())
            for (const auto& element : *items->array())
                if (const auto* item = element.object()) list->push_back(*item);
    return m;
}

int exsPriceDecimals(const std::string& pxUnit) {
    auto step = Keelbase::Decimal::parse(pxUnit.empty() ? "0" : pxUnit);
    if (step.isNaN()) return 0;
    const std::string text = step.toString();
    const auto point = text.find('.');
    if (point == std::string::npos) return 0;
    auto last = text.find_last_not_of('0');
    return last == point ? 0 : std::max(1, static_cast<int>(last - point));
}

std::string exsFormatAmount(const std::string& amount, int decimals) {
    auto value = Keelbase::Decimal::parse(amount);
    if (value.isNaN()) return amount;
    std::string text =
        value.rounded(Keelbase::DecimalRounding{static_cast<std::int16_t>(decimals), Keelbase::RoundingMode::Plain})
            .toString();
    if (decimals <= 0) return text;
    auto point = text.find('.');
    if (point == std::string::npos) {
        point = text.size();
        text += '.';
    }
    text.append(static_cast<std::size_t>(decimals) - (text.size() - point - 1), '0');
    return text;
}

}  // namespace Swap
