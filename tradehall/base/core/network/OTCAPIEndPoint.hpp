#pragma once

#include <optional>
#include <string>

#include "tradehall/base/core/network/Endpoint.hpp"

namespace Tradehall {

// The optional fields of a payment method, each sent only when given.
struct OTCPaymentExtras {
    std::optional<std::string> qrcodeImg, bankName, bankOfDeposit, smsAuthCode, googleCode, ifscCode, isOpen, icon,
        title, accountType, coinName, color, email, cci, idNumber;
};

// The operations of the OTC API host (`otcApi`); every case is a signed POST.
class OTCAPIEndPoint : public EndpointCase {
public:
    // The base address of the selected line, read now.
    static std::string baseURL(const OTCAPIEndPoint& endpoint);
    static bool isQuiet(const std::string&) { return false; }

    // OTC market, adverts and prices
    static OTCAPIEndPoint otcSearch(const std::string& side, const std::string& symbol, long long page,
                                    const std::optional<std::string>& payCoin, const std::optional<std::string>& price,
                                    const std::optional<std::string>& payments,
                                    const std::optional<std::string>& numberCode,
                                    const std::optional<std::string>& isBlockTrade);
    static OTCAPIEndPoint otcWantedSave(const std::string& coin, const std::string& side, const std::string& payCoin,
                                        const std::string& volume, const std::string& price,
                                        const std::string& priceRate, const std::string& priceRateType,
                                        const std::string& minTrade, const std::string& maxTrade,
                                        const std::string& limitTime, const std::string& dealVolume,
                                        const std::string& days, const std::string& description,
                                        const std::string& autoReply, const std::string& payments);
    static OTCAPIEndPoint otcCloseWanted(const std::string& advertId);
    static OTCAPIEndPoint otcWantedDetail(const std::string& advertId);
    static OTCAPIEndPoint wantedDetailCheck();
    static OTCAPIEndPoint validateAdvert(const std::string& advertId, const std::string& advertType);
    static OTCAPIEndPoint considerPrice(const std::string& baseSymbol, const std::string& coinSymbol);
    static OTCAPIEndPoint publicInfo();

    // OTC orders
    static OTCAPIEndPoint otcBuyOrderSave(const std::string& advertId, const std::string& totalPrice,
                                          const std::string& volume, const std::string& price, const std::string& type,
                                          const std::optional<std::string>& description);
    static OTCAPIEndPoint otcSellOrderSave(const std::string& advertId, const std::string& totalPrice,
                                           const std::string& volume, const std::string& price, const std::string& type,
                                           const std::string& capitalPword,
                                           const std::optional<std::string>& description);
    static OTCAPIEndPoint otcOrderDetail(const std::string& sequence);
    static OTCAPIEndPoint otcConfirmOrder(const std::string& sequence, const std::string& capitalPword);
    static OTCAPIEndPoint orderPayed(const std::string& sequence, const std::string& payment);
    static OTCAPIEndPoint orderCancel(const std::string& sequence);
    static OTCAPIEndPoint orderPaidCancel(const std::string& sequence);

    // Complaints
    static OTCAPIEndPoint otcComplainOrder(const std::string& sequence, const std::string& complainId);
    static OTCAPIEndPoint otcComplainCancel(const std::string& sequence);

    // Payment methods
    static OTCAPIEndPoint paymentFind(const std::optional<std::string>& isOpen);
    static OTCAPIEndPoint otcPaymentAdd(const std::string& payment, const std::string& userName,
                                        const std::string& account, const OTCPaymentExtras& extras);
    // The codes are asked before a switch as before a delete.
    static OTCAPIEndPoint otcPaymentActive(const std::string& id, const std::string& isOpen,
                                           const std::optional<std::string>& smsAuthCode = std::nullopt,
                                           const std::optional<std::string>& googleCode = std::nullopt);
    static OTCAPIEndPoint otcPaymentUpdate(const std::string& payment, const std::string& id,
                                           const std::string& userName, const std::string& account,
                                           const OTCPaymentExtras& extras);
    static OTCAPIEndPoint otcPaymentDelete(const std::string& id, const std::optional<std::string>& smsAuthCode,
                                           const std::optional<std::string>& googleCode);

    // People, contacts and personal pages
    static OTCAPIEndPoint personHomePage(const std::string& uid);
    static OTCAPIEndPoint personAds(const std::string& uid, const std::string& pageSize, const std::string& page,
                                    const std::string& adType);
    static OTCAPIEndPoint getPersonAds(const std::string& uid, const std::string& pageSize, const std::string& page,
                                       const std::string& adType, const std::string& closeHide);
    static OTCAPIEndPoint personRelationship(const std::string& relationType, const std::string& pageSize,
                                             const std::string& page);
    static OTCAPIEndPoint userContacts(const std::string& otherUid, const std::string& relationType);
    static OTCAPIEndPoint userContactsRemove(const std::string& friendId);

    // Capital password
    static OTCAPIEndPoint otcchangepw(const std::string& newCapitalPwd, const std::string& smsAuthCode,
                                      const std::string& googleCode);

private:
    explicit OTCAPIEndPoint(EndpointCase c) : EndpointCase(std::move(c)) {}
    static OTCAPIEndPoint make(std::string name, const ApiValues& values, bool captcha, std::size_t variant = 0);
};

}  // namespace Tradehall
