#pragma once

#include <memory>
#include <optional>

#include "swap/models/EXSwapPublicInfo.hpp"
#include "swap/ui/EXSNavCustomVC.hpp"

namespace Swap {

// A contract's K-line detail until the detail screens are built out: the
// framework's bar titled with the contract it was opened for.
class EXSwapKLineDetailVC : public EXSNavCustomVC {
public:
    static std::shared_ptr<EXSwapKLineDetailVC> create() { return std::make_shared<EXSwapKLineDetailVC>(); }

    std::optional<EXSwapItemModel> itemModel;

    void setNavCustomV() override;
};

}  // namespace Swap
