#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/UIViewController.hpp"

namespace platform {
class UIImageView;
class UILabel;
}  // namespace platform

namespace Keelbase {

// A full-screen pager over photos given by address, one page per photo.
// Local files (plain paths or "file://" addresses) show at once; other
// addresses show an empty page. A tap closes the browser.
class EXPhotoBrowser : public platform::UIViewController {
public:
    static std::shared_ptr<EXPhotoBrowser> create(std::vector<std::string> urls, std::size_t initialPage);
    EXPhotoBrowser(std::vector<std::string> urls, std::size_t initialPage);

    const std::vector<std::string>& photos() const { return urls_; }
    std::size_t currentPageIndex() const { return page_; }
    // Out-of-range pages are ignored.
    void setCurrentPhotoIndex(std::size_t index);
    void showNextPhoto() { setCurrentPhotoIndex(page_ + 1); }
    void showPreviousPhoto() {
        if (page_ > 0) setCurrentPhotoIndex(page_ - 1);
    }

    void viewDidLoad() override;

    const std::shared_ptr<platform::UIImageView>& imageView() const { return imageView_; }
    // "2 / 5".
    const std::shared_ptr<platform::UILabel>& pageLabel() const { return pageLabel_; }

private:
    void showPage();

    std::vector<std::string> urls_;
    std::size_t page_ = 0;
    std::shared_ptr<platform::UIImageView> imageView_;
    std::shared_ptr<platform::UILabel> pageLabel_;
};

}  // namespace Keelbase
