#include "swap/orders/EXSwapTransactionTypes.hpp"

#include <array>
#include <string_view>
#include <utility>

namespace Swap {

namespace {

std::optional<EXSwapMarketOrderType> typeOfCode(std::string_view code) {
    using Kind = EXSwapMarketOrderType::Kind;
    static constexpr std::array<std::pair<std::string_view, Kind>, 9> kCodes{{
        {"1", Kind::limited},
        {"2", Kind::market},
        {"3", Kind::immediateOrCance},
        {"4", Kind::fillOrKill},
        {"5", Kind::postOnly},
        {"6", Kind::forceReducePosition},
        {"7", Kind::positionMerge},
        {"9", Kind::SystemCloseout},
        {"10", Kind::SystemDelivery},
    }};
    for (const auto& [raw, kind] : kCodes)
        if (raw == code) return EXSwapMarketOrderType{kind};
    return std::nullopt;
}

}  // namespace

std::optional<EXSwapMarketOrderType> orderTypeOf(const EXContractOrderModel& order) {
    if (auto type = typeOfCode(order.orderType)) return type;
    return typeOfCode(order.type);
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
