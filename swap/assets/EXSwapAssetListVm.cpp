/*
 * Loads a user's contract accounts in up to two steps: while the account is not known to be open,
 * load asks for the user's configuration first, and a positive answer leads straight into the
 * account query. The replies of both requests carry a weak pointer to the model and a ticket of
 * the current user generation, and drop out if either has gone. forgetUser ends that generation
 * and resets the open flag, so the next load starts with the check again.
 */
#include "swap/assets/EXSwapAssetListVm.hpp"

#include <utility>

#include "swap/core/EXContractNetwork.hpp"
#include "swap/core/EXSwapPlatformSDK.hpp"
#include "swap/models/EXSwapPublicInfo.hpp"

namespace Swap {

void EXSwapAssetListVm::load() {
    if (hasOpenContract)
        queryAssets();
    else
        checkOpen();
}

void EXSwapAssetListVm::queryAssets() {
    asking_ = true;
    if (onAsking) onAsking();
    std::weak_ptr<EXSwapAssetListVm> weak = weak_from_this();
    bag_.insert(EXContractNetwork::getUserPositionOrAsset(
        true, std::string(), false,
        [weak, ticket = user_.latest()](const EXSPositionOrAssetModel& model) {
            auto self = weak.lock();
            if (!self || !ticket.current()) return;
            self->asking_ = false;
            self->accounts.clear();
            for (const auto& account : model.accountList)
                self->accounts.push_back(EXContractAssetModel::fromDictionary(account));
            if (self->onAccounts) self->onAccounts(true);
        },
        [weak, ticket = user_.latest()](const std::optional<EXSError>&) {
            auto self = weak.lock();
            if (!self || !ticket.current()) return;
            self->asking_ = false;
            if (self->onAccounts) self->onAccounts(false);
        }));
}

void EXSwapAssetListVm::checkOpen() {
    // Logged out there is no account to check.
    if (!EXSwapPlatformSDK::shared().activeAccount) return;
    const auto contracts = EXSwapPublicInfo::shared().getAllSwapInfo();
    // With no contracts known yet the question goes out with id 0.
    const std::int64_t id = contracts && !contracts->empty() ? contracts->front().instrument_id : 0;
    std::weak_ptr<EXSwapAssetListVm> weak = weak_from_this();
    EXContractNetwork::queryUserConfig(
        id,
        [weak, ticket = user_.latest()](const SLUserConfig& config) {
            auto self = weak.lock();
            if (!self || !ticket.current()) return;
            // Text other than "1", empty included, counts as not open and leads to onNotOpen.
            self->hasOpenContract = config.openContract == "1";
            if (self->hasOpenContract)
                self->queryAssets();
            else if (self->onNotOpen)
                self->onNotOpen();
        },
        [weak, ticket = user_.latest()](const std::optional<EXSError>&) {
            auto self = weak.lock();
            if (self && ticket.current() && self->onCheckFailed) self->onCheckFailed();
        });
}

void EXSwapAssetListVm::forgetUser() {
    // Dropping the generation makes tickets already handed out stale, so a late reply cannot
    // refill the list cleared below.
    user_.drop();
    hasOpenContract = false;
    accounts.clear();
    // The flag is cleared before the callback runs, so a query started from inside onAccounts
    // keeps its own mark.
    if (std::exchange(asking_, false) && onAccounts) onAccounts(false);
}

}  // namespace Swap
