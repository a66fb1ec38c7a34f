/*
 * Draws the home banner as a paged carousel whose data source and delegate are the cell itself.
 * onCreate builds and wires the views once; updateBanners then stores a new list, adapts looping,
 * sliding and the page label to its length, and reloads the carousel. The pager's callbacks all
 * read that stored list, so it has to be replaced before the reload.
 */
#include "tradehall/home/sections/EXBannerCell.hpp"

#include <cmath>

#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/foundation/UIImageTheme.hpp"
#include "keelbase/ui/extensions/UIImageViewEx.hpp"
#include "keelbase/ui/extensions/UIViewGeometry.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "platform/graphics/UIColor.hpp"
#include "platform/ui/CALayer.hpp"
#include "platform/ui/UIScreen.hpp"
#include "tradehall/home/EXHomeViewModel.hpp"
#include "tradehall/home/HomeGOTO.hpp"

namespace Tradehall {

EXBannerItemCell::EXBannerItemCell(const platform::CGRect& frame) {
    setFrame(frame);
    setupAppearance();
}

// The constructor calls this virtual method, and at that point C++ runs this version even when a
// derived class overrides it.
void EXBannerItemCell::setupAppearance() {
    contentView()->setBackgroundColor(platform::UIColor::clearColor());
    setBackgroundColor(platform::UIColor::clearColor());
    auto& layer = *contentView()->layer();
    layer.setShadowColor(platform::UIColor::clearColor());
    layer.setShadowRadius(0);
    layer.setShadowOpacity(0);
    layer.setShadowOffset({0, 0});
}

EXBannerCell::EXBannerCell(platform::UITableViewCellStyle style, std::string reuseIdentifier)
    : EXHomeBaseCell(style, std::move(reuseIdentifier)) {}

double EXBannerCell::bannerHeight(double screenWidth) {
    // Rounds up to a whole point: a width of 390 leaves 358 between the two 16-point margins, and
    // 358 * 0.384839 = 137.77 becomes 138.
    return std::ceil((screenWidth - 32) * 0.384839);
}

void EXBannerCell::onCreate() {
    bannerBg_ = platform::UIImageView::create();
    bannerBg_->setContentMode(platform::UIViewContentMode::scaleAspectFill);
    bannerBg_->setHidden(true);
    bannerBg_->setImage(Keelbase::UIImageTheme::themeImageNamed(EXHomeViewModel::bannerPlaceholderImageName()));

    banner_ = platform::PagerView::create();
    Keelbase::extSetCornerRadius(*banner_, 8);
    banner_->setBackgroundColor(Keelbase::ThemeNav::bg());
    banner_->registerCell(kItemIdentifier, [] { return std::make_shared<platform::PagerViewCell>(); });
    // shared_from_this needs a shared_ptr that already owns the cell, so this wiring cannot move
    // into the constructor.
    auto self = std::static_pointer_cast<EXBannerCell>(shared_from_this());
    banner_->dataSource = std::static_pointer_cast<platform::PagerViewDataSource>(self);
    banner_->delegate = std::static_pointer_cast<platform::PagerViewDelegate>(self);
    banner_->isInfinite = true;
    banner_->setAutomaticSlidingInterval(kSlideInterval);

    pageControl_ = platform::UILabel::create();
    pageControl_->setFont(Keelbase::ThemeFont::MinimumRegular());
    pageControl_->setTextColor(platform::UIColor::whiteColor());
    // Lets touches on the label go through to the carousel beneath it, so drags and taps still
    // work there.
    pageControl_->setUserInteractionEnabled(false);

    setBackgroundColor(Keelbase::ThemeNav::bg());
    contentView()->setBackgroundColor(Keelbase::ThemeNav::bg());
    // The views join the hierarchy before any constraints are made, since those refer to
    // superviews. The label is added after the carousel so that it is drawn on top.
    contentView()->addSubview(banner_);
    contentView()->addSubview(pageControl_);
    banner_->addSubview(bannerBg_);

    constraints::makeConstraints(bannerBg_, [&](constraints::ConstraintMaker& make) { make.edges().equalTo(banner_); });
    const double height = bannerHeight(platform::UIScreen::mainScreen().bounds().size.width);
    // Nothing ties the top edge: the height is fixed from the screen width, and any extra row
    // height stays empty above the carousel.
    constraints::makeConstraints(banner_, [&](constraints::ConstraintMaker& make) {
        make.left().equalToSuperview().offset(16);
        make.right().equalToSuperview().offset(-16);
        make.bottom().equalToSuperview();
        make.height().equalTo(height);
    });
    constraints::makeConstraints(pageControl_, [](constraints::ConstraintMaker& make) {
        make.bottom().equalToSuperview().offset(-8);
        // The carousel ends 16 points from the edge, so 28 puts the label 12 points inside it.
        make.right().equalToSuperview().offset(-28);
        make.height().equalTo(14);
    });
}

void EXBannerCell::updateBanners(const std::vector<CmsAppDataItem>& list) {
    bannerModels = list;
    bannerBg_->setHidden(!list.empty());
    // Both ways: a later list of two or more loops, slides and counts again.
    const bool several = list.size() > 1;
    // One picture or none stands still: no looping, an interval of 0 and no label. With three, the
    // carousel loops and slides every 5 seconds, and the label gets its text when a page is
    // displayed.
    banner_->isInfinite = several;
    banner_->setAutomaticSlidingInterval(several ? kSlideInterval : 0);
    pageControl_->setHidden(!several);
    if (!several) pageControl_->setText("");
    banner_->reloadData();
}

int EXBannerCell::numberOfItems(platform::PagerView&) {
    return static_cast<int>(bannerModels.size());
}

std::shared_ptr<platform::PagerViewCell> EXBannerCell::cellForItemAt(platform::PagerView& pager, int index) {
    auto cell = pager.dequeueReusableCell(kItemIdentifier, index);
    // An index outside the list returns the dequeued cell as it is, possibly null or still showing
    // an earlier picture.
    if (!cell || index < 0 || static_cast<std::size_t>(index) >= bannerModels.size()) return cell;
    const auto& item = bannerModels[static_cast<std::size_t>(index)];
    auto& image = *cell->imageView();
    const bool second = EXHomeViewModel::homeViewStatus() == HomeViewStatus::second;
    image.layer()->setCornerRadius(second ? 0 : 1.5);
    const auto placeholder =
        Keelbase::UIImageTheme::themeImageNamed(second ? "banner" : EXHomeViewModel::bannerPlaceholderImageName());
    // A text that is no address keeps the placeholder, also on a recycled page.
    Keelbase::loadRemoteImage(image, item.imageUrl, placeholder);
    image.setContentMode(platform::UIViewContentMode::scaleAspectFill);
    // Aspect fill can draw beyond the view's bounds; clipping cuts that off and also makes the
    // corner radius apply to the picture.
    image.setClipsToBounds(true);
    return cell;
}

void EXBannerCell::showPage(int index) {
    if (bannerModels.empty()) return;
    // Indexes start at 0 and the label at 1, so index 0 of three banners reads "1/3".
    pageControl_->setText(std::to_string(index + 1) + "/" + std::to_string(bannerModels.size()));
}

void EXBannerCell::willDisplay(platform::PagerView&, platform::PagerViewCell&, int index) {
    showPage(index);
}

void EXBannerCell::willEndDragging(platform::PagerView&, int targetIndex) {
    // Corrects the label when a drag is let go. Peeking from the first of three pages at the
    // second writes "2/3" through willDisplay; if the pager then settles back on index 0, this
    // restores "1/3".
    showPage(targetIndex);
}

void EXBannerCell::didSelectItemAt(platform::PagerView&, int index) {
    // A tap whose index no longer fits the current list is ignored.
    if (index < 0 || static_cast<std::size_t>(index) >= bannerModels.size()) return;
    const auto& item = bannerModels[static_cast<std::size_t>(index)];
    HomeGOTO().open(homeHostController(*this), item.nativeUrl, item.fmtUrl(), item.title);
}

}  // namespace Tradehall
