#pragma once

#include <memory>

#include "libs/segmentedtitle/ListContainerView.hpp"
#include "platform/ui/UITableView.hpp"
#include "platform/ui/UIView.hpp"

namespace segmentedtitle {

class PagingView;

// What a paging view shows: a header, a title bar pinned under it once the
// header scrolls away, and the lists below.
class PagingViewDelegate {
public:
    virtual ~PagingViewDelegate() = default;
    virtual std::shared_ptr<platform::UIView> tableHeaderViewInPagingView(PagingView& paging) = 0;
    virtual platform::CGFloat tableHeaderViewHeightInPagingView(PagingView& paging) = 0;
    virtual std::shared_ptr<platform::UIView> viewForPinSectionHeaderInPagingView(PagingView& paging) = 0;
    virtual platform::CGFloat heightForPinSectionHeaderInPagingView(PagingView& paging) = 0;
    virtual int numberOfListsInPagingView(PagingView& paging) = 0;
    virtual std::shared_ptr<ListContainerList> initListAtIndex(PagingView& paging, int index) = 0;
    // The main table's scrolling, for owners that pause work while it moves.
    virtual void mainTableViewWillBeginDragging(PagingView&) {}
    virtual void mainTableViewDidScroll(PagingView&) {}
    virtual void mainTableViewDidEndDragging(PagingView&, bool /*willDecelerate*/) {}
    virtual void mainTableViewDidEndDecelerating(PagingView&) {}
    virtual void mainTableViewDidEndScrollingAnimation(PagingView&) {}
};

// A vertically scrolling main table: the header, the pinned title bar as its
// one section header, and one row holding the paging lists, as tall as the
// view below the title bar. Create with `create()`.
class PagingView : public platform::UIView,
                   public platform::UITableViewDataSource,
                   public platform::UITableViewDelegate,
                   public ListContainerDataSource {
public:
    static std::shared_ptr<PagingView> create(std::weak_ptr<PagingViewDelegate> delegate,
                                              ListContainerType listContainerType = ListContainerType::scrollView);
    template <typename Paging, typename... Args>
    static std::shared_ptr<Paging> make(Args&&... args) {
        auto view = std::make_shared<Paging>(std::forward<Args>(args)...);
        static_cast<PagingView&>(*view).build();
        return view;
    }
    PagingView(std::weak_ptr<PagingViewDelegate> delegate, ListContainerType listContainerType);

    const std::shared_ptr<platform::UITableView>& mainTableView() const { return mainTableView_; }
    const std::shared_ptr<ListContainerView>& listContainerView() const { return listContainerView_; }
    // Asks the delegate again for everything and reloads the lists.
    void reloadData();

    int numberOfRowsInSection(platform::UITableView&, int) override { return 1; }
    platform::UITableViewCellPtr cellForRowAtIndexPath(platform::UITableView& table,
                                                       const platform::NSIndexPath& indexPath) override;
    std::optional<platform::CGFloat> heightForRowAtIndexPath(platform::UITableView&,
                                                             const platform::NSIndexPath&) override;
    std::optional<platform::CGFloat> heightForHeaderInSection(platform::UITableView&, int) override;
    std::shared_ptr<platform::UIView> viewForHeaderInSection(platform::UITableView&, int) override;

    void scrollViewWillBeginDragging(platform::UIScrollView& scrollView) override;
    void scrollViewDidScroll(platform::UIScrollView& scrollView) override;
    void scrollViewDidEndDragging(platform::UIScrollView& scrollView, bool willDecelerate) override;
    void scrollViewDidEndDecelerating(platform::UIScrollView& scrollView) override;
    void scrollViewDidEndScrollingAnimation(platform::UIScrollView& scrollView) override;

    int numberOfLists(ListContainerView& container) override;
    std::shared_ptr<ListContainerList> initListAt(ListContainerView& container, int index) override;

    void layoutSubviews() override;

private:
    void build();
    std::weak_ptr<PagingViewDelegate> delegate_;
    ListContainerType listContainerType_;
    std::shared_ptr<platform::UITableView> mainTableView_;
    std::shared_ptr<ListContainerView> listContainerView_;
};

}  // namespace segmentedtitle
