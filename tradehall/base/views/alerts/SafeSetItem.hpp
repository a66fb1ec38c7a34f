#pragma once

#include <string>
#include <vector>

namespace Tradehall {

// The security prerequisites a user may still have to complete.
enum class SafetyTypes { nickName, bindPhone, bindGoogle, bindGoolgeOrPhone, reaName, paypwd, payType, none };

struct SafeSetItem {
    bool isDone = false;
    std::string title;
    SafetyTypes type = SafetyTypes::none;
};

// One item per type, in order: its localised title and whether the current
// user has already done it; `payType` is done when `hasPayment` says so, and
// `none` never is.
std::vector<SafeSetItem> makeSafeSetItems(const std::vector<SafetyTypes>& types, bool hasPayment);

}  // namespace Tradehall
