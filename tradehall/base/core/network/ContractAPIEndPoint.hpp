#pragma once

#include <optional>
#include <string>

#include "tradehall/base/core/network/Endpoint.hpp"

namespace Tradehall {

// The application's own operations on the contract API host (`contractApiV2`); all POST.
class ContractAPIEndPoint : public EndpointCase {
public:
    // The base address of the selected line, read now.
    static std::string baseURL(const ContractAPIEndPoint& endpoint);
    static bool isQuiet(const std::string&) { return false; }
    static ContractAPIEndPoint orderList(const std::string& orderType);
    static ContractAPIEndPoint changeLevel(const std::string& contractId, const std::string& level);
    static ContractAPIEndPoint capitalTransfer(const std::string& fromType, const std::string& toType,
                                               const std::string& amount, const std::string& bound);
    static ContractAPIEndPoint businessTxList(const std::string& item, const std::string& childItem,
                                              const std::optional<std::string>& start,
                                              const std::optional<std::string>& end,
                                              const std::optional<std::string>& pageSize, const std::string& page);
    static ContractAPIEndPoint getOrderList(const std::string& contractId, const std::string& pageSize,
                                            const std::string& page, const std::string& side);
    static ContractAPIEndPoint cancelOrder(const std::string& orderId, const std::string& contractId);
    static ContractAPIEndPoint getHistoryList(const std::string& symbol, const std::string& contractType,
                                              const std::string& pageSize, const std::string& page,
                                              const std::string& side, const std::string& orderType,
                                              const std::string& isShowCanceled, const std::string& startTime,
                                              const std::string& endTime, const std::string& action);
    static ContractAPIEndPoint takeOrder(const std::string& contractId, const std::string& volume,
                                         const std::string& price, const std::string& orderType,
                                         const std::string& copType, const std::string& side,
                                         const std::string& closeType, const std::string& level,
                                         const std::string& positionId);
    static ContractAPIEndPoint initTakeOrder(const std::string& contractId, const std::optional<std::string>& volume,
                                             const std::optional<std::string>& price,
                                             const std::optional<std::string>& level,
                                             const std::optional<std::string>& orderType);
    static ContractAPIEndPoint tagPrice(const std::string& contractId);
    static ContractAPIEndPoint userPosition(const std::string& contractId);
    static ContractAPIEndPoint liquidationRate(const std::string& contractId);
    static ContractAPIEndPoint transferMargin(const std::string& contractId, const std::string& amount,
                                              const std::string& positionId);
    static ContractAPIEndPoint swapTransfer(const std::string& type, const std::string& amount,
                                            const std::string& bound);
    static ContractAPIEndPoint contractPublicInfo();
    static ContractAPIEndPoint holdContractList();
    static ContractAPIEndPoint accountBalance();
    static ContractAPIEndPoint contractAccountList();

private:
    explicit ContractAPIEndPoint(EndpointCase c) : EndpointCase(std::move(c)) {}
    static ContractAPIEndPoint make(std::string name, const ApiValues& values, bool captcha, std::size_t variant = 0);
};

}  // namespace Tradehall
