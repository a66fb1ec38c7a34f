/*
 * Shows the home screen's promotional pictures, either in self-sliding pagers or as a fixed pair,
 * and draws the small page markers used around them. A pager owner stores its item list first and
 * then lets the shared rule set looping, sliding and label before reloading; the pager then calls
 * back for the count and the cells. Lists with unchanged pictures and targets are skipped, so a
 * redraw does not restart the slide. Taps in pagers and pair alike are checked against the current
 * list and end in one common opening function. Handlers and data sources need shared ownership, so
 * setup runs after construction.
 */
#include "tradehall/home/sections/EXHomeBanners.hpp"

#include <algorithm>
#include <cmath>

#include "keelbase/foundation/EXThemeManager.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/foundation/UIImageTheme.hpp"
#include "platform/graphics/UIFont.hpp"
#include "platform/graphics/UIImage.hpp"
#include "platform/ui/UIGestureRecognizer.hpp"
#include "platform/ui/UIImageView.hpp"
#include "platform/ui/UILabel.hpp"
#include "tradehall/home/EXHomeViewModel.hpp"
#include "tradehall/home/HomeGOTO.hpp"
#include "tradehall/home/sections/EXWebImage.hpp"

namespace Tradehall {

namespace {

// Starts out looping and sliding, before any list is known; EXHomePagerRule::apply sets both again
// from the real count. The identifier registered here must be the one later passed to
// dequeueReusableCell.
std::shared_ptr<platform::PagerView> bannerPager(double interval, const char* identifier) {
    auto pager = platform::PagerView::create();
    pager->setAutomaticSlidingInterval(interval);
    pager->isInfinite = true;
    pager->layer()->setCornerRadius(8);
    pager->setClipsToBounds(true);
    pager->registerCell(identifier, [] { return std::make_shared<platform::PagerViewCell>(); });
    return pager;
}

std::shared_ptr<platform::UIImage> bannerPlaceholder() {
    return Keelbase::UIImageTheme::themeImageNamed(EXHomeViewModel::bannerPlaceholderImageName());
}

}  // namespace

// The count has to match what the pager's data source reports, because reloadData asks it again.
// Callers therefore store their new list before calling this. An interval of 0 turns the sliding
// off.
void EXHomePagerRule::apply(platform::PagerView& pager, std::size_t count, double interval, platform::UILabel* pageLabel) {
    const bool several = count >= 2;
    pager.isInfinite = several;
    pager.setAutomaticSlidingInterval(several ? interval : 0);
    if (pageLabel) pageLabel->setHidden(!several);
    pager.reloadData();
}

void EXHomePagerRule::styleIndex(platform::UILabel& label) {
    label.setTextColor(platform::UIColor::whiteColor());
    label.setBackgroundColor(platform::UIColor::colorWithWhite(0, 0.6));
    label.setTextAlignment(platform::NSTextAlignment::center);
    label.layer()->setCornerRadius(8);
    label.setClipsToBounds(true);
}

// Works from the label's current text, so set that first. For a text 20.3 wide in bounds 100 high,
// the width is 21 + 14 = 35 and the top is 100 - 15 - 16 = 69. The fixed height of 16 is twice the
// corner radius from styleIndex, which gives the pill its round ends.
platform::CGRect EXHomePagerRule::indexFrame(const platform::UILabel& label, const platform::CGRect& bounds) {
    const auto size = label.sizeThatFits({bounds.width(), 16});
    return {15, bounds.height() - 15 - 16, std::ceil(size.width) + 14, 16};
}

// The index counts from zero: index 0 of 3 gives "1/3".
std::string EXHomePagerRule::pageText(int index, std::size_t count) {
    return std::to_string(index + 1) + "/" + std::to_string(count);
}

void EXHomePagerRule::openItem(const platform::UIView& from, const CmsAppDataItem& item) {
    HomeGOTO().open(hostController(from), item.nativeUrl, item.fmtUrl(), item.title);
}

// Banner view.

std::shared_ptr<EXBannerView> EXBannerView::create() {
    auto view = std::make_shared<EXBannerView>();
    view->build();
    return view;
}

// interval() is virtual and is called inside build. Since the object is complete by then, the
// pager gets 3 seconds here; called from the base constructor it would get the base value of 5.
std::shared_ptr<EXCoinPlanView> EXCoinPlanView::create() {
    auto view = std::make_shared<EXCoinPlanView>();
    view->build();
    return view;
}

void EXBannerView::build() {
    banner = bannerPager(interval(), kCellIdentifier);
    banner->setBackgroundColor(Keelbase::themeColor("bBg1"));
    auto self = std::static_pointer_cast<EXBannerView>(shared_from_this());
    banner->dataSource = std::static_pointer_cast<platform::PagerViewDataSource>(self);
    banner->delegate = std::static_pointer_cast<platform::PagerViewDelegate>(self);
    bannerBg = platform::UIImageView::create(bannerPlaceholder());
    bannerBg->setContentMode(platform::UIViewContentMode::scaleAspectFill);
    bannerBg->setClipsToBounds(true);
    // Both the placeholder and the page label wait for data. reloadBanners shows the placeholder
    // for an empty list, and apply shows the label from two items on.
    bannerBg->setHidden(true);
    pageControl = platform::UILabel::create();
    pageControl->setFont(platform::UIFont::systemFontOfSize(12));
    EXHomePagerRule::styleIndex(*pageControl);
    pageControl->setUserInteractionEnabled(false);
    pageControl->setHidden(true);
    addSubview(banner);
    // The placeholder lies inside the pager and is clipped by its rounded corners. The page label
    // is a sibling above the pager, so it stays in place while the pages slide.
    banner->addSubview(bannerBg);
    addSubview(pageControl);
}

// Lengths count too, as std::equal with both end iterators returns false when they differ. Order
// matters as well: the same two items swapped are a different list. A change in a field not
// compared here does not cause a reload.
bool EXHomePagerRule::samePictures(const std::vector<CmsAppDataItem>& a, const std::vector<CmsAppDataItem>& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const CmsAppDataItem& x, const CmsAppDataItem& y) {
        return x.id == y.id && x.imageUrl == y.imageUrl && x.title == y.title && x.nativeUrl == y.nativeUrl &&
               x.httpUrl == y.httpUrl;
    });
}

// The skip needs a pager that already has items. A first call with an empty list thus goes through
// and reveals the placeholder, which a bare comparison of two empty lists would prevent.
void EXBannerView::reloadBanners(const std::vector<CmsAppDataItem>& items) {
    // The table hands the same list again on each redraw: the slide goes on.
    if (banner->numberOfItems() > 0 && EXHomePagerRule::samePictures(items, bannerModels)) return;
    // Must be stored before apply, whose reload reads the count and the items from this member.
    bannerModels = items;
    bannerBg->setHidden(!bannerModels.empty());
    EXHomePagerRule::apply(*banner, bannerModels.size(), interval(), pageControl.get());
}

std::shared_ptr<platform::PagerViewCell> EXBannerView::cellForItemAt(platform::PagerView& pager, int index) {
    auto cell = pager.dequeueReusableCell(kCellIdentifier, index);
    // at() throws for an index outside the list, so the list must not shrink without a reload of
    // the pager.
    const auto& item = bannerModels.at(static_cast<std::size_t>(index));
    const auto& image = cell->imageView();
    // Each page fills the pager, cut at its sides: only that part of a picture is kept.
    const auto filled = pager.bounds().size;
    // Cells are reused, so both branches set the corner radius; leaving it out of one would let a
    // page keep the radius of the other layout.
    if (EXHomeViewModel::homeViewStatus() != HomeViewStatus::second) {
        image->layer()->setCornerRadius(1.5);
        EXWebImage::load(image, item.imageUrl, bannerPlaceholder(), filled);
    } else {
        image->layer()->setCornerRadius(0);
        EXWebImage::load(image, item.imageUrl, Keelbase::UIImageTheme::themeImageNamed("banner"), filled);
    }
    image->setContentMode(platform::UIViewContentMode::scaleAspectFill);
    image->setClipsToBounds(true);
    return cell;
}

// The pill is as wide as its text, so a new text needs a new layout: "10/10" takes more room than
// "9/10".
void EXBannerView::willDisplay(platform::PagerView&, platform::PagerViewCell&, int index) {
    pageControl->setText(EXHomePagerRule::pageText(index, bannerModels.size()));
    setNeedsLayout();
}

// Shows the number of the page the pager is heading for as soon as the finger lifts, ahead of the
// end of the movement.
void EXBannerView::willEndDragging(platform::PagerView&, int targetIndex) {
    pageControl->setText(EXHomePagerRule::pageText(targetIndex, bannerModels.size()));
    setNeedsLayout();
}

// The deselection comes first so that the page does not stay selected even when the index has no
// item and nothing opens.
void EXBannerView::didSelectItemAt(platform::PagerView& pager, int index) {
    pager.deselectItem(index, true);
    if (index < 0 || static_cast<std::size_t>(index) >= bannerModels.size()) return;
    EXHomePagerRule::openItem(*this, bannerModels[static_cast<std::size_t>(index)]);
}

void EXBannerView::layoutSubviews() {
    banner->setFrame(bounds());
    // The placeholder is a child of the pager and therefore takes the pager's bounds, not its
    // frame.
    bannerBg->setFrame(banner->bounds());
    pageControl->setFrame(EXHomePagerRule::indexFrame(*pageControl, bounds()));
}

// Sub-banner row.

void EXHomeSubBannerCell::onCreate() {
    setBackgroundColor(Keelbase::ThemeNav::bg());
    contentView()->setBackgroundColor(Keelbase::ThemeNav::bg());
    // The identifier is registered once here and read again for each cell. A customCellIdentifier
    // changed after this point would no longer match the registered one.
    banner = bannerPager(kInterval, customCellIdentifier.c_str());
    auto self = std::static_pointer_cast<EXHomeSubBannerCell>(shared_from_this());
    banner->dataSource = std::static_pointer_cast<platform::PagerViewDataSource>(self);
    banner->delegate = std::static_pointer_cast<platform::PagerViewDelegate>(self);
    addSubview(banner);
}

// Follows the same skip and the same store-then-apply order as EXBannerView. There is no
// placeholder view in this row, so an empty list leaves only the background.
void EXHomeSubBannerCell::setBanners(const std::vector<CmsAppDataItem>& items) {
    if (banner->numberOfItems() > 0 && EXHomePagerRule::samePictures(items, banners)) return;
    banners = items;
    EXHomePagerRule::apply(*banner, banners.size(), kInterval, nullptr);
}

// Static because EXDoubleBannerCell uses it for its two pictures as well.
std::shared_ptr<platform::UIImage> EXHomeSubBannerCell::placeholder() {
    if (EXHomeViewModel::homeViewStatus() == HomeViewStatus::assetCard) return platform::UIImage::imageNamed("banner_japan");
    return Keelbase::UIImageTheme::themeImageNamed("home_pic_smallbanner_1_occupationmap");
}

std::shared_ptr<platform::PagerViewCell> EXHomeSubBannerCell::cellForItemAt(platform::PagerView& pager, int index) {
    auto cell = pager.dequeueReusableCell(customCellIdentifier, index);
    cell->setBackgroundColor(Keelbase::ThemeView::bg());
    const auto& image = cell->imageView();
    // The picture is stretched to the page, so one with other proportions is distorted, whereas
    // EXBannerView crops it.
    image->setContentMode(platform::UIViewContentMode::scaleToFill);
    image->setClipsToBounds(true);
    EXWebImage::load(image, banners.at(static_cast<std::size_t>(index)).imageUrl, placeholder());
    return cell;
}

void EXHomeSubBannerCell::didSelectItemAt(platform::PagerView& pager, int index) {
    pager.deselectItem(index, true);
    pager.scrollToItem(index, true);
    if (index < 0 || static_cast<std::size_t>(index) >= banners.size()) return;
    EXHomePagerRule::openItem(*this, banners[static_cast<std::size_t>(index)]);
}

void EXHomeSubBannerCell::layoutSubviews() {
    EXBaseCell::layoutSubviews();
    // In a cell 375 wide the pager gets 335. The lower bound of 0 covers a cell that has no size
    // yet, where the subtraction would give -40.
    banner->setFrame({20, 0, std::max(0.0, bounds().width() - 40), bounds().height()});
}

// Two pictures.

void EXDoubleBannerCell::onCreate() {
    // The cell holds the pictures, they hold their recognizers and those hold the handlers, so a
    // strong capture would close a cycle.
    std::weak_ptr<EXDoubleBannerCell> weak = std::static_pointer_cast<EXDoubleBannerCell>(shared_from_this());
    // The tag doubles as the index into banners: 0 is the left picture and 1 the right.
    // clickWithTap depends on this pairing.
    for (int tag : {0, 1}) {
        auto picture = platform::UIImageView::create();
        picture->setTag(tag);
        picture->layer()->setCornerRadius(8);
        picture->setClipsToBounds(true);
        // Image views ignore touches by default, so without this the recognizer added next would
        // not fire.
        picture->setUserInteractionEnabled(true);
        picture->addGestureRecognizer(std::make_shared<platform::UITapGestureRecognizer>([weak, tag](auto&) {
            if (auto self = weak.lock()) self->clickWithTap(tag);
        }));
        addSubview(picture);
        (tag == 0 ? bannerL : bannerR) = picture;
    }
}

// Both sides are loaded on each call, even when the list is short. With one item the right picture
// gets an empty address and the placeholder, and a tap on it opens nothing because clickWithTap
// finds no item 1. Items from the third on are stored but not shown.
void EXDoubleBannerCell::setBanners(const std::vector<CmsAppDataItem>& items) {
    banners = items;
    const auto sides = std::vector<std::shared_ptr<platform::UIImageView>>{bannerL, bannerR};
    for (std::size_t i = 0; i < sides.size(); ++i) {
        EXWebImage::load(sides[i], i < banners.size() ? banners[i].imageUrl : std::string(),
                         EXHomeSubBannerCell::placeholder());
    }
}

void EXDoubleBannerCell::clickWithTap(int tag) {
    if (tag < 0 || static_cast<std::size_t>(tag) >= banners.size()) return;
    EXHomePagerRule::openItem(*this, banners[static_cast<std::size_t>(tag)]);
}

void EXDoubleBannerCell::layoutSubviews() {
    EXBaseCell::layoutSubviews();
    // Takes off the margins of 16 and the gap of 11, then halves the rest. At a width of 375 each
    // picture is 166 wide, the left from 16 to 182 and the right from 193 to 359. The 24 taken
    // from the height are 12 above and 12 below.
    const double w = std::max(0.0, (bounds().width() - 16 - 16 - 11) / 2);
    const double h = std::max(0.0, bounds().height() - 24);
    bannerL->setFrame({16, 12, w, h});
    bannerR->setFrame({16 + w + 11, 12, w, h});
}

// Page segments.

std::shared_ptr<EXPageControl> EXPageControl::create() {
    auto control = std::make_shared<EXPageControl>();
    control->build();
    return control;
}

std::shared_ptr<EXBannerPageControl> EXBannerPageControl::create() {
    auto control = std::make_shared<EXBannerPageControl>();
    control->build();
    return control;
}

// Creates the container that setNumberOfPages adds segments to, so it has to run before any page
// count is set.
void EXPageControl::build() {
    selectColor = Keelbase::ThemeLabel::colorLite();
    unselectColor = Keelbase::ThemeLabel::colorDark();
    backView = platform::UIView::create();
    backView->setBackgroundColor(platform::UIColor::clearColor());
    backView->layer()->setCornerRadius(1);
    addSubview(backView);
}

// The base build comes first because it also assigns the colours; run afterwards, it would
// overwrite the banner ones.
void EXBannerPageControl::build() {
    EXPageControl::build();
    selectColor = Keelbase::ThemePageControl::bannerSelect();
    unselectColor = Keelbase::ThemePageControl::bannerUnselect();
}

// Throws the old segments away and builds new ones, treating a negative count as none. The current
// page is pulled into the new range: page 4 becomes 2 when three pages remain, and 0 when none do.
// The inner max keeps the upper limit of std::clamp from dropping below the lower one. Setting the
// page also gives the new segments their colour.
void EXPageControl::setNumberOfPages(int pages) {
    for (const auto& segment : pageArr) segment->removeFromSuperview();
    pageArr.clear();
    for (int i = 0; i < std::max(0, pages); ++i) {
        auto segment = platform::UIView::create();
        segment->layer()->setCornerRadius(1);
        backView->addSubview(segment);
        pageArr.push_back(std::move(segment));
    }
    setCurrentPage(std::clamp(currentPage_, 0, std::max(0, pages - 1)));
    setNeedsLayout();
}

// The page is stored unchecked. One outside the range matches no segment, so all of them get
// unselectColor. After changing either colour, call this again to repaint.
void EXPageControl::setCurrentPage(int page) {
    currentPage_ = page;
    for (std::size_t i = 0; i < pageArr.size(); ++i) {
        pageArr[i]->setBackgroundColor(static_cast<int>(i) == page ? selectColor : unselectColor);
    }
}

void EXPageControl::layoutSubviews() {
    backView->setFrame(bounds());
    const auto n = static_cast<double>(pageArr.size());
    // Leaves before the division by the number of segments.
    if (n == 0) return;
    // The gaps are taken off first and the rest is shared equally. Three segments in a width of 98
    // with gaps of 4 are (98 - 8) / 3 = 30 wide and start at 0, 34 and 68, so the last ends at 98.
    const double w = std::max(0.0, (bounds().width() - padding() * (n - 1)) / n);
    for (std::size_t i = 0; i < pageArr.size(); ++i) {
        pageArr[i]->setFrame({double(i) * (w + padding()), 0, w, bounds().height()});
    }
}

// The parts are filled in here and not by a constructor. An object made any other way has null
// members, which layoutSubviews would dereference.
std::shared_ptr<EXHomePageNumControl> EXHomePageNumControl::create() {
    auto control = std::make_shared<EXHomePageNumControl>();
    control->imgV = platform::UIImageView::create();
    control->imgV->setImage(Keelbase::UIImageTheme::themeImageNamed("banner_control"));
    control->numLabel = platform::UILabel::create();
    control->numLabel->setText("1");
    control->numLabel->setTextAlignment(platform::NSTextAlignment::center);
    control->numLabel->setFont(Keelbase::ThemeFont::SecondaryRegular());
    control->numLabel->setTextColor(Keelbase::ThemePageControl::bannerUnselect());
    control->addSubview(control->imgV);
    control->addSubview(control->numLabel);
    return control;
}

void EXHomePageNumControl::layoutSubviews() {
    imgV->setFrame(bounds());
    // The line is 14 high and centred vertically: in a badge 20 high it starts at 3.
    numLabel->setFrame({0, (bounds().height() - 14) / 2, bounds().width(), 14});
}

std::shared_ptr<EXScrollIndicator> EXScrollIndicator::create() {
    auto indicator = std::make_shared<EXScrollIndicator>();
    indicator->layer()->setCornerRadius(1);
    indicator->backView = platform::UIView::create();
    indicator->backView->setBackgroundColor(Keelbase::ThemeLabel::colorDark());
    indicator->slider = platform::UIView::create();
    indicator->slider->setBackgroundColor(Keelbase::ThemeLabel::colorLite());
    indicator->addSubview(indicator->backView);
    indicator->addSubview(indicator->slider);
    return indicator;
}

void EXScrollIndicator::layoutSubviews() {
    backView->setFrame(bounds());
    // The slider stays at the left end and is cut to the track, so a width of 12 becomes 10 in a
    // track of 10. A new sliderWidth shows only after the next layout.
    slider->setFrame({0, 0, std::min(sliderWidth, bounds().width()), bounds().height()});
}

// Nothing here needs shared ownership of the cell, so the constructor can do the whole setup and
// no create function is required.
PageWheelVCV::PageWheelVCV(const platform::CGRect& frame)
    : platform::UICollectionViewCell(frame), imgV(platform::UIImageView::create()) {
    contentView()->addSubview(imgV);
}

void PageWheelVCV::layoutSubviews() {
    // The base class lays out first, so that the content view's bounds are up to date when the
    // picture copies them.
    platform::UICollectionViewCell::layoutSubviews();
    imgV->setFrame(contentView()->bounds());
}

}  // namespace Tradehall
