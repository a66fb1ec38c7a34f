#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/ui/UICollectionView.hpp"
#include "tradehall/base/core/data/EXHomeAssetModel.hpp"
#include "tradehall/home/HomeDisplayEntities.hpp"

namespace platform {
class UIButton;
class UIImageView;
class UILabel;
}  // namespace platform

namespace Tradehall {

// The logged-in total panel: total, fiat value, eye, and the way to the assets.
class EXHomeLoginAllAssetsView : public platform::UIView {
public:
    static std::shared_ptr<EXHomeLoginAllAssetsView> create(const platform::CGRect& frame = platform::CGRect{});
    explicit EXHomeLoginAllAssetsView(const platform::CGRect& frame) : platform::UIView(frame) {}

    std::shared_ptr<platform::UILabel> myassetLabel;
    std::shared_ptr<platform::UIButton> hiddenBtn;
    std::shared_ptr<platform::UIView> hilineV;
    std::shared_ptr<platform::UILabel> allBlanceLabel;
    std::shared_ptr<platform::UIImageView> rightImgV;
    std::shared_ptr<platform::UILabel> assetsLabel;
    std::shared_ptr<platform::UILabel> equivalentLabel;
    std::shared_ptr<platform::UIImageView> iconImgV;
    EXHomeAssetModel model;

    void setModel(const EXHomeAssetModel& assets);
    void clickHiddenBtn();
    void clickView();
    void layoutSubviews() override;

private:
    void build();
};

// One account of the grid: name, amount, fiat value.
class EXHomeLoginAssetsDetailCC : public platform::UICollectionViewCell {
public:
    static constexpr const char* kIdentifier = "EXHomeLoginAssetsDetailCC";
    explicit EXHomeLoginAssetsDetailCC(const platform::CGRect& frame = platform::CGRect{});

    std::shared_ptr<platform::UIButton> nameBtn;
    std::shared_ptr<platform::UIButton> rightBtn;
    std::shared_ptr<platform::UILabel> moneyLabel;
    std::shared_ptr<platform::UILabel> rmbLabel;

    void setEntity(const HomeAssetsEntity& entity);
    void layoutSubviews() override;
};

// The logged-in panel with a two-column grid of accounts; a card opens the
// assets page on the account its localised name names.
class EXHomeLoginAssetsView : public platform::UIView,
                              public platform::UICollectionViewDataSource,
                              public platform::UICollectionViewDelegateFlowLayout {
public:
    static std::shared_ptr<EXHomeLoginAssetsView> create(const platform::CGRect& frame = platform::CGRect{});
    explicit EXHomeLoginAssetsView(const platform::CGRect& frame) : platform::UIView(frame) {}

    std::vector<HomeAssetsEntity> collectRowDatas;
    std::shared_ptr<platform::UILabel> myassetLabel;
    std::shared_ptr<platform::UIButton> hiddenBtn;
    std::shared_ptr<platform::UIView> hilineV;
    std::shared_ptr<platform::UICollectionView> collectionV;
    std::shared_ptr<platform::UIView> hlineV;
    std::shared_ptr<platform::UIView> vLineV;

    // "otc", "contract", "leverage" by the current language's account names, else "coin".
    static std::string actionForAccount(const std::string& name);
    void clickHiddenBtn();
    void layoutSubviews() override;
    int numberOfItemsInSection(platform::UICollectionView&, int) override;
    std::shared_ptr<platform::UICollectionViewCell> cellForItemAtIndexPath(platform::UICollectionView&,
                                                                          const platform::NSIndexPath&) override;
    void didSelectItemAtIndexPath(platform::UICollectionView&, const platform::NSIndexPath& indexPath) override;

private:
    void build();
};

// The logged-out panel: title, invitation, login button, illustration.
class EXHomeUnLoginAssetsView : public platform::UIView {
public:
    static std::shared_ptr<EXHomeUnLoginAssetsView> create(const platform::CGRect& frame = platform::CGRect{});
    explicit EXHomeUnLoginAssetsView(const platform::CGRect& frame) : platform::UIView(frame) {}

    std::shared_ptr<platform::UILabel> assetsLabel;
    std::shared_ptr<platform::UILabel> promptLoginLabel;
    std::shared_ptr<platform::UIButton> loginBtn;
    std::shared_ptr<platform::UIImageView> imgV;
    void layoutSubviews() override;

private:
    void build();
};

// The two panels on top of each other over a 10-point strip. No screen places it.
class EXHomeAssetsView : public platform::UIView {
public:
    static std::shared_ptr<EXHomeAssetsView> create(const platform::CGRect& frame = platform::CGRect{});
    explicit EXHomeAssetsView(const platform::CGRect& frame) : platform::UIView(frame) {}

    std::vector<HomeAssetsEntity> assetArr = std::vector<HomeAssetsEntity>(4);
    std::shared_ptr<EXHomeLoginAllAssetsView> homeLoginAssetsView;
    std::shared_ptr<EXHomeUnLoginAssetsView> homeUnLoginAssetsView;
    std::shared_ptr<platform::UIView> bottomV;
    void layoutSubviews() override;
};

}  // namespace Tradehall
