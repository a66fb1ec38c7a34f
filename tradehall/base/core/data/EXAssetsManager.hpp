#pragma once

#include <memory>
#include <string>

#include "libs/rx/BehaviorSubject.hpp"
#include "libs/rx/Single.hpp"
#include "tradehall/base/core/data/EXHomeAssetModel.hpp"

namespace Tradehall {

// Asks the server for the user's total assets over all accounts.
class EXAssetsManager {
public:
    static EXAssetsManager& shared();

    // The contract balance others add to the total; "0" until told.
    rx::BehaviorSubject<std::string> coBalance{"0"};

    // Cold: each subscription sends one request, without the loading
    // indicator. A failure is shown by the reply mapper and reaches the
    // subscriber as an error. `promptLogin` false: an expired login ends
    // without a login screen (a page's own background request).
    rx::Single<EXHomeAssetModel> requestHomeAssets(bool promptLogin = true) const;

    // Use `shared`; public for the holder that never destroys it.
    EXAssetsManager();
};

// One title and value row of a detail table.
struct EXCellDataModel : EXBaseModel {
    std::string leftStr;
    std::string rightStr;
    // Whether the row offers an action (a link, a copy button).
    bool isNeedAction = false;
};
BOOST_DESCRIBE_STRUCT(EXCellDataModel, (EXBaseModel), (leftStr, rightStr, isNeedAction))

}  // namespace Tradehall
