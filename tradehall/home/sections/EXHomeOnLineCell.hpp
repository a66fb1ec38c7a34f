#pragma once

#include <memory>
#include <optional>

#include "platform/ui/UIButton.hpp"
#include "platform/ui/UILabel.hpp"
#include "tradehall/base/core/data/EXHomeAssetModel.hpp"
#include "tradehall/home/sections/EXHomeBaseCell.hpp"

namespace Tradehall {

class EXButton;

// The logged-in user's home asset row: the total with its fiat value, the
// eye that hides every amount of the program and of the contract framework,
// and the deposit button behind the identity gate.
class EXHomeOnLineCell : public EXHomeBaseCell {
public:
    static constexpr const char* kMasked = "*****";

    using EXHomeBaseCell::EXHomeBaseCell;

    std::shared_ptr<platform::UILabel> btcLabel;
    std::shared_ptr<platform::UILabel> balanceLabel;
    std::shared_ptr<platform::UILabel> balanceToCurrenyLabel;
    std::shared_ptr<platform::UIButton> eyeButton;
    std::shared_ptr<EXButton> rechargeButon;
    std::shared_ptr<platform::UILabel> titleLabel;
    std::shared_ptr<platform::UIView> balanceContainer;
    // Display texts already formatted by the home page.
    std::optional<EXHomeAssetModel> assetsModel;

    void refreshBalance();
    void clickEye();
    void clickRecharge();

protected:
    void onCreate() override;
    void onBind() override;
};

}  // namespace Tradehall
