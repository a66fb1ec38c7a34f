#pragma once

#include <functional>
#include <memory>

#include "swap/ui/EXSwapView.hpp"

namespace platform {
class UIButton;
class UICollectionView;
class UILabel;
}  // namespace platform

namespace Swap {

class COKLineChartView;
class EXContractHomeViewModel;

// The fold-out small K-line of the trading page: a 40-point bar with the
// contract's name and a fold arrow; unfolded, the chart of the contract on
// show under it. The owner places it, sizes it from `heightChangeBlock` and
// sets the arrow's image.
class EXKlineFolderView : public EXSwapView {
public:
    static std::shared_ptr<EXKlineFolderView> create(std::shared_ptr<EXContractHomeViewModel> viewModel);
    explicit EXKlineFolderView(std::shared_ptr<EXContractHomeViewModel> viewModel);

    static constexpr double kFoldedHeight = 40;
    static constexpr double kOpenHeight = 205;

    bool open = false;
    bool isBottom = false;
    std::function<void(bool)> heightChangeBlock;

    std::shared_ptr<platform::UILabel> titleLabel;
    std::shared_ptr<platform::UIButton> rightArrow;
    std::shared_ptr<platform::UICollectionView> klineTimeView;
    std::shared_ptr<COKLineChartView> klineView;

    // Reloads the chart for the contract on show.
    void upateEntity();
    // Folds or unfolds; unfolding starts the view model's K-line data.
    void dealKline(bool open);

protected:
    void setupView() override;

private:
    std::weak_ptr<EXContractHomeViewModel> viewModel_;
};

}  // namespace Swap
