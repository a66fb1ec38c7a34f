#pragma once

#include <memory>

#include "tradehall/base/kit/views/base/EXView.hpp"

namespace platform {
class UIButton;
class UIImageView;
class UILabel;
}  // namespace platform

namespace Tradehall {

// The rounded search field of the home bar: a title-less button lies over
// the whole field, so a tap anywhere on it reaches the owner's action.
class EXHomeSearchBar : public EXView {
public:
    using EXView::EXView;

    std::shared_ptr<platform::UIView> searchBarV;
    std::shared_ptr<platform::UIButton> searchBar;
    std::shared_ptr<platform::UIImageView> searchIcon;
    std::shared_ptr<platform::UILabel> placeholder;

    void layoutSubviews() override;

protected:
    void onCreate() override;
};

// The home page's top bar: avatar, search field, scan and messages buttons,
// and a hairline along the bottom whose alpha the owner sets. The controls
// sit on the bar's bottom edge, so extra height lies above them.
class EXHomeNavBar : public EXView {
public:
    using EXView::EXView;

    std::shared_ptr<EXHomeSearchBar> searchBar;
    std::shared_ptr<platform::UIButton> msgBtn;
    std::shared_ptr<platform::UIButton> qrBtn;
    std::shared_ptr<platform::UIView> seperator;
    std::shared_ptr<platform::UIButton> userBtn;

    // The personal centre, with no login check.
    void clickUserBtn();
    // The messages when logged in, else the login flow.
    void clickMailBtn();
    void layoutSubviews() override;

    // The hairline's alpha at vertical content offset y under a bar of height
    // `navHeight` over a banner of height `bannerHeight`: 0 until the banner's
    // middle passes, then a fade to 1 over a positive distance. The bar is
    // taller than half the banner on notched phones, so the fade then runs
    // over half the banner's height.
    static double separatorAlpha(double y, double bannerHeight, double navHeight);

protected:
    void onCreate() override;
};

}  // namespace Tradehall
