/*
 * Drives a horizontal strip of full-screen picture pages, fed either from image objects or from
 * addresses according to `type`. loadView() installs a root view that calls back before each
 * layout pass, and viewDidLoad() builds the strip, the optional save button and a hidden page
 * control. The page control's current page is what a layout pass reads to bring the strip back to
 * the same picture after a size change. Taps on a page toggle the navigation bar, and the save
 * button hands the visible page's image to the photo album and reports the outcome.
 */
#include "tradehall/base/kit/screens/ImagePreviewVC.hpp"

#include "keelbase/foundation/LocalizedText.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/ui/extensions/UIImageViewEx.hpp"
#include "keelbase/ui/extensions/UIViewGeometry.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "platform/foundation/URL.hpp"
#include "platform/graphics/UIImage.hpp"
#include "platform/services/PhotoAlbum.hpp"
#include "platform/ui/CALayer.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UIImageView.hpp"
#include "platform/ui/UIPageControl.hpp"
#include "platform/ui/UIScreen.hpp"
#include "tradehall/base/kit/screens/NavCustomView.hpp"
#include "tradehall/base/kit/views/entry/EXAlert.hpp"
#include "tradehall/base/kit/views/preview/ImagePreviewCell.hpp"

namespace Tradehall {

namespace {

// Registration and dequeueing must use the same identifier, or no page can be made.
constexpr const char* kCellIdentifier = "cell";

// The screen's root view: it lets the screen adjust before its subviews are laid out.
class PreviewRootView : public platform::UIView {
public:
    // The screen owns this view, so the view refers back to it weakly.
    PreviewRootView(const platform::CGRect& frame, std::weak_ptr<ImagePreviewVC> owner)
        : platform::UIView(frame), owner_(std::move(owner)) {}
    void layoutSubviews() override {
        // The owner goes first, so the strip already has its new frame when the base class lays
        // out the subviews.
        if (auto owner = owner_.lock()) owner->viewWillLayoutSubviews();
        platform::UIView::layoutSubviews();
    }

private:
    std::weak_ptr<ImagePreviewVC> owner_;
};

}  // namespace

ImagePreviewVC::ImagePreviewVC() = default;

ImagePreviewVC::~ImagePreviewVC() = default;

// The data source, the check of the opening index and the re-layout all take the count from here,
// so they agree on which pages exist.
int ImagePreviewVC::pictureCount() const {
    return ImagePreviewPaging::numberOfPages(type, images.size(), imageimage.size());
}

// Created on first use. viewDidLoad() asks for it only when copyType is "1", so otherwise the
// button isn't built unless a caller requests it.
const std::shared_ptr<platform::UIButton>& ImagePreviewVC::copyBtn() {
    if (!copyBtn_) {
        copyBtn_ = std::make_shared<platform::UIButton>(platform::CGRect{});
        Keelbase::extUseAutoLayout(*copyBtn_);
        copyBtn_->setTitle(Keelbase::localized("sl_str_save_image"), platform::UIControlStateNormal);
        copyBtn_->setTitleColor(Keelbase::ThemeLabel::colorHighlight(), platform::UIControlStateNormal);
        copyBtn_->titleLabel()->setFont(platform::UIFont::systemFontOfSize(16));
        copyBtn_->layer()->setCornerRadius(2);
        copyBtn_->setBackgroundColor(Keelbase::ThemeView::bg());
        copyBtn_->layer()->setBorderWidth(1);
        copyBtn_->layer()->setBorderColor(Keelbase::ThemeView::highlight());
        // The screen keeps the button, so a strong capture in its handler would keep both alive.
        std::weak_ptr<platform::UIViewController> weak = shared_from_this();
        copyBtn_->addTarget(
            [weak](platform::UIControl&, const platform::UIEvent*) {
                if (auto self = std::static_pointer_cast<ImagePreviewVC>(weak.lock())) self->clickSaveQrCodeImgBtn();
            },
            platform::UIControlEventTouchUpInside);
    }
    return copyBtn_;
}

// Replaces the default root view, since viewWillLayoutSubviews() is called from PreviewRootView.
// The screen must already be owned by a shared_ptr, as create() ensures.
void ImagePreviewVC::loadView() {
    setView(std::make_shared<PreviewRootView>(platform::UIScreen::mainScreen().bounds(),
                                              std::static_pointer_cast<ImagePreviewVC>(shared_from_this())));
}

void ImagePreviewVC::viewDidLoad() {
    NavCustomVC::viewDidLoad();
    const auto& root = view();
    root->setBackgroundColor(platform::UIColor::blackColor());

    collectionViewLayout = std::make_shared<platform::UICollectionViewFlowLayout>();
    // Paging moves by exactly one strip width, so there must be no gap between pages. A spacing of
    // 10 would leave the third page 20 points off.
    collectionViewLayout->minimumLineSpacing = 0;
    collectionViewLayout->minimumInteritemSpacing = 0;
    collectionViewLayout->scrollDirection = platform::UICollectionViewScrollDirection::horizontal;

    collectionView = platform::UICollectionView::create(root->bounds(), collectionViewLayout);
    collectionView->setBackgroundColor(platform::UIColor::blackColor());
    collectionView->registerClass<ImagePreviewCell>(kCellIdentifier);
    auto self = std::static_pointer_cast<ImagePreviewVC>(shared_from_this());
    collectionView->setDelegate(std::static_pointer_cast<platform::UICollectionViewDelegate>(self));
    collectionView->setDataSource(std::static_pointer_cast<platform::UICollectionViewDataSource>(self));
    collectionView->setPagingEnabled(true);
    // Keeps safe-area insets from being added to the strip, whose pages are as large as the whole
    // root view.
    collectionView->contentInsetAdjustmentBehavior = platform::UIScrollViewContentInsetAdjustmentBehavior::never;
    root->addSubview(collectionView);

    if (copyType == "1") {
        const auto& button = copyBtn();
        root->addSubview(button);
        constraints::makeConstraints(button, [&](constraints::ConstraintMaker& make) {
            make.centerX().equalTo(root);
            make.bottom().equalTo(root).offset(-30);
            make.width().equalTo(100);
            make.height().equalTo(30);
        });
    }

    // The list must reach the first page; an index outside it opens on the first picture.
    const int count = pictureCount();
    if (index < 0 || index >= count) index = 0;
    // An empty list has no item 0 to scroll to, so the scroll is skipped although index is 0.
    if (count > 0) {
        collectionView->scrollToItemAtIndexPath(platform::NSIndexPath::indexPathForItem(index, 0),
                                                platform::UICollectionViewScrollPosition::left, false);
    }

    pageControl = platform::UIPageControl::create();
    pageControl->setHidden(true);
    pageControl->setUserInteractionEnabled(false);
    pageControl->setNumberOfPages(count);
    // Records the opening page, so that a layout pass before any swipe returns to this picture and
    // not to the first one.
    pageControl->setCurrentPage(index);
    placePageControl();
    root->addSubview(pageControl);
}

void ImagePreviewVC::placePageControl() {
    if (!pageControl) return;
    const auto screen = platform::UIScreen::mainScreen().bounds().size;
    // Centred 20 points above the bottom edge: on a 390 by 844 screen that is (195, 824).
    pageControl->setCenter({screen.width / 2, screen.height - 20});
}

void ImagePreviewVC::viewWillAppear(bool animated) {
    NavCustomVC::viewWillAppear(animated);
    // The viewer opens with the bar hidden on each appearance; a tap on a picture brings it up.
    navCustomView()->setHidden(true);
}

void ImagePreviewVC::viewWillDisappear(bool animated) {
    NavCustomVC::viewWillDisappear(animated);
    navCustomView()->setHidden(false);
}

// Restores the current page after a size change. Page 2 sits at offset 780 when pages are 390 wide
// but at 1688 when they are 844 wide, so the old offset would show the wrong place. The order
// matters: new frame, then invalidated layout, then the scroll.
void ImagePreviewVC::viewWillLayoutSubviews() {
    // The root view can be laid out before viewDidLoad() has created both of these.
    if (!collectionView || !pageControl) return;
    const auto bounds = view()->bounds();
    const auto frame = collectionView->frame();
    collectionView->setFrame({frame.origin, bounds.size});
    // Item sizes come from the root view's bounds, so sizes cached by the layout are stale once
    // those change.
    collectionViewLayout->invalidateLayout();
    const int page = pageControl->currentPage();
    // The lists are public and may have shrunk since the page was recorded, so the page is checked
    // against the current count before scrolling.
    if (page >= 0 && page < pictureCount()) {
        collectionView->scrollToItemAtIndexPath(platform::NSIndexPath::indexPathForItem(page, 0),
                                                platform::UICollectionViewScrollPosition::left, false);
    }
    placePageControl();
}

int ImagePreviewVC::numberOfItemsInSection(platform::UICollectionView&, int) {
    return pictureCount();
}

// Fills a dequeued page. Cells are reused, so each path sets the image view anew, even when the
// row has no picture.
std::shared_ptr<platform::UICollectionViewCell> ImagePreviewVC::cellForItemAtIndexPath(
    platform::UICollectionView& collection, const platform::NSIndexPath& indexPath) {
    auto cell = std::dynamic_pointer_cast<ImagePreviewCell>(collection.dequeueReusableCell(kCellIdentifier, indexPath));
    if (!cell) return nullptr;
    const auto row = static_cast<std::size_t>(indexPath.item());
    if (type == ImagePreviewVCType::image) {
        // A row beyond the list clears the image, so that a picture from the cell's earlier use
        // can't remain.
        cell->imageView->setImage(row < imageimage.size() ? imageimage[row] : nullptr);
    } else {
        const std::string address = row < images.size() ? images[row] : std::string();
        // A reused page must not keep the previous picture when the address
        // is not a valid URL: the page is empty, and nothing wrong gets saved.
        if (platform::URL::parse(address)) {
            Keelbase::loadRemoteImage(*cell->imageView, address, nullptr);
        } else {
            Keelbase::loadRemoteImage(*cell->imageView, std::string(), nullptr);
        }
    }
    // The screen holds the strip, which holds its cells, so a strong capture in the tap block
    // would close a cycle.
    std::weak_ptr<platform::UIViewController> weak = shared_from_this();
    cell->clickCellBlock = [weak] {
        if (auto self = std::static_pointer_cast<ImagePreviewVC>(weak.lock())) self->toggleNavigationBar();
    };
    return cell;
}

// Each page is as large as the root view. The bounds are read on every call, so an invalidated
// layout picks up the new size.
std::optional<platform::CGSize> ImagePreviewVC::sizeForItemAtIndexPath(platform::UICollectionView&,
                                                                       platform::UICollectionViewLayout&,
                                                                       const platform::NSIndexPath&) {
    return view()->bounds().size;
}

// Refitting here covers a reused cell, which may come back after the page size or its picture has
// changed.
void ImagePreviewVC::willDisplayCell(platform::UICollectionView&, platform::UICollectionViewCell& cell,
                                     const platform::NSIndexPath&) {
    if (auto* page = dynamic_cast<ImagePreviewCell*>(&cell)) page->refit();
}

void ImagePreviewVC::didEndDisplayingCell(platform::UICollectionView& collection, platform::UICollectionViewCell&,
                                          const platform::NSIndexPath&) {
    // Passes the page control along with the strip, so that paging is tracked in the same object
    // viewWillLayoutSubviews() reads its page from.
    ImagePreviewPaging::pageDidEndDisplaying(collection, pageControl.get());
}

void ImagePreviewVC::toggleNavigationBar() {
    const auto& bar = navCustomView();
    // The strip is added to the root view in viewDidLoad() and covers the screen, so the bar is
    // raised above it before it is shown.
    view()->bringSubviewToFront(bar);
    bar->setHidden(!bar->isHidden());
}

// Takes the image from the page itself and not from the lists, so both kinds of source are saved
// the same way. During a swipe two pages can be visible, and the first one returned is used.
void ImagePreviewVC::clickSaveQrCodeImgBtn() {
    std::shared_ptr<platform::UIImage> picture;
    if (collectionView) {
        const auto cells = collectionView->visibleCells();
        if (!cells.empty()) {
            if (auto page = std::dynamic_pointer_cast<ImagePreviewCell>(cells.front()))
                picture = page->imageView->image();
        }
    }
    // Covers a strip with no visible page as well as a page whose image is absent, for example one
    // still loading. The album isn't called in either case.
    if (!picture) {
        EXAlert::showFail(Keelbase::localized("save_fail"), false, nullptr);
        return;
    }
    // The callback captures nothing and calls a static method, so the result is still reported if
    // the screen has been closed in the meantime.
    platform::UIImageWriteToSavedPhotosAlbum(
        picture, [](const std::optional<platform::PhotoAlbumError>& error) { saveImgWithImage(error); });
}

void ImagePreviewVC::saveImgWithImage(const std::optional<platform::PhotoAlbumError>& error) {
    if (error) {
        EXAlert::showFail(Keelbase::localized("save_fail"), false, nullptr);
    } else {
        EXAlert::showSuccess(Keelbase::localized("save_succcess"), false, nullptr);
    }
}

}  // namespace Tradehall
