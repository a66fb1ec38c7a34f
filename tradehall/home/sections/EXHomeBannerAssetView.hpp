#pragma once

#include <memory>
#include <string>

#include "platform/ui/UIButton.hpp"
#include "platform/ui/UIEvent.hpp"
#include "platform/ui/UIGestureRecognizer.hpp"
#include "platform/ui/UIImageView.hpp"
#include "platform/ui/UILabel.hpp"

namespace Tradehall {

// The account card for a logged-in user: the total in BTC, its fiat value
// and the eye that hides both. A tap on the card opens the assets page.
class EXHomeBannerAssetLoginView : public platform::UIView, public platform::UIGestureRecognizerDelegate {
public:
    static constexpr const char* kMasked = "****";

    static std::shared_ptr<EXHomeBannerAssetLoginView> create(const platform::CGRect& frame = platform::CGRect{});
    explicit EXHomeBannerAssetLoginView(const platform::CGRect& frame);

    std::shared_ptr<platform::UIImageView> imgBackV;
    std::shared_ptr<platform::UILabel> assetLabel;
    std::shared_ptr<platform::UILabel> totalAssetsLabel;
    std::shared_ptr<platform::UILabel> totalBtcAssetLabel;
    std::shared_ptr<platform::UILabel> reducedLabel;
    std::shared_ptr<platform::UIButton> hideBtn;
    // The last total handed in, a raw BTC decimal.
    std::string balance;

    void setAssets(const std::string& amount);
    void clickHideBtn();
    void clickView();
    // The card's tap leaves a touch on the eye to the eye.
    bool shouldReceiveTouch(platform::UIGestureRecognizer&, const platform::UITouch& touch) override;

private:
    void build();
};

// The account card for a logged-out user: an invitation and the login button.
class EXHomeBannerAssetNoLoginView : public platform::UIView {
public:
    static std::shared_ptr<EXHomeBannerAssetNoLoginView> create(const platform::CGRect& frame = platform::CGRect{});
    explicit EXHomeBannerAssetNoLoginView(const platform::CGRect& frame);

    std::shared_ptr<platform::UIImageView> imgBackV;
    std::shared_ptr<platform::UILabel> assetLabel;
    std::shared_ptr<platform::UILabel> assetDetailLabel;
    std::shared_ptr<platform::UIButton> loginBtn;

    void clickLoginBtn();

private:
    void build();
};

// One card of each kind on top of each other; the host hides one.
class EXHomeBannerAssetView : public platform::UIView {
public:
    static std::shared_ptr<EXHomeBannerAssetView> create(const platform::CGRect& frame = platform::CGRect{});
    explicit EXHomeBannerAssetView(const platform::CGRect& frame);

    std::shared_ptr<EXHomeBannerAssetNoLoginView> noLoginView;
    std::shared_ptr<EXHomeBannerAssetLoginView> loginView;

private:
    void build();
};

// Both hide switches at once: the program's "assets" and the contract
// framework's "swapAsset", so one eye masks every amount.
void setAllAssetsHidden(bool hidden);

}  // namespace Tradehall
