#include "tradehall/base/kit/views/preview/ImagePreviewCell.hpp"

#include <algorithm>

#include "platform/animation/UIViewAnimation.hpp"
#include "platform/graphics/UIImage.hpp"
#include "platform/ui/UIGestureRecognizer.hpp"
#include "platform/ui/UIImageView.hpp"
#include "platform/ui/UINavigationController.hpp"
#include "platform/ui/UIScreen.hpp"
#include "platform/ui/UIScrollView.hpp"
#include "platform/ui/UIViewController.hpp"

namespace Tradehall {

using platform::CGFloat;

// The scroll view's delegates and the taps' target: it lives with the cell
// and forgets it when the cell goes, so nothing calls into a dead page.
class ImagePreviewCell::Hooks : public platform::UIScrollViewDelegate, public platform::UIGestureRecognizerDelegate {
public:
    explicit Hooks(ImagePreviewCell* cell) : cell(cell) {}
    // A page drags its picture only while the picture is larger than the
    // page; otherwise the drag belongs to the strip, which turns the page.
    bool gestureRecognizerShouldBegin(platform::UIGestureRecognizer&) override {
        if (!cell) return false;
        const auto content = cell->scrollView->contentSize();
        const auto size = cell->scrollView->bounds().size;
        return content.width > size.width || content.height > size.height;
    }
    std::shared_ptr<platform::UIView> viewForZoomingInScrollView(platform::UIScrollView& s) override {
        return cell ? cell->viewForZoomingInScrollView(s) : nullptr;
    }
    void scrollViewDidZoom(platform::UIScrollView& s) override {
        if (cell) cell->scrollViewDidZoom(s);
    }
    ImagePreviewCell* cell;
};

// The strip's own tap (selection) must not cancel a page's taps.
class TapsBesideTheStrip : public platform::UIGestureRecognizerDelegate {
public:
    bool shouldRecognizeSimultaneouslyWith(platform::UIGestureRecognizer&, platform::UIGestureRecognizer&) override {
        return true;
    }
};

ImagePreviewCell::ImagePreviewCell(const platform::CGRect& frame)
    : platform::UICollectionViewCell(frame), hooks_(std::make_shared<Hooks>(this)) {
    const auto& content = contentView();
    scrollView = platform::UIScrollView::create(content->bounds());
    content->addSubview(scrollView);
    scrollView->setDelegate(hooks_);
    scrollView->panGestureRecognizer()->delegate = hooks_;
    scrollView->maximumZoomScale = 3;
    scrollView->minimumZoomScale = 1;

    imageView = platform::UIImageView::create(scrollView->bounds());
    imageView->setUserInteractionEnabled(true);
    imageView->setContentMode(platform::UIViewContentMode::scaleAspectFit);
    scrollView->addSubview(imageView);

    std::weak_ptr<Hooks> weak = hooks_;
    singleTap_ = std::make_shared<platform::UITapGestureRecognizer>([weak](platform::UIGestureRecognizer&) {
        if (auto hooks = weak.lock(); hooks && hooks->cell) hooks->cell->tapSingleDid();
    });
    doubleTap_ = std::make_shared<platform::UITapGestureRecognizer>([weak](platform::UIGestureRecognizer&) {
        if (auto hooks = weak.lock(); hooks && hooks->cell) hooks->cell->tapDoubleDid();
    });
    doubleTap_->numberOfTapsRequired = 2;
    singleTap_->requireGestureRecognizerToFail(doubleTap_);
    tapDelegate_ = std::make_shared<TapsBesideTheStrip>();
    singleTap_->delegate = tapDelegate_;
    doubleTap_->delegate = tapDelegate_;
    imageView->addGestureRecognizer(singleTap_);
    imageView->addGestureRecognizer(doubleTap_);
}

ImagePreviewCell::~ImagePreviewCell() {
    hooks_->cell = nullptr;
}

void ImagePreviewCell::layoutSubviews() {
    platform::UICollectionViewCell::layoutSubviews();
    refit();
}

void ImagePreviewCell::prepareForReuse() {
    platform::UICollectionViewCell::prepareForReuse();
    clickCellBlock = nullptr;
}

void ImagePreviewCell::refit() {
    scrollView->setFrame(contentView()->bounds());
    scrollView->setZoomScale(1);
    const auto image = imageView->image();
    const auto size = image ? image->size() : platform::CGSize{};
    const auto screen = platform::UIScreen::mainScreen().bounds().size;
    // Until its picture arrives the image view spans the page, as it was built
    // at the page's size; a picture that loads later then shows fitted in it.
    // A picture without pixels has no shape to fit either.
    if (size.width <= 0 || size.height <= 0 || screen.width <= 0 || screen.height <= 0) {
        imageView->setFrame(scrollView->bounds());
    } else {
        const CGFloat ratio = std::max(size.width / screen.width, size.height / screen.height);
        const auto origin = imageView->frame().origin;
        imageView->setFrame({origin, {size.width / ratio, size.height / ratio}});
        imageView->setCenter(scrollView->center());
    }
    // The content is the fitted picture, so an unzoomed page has nothing to drag.
    scrollView->setContentSize(imageView->frame().size);
}

std::shared_ptr<platform::UIViewController> ImagePreviewCell::owningViewController() const {
    for (auto v = superview(); v; v = v->superview()) {
        if (auto controller = v->viewController()) return controller;
    }
    return nullptr;
}

std::shared_ptr<platform::UIView> ImagePreviewCell::viewForZoomingInScrollView(platform::UIScrollView&) {
    return imageView;
}

void ImagePreviewCell::scrollViewDidZoom(platform::UIScrollView& s) {
    const auto frame = s.frame();
    const auto content = s.contentSize();
    const CGFloat x = content.width > frame.size.width ? content.width / 2 : s.center().x;
    const CGFloat y = content.height > frame.size.height ? content.height / 2 : s.center().y;
    imageView->setCenter({x, y});
}

void ImagePreviewCell::tapSingleDid() {
    if (clickCellBlock) clickCellBlock();
}

void ImagePreviewCell::tapDoubleDid() {
    if (auto owner = owningViewController()) {
        if (auto nav = owner->navigationController()) nav->setNavigationBarHidden(true, true);
    }
    auto scroll = scrollView;
    platform::UIViewAnimation::animate(0.5, [scroll] { scroll->setZoomScale(scroll->zoomScale() != 1 ? 1 : 3); });
}

}  // namespace Tradehall
