#pragma once

#include <memory>
#include <string>

#include "keelbase/ui/screens/NavBarScreen.hpp"
#include "tradehall/base/kit/screens/BaseVC.hpp"
#include "tradehall/base/kit/screens/NavCustomView.hpp"

namespace platform {
class UIColor;
class UIFont;
}  // namespace platform

namespace Tradehall {

class EmptyPageView;

// How a screen's own bar is laid out.
using NavType = Keelbase::NavBarLayout;

// A program screen with its own navigation bar above a content area (the
// kit's bar screen on the program's base), with an empty page over the
// content and the shared loading overlay taken away when it goes.
// Subclasses build the bar in `setNavCustomV`.
class NavCustomVC : public Keelbase::NavBarScreenOn<BaseVC, NavCustomView> {
public:
    static std::shared_ptr<NavCustomVC> create() { return std::make_shared<NavCustomVC>(); }
    NavCustomVC();
    ~NavCustomVC() override;

    bool lastVC() const { return lastVC_; }
    // Whatever the value, the bar takes the theme background.
    void setLastVC(bool value);

    const std::shared_ptr<EmptyPageView>& voidView();

    virtual void setVoidViewHidden(bool hidden);
    // Only the text is applied: the title keeps its theme colour and font.
    virtual void setTitle(const std::string& title, std::shared_ptr<platform::UIColor> color,
                          std::shared_ptr<platform::UIFont> font);
    using BaseVC::setTitle;

    // The bar and the content area; the empty page goes over the content when first asked for.
    void addConstraint() override;
    // Takes the shared loading overlay away with the screen.
    void viewDidDisappear(bool animated) override;

private:
    // Over the content, once the content is placed.
    void placeVoidView();
    bool lastVC_ = false;
    bool contentPlaced_ = false;
    std::shared_ptr<EmptyPageView> voidView_;
};

}  // namespace Tradehall
