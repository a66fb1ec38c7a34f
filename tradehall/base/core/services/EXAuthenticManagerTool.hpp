#pragma once

#include <functional>
#include <optional>
#include <string>

#include "libs/rx/DisposeBag.hpp"
#include "tradehall/base/core/models/EXBaseModel.hpp"

namespace Tradehall {

// The identity allowance of the user: what may be withdrawn and whether
// deposits are open.
struct EXKycUserWithdrawAmountInfo : EXBaseModel {
    std::string withdrawAmount;
    std::string canUseAmount;
    std::string currentSymbolAmount;
    std::string c2cStatus;
    std::string depositStatus;

    bool allowsWithdrawal() const;
    bool allowsDeposit() const { return depositStatus == "1"; }
    static EXKycUserWithdrawAmountInfo fromDictionary(const platform::Value::Object& d);
};
BOOST_DESCRIBE_STRUCT(EXKycUserWithdrawAmountInfo, (EXBaseModel),
                      (withdrawAmount, canUseAmount, currentSymbolAmount, c2cStatus, depositStatus))

// The user's identity rights, none until loaded and none again after a logout.
class UserAuthInfo {
public:
    static UserAuthInfo& shared();
    std::optional<EXKycUserWithdrawAmountInfo> kycRight;
};

// What the identity gate checks: 0 P2P, 1 deposits, 2 withdrawals; any
// other value a verified identity.
enum class EXKycPermissionKind : int { c2c = 0, deposit = 1, withdraw = 2, verified = 3 };

class EXAuthenticManagerTool {
public:
    // Loads the allowance, for a coin or none (signed-in users only), keeps
    // it in `UserAuthInfo` and hands it on; a failure, or a reply that comes
    // after the login it was asked for has ended, hands nothing (a failure
    // runs `failed`, where given).
    static void getKycRightInfo(const std::optional<std::string>& symbol,
                                std::function<void(const EXKycUserWithdrawAmountInfo&)> completion,
                                std::function<void()> failed = {});
    // Whether the stored allowance (or, for `verified`, the user) allows the kind.
    static bool allows(int kind);
    // The identity gate: true when allowed; otherwise prompts with "later"
    // and "verify" and answers false. Without `verify` the prompt opens the
    // levels screen; without `later` a deposit or withdrawal goes back to the
    // assets tab.
    static bool checkKycPermission(int kind, std::function<void()> later, std::function<void()> verify);
    // Pushes the real-name entry on the top screen's navigation.
    static void openIdentityVerification();
    // Back to the assets tab (or the tab bar) on the top screen's navigation.
    static void popToAssetsRoot();
};

}  // namespace Tradehall
