#pragma once

#include <memory>
#include <string>
#include <vector>

#include "libs/segmentedtitle/SegmentedTitleDataSource.hpp"
#include "libs/segmentedtitle/SegmentedTitleView.hpp"
#include "tradehall/base/kit/screens/BaseVC.hpp"

namespace Tradehall {

// A page of the markets tab with a bar of tab titles over lists, one list
// per tab, each made the first time its tab is shown.
class EXBaseContainerVc : public BaseVC, public segmentedtitle::SegmentedTitleViewDelegate {
public:
    static constexpr platform::CGFloat kBarHeight = 44;

    int currentIdx = 0;
    std::vector<std::string> names;

    const std::shared_ptr<segmentedtitle::SegmentedTitleView>& segmentedView();
    const std::shared_ptr<segmentedtitle::SegmentedTitleDataSource>& segmentedDataSource();
    // The lists made so far, by tab.
    const std::vector<std::shared_ptr<platform::UIViewController>>& lists() const { return lists_; }

    // Runs after the selected tab changed.
    virtual void selectedIndexDidChange() {}
    // Builds the bar: titles, indicator, frame, hairline, background.
    virtual void setupSegmentedView();
    virtual std::vector<std::string> configTitles() { return {"title"}; }
    // The list of a tab, made on its first display.
    virtual std::shared_ptr<platform::UIViewController> makeList(int index) = 0;

    // Selects a tab as a tap on it does.
    void selectTab(int index);
    // Shows the tab's list under the bar, making it when needed.
    void showList(int index);
    // The list shown under the bar, or none.
    std::shared_ptr<platform::UIViewController> shownPage() const;

    void viewDidLoad() override;
    void didSelectedItemAt(segmentedtitle::SegmentedTitleView&, int index) override;

protected:
    platform::CGFloat barBottom() const;
    void layoutList(const std::shared_ptr<platform::UIViewController>& list);

    std::vector<std::shared_ptr<platform::UIViewController>> lists_;
    int shownIndex_ = -1;

private:
    std::shared_ptr<segmentedtitle::SegmentedTitleView> segmentedView_;
    std::shared_ptr<segmentedtitle::SegmentedTitleDataSource> segmentedDataSource_;
    std::shared_ptr<platform::UIView> separator_;
};

}  // namespace Tradehall
