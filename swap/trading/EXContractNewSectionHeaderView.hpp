#pragma once

#include <functional>
#include <memory>

#include "platform/ui/UIButton.hpp"
#include "platform/ui/UIView.hpp"

namespace segmentedtitle {
class SegmentedTitleView;
}  // namespace segmentedtitle

namespace Keelbase {
class EKIndicatorSegmentIndicator;
}  // namespace Keelbase

namespace Swap {

// The bar above the trading page's order and position lists: the owner's
// titles with a line under the chosen one, an order-history button at the
// right end and a hairline along the bottom. Create with `create(frame)`.
class EXContractNewSectionHeaderView : public platform::UIView {
public:
    static std::shared_ptr<EXContractNewSectionHeaderView> create(const platform::CGRect& frame);
    explicit EXContractNewSectionHeaderView(const platform::CGRect& frame);
    ~EXContractNewSectionHeaderView() override;

    std::function<void()> clickAllTransactionCallback;

    const std::shared_ptr<platform::UIView>& bgView();
    // The owner attaches its titles and drives the selection.
    const std::shared_ptr<segmentedtitle::SegmentedTitleView>& segmentedView();
    const std::shared_ptr<Keelbase::EKIndicatorSegmentIndicator>& lineIndicatorLienView();
    const std::shared_ptr<platform::UIButton>& allTransactionButton();
    const std::shared_ptr<platform::UIView>& lineView();

    void clickAllTransactionButton();

private:
    void build();

    std::shared_ptr<platform::UIView> bgView_;
    std::shared_ptr<segmentedtitle::SegmentedTitleView> segmentedView_;
    std::shared_ptr<Keelbase::EKIndicatorSegmentIndicator> lineIndicatorLienView_;
    std::shared_ptr<platform::UIButton> allTransactionButton_;
    std::shared_ptr<platform::UIView> lineView_;
};

}  // namespace Swap
