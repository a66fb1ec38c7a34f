/*
 * Turns exchange dictionaries into wallet records through makeRecord, and converts wallet types to
 * and from their names.
 */
#include "tradehall/base/core/wallet/ExWalletModels.hpp"

namespace Tradehall {

// Any value but tokenPocket reads as "MetaMask", so a new enumerator needs its own branch here and
// in web3WalletType, which must accept the same spellings.
const char* rawValue(Web3WalletType type) {
    return type == Web3WalletType::tokenPocket ? "Token Pocket" : "MetaMask";
}

std::optional<Web3WalletType> web3WalletType(const std::string& raw) {
    if (raw == "MetaMask") return Web3WalletType::metaMask;
    if (raw == "Token Pocket") return Web3WalletType::tokenPocket;
    return std::nullopt;
}

std::vector<ExWalletBindListItemModel> ExWalletBindListModel::walletList() const {
    // Works on a copy, so the stored list keeps the values it was filled with. With type 2 the
    // returned items carry authCodeType 2; a type that was never filled passes on its -1.
    auto items = list;
    for (auto& item : items) item.authCodeType = type;
    return items;
}

ExWalletNonceModel ExWalletNonceModel::fromDictionary(const platform::Value::Object& d) {
    return *makeRecord<ExWalletNonceModel>(d);
}

ExWalletBindStatusModel ExWalletBindStatusModel::fromDictionary(const platform::Value::Object& d) {
    return *makeRecord<ExWalletBindStatusModel>(d);
}

ExWalletLoginSuccessModel ExWalletLoginSuccessModel::fromDictionary(const platform::Value::Object& d) {
    return *makeRecord<ExWalletLoginSuccessModel>(d);
}

ExWalletRegisterSuccessModel ExWalletRegisterSuccessModel::fromDictionary(const platform::Value::Object& d) {
    return *makeRecord<ExWalletRegisterSuccessModel>(d);
}

ExWalletBindListModel ExWalletBindListModel::fromDictionary(const platform::Value::Object& d) {
    return *makeRecord<ExWalletBindListModel>(d);
}

}  // namespace Tradehall
