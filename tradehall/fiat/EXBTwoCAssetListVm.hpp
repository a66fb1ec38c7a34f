#pragma once

#include <functional>
#include <memory>

#include "libs/rx/DisposeBag.hpp"
#include "tradehall/base/core/models/B2CCoinMapItem.hpp"

namespace Tradehall {

// The fiat asset page's request: the balance of every currency, each reply
// handed to the page as it comes.
class EXBTwoCAssetListVm : public std::enable_shared_from_this<EXBTwoCAssetListVm> {
public:
    static std::shared_ptr<EXBTwoCAssetListVm> create() { return std::make_shared<EXBTwoCAssetListVm>(); }

    std::function<void(const EXB2CAccountListModel&)> onBalance;

    void requestBalance();

private:
    rx::DisposeBag bag_;
};

}  // namespace Tradehall
