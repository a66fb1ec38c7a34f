#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "swap/ui/EXSNavCustomVC.hpp"

namespace Swap {

class EXSNavigation;

// A screen that shows an `EXSNavigation` of its own.
class EXSNavigationPlugin {
public:
    virtual ~EXSNavigationPlugin() = default;
    virtual std::shared_ptr<EXSNavigation> navigation() = 0;
    // Told the bar's new height when the large title opens or collapses;
    // only when the screen says it listens.
    virtual bool listensToLargeTitleHeight() const { return false; }
    virtual void largeTitleValueChangedWithHeight(platform::CGFloat /*height*/) {}
};

// The framework's bar configured at creation, for screens that do not derive
// from the framework's base screen: title text, colour and size, the screen
// it sits on, an optional scroll view to follow, and right-hand buttons.
class EXSNavigation : public EXSNavCustomView {
public:
    // The presenter must be a screen adopting the plugin, with its view.
    static std::shared_ptr<EXSNavigation> create(int style, const std::string& title, platform::CGFloat font,
                                                 const platform::UIColorPtr& color,
                                                 std::shared_ptr<platform::UIScrollView> affectScroll,
                                                 const std::shared_ptr<platform::UIViewController>& presenter,
                                                 bool useLargeTitleNavigation, bool customHandleBack);
    EXSNavigation();

    int style = 0;
    std::shared_ptr<platform::UIScrollView> scroll;
    std::weak_ptr<platform::UIViewController> presenter;
    bool largeTitleStyle = true;
    bool customBack = false;
    platform::CGFloat fullHeight;
    std::vector<std::shared_ptr<platform::UIButton>> rightItems;
    std::function<void(int)> rightItemCallback;
    std::function<void()> customBackCallback;
    bool isLastNavigationStyle = false;

    EXSNavType navtype() const { return navtype_; }
    void setNavtype(EXSNavType type);

    void config();
    // Rebuilds the right-hand buttons, packed against the right end in list order.
    void configRightItems(const std::vector<std::string>& items, bool isImageName, const platform::UIColorPtr& btnColor);
    void onRightItemClicked(platform::UIButton& sender);

private:
    void tellPresenter(platform::CGFloat height);
    EXSNavType navtype_ = EXSNavType::normal;
};

}  // namespace Swap
