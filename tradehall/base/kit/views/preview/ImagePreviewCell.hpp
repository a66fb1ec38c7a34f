#pragma once

#include <functional>
#include <memory>

#include "platform/ui/UICollectionView.hpp"

namespace platform {
class UIImageView;
class UIScrollView;
class UIGestureRecognizerDelegate;
class UITapGestureRecognizer;
class UIViewController;
}  // namespace platform

namespace Tradehall {

// One page of the image preview: a scroll view that zooms from 1 to 3 around
// an aspect-fit image view. A single tap runs `clickCellBlock`; a double tap
// toggles between 1 and 3.
class ImagePreviewCell : public platform::UICollectionViewCell {
public:
    explicit ImagePreviewCell(const platform::CGRect& frame = platform::CGRect{});
    ~ImagePreviewCell() override;

    std::function<void()> clickCellBlock;
    std::shared_ptr<platform::UIScrollView> scrollView;
    std::shared_ptr<platform::UIImageView> imageView;

    // Back to scale 1 with the picture fitted to the screen and centred.
    void refit();
    // The screen showing the cell: the first view above it that is a screen's root view.
    std::shared_ptr<platform::UIViewController> owningViewController() const;

    void layoutSubviews() override;
    void prepareForReuse() override;

    void tapSingleDid();
    void tapDoubleDid();

    // Scroll view delegate answers.
    std::shared_ptr<platform::UIView> viewForZoomingInScrollView(platform::UIScrollView& scrollView);
    void scrollViewDidZoom(platform::UIScrollView& scrollView);

    const std::shared_ptr<platform::UITapGestureRecognizer>& singleTap() const { return singleTap_; }
    const std::shared_ptr<platform::UITapGestureRecognizer>& doubleTap() const { return doubleTap_; }

private:
    class Hooks;
    std::shared_ptr<Hooks> hooks_;
    std::shared_ptr<platform::UITapGestureRecognizer> singleTap_;
    std::shared_ptr<platform::UITapGestureRecognizer> doubleTap_;
    std::shared_ptr<platform::UIGestureRecognizerDelegate> tapDelegate_;
};

}  // namespace Tradehall
