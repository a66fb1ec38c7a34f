#pragma once

#include <memory>
#include <string>

#include "keelbase/ui/screens/NavBarScreen.hpp"
#include "keelbase/ui/screens/NavBarView.hpp"
#include "platform/ui/UINavigationController.hpp"
#include "platform/ui/UIScrollView.hpp"
#include "swap/ui/EXSBaseVC.hpp"

namespace Swap {

// The layouts of the framework's navigation bar.
using EXSNavType = Keelbase::NavBarLayout;
using Keelbase::followLargeTitle;

// The framework's look of the kit's bar: the back button and the title on
// the strip's centre line, the title centred, plain buttons.
Keelbase::NavBarLook frameworkBarLook();

// The framework's own navigation bar. Its back button pops the topmost
// screen's stack; its cancel button runs the owner's block. Create with
// `create()` or `make<Bar>()`.
class EXSNavCustomView : public Keelbase::NavBarView {
public:
    static std::shared_ptr<EXSNavCustomView> create(const platform::CGRect& frame = platform::CGRect{});
    explicit EXSNavCustomView(const platform::CGRect& frame = platform::CGRect{});
    // The standard bar's height: the status bar and the 44-point row.
    static platform::CGFloat standardHeight();

    // Pops the topmost screen's navigation stack, when it has one.
    virtual void pop();

protected:
    void backTapped() override { pop(); }
};

// The base of contract screens with their own bar (the kit's bar screen on
// the framework's base): the bar on top, the content area under it. Derived
// screens configure the bar in `setNavCustomV` and put their views into
// `contentView`.
class EXSNavCustomVC : public Keelbase::NavBarScreenOn<EXSBaseVC, EXSNavCustomView> {
public:
    EXSNavCustomVC();

    bool lastVC = false;

    using platform::UIViewController::setTitle;
    virtual void setTitle(const std::string& title, const platform::UIColorPtr& color, platform::CGFloat font);
};

}  // namespace Swap
