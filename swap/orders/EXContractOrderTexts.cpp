#include "swap/orders/EXContractOrderTexts.hpp"

#include <optional>

#include "platform/foundation/DateFormatter.hpp"
#include "platform/foundation/Regex.hpp"
#include "swap/formula/EXFormula.hpp"
#include "swap/formula/EXSAmountUnits.hpp"
#include "swap/maths/EXSDecimalText.hpp"

namespace Swap {

namespace {

std::string replacedAll(std::string text, std::string_view from, std::string_view to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

// The stamp in seconds; none unless the whole text is a positive number.
std::optional<double> stampSeconds(const std::string& stamp) {
    const auto value = exsStrictDouble(stamp);
    if (!value || !(*value > 0)) return std::nullopt;
    return stamp.size() == 13 ? *value / 1000 : *value;
}

std::string inUserUnit(const EXContractOrderModel& order, std::string_view contracts) {
    const EXContractsModel* contract = EXSwapPublicInfo::shared().contract(order.instrument_id);
    return contract ? volumeDisplay(*contract, contracts) : "0";
}

}  // namespace

std::string EXContractOrderTexts::getNewliqPositionMsg(const EXContractOrderModel& order) {
    std::string text = order.liqPositionMsg;
    if (const auto seconds = stampSeconds(order.liqPositionMsgTimeStamp); seconds && !text.empty()) {
        static const auto dateTime = platform::Regex::compile(
            "([0-9]{3}[1-9]|[0-9]{2}[1-9][0-9]{1}|[0-9]{1}[1-9][0-9]{2}|[1-9][0-9]{3})-(((0[13578]|1[02])-(0[1-9]|[12]["
            "0-9]|3[01]))|((0[469]|11)-(0[1-9]|[12][0-9]|30))|(02-(0[1-9]|[1][0-9]|2[0-8])))([ "
            "])([0-1]?[0-9]|2[0-3]):(["
            "0-5][0-9]):([0-5][0-9])");
        const std::string date = platform::DateFormatter("yyyy-MM-dd HH:mm:ss").string(*seconds);
        if (dateTime && !date.empty()) text = dateTime->replacingAll(text, date);
    }
    text = replacedAll(std::move(text), "@", "");
    text = replacedAll(std::move(text), "\\n", "\n");
    text = replacedAll(std::move(text), "<br />", "\n");
    return replacedAll(std::move(text), "<br/>", "\n");
}

std::string EXContractOrderTexts::orderValue(const EXContractOrderModel& order) {
    const EXContractsModel* contract = EXSwapPublicInfo::shared().contract(order.instrument_id);
    if (!contract) return "";
    const std::string value = EXFormula::calculateContractValue(order.qty, order.px, contract);
    return contract->isReverse() ? bigMul(value, contract->marginRate, 12, false) : value;
}

std::string EXContractOrderTexts::qtyDisplay(const EXContractOrderModel& order) {
    return inUserUnit(order, order.qty);
}

std::string EXContractOrderTexts::cumQtyDisplay(const EXContractOrderModel& order) {
    return inUserUnit(order, order.cum_qty);
}

void EXContractOrderTexts::setupDataWithInstrumentId(EXContractOrderModel& order) {
    if (order.avg_px.empty() || isZero(order.avg_px)) order.avg_px = "0";
    order.avg_px = toPricePrecision(order.avg_px, order.instrument_id);
}

EXContractOrderModel EXContractOrderTexts::newContractCloseOrder(std::int64_t withContractId,
                                                                 BTContractOrderCategory category,
                                                                 BTContractOrderWay way, std::int64_t positionID,
                                                                 std::string_view price, std::string_view vol) {
    EXContractOrderModel order;
    order.instrument_id = withContractId;
    order.category = category;
    order.side = way;
    order.pid = positionID;
    order.px = std::string(price);
    if (!isCoin()) {
        order.qty = std::string(vol);
        return order;
    }
    std::string contracts = "0";
    if (const EXContractsModel* contract = EXSwapPublicInfo::shared().contract(withContractId))
        contracts = lessThan(vol, BTZERO) ? std::string(BTZERO) : bigDiv(vol, contract->face_value, 12, false);
    order.qty = exs_decimalString(contracts, 0);
    return order;
}

}  // namespace Swap
