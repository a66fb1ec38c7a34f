/*
 * Joins a bar of titles to a container of paging pages inside a navigation screen. viewDidLoad()
 * places both and makes this screen the delegate of the bar and the data source of the container;
 * setDatasourceTitles() then feeds the bar. The container asks numberOfLists() for the count,
 * taken from the bar's titles, and initListAt() for a page from `controllers`, so titles and pages
 * have to keep the same order.
 */
#include "swap/ui/ContentBaseViewController.hpp"

#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/ui/KeelbaseStanders.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "libs/segmentedtitle/SegmentedDotDataSource.hpp"
#include "swap/ui/EXSGeometry.hpp"

namespace Swap {

const std::shared_ptr<Keelbase::EKIndicatorSegmentDatasource>& ContentBaseViewController::dataSource() {
    if (!dataSource_) dataSource_ = std::make_shared<Keelbase::EKIndicatorSegmentDatasource>();
    return dataSource_;
}

const std::shared_ptr<Keelbase::EKIndicatorSegmentIndicator>& ContentBaseViewController::lineIndicatorLienView() {
    if (!lineIndicatorLienView_) lineIndicatorLienView_ = Keelbase::EKIndicatorSegmentIndicator::create();
    return lineIndicatorLienView_;
}

// Made on first use because shared_from_this() needs a shared_ptr that already owns the screen; do
// not call it from a constructor.
const std::shared_ptr<segmentedtitle::ListContainerView>& ContentBaseViewController::listContainerView() {
    if (!listContainerView_) {
        auto self = std::dynamic_pointer_cast<ContentBaseViewController>(shared_from_this());
        listContainerView_ = segmentedtitle::ListContainerView::create(
            std::static_pointer_cast<segmentedtitle::ListContainerDataSource>(self));
    }
    return listContainerView_;
}

void ContentBaseViewController::viewDidLoad() {
    EXSNavCustomVC::viewDidLoad();
    setNavtype(EXSNavType::listtitle);
    contentView()->addSubview(segmentedView_);
    contentView()->addSubview(listContainerView());
    auto self = std::dynamic_pointer_cast<ContentBaseViewController>(shared_from_this());
    segmentedView_->delegate = std::static_pointer_cast<segmentedtitle::SegmentedTitleViewDelegate>(self);
    segmentedView_->setListContainer(listContainerView());
    const auto width = view()->bounds().width();
    segmentedView_->setFrame({0, 0, width - 10, 44});
    const auto top = segmentedView_->frame().maxY();
    // The pages start where the bar ends, at 44, and fill what is left of the content height above
    // the bottom inset. These frames are computed once here and do not follow a later change of
    // the view's size.
    listContainerView()->setFrame({0, top, width, Keelbase::CONTENT_H() - top - EX_TABBAR_BOTTOM()});
    linev_->setBackgroundColor(Keelbase::ThemeView::seperator());
    view()->addSubview(linev_);
    constraints::makeConstraints(linev_, [&](constraints::ConstraintMaker& make) {
        make.top().equalTo(constraints::of(segmentedView_).bottom());
        make.left().right().equalTo(view());
        make.height().equalTo(0.5);
    });
}

// The titles go into the data source before the bar reloads, since the reload reads them from
// there. The vector behind titles() is not touched, so changing that one alone shows nothing.
void ContentBaseViewController::setDatasourceTitles(const std::vector<std::string>& titles) {
    dataSource()->titles = titles;
    segmentedDataSource = dataSource();
    segmentedView_->setIndicators({lineIndicatorLienView()});
    segmentedView_->setDataSource(segmentedDataSource);
    segmentedView_->reloadData();
}

void ContentBaseViewController::didSelectedItemAt(segmentedtitle::SegmentedTitleView& view, int index) {
    // A page once seen is no longer news.
    if (auto dots = std::dynamic_pointer_cast<segmentedtitle::SegmentedDotDataSource>(segmentedDataSource)) {
        dots->clearDot(index);
        view.reloadItem(index);
    }
    segmentedViewSelected(index);
    // The swipe back stays on for the first page alone; on later pages the same swipe has to page
    // to the left instead of leaving the screen.
    if (auto navigation = navigationController()) navigation->interactivePopGestureEnabled = view.selectedIndex() == 0;
}

int ContentBaseViewController::numberOfLists(segmentedtitle::ListContainerView&) {
    // Asks the data source the bar really uses, so the count is 0 until titles have been set.
    auto titles = std::dynamic_pointer_cast<segmentedtitle::SegmentedTitleDataSource>(segmentedView_->dataSource());
    return titles ? titles->numberOfItems() : 0;
}

std::shared_ptr<segmentedtitle::ListContainerList> ContentBaseViewController::initListAt(
    segmentedtitle::ListContainerView&, int index) {
    // Derived screens keep one page per title; a page not appended yet is asked for again later.
    if (index < 0 || index >= static_cast<int>(controllers.size())) return nullptr;
    // With three titles and two controllers, indexes 0 and 1 give a page and index 2 has already
    // returned null above.
    return controllers[static_cast<std::size_t>(index)];
}

}  // namespace Swap
