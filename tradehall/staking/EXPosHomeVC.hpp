/*
 * Declares a screen that is its own delegate for two views, a paging view and a segmented title
 * bar. The paging callbacks are pulled from it: header, pinned bar, their heights, the number of
 * lists and the list for an index. The title callbacks are pushed to it with the index that was
 * picked. The data for both arrives in two steps, a configuration through onHomeIndex and projects
 * through onProjectList, whose parameters match the success callbacks of the view model.
 */
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "keelbase/ui/extensions/RepeatButton.hpp"
#include "libs/rx/DisposeBag.hpp"
#include "libs/segmentedtitle/PagingView.hpp"
#include "libs/segmentedtitle/SegmentedTitleDataSource.hpp"
#include "libs/segmentedtitle/SegmentedTitleView.hpp"
#include "platform/ui/UIImageView.hpp"
#include "tradehall/base/kit/screens/NavCustomVC.hpp"
#include "tradehall/staking/EXPosHomeModels.hpp"
#include "tradehall/staking/EXPosHomeProListView.hpp"
#include "tradehall/staking/EXPosHomeVM.hpp"

namespace Keelbase {
// A forward declaration is enough here because the class is held and returned through shared_ptr;
// code that creates the view or calls into it needs the full header.
class EXLoadFailedView;
}  // namespace Keelbase

namespace Swap {
class EXPagingView;
}  // namespace Swap

namespace Tradehall {

// The entry of staking: a banner, a pinned bar of project categories (all
// projects first) and one project list page per category.
class EXPosHomeVC : public NavCustomVC,
                    public segmentedtitle::PagingViewDelegate,
                    public segmentedtitle::SegmentedTitleViewDelegate {
public:
    static std::shared_ptr<EXPosHomeVC> create() { return std::make_shared<EXPosHomeVC>(); }
    static constexpr int tableHeaderViewHeight = 160;
    static constexpr int headerInsectionHeight = 44;

    std::vector<std::vector<EXPosHomeProjectEntity>> dataSource;
    // Held by the screen, and its dispose bag holds the subscriptions of both requests. Replacing
    // or dropping the model therefore also drops requests still under way, unless something else
    // keeps it.
    std::shared_ptr<EXPosHomeVM> viewModel = EXPosHomeVM::create();
    std::shared_ptr<Keelbase::RepeatButton> maibutton = Keelbase::RepeatButton::create();
    // Starts without a value, so test it before dereferencing; the configuration comes from a
    // request that can fail.
    std::optional<EXPosHomeTypesEntity> typeEnity;
    std::optional<std::string> bannerURL;
    std::vector<EXPosHomeProjectEntity> allDatas;
    std::shared_ptr<Keelbase::RepeatButton> titleButton = Keelbase::RepeatButton::create();
    // Null until assigned, as is userHeaderView, whereas headerContainer and the two buttons exist
    // from construction.
    std::shared_ptr<Swap::EXPagingView> pagingView;
    std::shared_ptr<platform::UIImageView> userHeaderView;
    std::vector<std::string> titles;
    std::vector<std::shared_ptr<EXPosHomeProListView>> listViews;
    std::shared_ptr<platform::UIView> headerContainer = platform::UIView::create();

    // Both accessors hand out a reference to a shared pointer rather than a new owner, so copy it
    // if it must outlive the screen.
    const std::shared_ptr<segmentedtitle::SegmentedTitleDataSource>& categoryDataSource();
    const std::shared_ptr<segmentedtitle::SegmentedTitleView>& categoryView();

    void configeUI();
    void setNavCustomV() override;
    void configTypesWithEnity(const EXPosHomeTypesEntity& config);
    void categoryDideSelectWithIndex(int index, const std::string& typeSn);
    void refreshBottomListWithIndex(int index);
    void recordButtonClick();
    void noticeInfoClick();
    void onHomeIndex(const EXPosHomeTypesEntity& config);
    // The reference is good for the duration of the call, since the view model passes a list
    // inside the response; copy what has to stay.
    void onProjectList(const std::vector<EXPosHomeProjectEntity>& projects);
    // Asks for the configuration, and then the projects, again.
    void loadHome();
    // The failed load over the categories, with its retry, while no configuration came.
    const std::shared_ptr<Keelbase::EXLoadFailedView>& loadFailedView() const { return loadFailed_; }

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

    std::shared_ptr<platform::UIView> tableHeaderViewInPagingView(segmentedtitle::PagingView&) override;
    platform::CGFloat tableHeaderViewHeightInPagingView(segmentedtitle::PagingView&) override;
    std::shared_ptr<platform::UIView> viewForPinSectionHeaderInPagingView(segmentedtitle::PagingView&) override;
    platform::CGFloat heightForPinSectionHeaderInPagingView(segmentedtitle::PagingView&) override;
    int numberOfListsInPagingView(segmentedtitle::PagingView&) override;
    std::shared_ptr<segmentedtitle::ListContainerList> initListAtIndex(segmentedtitle::PagingView&, int index) override;
    void didSelectedItemAt(segmentedtitle::SegmentedTitleView&, int index) override;
    void didScrollSelectedItemAt(segmentedtitle::SegmentedTitleView&, int index) override;

private:
    void selectPage(int index);
    void layoutBarButtons(bool showMail);
    std::shared_ptr<segmentedtitle::SegmentedTitleDataSource> categoryDataSource_;
    std::shared_ptr<segmentedtitle::SegmentedTitleView> categoryView_;
    // Null at construction, and loadFailedView() returns it as it is, so callers must expect null.
    std::shared_ptr<Keelbase::EXLoadFailedView> loadFailed_;
};

}  // namespace Tradehall
