/*
 * Builds each red-packet request as a named case with its values and answers the base address that
 * case is sent to. The factories taking plain values go through make; toPayUrl also stores an
 * address of its own, which baseURL hands back only after checking it against the exchange's
 * hosts.
 */
#pragma once

#include <optional>
#include <string>

#include "tradehall/base/core/network/Endpoint.hpp"

namespace Tradehall {

// The red-packet service's operations on `redpackApi`; `toPayUrl` posts to the address a creation reply gave.
class RedPacketAPIEndPoint : public EndpointCase {
public:
    // The base address of the selected line, read now.
    static std::string baseURL(const RedPacketAPIEndPoint& endpoint);
    static bool isQuiet(const std::string&) { return false; }
    static RedPacketAPIEndPoint createRedpacket(const std::string& type, const std::string& coinSymbol,
                                                const std::string& amount, const std::string& count,
                                                const std::string& tip, const std::string& onlyNew);
    static RedPacketAPIEndPoint grantRecordInfo(const std::string& packetSn);
    static RedPacketAPIEndPoint grantRecordList(const std::string& pageSize, const std::string& pageNum);
    static RedPacketAPIEndPoint receiveRecordList(const std::string& pageSize, const std::string& pageNum);
    static RedPacketAPIEndPoint redPacketInfo(const std::string& packetSn);
    // The address is stored unchecked here; baseURL does the checking and answers an empty string
    // for one it refuses.
    static RedPacketAPIEndPoint toPayUrl(const std::string& url, const RequestParams& params);
    // The authenticator's code comes before the SMS code. Both have the same type, so swapped
    // arguments still compile and fill each other's field.
    static RedPacketAPIEndPoint newVersionToPay(const std::string& orderNum,
                                                const std::optional<std::string>& goolgeCode,
                                                const std::optional<std::string>& smsAuthCode);
    static RedPacketAPIEndPoint index();
    static RedPacketAPIEndPoint grantRecord();
    static RedPacketAPIEndPoint receiveRecord();

private:
    explicit RedPacketAPIEndPoint(EndpointCase c) : EndpointCase(std::move(c)) {}
    static RedPacketAPIEndPoint make(std::string name, const ApiValues& values, bool captcha, std::size_t variant = 0);
};

}  // namespace Tradehall
