#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "keelbase/foundation/LatestRequest.hpp"
#include "libs/rx/DisposeBag.hpp"
#include "swap/assets/EXSwapAssetRecords.hpp"

namespace Swap {

// The contract account's margin-coin accounts for the assets tab. Until the
// exchange said the account is open, each load first asks whether it is;
// the answer is forgotten at logout so the next user is asked afresh, and a
// reply still out for the user who left shows nothing.
class EXSwapAssetListVm : public std::enable_shared_from_this<EXSwapAssetListVm> {
public:
    static std::shared_ptr<EXSwapAssetListVm> create() { return std::make_shared<EXSwapAssetListVm>(); }

    bool hasOpenContract = false;
    std::vector<EXContractAssetModel> accounts;

    // The accounts, after the open check when it is still due; logged out
    // with the check due nothing is asked.
    void load();
    // The accounts of the open account.
    void queryAssets();
    // The user left: the accounts and the open check go; accounts still
    // asked for count as failed.
    void forgetUser();

    // The accounts are asked for.
    std::function<void()> onAsking;
    // Their reply came (true, `accounts` replaced) or failed.
    std::function<void(bool came)> onAccounts;
    // The exchange says the account is not open.
    std::function<void()> onNotOpen;
    // The open check failed.
    std::function<void()> onCheckFailed;

private:
    void checkOpen();
    rx::DisposeBag bag_;
    bool asking_ = false;
    // One generation per signed-in user.
    Keelbase::LatestRequest user_;
};

}  // namespace Swap
