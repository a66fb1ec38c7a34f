#pragma once

#include <optional>
#include <string>
#include <vector>

#include "tradehall/base/core/models/EXBaseModel.hpp"

namespace Tradehall {

// The wallet app a request names, as the exchange spells it (with the blank).
enum class Web3WalletType { metaMask, tokenPocket };
const char* rawValue(Web3WalletType type);
// Exactly "MetaMask" or "Token Pocket"; anything else is no wallet.
std::optional<Web3WalletType> web3WalletType(const std::string& raw);

struct ExWalletNonceModel : EXBaseModel {
    std::string message;
    std::string nonce;
    std::string timestamp;
    std::string nonceStr;
    static ExWalletNonceModel fromDictionary(const platform::Value::Object& d);
};
BOOST_DESCRIBE_STRUCT(ExWalletNonceModel, (EXBaseModel), (message, nonce, timestamp, nonceStr))

// What the exchange says of a signed wallet: bound to an account (with the
// second factor it asks for) or not yet, with the code that links it.
struct ExWalletBindStatusModel : EXBaseModel {
    int isBind = -1;
    std::string token;
    std::string type;  // 0 none, 1 authenticator, 2 SMS, 3 e-mail code
    std::string code;
    bool isHasBind() const { return isBind == 1; }
    static ExWalletBindStatusModel fromDictionary(const platform::Value::Object& d);
};
BOOST_DESCRIBE_STRUCT(ExWalletBindStatusModel, (EXBaseModel), (isBind, token, type, code))

struct ExWalletLoginSuccessModel : EXBaseModel {
    std::string token;
    std::string quicktoken;
    static ExWalletLoginSuccessModel fromDictionary(const platform::Value::Object& d);
};
BOOST_DESCRIBE_STRUCT(ExWalletLoginSuccessModel, (EXBaseModel), (token, quicktoken))

struct ExWalletRegisterSuccessModel : EXBaseModel {
    std::string uid;
    std::string nickName;
    std::string token;
    std::string quicktoken;
    static ExWalletRegisterSuccessModel fromDictionary(const platform::Value::Object& d);
};
BOOST_DESCRIBE_STRUCT(ExWalletRegisterSuccessModel, (EXBaseModel), (uid, nickName, token, quicktoken))

struct ExWalletBindListItemModel : EXBaseModel {
    std::string walletCategory;
    std::string walletAddress;
    int bindStatus = 0;
    std::string bindId;
    int authCodeType = -1;  // filled from the list's `type`
    bool isBindStatus() const { return bindStatus == 1; }
    static constexpr std::pair<std::string_view, std::string_view> kRenamedKeys[] = {{"bindId", "id"}};
};
BOOST_DESCRIBE_STRUCT(ExWalletBindListItemModel, (EXBaseModel), (walletCategory, walletAddress, bindStatus, bindId, authCodeType))

struct ExWalletBindListModel : EXBaseModel {
    int type = -1;  // the second factor binding and unbinding ask for
    std::vector<ExWalletBindListItemModel> list;
    // The items, each carrying the list's second factor.
    std::vector<ExWalletBindListItemModel> walletList() const;
    static ExWalletBindListModel fromDictionary(const platform::Value::Object& d);
};
BOOST_DESCRIBE_STRUCT(ExWalletBindListModel, (EXBaseModel), (type, list))

}  // namespace Tradehall
