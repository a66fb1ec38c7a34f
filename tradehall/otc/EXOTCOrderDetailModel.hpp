#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "tradehall/base/kit/views/alerts/EXConfirmPayAlert.hpp"
#include "tradehall/otc/OTCOrderInfoModel.hpp"
#include "tradehall/otc/OTCPulbicManager.hpp"

namespace Tradehall {

// One party of an OTC order.
struct OTCUserModel : EXBaseModel {
    std::string uid;
    std::string otcNickName;
    std::string mobileNumber;
    std::string countryCode;
    std::string imageUrl;
    std::string isOnline;
    std::string completeOrders;
    std::string realName;
    std::string email;
};
BOOST_DESCRIBE_STRUCT(OTCUserModel, (EXBaseModel),
                      (uid, otcNickName, mobileNumber, countryCode, imageUrl, isOnline, completeOrders, realName,
                       email))

// A payment record of three texts; the order's own list holds `OTCAccountModel`.
struct EXOTCPaymentModel : EXBaseModel {
    std::string bankName;
    std::string payment;
    std::string qrcodeImg;
};
BOOST_DESCRIBE_STRUCT(EXOTCPaymentModel, (EXBaseModel), (bankName, payment, qrcodeImg))

// One OTC order as the order detail gives it, and the answers every order
// screen asks of it. Replaced whole on each reload.
struct EXOTCOrderDetailModel : EXBaseModel {
    std::optional<OTCUserModel> seller;
    std::optional<OTCUserModel> buyer;
    std::vector<OTCAccountModel> payment;
    std::string complainId;
    std::string totalPrice;
    std::string complainCommand;
    std::string paycoin;
    std::string volume;
    std::string sequence;
    std::string isComplainUser;
    std::string price;
    std::string coin;
    std::string payKey;
    std::string status;
    std::string isBlockTrade;
    std::string cancelStatus;
    std::string desc;
    std::string otcAuthnameOpen;
    std::string isTwoMin;
    std::string showWarnTip;
    std::string sendCoinTime;
    std::string payTime;
    std::string ctime;
    std::string limitTime;

    static constexpr std::pair<std::string_view, std::string_view> kRenamedKeys[] = {{"desc", "description"}};

    // The mapper's fill; the parties and the converted times are set here,
    // since only a key the reply carries may change them.
    static EXOTCOrderDetailModel fromDictionary(const platform::Value::Object& d);

    // Time texts stored formatted "yyyy-MM-dd HH:mm:ss" in the device zone
    // (13 digits count as milliseconds); `limitTime` from ms to whole seconds.
    void setPayTime(std::string_view raw);
    void setSendCoinTime(std::string_view raw);
    void setCtime(std::string_view raw);
    void setLimitTime(std::string_view raw);

    // The current user's side: the buyer is tested first.
    std::optional<bool> isBuyer() const;
    std::optional<bool> isSeller() const;
    std::optional<bool> isBuyerFor(const std::string& uid) const;
    std::string statusText() const;
    bool isFinished() const;
    // The entry `payKey` names, else the index given.
    std::size_t selectedPaymentIndex(std::size_t index) const;
    OTCOrderInfoModel paymentInfoRow(std::size_t index) const;
    std::vector<EXConfirmPayAlertModel> confirmPayRows(std::size_t index) const;
    // The other party, none when the user is neither.
    std::optional<OTCUserModel> counterparty() const;
};
BOOST_DESCRIBE_STRUCT(EXOTCOrderDetailModel, (EXBaseModel),
                      (payment, complainId, totalPrice, complainCommand, paycoin, volume, sequence, isComplainUser,
                       price, coin, payKey, status, isBlockTrade, cancelStatus, desc, otcAuthnameOpen, isTwoMin,
                       showWarnTip, sendCoinTime, payTime, ctime, limitTime))

// The public information's payment kind of a key; none when it lists no such kind.
std::optional<OTCPaymentModel> otcPaymentKind(const std::string& key);

}  // namespace Tradehall
