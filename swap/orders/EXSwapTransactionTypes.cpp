#include "swap/orders/EXSwapTransactionTypes.hpp"

namespace Swap {

std::optional<EXSwapMarketOrderType> orderTypeOf(const EXContractOrderModel& order) {
    if (auto type = EXSwapMarketOrderType::withTypeCode(order.orderType)) return type;
    return EXSwapMarketOrderType::withTypeCode(order.type);
}

bool isMarketOrderType(const EXContractOrderModel& order) {
    const auto type = orderTypeOf(order);
    return type && type->kind == EXSwapMarketOrderType::Kind::market;
}

std::string orderTypeName(const EXContractOrderModel& order) {
    const auto type = orderTypeOf(order);
    return type ? type->display() : std::string();
}

}  // namespace Swap
