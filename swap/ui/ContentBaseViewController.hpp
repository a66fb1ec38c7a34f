#pragma once

#include <memory>
#include <string>
#include <vector>

#include "keelbase/ui/misc/EKIndicatorSegmentDatasource.hpp"
#include "libs/segmentedtitle/ListContainerView.hpp"
#include "libs/segmentedtitle/SegmentedTitleView.hpp"
#include "swap/ui/EXSNavCustomVC.hpp"

namespace Swap {

// One page of a paging screen; its view is the page.
class ListBaseViewController : public platform::UIViewController, public segmentedtitle::ListContainerList {
public:
    std::shared_ptr<platform::UIView> listView() override { return view(); }
};

// A screen with the framework's bar whose content is a row of titles over
// horizontally paging pages, one per title. Derived screens set the titles
// and append one page per title to `controllers`, in the same order.
class ContentBaseViewController : public EXSNavCustomVC,
                                  public segmentedtitle::SegmentedTitleViewDelegate,
                                  public segmentedtitle::ListContainerDataSource {
public:
    std::vector<std::shared_ptr<ListBaseViewController>> controllers;
    std::vector<std::string>& titles() { return titles_; }
    const std::shared_ptr<Keelbase::EKIndicatorSegmentDatasource>& dataSource();
    const std::shared_ptr<Keelbase::EKIndicatorSegmentIndicator>& lineIndicatorLienView();
    std::shared_ptr<segmentedtitle::SegmentedTitleDataSource> segmentedDataSource;
    const std::shared_ptr<segmentedtitle::SegmentedTitleView>& segmentedView() const { return segmentedView_; }
    const std::shared_ptr<segmentedtitle::ListContainerView>& listContainerView();
    const std::shared_ptr<platform::UIView>& linev() const { return linev_; }

    void viewDidLoad() override;
    // Called after every selection.
    virtual void segmentedViewSelected(int /*index*/) {}
    void setDatasourceTitles(const std::vector<std::string>& titles);

    void didSelectedItemAt(segmentedtitle::SegmentedTitleView& view, int index) override;
    int numberOfLists(segmentedtitle::ListContainerView& container) override;
    std::shared_ptr<segmentedtitle::ListContainerList> initListAt(segmentedtitle::ListContainerView& container,
                                                                  int index) override;

private:
    std::vector<std::string> titles_;
    std::shared_ptr<Keelbase::EKIndicatorSegmentDatasource> dataSource_;
    std::shared_ptr<Keelbase::EKIndicatorSegmentIndicator> lineIndicatorLienView_;
    std::shared_ptr<segmentedtitle::SegmentedTitleView> segmentedView_ = segmentedtitle::SegmentedTitleView::create();
    std::shared_ptr<segmentedtitle::ListContainerView> listContainerView_;
    std::shared_ptr<platform::UIView> linev_ = platform::UIView::create();
};

}  // namespace Swap
