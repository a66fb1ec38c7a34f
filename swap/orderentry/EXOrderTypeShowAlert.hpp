#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "libs/segmentedtitle/ListContainerView.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UITextView.hpp"
#include "swap/models/EXContractOrderEnums.hpp"
#include "swap/ui/EXCOBaseContainerVc.hpp"

namespace Swap {

// One page of the order-type sheet: the type's heading over its explanation.
class EXOrderTypeShowItemView : public EXCOCustomBaseView, public segmentedtitle::ListContainerList {
public:
    using EXCOCustomBaseView::EXCOCustomBaseView;
    std::optional<EXSwapMarketOrderType> type;
    std::shared_ptr<platform::UILabel> titleLabel = platform::UILabel::create();
    std::shared_ptr<platform::UITextView> contentView = platform::UITextView::create();

    void setContent(const std::string& content);
    std::shared_ptr<platform::UIView> listView() override { return shared_from_this(); }

protected:
    void setSubView() override;
};

// The bottom sheet that explains the order types: a title per type over one
// page per type, paged by a title tap or a sideways swipe.
class EXOrderTypeShowAlert : public EXBaseContainView, public segmentedtitle::ListContainerDataSource {
public:
    static constexpr platform::CGFloat kHeight = 316;
    using EXBaseContainView::EXBaseContainView;

    std::vector<std::shared_ptr<EXOrderTypeShowItemView>> vcs;
    std::vector<EXSwapMarketOrderType> types{EXSwapMarketOrderType{EXSwapMarketOrderType::Kind::limited},
                                             EXSwapMarketOrderType{EXSwapMarketOrderType::Kind::market},
                                             EXSwapMarketOrderType::planOrder(false),
                                             EXSwapMarketOrderType{EXSwapMarketOrderType::Kind::postOnly},
                                             EXSwapMarketOrderType{EXSwapMarketOrderType::Kind::immediateOrCance},
                                             EXSwapMarketOrderType{EXSwapMarketOrderType::Kind::fillOrKill}};
    std::optional<EXSwapMarketOrderType> type;

    // Opens the sheet on the page of `type` (the first page when it has none).
    static std::shared_ptr<EXOrderTypeShowAlert> show(std::optional<EXSwapMarketOrderType> type);
    // The page a type starts on: its place in `types`, else 0.
    int startIndex() const;
    // Makes `index` the page the sheet shows, title and content together.
    void selectStart(int index);

    const std::shared_ptr<segmentedtitle::ListContainerView>& listContainerView();
    const std::shared_ptr<platform::UIButton>& cancelButton();

    std::vector<std::string> configTitles() override;
    void indexDidChanged() override {}
    void configSubView();
    void clickCancelButton();
    void layoutSubviews() override;

    int numberOfLists(segmentedtitle::ListContainerView& container) override;
    std::shared_ptr<segmentedtitle::ListContainerList> initListAt(segmentedtitle::ListContainerView& container,
                                                                  int index) override;

protected:
    void setSubView() override;

private:
    std::shared_ptr<segmentedtitle::ListContainerView> listContainerView_;
    std::shared_ptr<platform::UIButton> cancelButton_;
};

}  // namespace Swap
