#include "tradehall/redpacket/RedPacketAPIEndPoint.hpp"

#include "keelbase/foundation/StringValidation.hpp"
#include "platform/foundation/URL.hpp"
#include "tradehall/base/core/network/EXNetworkDoctor.hpp"

namespace Tradehall {

namespace {

// Scheme, host as written and port alike: the very place the program sends
// its own requests to.
bool sameOrigin(const platform::URL& url, const std::string& other) {
    const auto known = platform::URL::parse(other);
    if (!known || !known->hasHost()) return false;
    const auto lower = [](std::string text) {
        for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return text;
    };
    return lower(url.scheme()) == lower(known->scheme()) && lower(url.encodedHost()) == lower(known->encodedHost()) &&
           url.port() == known->port();
}

}  // namespace

std::string RedPacketAPIEndPoint::baseURL(const RedPacketAPIEndPoint& endpoint) {
    auto doctor = EXNetworkDoctor::shared();
    if (!endpoint.ownBaseURL) return declaredHostAddress(endpoint.host);
    // The payment address comes from a reply and the request carries the login
    // token, so it goes only to an https address of the exchange's own hosts.
    auto url = platform::URL::parse(*endpoint.ownBaseURL);
    if (!url || !url->hasHost() || !url->user().empty() || !url->password().empty()) return {};
    // Where the red-packet and API requests already go gets the payment too,
    // on whatever scheme they use (the local exchange's plain loopback one).
    for (const auto* address : {&doctor->redpackApi, &doctor->appApihost})
        if (sameOrigin(*url, *address)) return *endpoint.ownBaseURL;
    if (url->scheme() != "https") return {};
    // The host as the connection will resolve it, escapes not decoded.
    const std::string host = url->encodedHost();
    for (const auto* address : {&doctor->redpackApi, &doctor->appApihost}) {
        if (platform::isHostWithinDomain(host, Keelbase::hostStr(*address))) return *endpoint.ownBaseURL;
    }
    return doctor->isOwnHost(*endpoint.ownBaseURL) ? *endpoint.ownBaseURL : std::string();
}

RedPacketAPIEndPoint RedPacketAPIEndPoint::make(std::string name, const ApiValues& values, bool captcha,
                                                std::size_t variant) {
    return RedPacketAPIEndPoint(declaredCase("RedPacketAPIEndPoint", std::move(name), values, captcha, variant));
}

RedPacketAPIEndPoint RedPacketAPIEndPoint::createRedpacket(const std::string& type, const std::string& coinSymbol,
                                                           const std::string& amount, const std::string& count,
                                                           const std::string& tip, const std::string& onlyNew) {
    return make("createRedpacket",
                {{"type", type},
                 {"coinSymbol", coinSymbol},
                 {"amount", amount},
                 {"count", count},
                 {"tip", tip},
                 {"onlyNew", onlyNew}},
                false);
}

RedPacketAPIEndPoint RedPacketAPIEndPoint::grantRecordInfo(const std::string& packetSn) {
    return make("grantRecordInfo", {{"packetSn", packetSn}}, false);
}

RedPacketAPIEndPoint RedPacketAPIEndPoint::grantRecordList(const std::string& pageSize, const std::string& pageNum) {
    return make("grantRecordList", {{"pageSize", pageSize}, {"pageNum", pageNum}}, false);
}

RedPacketAPIEndPoint RedPacketAPIEndPoint::receiveRecordList(const std::string& pageSize, const std::string& pageNum) {
    return make("receiveRecordList", {{"pageSize", pageSize}, {"pageNum", pageNum}}, false);
}

RedPacketAPIEndPoint RedPacketAPIEndPoint::redPacketInfo(const std::string& packetSn) {
    return make("redPacketInfo", {{"packetSn", packetSn}}, false);
}

RedPacketAPIEndPoint RedPacketAPIEndPoint::newVersionToPay(const std::string& orderNum,
                                                           const std::optional<std::string>& goolgeCode,
                                                           const std::optional<std::string>& smsAuthCode) {
    return make("newVersionToPay", {{"orderNum", orderNum}, {"smsAuthCode", smsAuthCode}, {"googleCode", goolgeCode}},
                false);
}

RedPacketAPIEndPoint RedPacketAPIEndPoint::index() {
    return make("index", {}, false);
}

RedPacketAPIEndPoint RedPacketAPIEndPoint::grantRecord() {
    return make("grantRecord", {}, false);
}

RedPacketAPIEndPoint RedPacketAPIEndPoint::receiveRecord() {
    return make("receiveRecord", {}, false);
}

RedPacketAPIEndPoint RedPacketAPIEndPoint::toPayUrl(const std::string& url, const RequestParams& params) {
    // The payment page names these keys; the row says which it may.
    RedPacketAPIEndPoint c(declaredCaseWithMap("RedPacketAPIEndPoint", "toPayUrl", params, false));
    c.ownBaseURL = url;
    return c;
}

}  // namespace Tradehall
