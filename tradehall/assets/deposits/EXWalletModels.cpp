/*
 * Turns server dictionaries into wallet records and applies the rules their texts follow: how an
 * address carries its tag, which coins take one, and which face-verification address may receive
 * the token. The fromDictionary functions fall back to a default record when makeRecord yields
 * none, so their callers get a usable object with empty fields.
 */
#include "tradehall/assets/deposits/EXWalletModels.hpp"

#include "platform/foundation/URL.hpp"
#include "tradehall/base/core/stores/EXAppMarketManager.hpp"

namespace Tradehall {

std::optional<TaggedAddress> splitTaggedAddress(const std::string& text) {
    const auto cut = text.find('_');
    if (cut == std::string::npos) return TaggedAddress{text, ""};
    // A second underscore makes the split ambiguous: "abc_12" gives "abc" and "12", while "a_b_c"
    // gives nothing.
    if (text.find('_', cut + 1) != std::string::npos) return std::nullopt;
    return TaggedAddress{text.substr(0, cut), text.substr(cut + 1)};
}

bool coinNeedsTag(const std::string& coin) {
    const auto* entry = EXAppMarketManager::shared()->marketVm->coinNamed(coin);
    // A coin missing from the catalogue, or an entry without coin data, counts as needing no tag.
    return entry && entry->coin && (entry->coin->tagType == "1" || entry->coin->tagType == "2");
}

EXFollowCoinModel EXFollowCoinModel::errorFollowCoinModel() {
    EXFollowCoinModel model;
    model.showErr = true;
    model.defaultFee = model.withdraw_min = model.withdraw_max = model.feeMin = model.feeMax = "--";
    return model;
}

void EXChargeAddressModel::afterFill() {
    const auto cut = addressStr.find('_');
    // With no underscore, or more than one, the address stays whole and a tag sent in its own
    // field is kept.
    if (cut == std::string::npos || addressStr.find('_', cut + 1) != std::string::npos) return;
    // The tag has to be taken before the next line cuts it off the address.
    tagAddress = addressStr.substr(cut + 1);
    addressStr = addressStr.substr(0, cut);
}

std::optional<std::string> faceVerificationAddress(const EXWithdrawSuccessModel& reply,
                                                   const std::function<bool(const std::string&)>& ownHost) {
    if (reply.faceToken.empty()) return std::nullopt;
    const auto url = platform::URL::parse(reply.faceAuthUrl);
    // The page gets the user's token: only our own pages over https.
    if (!url || url->scheme() != "https" || !url->hasHost() || !ownHost || !ownHost(reply.faceAuthUrl))
        return std::nullopt;
    // The query test keeps the address well formed: one ending in "?a=1" gets "&token=", one
    // without a query gets "?token=". Percent-encoding keeps characters such as "&" in the token
    // from starting another parameter.
    return reply.faceAuthUrl + (url->query() ? "&token=" : "?token=") + platform::percentEncode(reply.faceToken);
}

AddressItem AddressItem::fromDictionary(const platform::Value::Object& d) {
    return makeRecord<AddressItem>(d).value_or(AddressItem{});
}

EXAddressListModel EXAddressListModel::fromDictionary(const platform::Value::Object& d) {
    return makeRecord<EXAddressListModel>(d).value_or(EXAddressListModel{});
}

EXFollowCoinModel EXFollowCoinModel::fromDictionary(const platform::Value::Object& d) {
    return makeRecord<EXFollowCoinModel>(d).value_or(EXFollowCoinModel{});
}

EXChargeAddressModel EXChargeAddressModel::fromDictionary(const platform::Value::Object& d) {
    return makeRecord<EXChargeAddressModel>(d).value_or(EXChargeAddressModel{});
}

EXWithdrawSuccessModel EXWithdrawSuccessModel::fromDictionary(const platform::Value::Object& d) {
    return makeRecord<EXWithdrawSuccessModel>(d).value_or(EXWithdrawSuccessModel{});
}

EXCheckAuthInfoModel EXCheckAuthInfoModel::fromDictionary(const platform::Value::Object& d) {
    return makeRecord<EXCheckAuthInfoModel>(d).value_or(EXCheckAuthInfoModel{});
}

}  // namespace Tradehall
