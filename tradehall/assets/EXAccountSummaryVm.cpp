/*
 * Fetches account totals and the all-account summary, and passes on only answers whose ticket is
 * still current. Each load takes a ticket first and checks it when the answer arrives, so a slow
 * older reply cannot overwrite a newer one. Totals and summaries have separate tickets and do not
 * cancel each other.
 */
#include "tradehall/assets/EXAccountSummaryVm.hpp"

#include <utility>

#include "tradehall/base/core/data/EXAccountBalanceManager.hpp"
#include "tradehall/base/core/data/EXAssetsManager.hpp"
#include "tradehall/base/core/data/EXHomeAssetModel.hpp"
#include "tradehall/base/core/settings/XUserDefault.hpp"

namespace Tradehall {

void EXAccountSummaryVm::loadTotal(EXAccountType kind, Total landed) {
    // Without a login the call ends here and landed is never called.
    if (!savedLoginToken()) return;
    const auto ticket = total_.begin();
    const auto land = [ticket, landed = std::move(landed)](const std::string& total, const std::string& unit) {
        if (ticket.current() && landed) landed(total, unit);
    };
    auto store = EXAccountBalanceManager::shared();
    switch (kind) {
        case EXAccountType::coin:
            // The store has one callback slot per account kind, so this replaces the earlier
            // listener. It is set before the request so that even an immediate answer finds it.
            store->accountCallback = [land](const std::shared_ptr<EXAccountBalanceModel>& model) {
                land(model->totalBalance, model->totalBalanceSymbol);
            };
            store->requestBalance();
            break;
        case EXAccountType::otc:
            store->otcAccountCallback = [land](const std::shared_ptr<EXOTCAccountListModel>& model) {
                land(model->totalBalance, model->totalBalanceSymbol);
            };
            store->loadOtcAccountList();
            break;
        case EXAccountType::leverage:
            store->leverAccountModelCallback = [land](const EXMarginTotals& model) {
                land(model.netAssetBalance, model.totalBalanceSymbol);
            };
            store->fetchLeverBalance();
            break;
        // The remaining kinds read the futures total from the all-account summary. An error is
        // swallowed, so landed is simply not called.
        default:
            bag_.insert(EXAssetsManager::shared().requestHomeAssets().subscribe(
                [land](const EXHomeAssetModel& model) { land(model.futuresTotalBalance, model.totalBalanceSymbol); },
                [](const rx::Error&) {}));
            break;
    }
}

void EXAccountSummaryVm::loadSummary(std::function<void(const EXHomeAssetModel&)> landed,
                                     std::function<void()> failed) {
    const auto ticket = summary_.begin();
    bag_.insert(EXAssetsManager::shared().requestHomeAssets().subscribe(
        [ticket, landed](const EXHomeAssetModel& model) {
            if (ticket.current() && landed) landed(model);
        },
        [ticket, failed](const rx::Error&) {
            if (ticket.current() && failed) failed();
        }));
}

void EXAccountSummaryVm::forget() {
    // The subscriptions stay in bag_; dropping the tickets is what keeps their late answers from
    // reaching the callbacks.
    total_.drop();
    summary_.drop();
}

}  // namespace Tradehall
