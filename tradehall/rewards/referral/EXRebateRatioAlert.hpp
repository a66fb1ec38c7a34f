#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/UICollectionView.hpp"
#include "platform/ui/UILabel.hpp"
#include "tradehall/base/kit/views/base/EXCustomBaseView.hpp"
#include "tradehall/rewards/referral/EXAgentModels.hpp"

namespace Tradehall {

class EXButton;

// One level's tile: a dot, "Level N" and the level's ratio as a percentage.
class EXRebateRatioCell : public platform::UICollectionViewCell {
public:
    EXRebateRatioCell();
    std::optional<ScalceInfoItem> scaleItem;
    std::shared_ptr<platform::UILabel> pointLabel;
    std::shared_ptr<platform::UILabel> titleLabel;
    std::shared_ptr<platform::UILabel> valueLabel;
    void update();
    void layoutSubviews() override;
};

// The rebate ratio of every agent level in two columns, in the server's
// order; only its button closes it.
class EXRebateRatioAlert : public EXCustomBaseView,
                           public platform::UICollectionViewDataSource,
                           public platform::UICollectionViewDelegate {
public:
    static constexpr platform::CGFloat kRowHeight = 28;
    static constexpr platform::CGFloat kRowGap = 10;
    static constexpr platform::CGFloat kUnsetGridHeight = 180;
    static std::shared_ptr<EXRebateRatioAlert> create();
    using EXCustomBaseView::EXCustomBaseView;

    const std::string cellId = "EXRebateRatioCell";
    const std::optional<std::vector<ScalceInfoItem>>& dataList() const { return dataList_; }
    // A present list sizes the grid to its rows and reloads it.
    void setDataList(std::optional<std::vector<ScalceInfoItem>> list);
    // rows x 38 - 10 for rows = (n + 1) / 2; an empty list takes no height.
    static platform::CGFloat gridHeight(std::size_t levels);
    platform::CGFloat mainViewHeight() const { return gridHeight_; }

    std::shared_ptr<platform::UILabel> titleLabel;
    std::shared_ptr<platform::UICollectionView> mainView;
    std::shared_ptr<EXButton> sure;
    void clickBtn();

    int numberOfItemsInSection(platform::UICollectionView&, int) override;
    std::shared_ptr<platform::UICollectionViewCell> cellForItemAtIndexPath(platform::UICollectionView&,
                                                                          const platform::NSIndexPath&) override;
    platform::CGSize intrinsicContentSize() const override;
    void layoutSubviews() override;

protected:
    void setSubViews() override;

private:
    std::optional<std::vector<ScalceInfoItem>> dataList_;
    platform::CGFloat gridHeight_ = kUnsetGridHeight;
};

}  // namespace Tradehall
