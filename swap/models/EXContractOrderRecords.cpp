/*
 * Builds order records from server replies and derives from them the texts, order kinds and
 * placement results that callers ask for. The list replies share orderRecordList, which builds its
 * orders through EXContractOrderModel::fromDictionary; that function also works out the side and
 * keeps the whole reply object in raw. toDictionary starts from raw again, so keys without a typed
 * field survive the round trip. Contract lookups go by instrument_id to the shared
 * EXSwapPublicInfo at the time of the call, so their result depends on what is stored there then.
 */
#include "swap/models/EXContractOrderRecords.hpp"

#include <algorithm>
#include <type_traits>

#include "keelbase/foundation/Decimal.hpp"
#include "swap/maths/EXSDecimalText.hpp"
#include "swap/models/EXContractPublicRecords.hpp"
#include "swap/models/EXStoreData.hpp"
#include "swap/models/EXSwapPublicInfo.hpp"
#include "platform/foundation/DateFormatter.hpp"
#include "platform/foundation/Regex.hpp"

namespace Swap {

namespace {

// A missing key or a value that is no array gives an empty list, and elements that are not objects
// are dropped, so the result can be shorter than the reply's list.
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
    // A key the reply leaves out keeps the field's initial value.
    auto text = [&o](std::string_view key, std::string& field) {
        // Both strings and numbers are accepted, so an id sent as 42 or as "42" fills the field. A
        // null, list or object counts as left out.
        if (const platform::Value* value = o.find(key); value && (value->string() || value->number()))
            field = exsTextField(o, key);
    };
    auto integer = [&o](std::string_view key, auto& field) {
        // The field's own type decides the cast. The reference must be stripped first, because
        // decltype of a reference parameter is a reference type.
        if (const platform::Value* value = o.find(key); value && (value->isNumber() || value->isString()))
            field = static_cast<std::remove_reference_t<decltype(field)>>(value->toInt64());
    };
    integer("isCheckLiq", m.isCheckLiq);
    integer("instrument_id", m.instrument_id);
    text("leverage", m.leverage);
    text("triggerType", m.triggerType);
    // The same key is read again below into oid as a number; this copy keeps the text form.
    text("id", m.id);
    text("timeInForce", m.timeInForce);
    text("exec_px", m.exec_px);
    text("takerProfitTrigger", m.takerProfitTrigger);
    text("stopLossTrigger", m.stopLossTrigger);
    text("side", m.orderSide);
    text("open", m.open);
    integer("status", m.orderStatus);
    text("statusDisplay", m.statusDisplay);
    text("orderType", m.orderType);
    text("type", m.type);
    text("realizedAmount", m.realizedAmount);
    text("liqPositionMsg", m.liqPositionMsg);
    text("maxFeeRate", m.maxFeeRate);
    text("im", m.im);
    text("freezAssets", m.freezAssets);
    text("index_px", m.index_px);
    integer("memo", m.memo);
    text("memoDisplay", m.memoDisplay);
    text("orderBalance", m.orderBalance);
    text("source", m.source);
    text("feeValue", m.feeValue);
    // When the value is no object, the nested record keeps its "--" texts, and hasNoData then
    // reports that nothing is attached.
    if (const platform::Value* oto = o.find("otoOrder"); oto && oto->object())
        m.otoOrder = EXContractOtoOrderModel::fromDictionary(*oto->object());
    if (const platform::Value* close = o.find("closePosition")) m.closePosition = close->toBool();
    text("liqPositionMsgTimeStamp", m.liqPositionMsgTimeStamp);
    text("triggerPrice", m.triggerPrice);
    integer("cycle", m.orderCycle);
    text("fee", m.fee);
    text("feeCoinPrecision", m.feeCoinPrecision);
    text("mtime", m.mtime);
    text("expireTime", m.expireTime);
    text("currentPercent", m.currentPercent);
    text("contractName", m.contractName);
    // From here the reply's keys and the field names differ: price goes to px, volume to qty,
    // dealVolume to cum_qty, ctime to created_at.
    text("price", m.px);
    text("volume", m.qty);
    text("dealVolume", m.cum_qty);
    text("ctime", m.created_at);
    text("symbol", m.name);
    text("avgPrice", m.avg_px);
    integer("id", m.oid);
    integer("pid", m.pid);
    // The way from the reply's two texts, compared exactly, case included.
    if (m.orderSide == "BUY" && m.open == "OPEN") m.side = BTContractOrderWay::buy_OpenLong;
    // Buying can close a short and selling can close a long, so both texts are needed. Any other
    // pair, such as "buy" with "OPEN", matches none of the four tests and leaves the side unkown.
    if (m.orderSide == "BUY" && m.open == "CLOSE") m.side = BTContractOrderWay::buy_CloseShort;
    if (m.orderSide == "SELL" && m.open == "OPEN") m.side = BTContractOrderWay::sell_OpenShort;
    if (m.orderSide == "SELL" && m.open == "CLOSE") m.side = BTContractOrderWay::sell_CloseLong;
    // The untouched reply is kept for toDictionary, which writes a few fields over a copy of it.
    m.raw = o;
    return m;
}

// The result is a copy, so a caller holds no pointer into the shared store and later changes there
// do not reach it.
std::optional<EXContractsModel> EXContractOrderModel::ex_contractInfo() const {
    const auto* contract = EXSwapPublicInfo::shared().contract(instrument_id);
    return contract ? std::optional<EXContractsModel>(*contract) : std::nullopt;
}

std::string EXContractOrderModel::showName() const {
    const auto* contract = EXSwapPublicInfo::shared().contract(instrument_id);
    return contract ? contract->showName() : std::string();
}

namespace {

std::string liqReplacedAll(std::string text, std::string_view from, std::string_view to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

// The stamp in seconds; none unless the whole text is a positive number.
std::optional<double> liqStampSeconds(const std::string& stamp) {
    // The strict parse rejects text with anything besides the number, and the negated comparison
    // also turns away NaN along with zero and negatives.
    const auto value = exsStrictDouble(stamp);
    if (!value || !(*value > 0)) return std::nullopt;
    return stamp.size() == 13 ? *value / 1000 : *value;
}

}  // namespace

// The order of steps matters: dates are rewritten first, while the message still has its original
// text, and the marks go afterwards. Without a usable stamp the dates stay as sent, but the marks
// are still replaced.
std::string EXContractOrderModel::getNewliqPositionMsg() const {
    std::string text = liqPositionMsg;
    if (const auto seconds = liqStampSeconds(liqPositionMsgTimeStamp); seconds && !text.empty()) {
        // The pattern is compiled once, on the first call that gets here, and shared by later
        // calls.
        static const auto dateTime = platform::Regex::compile(
            "([0-9]{3}[1-9]|[0-9]{2}[1-9][0-9]{1}|[0-9]{1}[1-9][0-9]{2}|[1-9][0-9]{3})-(((0[13578]|1[02])-(0[1-9]|[12]["
            "0-9]|3[01]))|((0[469]|11)-(0[1-9]|[12][0-9]|30))|(02-(0[1-9]|[1][0-9]|2[0-8])))([ "
            "])([0-1]?[0-9]|2[0-3]):(["
            "0-5][0-9]):([0-5][0-9])");
        const std::string date = platform::DateFormatter("yyyy-MM-dd HH:mm:ss").string(*seconds);
        // If the pattern did not compile or the formatter gave no text, the original dates stay
        // instead of being replaced by nothing.
        if (dateTime && !date.empty()) text = dateTime->replacingAll(text, date);
    }
    text = liqReplacedAll(std::move(text), "@", "");
    text = liqReplacedAll(std::move(text), "\\n", "\n");
    text = liqReplacedAll(std::move(text), "<br />", "\n");
    return liqReplacedAll(std::move(text), "<br/>", "\n");
}

// The source is compared as text, so "06" does not count as "6". A source outside these four gives
// none, which isSpecialType reads as an ordinary order.
std::optional<EXSwapMarketOrderType> EXContractOrderModel::getSourceType() const {
    using Kind = EXSwapMarketOrderType::Kind;
    if (source == "6") return EXSwapMarketOrderType{Kind::forceReducePosition};
    if (source == "7") return EXSwapMarketOrderType{Kind::positionMerge};
    if (source == "9") return EXSwapMarketOrderType{Kind::SystemCloseout};
    if (source == "10") return EXSwapMarketOrderType{Kind::SystemDelivery};
    return std::nullopt;
}

bool EXContractOrderModel::isLiquidate() const {
    const auto type = getSourceType();
    return type && type->kind == EXSwapMarketOrderType::Kind::forceReducePosition;
}

std::string EXContractOrderModel::orderWayDisplay() const {
    // A record without a way reads as an opening buy.
    return display(side == BTContractOrderWay::unkown ? BTContractOrderWay::buy_OpenLong : side);
}

std::string EXContractOrderModel::orderDesc() const {
    if (triggerType == "1") return ex_localized("cp_order_text62");
    if (triggerType == "2") return ex_localized("cp_order_text63");
    return ex_localized("cp_overview_text5");
}

EXContractOtoOrderModel EXContractOtoOrderModel::fromDictionary(const platform::ValueObject& o) {
    EXContractOtoOrderModel m;
    // The table pairs reply keys with pointers to the fields of m, so one loop body serves both
    // flags. A missing key leaves the flag false.
    for (auto [key, flag] :
         {std::pair{"takerProfitStatus", &m.takerProfitStatus}, std::pair{"stopLossStatus", &m.stopLossStatus}})
        if (const platform::Value* value = o.find(key)) *flag = value->toBool();
    for (auto [key, text] :
         {std::pair{"takerProfitTrigger", &m.takerProfitTrigger}, std::pair{"takerProfitPrice", &m.takerProfitPrice},
          std::pair{"stopLossTrigger", &m.stopLossTrigger}, std::pair{"stopLossPrice", &m.stopLossPrice}})
        if (const platform::Value* value = o.find(key); value && (value->string() || value->number()))
            *text = exsTextField(o, key);
    return m;
}

namespace {
std::string otoStatusDesc(bool inForce) {
    return ex_localized(inForce ? "cp_order_text88" : "cp_extra_text72");
}
std::string otoPriceDesc(const std::string& price) {
    // Only the exact text "0" means the market price here; "0.00" or the unset "--" is returned
    // unchanged.
    return price == "0" ? ex_localized("cp_overview_text53") : price;
}
}  // namespace

std::string EXContractOtoOrderModel::takerProfitStatusDesc() const {
    return otoStatusDesc(takerProfitStatus);
}
std::string EXContractOtoOrderModel::stopLossStatusDesc() const {
    return otoStatusDesc(stopLossStatus);
}
std::string EXContractOtoOrderModel::takerProfitPriceDesc() const {
    return otoPriceDesc(takerProfitPrice);
}
std::string EXContractOtoOrderModel::stopLossPriceDesc() const {
    return otoPriceDesc(stopLossPrice);
}

platform::ValueObject EXContractOrderModel::toDictionary() const {
    // Starting from the raw reply keeps keys that have no typed field. The four fields below
    // overwrite their keys even when empty, and changes to other typed fields are not carried
    // over.
    platform::ValueObject o = raw;
    o.set("instrument_id", platform::Value(static_cast<long long>(instrument_id)));
    o.set("avgPrice", avg_px);
    o.set("statusDisplay", statusDisplay);
    o.set("memoDisplay", memoDisplay);
    return o;
}

EXContractCurrentOrderList EXContractCurrentOrderList::fromDictionary(const platform::ValueObject& o) {
    const platform::Value* count = o.find("count");
    // The braces fill the members in the order of their declaration, so the two lists must not
    // change places. A count that is neither number nor string becomes 0.
    return {orderRecordList(o, "orderList"), orderRecordList(o, "trigOrderList"),
            count && (count->isNumber() || count->isString()) ? count->toInt64() : 0};
}

EXProfitAndlossResponse EXProfitAndlossResponse::fromDictionary(const platform::ValueObject& o) {
    EXProfitAndlossResponse m;
    if (const platform::Value* list = o.find("respList"); list && list->array()) {
        for (const auto& element : *list->array()) {
            const auto* item = element.object();
            // Skipped elements make respList shorter, which allPlaced then sees as a size
            // mismatch.
            if (!item) continue;
            EXProfitAndlossResponseItem entry;
            entry.code = exsTextField(*item, "code");
            // A missing or non-string message stays unset, which keeps it apart from an empty one
            // the server sent.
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
    // all_of is true for an empty list, so the size check above has to come first. Two orders sent
    // with one "0" result stop there and never reach this line.
    return std::all_of(respList.begin(), respList.end(), [](const auto& item) { return item.code == "0"; });
}

std::string EXProfitAndlossResponse::refusalMessage() const {
    std::vector<std::string> refused;
    for (const auto& item : respList)
        if (item.code != "0") refused.push_back(item.msg.value_or(""));
    if (refused.empty()) return {};
    // Two messages are joined with a full-width comma. With three or more, just the first is
    // returned.
    if (refused.size() == 2) return refused[0] + "\uFF0C" + refused[1];
    return refused[0];
}

EXContractProfitAndLossListModel EXContractProfitAndLossListModel::fromDictionary(const platform::ValueObject& o) {
    return {orderRecordList(o, "takeProfitList"), orderRecordList(o, "stopLossList")};
}

int exsPriceDecimals(const std::string& pxUnit) {
    // An empty step is read as zero, which has no decimal point and so gives 0 decimals.
    auto step = Keelbase::Decimal::parse(pxUnit.empty() ? "0" : pxUnit);
    if (step.isNaN()) return 0;
    const std::string text = step.toString();
    const auto point = text.find('.');
    if (point == std::string::npos) return 0;
    // Trailing zeros don't count. In "0.0100" the point is at index 1 and the last non-zero digit
    // at index 3, which gives 2. In "5.0" the search stops at the point itself, which gives 0.
    auto last = text.find_last_not_of('0');
    return last == point ? 0 : std::max(1, static_cast<int>(last - point));
}

std::string exsFormatAmount(const std::string& amount, int decimals) {
    auto value = Keelbase::Decimal::parse(amount);
    if (value.isNaN()) return amount;
    // Rounding comes before padding, so the text has at most the wanted number of decimals and the
    // unsigned subtraction further down can't wrap around.
    std::string text =
        value.rounded(Keelbase::DecimalRounding{static_cast<std::int16_t>(decimals), Keelbase::RoundingMode::Plain})
            .toString();
    if (decimals <= 0) return text;
    auto point = text.find('.');
    // A whole number gets its point here, so that the padding below can count from it: "2" becomes
    // "2." and, with 3 decimals, "2.000".
    if (point == std::string::npos) {
        point = text.size();
        text += '.';
    }
    // The decimals already there are taken off the wanted number: "1.5" with 3 decimals has size 3
    // and its point at 1, so one digit is present and two zeros follow.
    text.append(static_cast<std::size_t>(decimals) - (text.size() - point - 1), '0');
    return text;
}

}  // namespace Swap
