#pragma once

#include <memory>
#include <string>

#include "tradehall/base/core/data/EXHomeAssetModel.hpp"
#include "tradehall/base/kit/views/base/EXBaseCell.hpp"

namespace platform {
class UIButton;
class UIImageView;
class UILabel;
class UIView;
}  // namespace platform

namespace Tradehall {

class EXButton;

// What every home asset display shows for a hidden amount.
inline constexpr const char* kHomeHiddenAmount = "*****";

// The logged-in account row: the total and its fiat value, the eye that
// hides them, a tap anywhere else opening the assets.
class EXLoginAccountCell : public EXBaseCell {
public:
    using EXBaseCell::EXBaseCell;

    EXHomeAssetModel model;
    std::shared_ptr<platform::UILabel> myassetLabel;
    std::shared_ptr<platform::UIButton> hiddenBtn;
    std::shared_ptr<platform::UIView> hilineV;
    std::shared_ptr<platform::UILabel> allBlanceLabel;
    std::shared_ptr<platform::UIImageView> rightImgV;
    std::shared_ptr<platform::UILabel> assetsLabel;
    std::shared_ptr<platform::UILabel> equivalentLabel;
    std::shared_ptr<platform::UIImageView> iconImgV;

    void configure(const EXHomeAssetModel& assets);
    void clickHiddenBtn();
    void clickView();
    void layoutSubviews() override;

protected:
    void onCreate() override;
};

// The logged-out account row: a prompt and the login button.
class EXNoLoginAccountCell : public EXBaseCell {
public:
    using EXBaseCell::EXBaseCell;

    std::shared_ptr<platform::UILabel> assetsLabel;
    std::shared_ptr<platform::UILabel> promptLoginLabel;
    std::shared_ptr<platform::UIButton> loginBtn;
    std::shared_ptr<platform::UIImageView> imgV;

    void clickLoginBtn();
    void layoutSubviews() override;

protected:
    void onCreate() override;
};

// The asset card of the card layout: the logged-out or the logged-in side.
class EXJapanAccountCell : public EXBaseCell {
public:
    using EXBaseCell::EXBaseCell;

    std::shared_ptr<platform::UIView> noLoginView;
    std::shared_ptr<platform::UIView> loginView;
    std::shared_ptr<platform::UILabel> balanceLabel;

    void setLoggedIn(const std::string& totalBalance);
    void layoutSubviews() override;

protected:
    void onCreate() override;
};

// The logged-out home section: illustration, name, invitation, login button.
class EXHomeOffLineCell : public EXBaseCell {
public:
    using EXBaseCell::EXBaseCell;

    std::shared_ptr<platform::UIImageView> imgV;
    std::shared_ptr<platform::UILabel> oneL;
    std::shared_ptr<platform::UILabel> twoL;
    std::shared_ptr<EXButton> toLoginBtn;
    void layoutSubviews() override;

protected:
    void onCreate() override;
    void onBind() override;
};

}  // namespace Tradehall
