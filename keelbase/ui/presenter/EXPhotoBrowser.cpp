/*
 * Shows one photo at a time on a black screen with a page counter. The page index is the single
 * state: the navigation methods go through setCurrentPhotoIndex, which checks it, and showPage
 * redraws the image and counter from it. The index can be set before the view loads, and
 * viewDidLoad then shows it.
 */
#include "keelbase/ui/presenter/EXPhotoBrowser.hpp"

#include "platform/foundation/URL.hpp"
#include "platform/graphics/UIColor.hpp"
#include "platform/graphics/UIImage.hpp"
#include "platform/ui/UIGestureRecognizer.hpp"
#include "platform/ui/UIImageView.hpp"
#include "platform/ui/UILabel.hpp"

namespace Keelbase {
namespace {

// Accepts an absolute path or a file URL; an empty, unparsable or other address gives null, which
// clears the image view.
std::shared_ptr<platform::UIImage> localImage(const std::string& address) {
    if (address.empty()) return nullptr;
    if (address.front() == '/') return platform::UIImage::imageWithContentsOfFile(address);
    auto url = platform::URL::parse(address);
    if (url && url->scheme() == "file") return platform::UIImage::imageWithContentsOfFile(url->path());
    return nullptr;
}

}  // namespace

std::shared_ptr<EXPhotoBrowser> EXPhotoBrowser::create(std::vector<std::string> urls, std::size_t initialPage) {
    return std::make_shared<EXPhotoBrowser>(std::move(urls), initialPage);
}

// The size is taken from the member, as the argument has already been moved from. A start page
// outside the list becomes 0: page 7 of 3 photos opens the first.
EXPhotoBrowser::EXPhotoBrowser(std::vector<std::string> urls, std::size_t initialPage)
    : urls_(std::move(urls)), page_(initialPage < urls_.size() ? initialPage : 0) {
    modalPresentationStyle = platform::UIModalPresentationStyle::fullScreen;
}

void EXPhotoBrowser::setCurrentPhotoIndex(std::size_t index) {
    if (index >= urls_.size()) return;
    page_ = index;
    // Before loading, the image view and label do not exist yet, so only the index is stored.
    if (isViewLoaded()) showPage();
}

void EXPhotoBrowser::viewDidLoad() {
    auto root = view();
    root->setBackgroundColor(platform::UIColor::blackColor());
    imageView_ = platform::UIImageView::create(root->bounds());
    imageView_->setContentMode(platform::UIViewContentMode::scaleAspectFit);
    imageView_->setAutoresizingMask(platform::UIViewAutoresizingFlexibleWidth |
                                    platform::UIViewAutoresizingFlexibleHeight);
    root->addSubview(imageView_);
    pageLabel_ = platform::UILabel::create({0, 50, root->bounds().width(), 24});
    pageLabel_->setTextAlignment(platform::NSTextAlignment::center);
    pageLabel_->setTextColor(platform::UIColor::whiteColor());
    pageLabel_->setAutoresizingMask(platform::UIViewAutoresizingFlexibleWidth);
    root->addSubview(pageLabel_);
    // The view holds the recogniser and the controller holds the view, so the handler must not own
    // the controller.
    std::weak_ptr<platform::UIViewController> weak = weak_from_this();
    root->addGestureRecognizer(std::make_shared<platform::UITapGestureRecognizer>([weak](auto&) {
        if (auto self = weak.lock()) self->dismissViewControllerAnimated(true);
    }));
    showPage();
}

void EXPhotoBrowser::showPage() {
    // With no photos page_ is still 0, which would be out of range below.
    if (urls_.empty()) {
        imageView_->setImage(nullptr);
        pageLabel_->setText("");
        return;
    }
    imageView_->setImage(localImage(urls_[page_]));
    pageLabel_->setText(std::to_string(page_ + 1) + " / " + std::to_string(urls_.size()));
}

}  // namespace Keelbase
