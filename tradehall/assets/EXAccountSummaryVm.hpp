#pragma once

#include <functional>
#include <memory>
#include <string>

#include "keelbase/foundation/LatestRequest.hpp"
#include "libs/rx/DisposeBag.hpp"
#include "tradehall/base/core/models/EXAccountType.hpp"

namespace Tradehall {

class EXHomeAssetModel;

// The totals the assets tab shows before an account's own rows land: an
// account's from the balance store (spot, OTC, margin), the contract's and
// the whole from the all-account summary. Only the newest answer of each
// lands; nothing is asked without a saved login.
class EXAccountSummaryVm : public std::enable_shared_from_this<EXAccountSummaryVm> {
public:
    using Total = std::function<void(const std::string& total, const std::string& unit)>;
    static std::shared_ptr<EXAccountSummaryVm> create() { return std::make_shared<EXAccountSummaryVm>(); }

    // The total of one account, in the unit it is counted in.
    void loadTotal(EXAccountType kind, Total landed);
    // The all-account summary; `failed` when it is refused or never comes.
    void loadSummary(std::function<void(const EXHomeAssetModel&)> landed, std::function<void()> failed = {});
    // The user left: what is still out lands nowhere.
    void forget();

private:
    Keelbase::LatestRequest total_;
    Keelbase::LatestRequest summary_;
    rx::DisposeBag bag_;
};

}  // namespace Tradehall
