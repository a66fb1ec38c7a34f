#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "tradehall/base/core/models/EXBaseModel.hpp"

namespace Tradehall {

// A tagged address is one text: the address, "_" and the tag. Exactly two
// parts are address and tag; no "_" is an address without a tag; more
// parts are neither.
struct TaggedAddress {
    std::string address;
    std::string tag;
};
std::optional<TaggedAddress> splitTaggedAddress(const std::string& text);
// Whether the catalogue entry of this coin or chain takes a tag.
bool coinNeedsTag(const std::string& coin);

// One saved withdrawal address of the user.
struct AddressItem : EXBaseModel {
    std::string id;
    std::string uid;
    std::string symbol;
    std::string address;
    std::string label;
    std::string status;
    std::string ctime;
    std::string trustType;

    // Trusted only as the server says.
    bool isTrust() const { return trustType == "1"; }
    static AddressItem fromDictionary(const platform::Value::Object& d);
};
BOOST_DESCRIBE_STRUCT(AddressItem, (EXBaseModel), (id, uid, symbol, address, label, status, ctime, trustType))

struct EXAddressListModel : EXBaseModel {
    std::vector<AddressItem> addressList;
    static EXAddressListModel fromDictionary(const platform::Value::Object& d);
};
BOOST_DESCRIBE_STRUCT(EXAddressListModel, (EXBaseModel), (addressList))

// The withdrawal configuration of a coin or chain, with the user's saved
// addresses for it. `symbol` is the coin or chain the reply is for.
struct EXFollowCoinModel : EXBaseModel {
    std::vector<AddressItem> userWithdrawAddrList;
    std::string defaultFee;
    std::string withdraw_min;
    std::string withdraw_max;
    std::string feeMin;
    std::string feeMax;
    std::string mainChainNameTip;
    bool showErr = false;
    std::string withdraw_max_day;
    std::string innerTransferFee;

    // What a failed load leaves: "--" in the fee and limit fields.
    static EXFollowCoinModel errorFollowCoinModel();
    static EXFollowCoinModel fromDictionary(const platform::Value::Object& d);
};
BOOST_DESCRIBE_STRUCT(EXFollowCoinModel, (EXBaseModel),
                      (userWithdrawAddrList, defaultFee, withdraw_min, withdraw_max, feeMin, feeMax, mainChainNameTip,
                       withdraw_max_day, innerTransferFee))

// A deposit address; a tag carried inside the address replaces one sent beside it.
struct EXChargeAddressModel : EXBaseModel {
    std::string addressQRCode;
    std::string tagAddress;
    std::string addressStr;
    std::string depositConfirm;

    void afterFill();
    static EXChargeAddressModel fromDictionary(const platform::Value::Object& d);
};
BOOST_DESCRIBE_STRUCT(EXChargeAddressModel, (EXBaseModel), (addressQRCode, tagAddress, addressStr, depositConfirm))

// A withdrawal as composed on the withdrawal screen.
struct EXWithDrawConfirmModel {
    AddressItem addreeItem;
    std::string fee;
    std::string amount;
    std::string symbol;
};

// What the confirmation sheet shows.
struct ConfirmWithDrawModel {
    std::string withDrawAmount;
    std::string address;
    std::string memo;
    std::string mainNet;
    std::string symbol;
    std::string totalAmount;
    std::string fee;
    bool isTrusted = false;
};

// The reply to a withdrawal.
struct EXWithdrawSuccessModel : EXBaseModel {
    std::string isOpenUserCheck;
    std::string isOpenCompanyCheck;
    std::string withdrawId;
    std::string faceToken;
    std::string faceAuthUrl;
    static EXWithdrawSuccessModel fromDictionary(const platform::Value::Object& d);
};
BOOST_DESCRIBE_STRUCT(EXWithdrawSuccessModel, (EXBaseModel),
                      (isOpenUserCheck, isOpenCompanyCheck, withdrawId, faceToken, faceAuthUrl))

// The face-verification page of a withdrawal reply: an https address that
// `ownHost` accepts, with the token added as a percent-encoded "token"
// parameter ("&" after an existing query, else "?"); none otherwise.
std::optional<std::string> faceVerificationAddress(const EXWithdrawSuccessModel& reply,
                                                   const std::function<bool(const std::string&)>& ownHost);

// The reply to an identity check of a withdrawal.
struct EXCheckAuthInfoModel : EXBaseModel {
    std::string result;
    std::string reqNum;
    static EXCheckAuthInfoModel fromDictionary(const platform::Value::Object& d);
};
BOOST_DESCRIBE_STRUCT(EXCheckAuthInfoModel, (EXBaseModel), (result, reqNum))

}  // namespace Tradehall
