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

// Whether the current user has done every one of the types, as the items say:
// a check that stops a user by these items passes by this, so no note shows
// with every row done.
bool safetyItemsDone(const std::vector<SafetyTypes>& types, bool hasPayment);

}  // namespace Tradehall
