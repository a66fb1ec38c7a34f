#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/UICollectionView.hpp"
#include "tradehall/base/kit/screens/NavCustomVC.hpp"
#include "tradehall/base/kit/views/preview/ImagePreviewPaging.hpp"

namespace platform {
class UIButton;
class UIImage;
class UIPageControl;
struct PhotoAlbumError;
}  // namespace platform

namespace Tradehall {

// A full-screen black viewer: one picture per page in a horizontally paging
// strip, each page zoomable, with an optional button that saves the picture
// on screen to the photo album. A tap on a picture shows or hides the bar and
// its back button. The caller sets `type`, the list, `index` and `copyType`
// before pushing it.
class ImagePreviewVC : public NavCustomVC,
                       public platform::UICollectionViewDataSource,
                       public platform::UICollectionViewDelegateFlowLayout {
public:
    static std::shared_ptr<ImagePreviewVC> create() { return std::make_shared<ImagePreviewVC>(); }
    ImagePreviewVC();
    ~ImagePreviewVC() override;

    // "1" shows the save button; anything else hides it.
    std::string copyType = "1";
    ImagePreviewVCType type = ImagePreviewVCType::urlString;
    std::vector<std::string> images;
    std::vector<std::shared_ptr<platform::UIImage>> imageimage;
    int index = 0;
    std::shared_ptr<platform::UICollectionView> collectionView;
    std::shared_ptr<platform::UICollectionViewFlowLayout> collectionViewLayout;
    // Keeps the page across re-layout; never shown.
    std::shared_ptr<platform::UIPageControl> pageControl;
    const std::shared_ptr<platform::UIButton>& copyBtn();

    // The number of pictures of the list that `type` selects.
    int pictureCount() const;

    void loadView() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    // Runs before the screen's view lays out its subviews.
    virtual void viewWillLayoutSubviews();
    bool prefersStatusBarHidden() const override { return true; }

    // Collection data source and delegate.
    int numberOfItemsInSection(platform::UICollectionView&, int section) override;
    std::shared_ptr<platform::UICollectionViewCell> cellForItemAtIndexPath(platform::UICollectionView&,
                                                                           const platform::NSIndexPath&) override;
    std::optional<platform::CGSize> sizeForItemAtIndexPath(platform::UICollectionView&,
                                                           platform::UICollectionViewLayout&,
                                                           const platform::NSIndexPath&) override;
    void willDisplayCell(platform::UICollectionView&, platform::UICollectionViewCell&,
                         const platform::NSIndexPath&) override;
    void didEndDisplayingCell(platform::UICollectionView&, platform::UICollectionViewCell&,
                              const platform::NSIndexPath&) override;

    // The save button's action: the picture of the first visible page goes to the album.
    void clickSaveQrCodeImgBtn();
    // The album's answer: a failure toast on any error, else a success toast.
    static void saveImgWithImage(const std::optional<platform::PhotoAlbumError>& error);

private:
    void toggleNavigationBar();
    void placePageControl();

    std::shared_ptr<platform::UIButton> copyBtn_;
};

}  // namespace Tradehall
