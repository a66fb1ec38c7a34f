/*
 * Runs the staking home screen: a banner on top, a row of categories under it and a page of
 * projects for each category. Loading goes in two steps, first the configuration, which creates
 * the titles and pages, then the project list, which fills them. titles, listViews and dataSource
 * run in parallel, with index 0 for all projects and index i for the configured type i - 1. A
 * category's projects are picked out when it is first selected and then kept. Network callbacks
 * and button handlers hold the screen weakly, so a late answer does not touch a screen that has
 * gone.
 */
#include "tradehall/staking/EXPosHomeVC.hpp"

#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/foundation/UIColorEx.hpp"
#include "keelbase/foundation/UIImageTheme.hpp"
#include "keelbase/ui/KeelbaseStanders.hpp"
#include "keelbase/ui/extensions/UIImageViewEx.hpp"
#include "keelbase/ui/lists/EXEmptyDataSet.hpp"
#include "keelbase/ui/lists/EXLoadFailedView.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "libs/segmentedtitle/SegmentedIndicator.hpp"
#include "platform/foundation/URL.hpp"
#include "platform/ui/UINavigationController.hpp"
#include "platform/ui/UIScreen.hpp"
#include "swap/ui/EXPagingView.hpp"
#include "tradehall/base/core/language/LanguageTools.hpp"
#include "tradehall/base/core/services/BusinessTools.hpp"
#include "tradehall/base/core/settings/XUserDefault.hpp"
#include "tradehall/base/kit/fields/SvgIconImage.hpp"
#include "tradehall/base/kit/screens/NavCustomView.hpp"
#include "tradehall/staking/EXPosBarButtons.hpp"
#include "tradehall/staking/EXPosDetailModels.hpp"
#include "tradehall/staking/EXPosHistoryVC.hpp"
#include "tradehall/staking/EXPosWebLinks.hpp"

namespace Tradehall {

namespace {

using constraints::ConstraintMaker;

// Demands a scheme and a host, so a relative path or a plain word starts no image load.
bool formsBannerAddress(const std::string& text) {
    const auto url = platform::URL::parse(text);
    return url && !url->scheme().empty() && !url->host().empty();
}

}  // namespace

const std::shared_ptr<segmentedtitle::SegmentedTitleDataSource>& EXPosHomeVC::categoryDataSource() {
    // Made on first use and shared from then on; configTypesWithEnity later changes only its
    // titles, so the styling is set once.
    if (!categoryDataSource_) {
        categoryDataSource_ = std::make_shared<segmentedtitle::SegmentedTitleDataSource>();
        categoryDataSource_->titleNormalColor = Keelbase::ThemeLabel::colorMedium();
        categoryDataSource_->titleSelectedColor = Keelbase::ThemeLabel::colorLite();
        categoryDataSource_->titleNormalFont = Keelbase::ThemeFont::BodyRegular();
        categoryDataSource_->titleSelectedFont = Keelbase::ThemeFont::BodyBold();
        categoryDataSource_->itemSpacing = 30;
        categoryDataSource_->isItemSpacingAverageEnabled = false;
    }
    return categoryDataSource_;
}

// Built on first use, because both viewWillAppear and configeUI ask for it. Its height is the
// value that heightForPinSectionHeaderInPagingView reports, and the two must stay equal.
const std::shared_ptr<segmentedtitle::SegmentedTitleView>& EXPosHomeVC::categoryView() {
    if (!categoryView_) {
        const auto width = platform::UIScreen::mainScreen().bounds().size.width;
        categoryView_ = segmentedtitle::SegmentedTitleView::create({0, 0, width, headerInsectionHeight});
        categoryView_->setBackgroundColor(Keelbase::ThemeView::bg());
        categoryView_->setDataSource(categoryDataSource());
        auto line = segmentedtitle::SegmentedIndicatorLineView::make<segmentedtitle::SegmentedIndicatorLineView>();
        line->indicatorWidth = 40;
        line->indicatorHeight = 2;
        line->indicatorColor = Keelbase::ThemeView::highlight();
        categoryView_->setIndicators({line});
    }
    return categoryView_;
}

void EXPosHomeVC::setNavCustomV() {
    const auto& bar = navCustomView();
    // Opaque, so the pages scrolled up pass under the bar, not through the back arrow.
    bar->setBackgroundColor(Keelbase::ThemeView::bg());
    maibutton->setImage(svgIconImage("personal_mail", true), platform::UIControlStateNormal);
    // Hidden until the configuration brings an address that can be opened; onHomeIndex then lays
    // the bar out again.
    maibutton->setHidden(true);
    titleButton->setTitleColor(Keelbase::UIColorEx().named("text1"), platform::UIControlStateNormal);
    titleButton->titleLabel()->setFont(Keelbase::ThemeFont::BodyRegular());
    bar->backView()->addSubview(maibutton);
    bar->backView()->addSubview(titleButton);
    // The screen holds these buttons, so their handlers must not hold the screen.
    std::weak_ptr<EXPosHomeVC> weak = std::static_pointer_cast<EXPosHomeVC>(shared_from_this());
    maibutton->addTarget(
        [weak](platform::UIControl&, const platform::UIEvent*) {
            if (auto self = weak.lock()) self->noticeInfoClick();
        },
        platform::UIControlEventTouchUpInside);
    titleButton->addTarget(
        [weak](platform::UIControl&, const platform::UIEvent*) {
            if (auto self = weak.lock()) self->recordButtonClick();
        },
        platform::UIControlEventTouchUpInside);
    layoutBarButtons(false);
}

void EXPosHomeVC::layoutBarButtons(bool showMail) {
    layoutStakingBarButtons(*navCustomView(), maibutton, titleButton, showMail);
}

void EXPosHomeVC::viewDidLoad() {
    NavCustomVC::viewDidLoad();
    // The views come first: the answers to loadHome reload the paging view and place the failure
    // view inside the content view.
    configeUI();
    loadHome();
}

// Starts the whole load, and also serves as the retry of both failure displays.
void EXPosHomeVC::loadHome() {
    std::weak_ptr<EXPosHomeVC> weak = std::static_pointer_cast<EXPosHomeVC>(shared_from_this());
    viewModel->loadHomeIndex(
        [weak](const EXPosHomeTypesEntity& config) {
            // The records caption is kept for the details even when this screen has gone.
            EXPosDetailServer::shared().tipMine = config.tipMine;
            auto self = weak.lock();
            if (!self) return;
            // A retry that succeeds takes the failure view away before the categories are built.
            if (self->loadFailed_) self->loadFailed_->place(*self->contentView(), self->contentView()->bounds(), false);
            self->onHomeIndex(config);
        },
        [weak] {
            // No configuration: no category and no list to show, only the failed load.
            auto self = weak.lock();
            // Once a configuration has arrived, a later failure leaves the screen as it is and
            // does not cover it.
            if (!self || self->typeEnity) return;
            // Made only when a load fails: most visits never show it.
            if (!self->loadFailed_) {
                // This screen keeps the failure view, so the retry handler captures it weakly to
                // avoid a cycle.
                self->loadFailed_ = Keelbase::EXLoadFailedView::create([weak] {
                    if (auto again = weak.lock()) again->loadHome();
                });
            }
            self->loadFailed_->place(*self->contentView(), self->contentView()->bounds(), true);
        });
}

// Sets the back-swipe again on each return, since viewWillDisappear turned it on for the next
// screen. It is allowed only on the first category, which has none before it to swipe to.
void EXPosHomeVC::viewWillAppear(bool animated) {
    NavCustomVC::viewWillAppear(animated);
    if (auto navigation = navigationController())
        navigation->interactivePopGestureEnabled = categoryView()->selectedIndex() == 0;
}

void EXPosHomeVC::viewWillDisappear(bool animated) {
    NavCustomVC::viewWillDisappear(animated);
    // The back-swipe is off only on this screen's category pages, not on what comes next.
    if (auto navigation = navigationController()) navigation->interactivePopGestureEnabled = true;
}

void EXPosHomeVC::configeUI() {
    const auto width = platform::UIScreen::mainScreen().bounds().size.width;
    headerContainer->setBackgroundColor(Keelbase::ThemeView::bg());
    // The paging view is told the same tableHeaderViewHeight by the delegate method below, so
    // frame and reported height agree.
    headerContainer->setFrame({0, 0, width, tableHeaderViewHeight});
    userHeaderView = platform::UIImageView::create();
    userHeaderView->setBackgroundColor(platform::UIColor::clearColor());
    userHeaderView->setContentMode(platform::UIViewContentMode::scaleAspectFill);
    userHeaderView->setFrame({15, 0, width - 30, tableHeaderViewHeight});
    // An aspect-fill picture spills over its frame unless clipped, and the rounded corners need
    // the clipping too.
    userHeaderView->setClipsToBounds(true);
    userHeaderView->layer()->setCornerRadius(4);
    headerContainer->addSubview(userHeaderView);
    auto self = std::static_pointer_cast<EXPosHomeVC>(shared_from_this());
    categoryView()->delegate = std::static_pointer_cast<segmentedtitle::SegmentedTitleViewDelegate>(self);
    // The paging view asks this screen for header, category bar and pages, through the delegate
    // methods at the end.
    pagingView = Swap::EXPagingView::create(std::static_pointer_cast<segmentedtitle::PagingViewDelegate>(self));
    pagingView->setBackgroundColor(Keelbase::ThemeView::bg());
    pagingView->listContainerView()->setBackgroundColor(Keelbase::ThemeView::bg());
    contentView()->addSubview(pagingView);
    constraints::makeConstraints(pagingView, [&](ConstraintMaker& make) { make.edges().equalToSuperview(); });
    // The category bar and the paging view share one list container, so choosing a title and
    // swiping between pages move the same lists.
    categoryView()->setListContainer(pagingView->listContainerView());
}

void EXPosHomeVC::onHomeIndex(const EXPosHomeTypesEntity& config) {
    // Stored before anything is reloaded, as initListAtIndex takes the footer texts from it and
    // selectPage the type serials.
    typeEnity = config;
    bannerURL = config.url;
    // The notice opens only a secure page.
    layoutBarButtons(isOpenableStakingAddress(config.url));
    if (formsBannerAddress(config.banner)) {
        Keelbase::loadRemoteImage(*userHeaderView, config.banner, Keelbase::UIImageTheme::themeImageNamed("banenr"));
    }
    // The pages have to exist before the projects are asked for: the success path fills them and
    // the failure path marks them.
    configTypesWithEnity(config);
    titleButton->setTitle(config.tipMine, platform::UIControlStateNormal);
    std::weak_ptr<EXPosHomeVC> weak = std::static_pointer_cast<EXPosHomeVC>(shared_from_this());
    viewModel->loadProjectList(
        [weak](const std::vector<EXPosHomeProjectEntity>& projects) {
            if (auto self = weak.lock()) self->onProjectList(projects);
        },
        [weak] {
            // The categories came, the projects did not: every page says so, with its retry.
            auto self = weak.lock();
            // Projects from an earlier answer keep the failure from being shown.
            if (!self || !self->allDatas.empty()) return;
            for (const auto& page : self->listViews)
                Keelbase::setListLoad(*page->tableView, Keelbase::EXListLoad::failed, [weak] {
                    // The retry starts again from the configuration and not only from the project
                    // list.
                    if (auto self = weak.lock()) self->loadHome();
                });
        });
}

// Rebuilds titles, pages and project slots together so that their indexes match. Two configured
// types give three of each: all, first type, second type.
void EXPosHomeVC::configTypesWithEnity(const EXPosHomeTypesEntity& config) {
    std::vector<std::string> names;
    for (const auto& item : config.typeConfig) names.push_back(item.typeName);
    // The page for all projects is added only when there is a category at all; an empty
    // configuration gives no titles and no pages.
    if (!names.empty()) names.insert(names.begin(), LanguageTools::getString("common_action_sendall"));
    titles = names;
    categoryDataSource()->titles = names;
    listViews.clear();
    dataSource.clear();
    for (std::size_t i = 0; i < titles.size(); ++i) {
        // The slot starts empty, which selectPage and categoryDideSelectWithIndex read as not
        // filled yet.
        dataSource.emplace_back();
        listViews.push_back(EXPosHomeProListView::create());
        // Its projects are still to come: no "No records" before they do.
        Keelbase::setListLoad(*listViews.back()->tableView, Keelbase::EXListLoad::awaited);
    }
    // Reloaded last, because the reload asks numberOfListsInPagingView and initListAtIndex, which
    // read the vectors filled above.
    categoryView()->reloadData();
    pagingView->reloadData();
}

void EXPosHomeVC::onProjectList(const std::vector<EXPosHomeProjectEntity>& projects) {
    allDatas = projects;
    // Pages stop waiting before their data is set, so one without projects can now say that it has
    // no records.
    for (const auto& page : listViews) Keelbase::setListLoad(*page->tableView, Keelbase::EXListLoad::answered);
    if (dataSource.empty()) return;
    // The first page takes the list unfiltered; the other slots stay empty until their category is
    // selected.
    if (dataSource[0].empty()) dataSource[0] = allDatas;
    refreshBottomListWithIndex(0);
    // A category chosen before the list came is filled now.
    const int current = categoryView()->selectedIndex();
    // While the list was missing, an earlier selection of, say, page 2 found nothing to pick; its
    // slot is still empty, so selecting it again fills it.
    if (current > 0) selectPage(current);
}

// Picks a category's projects out of allDatas and keeps them in its slot. The slot for "all" is
// not filtered here, as onProjectList fills it. A category without projects stays empty and is
// simply worked out again at its next selection.
void EXPosHomeVC::categoryDideSelectWithIndex(int index, const std::string& typeSn) {
    if (index < 0 || static_cast<std::size_t>(index) >= dataSource.size()) return;
    if (typeSn != "all" && dataSource[static_cast<std::size_t>(index)].empty())
        dataSource[static_cast<std::size_t>(index)] = projectsOfCategory(allDatas, typeSn);
    refreshBottomListWithIndex(index);
}

// Gives the page its own full copy twice, as the filter's source and as the rows on show. This
// undoes a filter on the page, so it should run only when the slot has just been filled.
void EXPosHomeVC::refreshBottomListWithIndex(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= listViews.size()) return;
    const auto& page = listViews[static_cast<std::size_t>(index)];
    page->allDataCopy = dataSource[static_cast<std::size_t>(index)];
    page->dataSource = dataSource[static_cast<std::size_t>(index)];
    page->tableView->reloadData();
}

void EXPosHomeVC::selectPage(int index) {
    // Set before the early returns below, so the back-swipe follows the selection even when the
    // page needs no data.
    if (auto navigation = navigationController()) navigation->interactivePopGestureEnabled = index == 0;
    if (index < 0 || static_cast<std::size_t>(index) >= dataSource.size()) return;
    // A filled page is left alone; refreshing it would throw away the filter chosen on it.
    if (!dataSource[static_cast<std::size_t>(index)].empty()) return;
    std::string serial = "all";
    if (index > 0) {
        // Page 0 has no entry in typeConfig, hence the shift by one: page 2 reads typeConfig[1].
        // The bounds are checked before the entry is read.
        serial = typeEnity && static_cast<std::size_t>(index - 1) < typeEnity->typeConfig.size()
                     ? typeEnity->typeConfig[static_cast<std::size_t>(index - 1)].typeSn
                     : std::string();
    }
    categoryDideSelectWithIndex(index, serial);
}

// Reports of a selection and of a scroll both end in selectPage; a repeated call is harmless,
// since a filled page returns early.
void EXPosHomeVC::didSelectedItemAt(segmentedtitle::SegmentedTitleView&, int index) {
    selectPage(index);
}

void EXPosHomeVC::didScrollSelectedItemAt(segmentedtitle::SegmentedTitleView&, int index) {
    selectPage(index);
}

void EXPosHomeVC::recordButtonClick() {
    // Without a saved login token the login is presented and the tap ends there; the records open
    // only on a tap made with a token.
    if (!savedLoginToken()) {
        BusinessTools::presentLogin("");
        return;
    }
    auto history = EXPosHistoryVC::create();
    history->postInfoType = "3";
    if (auto navigation = navigationController()) navigation->pushViewController(history, true);
}

void EXPosHomeVC::noticeInfoClick() {
    // The address is set by onHomeIndex, so a tap before the configuration has arrived does
    // nothing.
    if (bannerURL) openStakingPage(shared_from_this(), *bannerURL);
}

std::shared_ptr<platform::UIView> EXPosHomeVC::tableHeaderViewInPagingView(segmentedtitle::PagingView&) {
    return headerContainer;
}

platform::CGFloat EXPosHomeVC::tableHeaderViewHeightInPagingView(segmentedtitle::PagingView&) {
    return tableHeaderViewHeight;
}

std::shared_ptr<platform::UIView> EXPosHomeVC::viewForPinSectionHeaderInPagingView(segmentedtitle::PagingView&) {
    return categoryView();
}

platform::CGFloat EXPosHomeVC::heightForPinSectionHeaderInPagingView(segmentedtitle::PagingView&) {
    return headerInsectionHeight;
}

int EXPosHomeVC::numberOfListsInPagingView(segmentedtitle::PagingView&) {
    // Counts titles, which has the same length as listViews because configTypesWithEnity fills
    // both in one pass.
    return static_cast<int>(titles.size());
}

// The pages were already created by configTypesWithEnity; this adds the footer, hands over the
// slot's current projects and reloads. A page first asked for after the projects came thus starts
// with what its slot holds, and an index outside the pages gives null.
std::shared_ptr<segmentedtitle::ListContainerList> EXPosHomeVC::initListAtIndex(segmentedtitle::PagingView&,
                                                                                int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= listViews.size()) return nullptr;
    const auto& page = listViews[static_cast<std::size_t>(index)];
    if (typeEnity) page->configFootView(*typeEnity);
    page->dataSource = dataSource[static_cast<std::size_t>(index)];
    page->allDataCopy = dataSource[static_cast<std::size_t>(index)];
    page->tableView->reloadData();
    return page;
}

}  // namespace Tradehall
