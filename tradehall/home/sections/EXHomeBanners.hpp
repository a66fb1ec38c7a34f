#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/ui/PagerView.hpp"
#include "platform/ui/UICollectionView.hpp"
#include "tradehall/base/core/market/EXHomeIndexModel.hpp"
#include "tradehall/base/kit/views/base/EXBaseCell.hpp"

namespace platform {
class UIImage;
class UIImageView;
class UILabel;
class UIStackView;
}  // namespace platform

namespace Tradehall {

// The pagers' shared rules.
struct EXHomePagerRule {
    // One item or none: no looping, no sliding, no page label. Two or more
    // bring them back, as a later list of the same pager may have.
    static void apply(platform::PagerView& pager, std::size_t count, double interval, platform::UILabel* pageLabel);
    // "i/n" for the page at index i of n.
    static std::string pageText(int index, std::size_t count);
    // The page label drawn white on a dark pill, which reads on any picture.
    static void styleIndex(platform::UILabel& label);
    // Its pill at the bottom left of the pager's bounds, as wide as its text.
    static platform::CGRect indexFrame(const platform::UILabel& label, const platform::CGRect& bounds);
    // The same pictures with the same targets.
    static bool samePictures(const std::vector<CmsAppDataItem>& a, const std::vector<CmsAppDataItem>& b);
    // Opens a server item from the view's screen; only allowed targets open.
    static void openItem(const platform::UIView& from, const CmsAppDataItem& item);
};

// A self-sliding banner of CMS pictures with its placeholder and page label.
class EXBannerView : public platform::UIView,
                     public platform::PagerViewDataSource,
                     public platform::PagerViewDelegate {
public:
    static constexpr double kInterval = 5;
    static constexpr const char* kCellIdentifier = "bannerIdentifier";
    static std::shared_ptr<EXBannerView> create();

    std::vector<CmsAppDataItem> bannerModels;
    std::shared_ptr<platform::UIImageView> bannerBg;
    std::shared_ptr<platform::PagerView> banner;
    std::shared_ptr<platform::UILabel> pageControl;

    void reloadBanners(const std::vector<CmsAppDataItem>& items);
    int numberOfItems(platform::PagerView&) override { return static_cast<int>(bannerModels.size()); }
    std::shared_ptr<platform::PagerViewCell> cellForItemAt(platform::PagerView& pager, int index) override;
    void willDisplay(platform::PagerView&, platform::PagerViewCell&, int index) override;
    void willEndDragging(platform::PagerView&, int targetIndex) override;
    void didSelectItemAt(platform::PagerView& pager, int index) override;
    void layoutSubviews() override;

protected:
    virtual double interval() const { return kInterval; }
    void build();
};

// The coin-plan banner: the same pager sliding every 3 seconds.
class EXCoinPlanView : public EXBannerView {
public:
    static constexpr double kPlanInterval = 3;
    static std::shared_ptr<EXCoinPlanView> create();

protected:
    double interval() const override { return kPlanInterval; }
};

// The sub-banner row: one rounded pager of pictures.
class EXHomeSubBannerCell : public EXBaseCell,
                            public platform::PagerViewDataSource,
                            public platform::PagerViewDelegate {
public:
    static constexpr double kInterval = 5;
    using EXBaseCell::EXBaseCell;

    std::vector<CmsAppDataItem> banners;
    std::string customCellIdentifier = "customBannerCellIdentifier";
    std::shared_ptr<platform::PagerView> banner;

    // Stores the list, applies the single-item rule and reloads.
    void setBanners(const std::vector<CmsAppDataItem>& items);
    // The placeholder by layout: the card layout's plain picture, else the themed one.
    static std::shared_ptr<platform::UIImage> placeholder();
    int numberOfItems(platform::PagerView&) override { return static_cast<int>(banners.size()); }
    std::shared_ptr<platform::PagerViewCell> cellForItemAt(platform::PagerView& pager, int index) override;
    void didSelectItemAt(platform::PagerView& pager, int index) override;
    void layoutSubviews() override;

protected:
    void onCreate() override;
};

// Two pictures side by side, each opening its own item.
class EXDoubleBannerCell : public EXBaseCell {
public:
    using EXBaseCell::EXBaseCell;

    std::vector<CmsAppDataItem> banners;
    std::string doubleCellIdentifier = "doubleCellIdentifier";
    std::shared_ptr<platform::UIImageView> bannerL;
    std::shared_ptr<platform::UIImageView> bannerR;

    void setBanners(const std::vector<CmsAppDataItem>& items);
    void clickWithTap(int tag);
    void layoutSubviews() override;

protected:
    void onCreate() override;
};

// Page segments: one coloured view a page, the current one in `selectColor`.
class EXPageControl : public platform::UIView {
public:
    static std::shared_ptr<EXPageControl> create();

    int currentPage() const { return currentPage_; }
    // Paints only segments that exist: a page past them changes nothing.
    void setCurrentPage(int page);
    int numberOfPages() const { return static_cast<int>(pageArr.size()); }
    // Builds one segment a page.
    void setNumberOfPages(int pages);
    std::shared_ptr<platform::UIColor> selectColor;
    std::shared_ptr<platform::UIColor> unselectColor;
    std::vector<std::shared_ptr<platform::UIView>> pageArr;
    std::shared_ptr<platform::UIView> backView;
    void layoutSubviews() override;

protected:
    virtual void build();
    virtual double padding() const { return 4; }
    int currentPage_ = 0;
};

// The banner's segments, in the banner colours, 6 apart.
class EXBannerPageControl : public EXPageControl {
public:
    static std::shared_ptr<EXBannerPageControl> create();

protected:
    void build() override;
    double padding() const override { return 6; }
};

// The page number on the themed "banner_control" badge; it keeps "1".
class EXHomePageNumControl : public platform::UIView {
public:
    static std::shared_ptr<EXHomePageNumControl> create();

    std::shared_ptr<platform::UIImageView> imgV;
    std::shared_ptr<platform::UILabel> numLabel;
    void layoutSubviews() override;
};

// A track with a slider pinned to its left, `sliderWidth` wide.
class EXScrollIndicator : public platform::UIView {
public:
    static std::shared_ptr<EXScrollIndicator> create();

    double sliderWidth = 12;
    std::shared_ptr<platform::UIView> backView;
    std::shared_ptr<platform::UIView> slider;
    void layoutSubviews() override;
};

// A picture page filling its cell.
class PageWheelVCV : public platform::UICollectionViewCell {
public:
    explicit PageWheelVCV(const platform::CGRect& frame = platform::CGRect{});

    std::shared_ptr<platform::UIImageView> imgV;
    void layoutSubviews() override;
};

}  // namespace Tradehall
