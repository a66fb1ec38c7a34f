/*
 * Turns a list of required safety types into rows for display, or into a single yes or no on
 * whether all are met. Both paths judge each type with the same check against the shared user
 * record, so the rows and the overall answer follow one rule. Whether a payment method exists is
 * not read from that record; the caller passes it in.
 */
#include "tradehall/base/kit/views/alerts/SafeSetItem.hpp"

#include "keelbase/foundation/LocalizedText.hpp"
#include "tradehall/base/core/stores/UserInfoEntity.hpp"

namespace Tradehall {

namespace {

// The switch has no default, so a type without a case, like none, ends in the empty key, which the
// row builder turns into an empty title.
std::string titleKey(SafetyTypes type) {
    switch (type) {
        case SafetyTypes::nickName:
            return "otcSafeAlert_action_nickname";
        case SafetyTypes::bindPhone:
            return "otcSafeAlert_action_bindphone";
        case SafetyTypes::bindGoogle:
            return "otcSafeAlert_action_bindGoogle";
        case SafetyTypes::bindGoolgeOrPhone:
            return "otcSafeAlert_action_bindphoneOrGoogle";
        case SafetyTypes::reaName:
            return "otcSafeAlert_action_identify";
        case SafetyTypes::paypwd:
            return "otcSafeAlert_text_otcPwd";
        case SafetyTypes::payType:
            return "noun_order_paymentTerm";
        case SafetyTypes::none:
            break;
    }
    return {};
}

bool isDone(SafetyTypes type, const UserInfoEntity& user, bool hasPayment) {
    switch (type) {
        case SafetyTypes::nickName:
            return user.hasNickName();
        case SafetyTypes::bindPhone:
            return user.didBindPhone();
        case SafetyTypes::bindGoogle:
            return user.didBindGoolge();
        // Either binding is enough here, unlike the two separate cases above.
        case SafetyTypes::bindGoolgeOrPhone:
            return user.didBindPhone() || user.didBindGoolge();
        case SafetyTypes::reaName:
            return user.didpassRealName();
        case SafetyTypes::paypwd:
            return user.didSetPayPwd();
        case SafetyTypes::payType:
            return hasPayment;
        case SafetyTypes::none:
            break;
    }
    return false;
}

}  // namespace

// Stops at the first unmet type. An empty list counts as done, while a list containing none never
// does.
bool safetyItemsDone(const std::vector<SafetyTypes>& types, bool hasPayment) {
    const auto user = UserInfoEntity::sharedInstance();
    for (const auto type : types)
        if (!isDone(type, *user, hasPayment)) return false;
    return true;
}

std::vector<SafeSetItem> makeSafeSetItems(const std::vector<SafetyTypes>& types, bool hasPayment) {
    std::vector<SafeSetItem> items;
    if (types.empty()) return items;
    const auto user = UserInfoEntity::sharedInstance();
    items.reserve(types.size());
    // Order and duplicates are kept, one row per type. For bindPhone and none with a bound phone,
    // the result is a done row with its title, then an undone row with an empty one.
    for (const auto type : types) {
        const auto key = titleKey(type);
        items.push_back(
            {isDone(type, *user, hasPayment), key.empty() ? std::string{} : Keelbase::localized(key), type});
    }
    return items;
}

}  // namespace Tradehall
