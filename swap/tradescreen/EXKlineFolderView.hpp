#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "libs/eventbus/EventBus.hpp"
#include "libs/rx/DisposeBag.hpp"
#include "swap/ui/EXSwapView.hpp"

namespace platform {
class UIButton;
class UILabel;
class UIScrollView;
}  // namespace platform

namespace Swap {

class EXCOKLineView;
class EXContractHomeViewModel;
class EXSKLineChartItem;

// The fold-out small K-line of the trading page: a 40-point bar with the
// contract's name and a fold arrow; unfolded, an interval row and the
// chart of the contract on show, fed by the view model's K-line service.
// The owner places it, sizes it from `heightChangeBlock` and sets the
// arrow's image.
class EXKlineFolderView : public EXSwapView {
public:
    static std::shared_ptr<EXKlineFolderView> create(std::shared_ptr<EXContractHomeViewModel> viewModel);
    explicit EXKlineFolderView(std::shared_ptr<EXContractHomeViewModel> viewModel);

    static constexpr double kFoldedHeight = 40;
    static constexpr double kOpenHeight = 205;
    // The segment shown when the stored interval is none of the row's ("15min").
    static constexpr int defuatKeyIndex = 3;
    static constexpr const char* kScaleIndexKey = "smallklineScaleKeyIndex";

    bool open = false;
    bool isBottom = false;
    bool hasLoadedAllKline = false;
    bool hasSubKline = false;
    std::string lastScaleKey;
    std::function<void(bool)> heightChangeBlock;
    // Page views sent by the fold-out, for the tracker.
    int trackedPageViews = 0;

    std::shared_ptr<platform::UILabel> titleLabel;
    std::shared_ptr<platform::UIButton> rightArrow;
    std::shared_ptr<platform::UIScrollView> klineTimeView;
    std::vector<std::shared_ptr<platform::UIButton>> scaleButtons;
    std::shared_ptr<EXCOKLineView> klineView;

    // The row index of a stored interval key; `defuatKeyIndex` for any other.
    static int selectIndexFor(const std::string& key);
    int selectedIndex() const { return selectedIndex_; }

    // Shows the contract on show; while open, renews the small chart's subscriptions.
    void upateEntity();
    // Folds or unfolds; unfolding applies the stored interval and indicator.
    void dealKline(bool open);
    // The arrow's and the title's tap: one page view, then the fold changes.
    void toggle();
    void handleScale(const std::string& key);
    void segmentDidSelect(int index);
    void handleHistory(const std::vector<EXSKLineChartItem>& klineData, bool prepage);

protected:
    void setupView() override;

private:
    void handlekLineWs();
    void makeChart();
    void updateSelectIndex();
    bool takesData() const;

    std::weak_ptr<EXContractHomeViewModel> viewModel_;
    rx::DisposeBag bag_;
    eventbus::Subscription prePage_;
    int selectedIndex_ = defuatKeyIndex;
};

}  // namespace Swap
