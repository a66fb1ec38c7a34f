#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/PagerView.hpp"
#include "tradehall/base/core/market/EXHomeIndexModel.hpp"
#include "tradehall/base/core/models/EXAppMarketModel.hpp"
#include "tradehall/base/kit/views/base/EXBaseCell.hpp"

namespace platform {
class UIImageView;
class UILabel;
}  // namespace platform

namespace Tradehall {

class EXBannerView;
class EXCoinPlanView;

// A price of at most 8 characters on screens narrower than 414 points,
// never ending in the decimal point; whole elsewhere or without a point.
std::string homeShortPrice(const std::string& close, double screenWidth);

// One referral card: coin icon, pair name, price and change.
class EXReferralCoinPagerViewCell : public platform::PagerViewCell {
public:
    static std::shared_ptr<EXReferralCoinPagerViewCell> create();

    EXHomeTicker recommendModel;
    CoinListPtr coin;
    std::shared_ptr<platform::UIImageView> imgV;
    std::shared_ptr<platform::UILabel> nameL;
    std::shared_ptr<platform::UILabel> priceLabel;
    std::shared_ptr<platform::UILabel> amplitudeLabel;
    std::shared_ptr<platform::UIView> titleContainer;
    std::shared_ptr<platform::UIView> container;
    std::size_t iconLoads = 0;

    void configure(const EXHomeTicker& model);
    void layoutSubviews() override;

private:
    void build();
    void loadCoinIcon(const EXHomeTicker& model);
    std::string searchedCoin_;
};

// The referral pairs, a card every 7 seconds; a tap opens the pair's detail.
class EXReferralCoinPagerView : public platform::UIView,
                                public platform::PagerViewDataSource,
                                public platform::PagerViewDelegate {
public:
    static constexpr double kInterval = 7;
    static constexpr const char* kCellIdentifier = "EX.Referral.Coin.PagerViewCell";
    static std::shared_ptr<EXReferralCoinPagerView> create();

    std::vector<EXHomeTicker> bannerModels;
    std::shared_ptr<platform::UIImageView> bannerBg;
    std::shared_ptr<platform::PagerView> banner;
    std::shared_ptr<platform::UILabel> pageControl;

    void reloadCoins(const std::vector<EXHomeTicker>& coins);
    void openDetail(int index);
    int numberOfItems(platform::PagerView&) override { return static_cast<int>(bannerModels.size()); }
    std::shared_ptr<platform::PagerViewCell> cellForItemAt(platform::PagerView& pager, int index) override;
    void willDisplay(platform::PagerView&, platform::PagerViewCell&, int index) override;
    void didSelectItemAt(platform::PagerView&, int index) override { openDetail(index); }
    void layoutSubviews() override;

private:
    void build();
};

// The two-column banner section: the advert banner, the coin-plan banner
// and the referral pairs.
class EXHomeRuvoCell : public EXBaseCell {
public:
    using EXBaseCell::EXBaseCell;

    std::shared_ptr<EXBannerView> bannerV;
    std::shared_ptr<EXCoinPlanView> bplanV;
    std::shared_ptr<EXReferralCoinPagerView> rV;
    std::optional<std::vector<CmsAppDataItem>> subBanner;
    std::optional<std::vector<EXHomeTicker>> referralCoins;

    void updateCoinPlanBanner();
    void configureReferralCoins();
    // A live price of the referral pair at that index, into its card when shown.
    void refreshReferralCoin(std::size_t index, const EXHomeTicker& entry);
    void layoutSubviews() override;

protected:
    void onCreate() override;
};

}  // namespace Tradehall
