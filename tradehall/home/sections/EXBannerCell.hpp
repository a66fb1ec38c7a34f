#pragma once

#include <memory>
#include <vector>

#include "platform/ui/PagerView.hpp"
#include "platform/ui/UILabel.hpp"
#include "tradehall/base/core/market/EXHomeIndexModel.hpp"
#include "tradehall/home/sections/EXHomeBaseCell.hpp"

namespace Tradehall {

// A page of the secondary banner: a clear page without shadow, so the
// rounded carousel shows the bare pictures.
class EXBannerItemCell : public platform::PagerViewCell {
public:
    explicit EXBannerItemCell(const platform::CGRect& frame = platform::CGRect{});
    virtual void setupAppearance();
};

// The home banner: a rounded carousel of the index's adverts that slides
// every 5 seconds with an "i/n" label, a placeholder while there is none,
// and taps through the home jump router.
class EXBannerCell : public EXHomeBaseCell, public platform::PagerViewDataSource, public platform::PagerViewDelegate {
public:
    static constexpr const char* kItemIdentifier = "bannerIdentifier";
    static constexpr double kSlideInterval = 5;

    EXBannerCell(platform::UITableViewCellStyle style = platform::UITableViewCellStyle::defaultStyle,
                 std::string reuseIdentifier = {});

    std::vector<CmsAppDataItem> bannerModels;
    const std::shared_ptr<platform::UIImageView>& bannerBg() const { return bannerBg_; }
    const std::shared_ptr<platform::PagerView>& banner() const { return banner_; }
    const std::shared_ptr<platform::UILabel>& pageControl() const { return pageControl_; }

    void updateBanners(const std::vector<CmsAppDataItem>& list);
    // The carousel's height on a screen of this width.
    static double bannerHeight(double screenWidth);

    int numberOfItems(platform::PagerView&) override;
    std::shared_ptr<platform::PagerViewCell> cellForItemAt(platform::PagerView& pager, int index) override;
    void willDisplay(platform::PagerView&, platform::PagerViewCell&, int index) override;
    void willEndDragging(platform::PagerView&, int targetIndex) override;
    void didSelectItemAt(platform::PagerView&, int index) override;

protected:
    void onCreate() override;

private:
    void showPage(int index);

    std::shared_ptr<platform::UIImageView> bannerBg_;
    std::shared_ptr<platform::PagerView> banner_;
    std::shared_ptr<platform::UILabel> pageControl_;
};

}  // namespace Tradehall
