#pragma once

#include <memory>
#include <optional>

#include "tradehall/base/core/data/EXHomeAssetModel.hpp"
#include "tradehall/base/kit/views/base/NibBaseView.hpp"

namespace platform {
class UIButton;
class UILabel;
}  // namespace platform

namespace constraints {
class Constraint;
}  // namespace constraints

namespace Tradehall {

// The assets screen's header: the total-balance caption, the total (or a
// mask while amounts are hidden) and the eye button.
class EXAssetsHeaherView : public NibBaseView {
public:
    static std::shared_ptr<EXAssetsHeaherView> create();
    using NibBaseView::NibBaseView;

    std::shared_ptr<platform::UIView> containerView;
    // Outlets of the interface file.
    std::shared_ptr<platform::UIView> lineView;
    std::shared_ptr<platform::UIView> assetsInfoView;
    std::shared_ptr<platform::UILabel> assetsLabel;
    std::shared_ptr<platform::UILabel> assetsDescriptionLable;
    std::shared_ptr<platform::UIButton> eyesButton;
    std::shared_ptr<constraints::Constraint> assetsInfoViewTop;
    // The last total-assets reply.
    std::optional<EXHomeAssetModel> assetsModel;

    // "*****" while amounts are hidden, else the model's total (nothing
    // before the first reply).
    void refreshAmount();

protected:
    void onCreate() override;
};

}  // namespace Tradehall
