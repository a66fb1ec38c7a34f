#pragma once

#include <memory>

#include "tradehall/base/kit/views/base/NibBaseView.hpp"

namespace platform {
class UIButton;
class UILabel;
}  // namespace platform

namespace Tradehall {

struct EXCommonAssetModel;

// The summary at the top of an account page: the account's title with its
// unit, the total, its fiat value and the (hidden) distribution button.
class EXAssetsInfoView : public NibBaseView {
public:
    static std::shared_ptr<EXAssetsInfoView> create();
    using NibBaseView::NibBaseView;

    // Outlets of the interface file.
    std::shared_ptr<platform::UILabel> titleLabel;
    std::shared_ptr<platform::UILabel> assetsLabel;
    std::shared_ptr<platform::UILabel> assetsSubLabel;
    std::shared_ptr<platform::UIButton> pieChartButton;

    // Fills the labels from the summary; the amounts read "*****" while the
    // user hides them.
    void configure(const EXCommonAssetModel& model);

protected:
    void onCreate() override;
};

}  // namespace Tradehall
