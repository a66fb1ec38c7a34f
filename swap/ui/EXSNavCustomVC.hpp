#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "libs/rx/DisposeBag.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UINavigationController.hpp"
#include "platform/ui/UIScrollView.hpp"
#include "platform/ui/UIView.hpp"
#include "platform/ui/UIViewController.hpp"
#include "swap/ui/EXSBaseVC.hpp"

namespace Swap {

// The layouts of the framework's navigation bar.
enum class EXSNavType { normal, list, listtitle, notitle, nopopback };

// The framework's own navigation bar: a 44-point row under the status bar
// with the title centred and the back button on the left, and room for
// views at either end. Create with `create()`.
class EXSNavCustomView : public platform::UIView {
public:
    static std::shared_ptr<EXSNavCustomView> create(const platform::CGRect& frame = platform::CGRect{});
    template <typename Bar, typename... Args>
    static std::shared_ptr<Bar> make(Args&&... args) {
        auto bar = std::make_shared<Bar>(std::forward<Args>(args)...);
        static_cast<EXSNavCustomView&>(*bar).buildBar();
        return bar;
    }
    explicit EXSNavCustomView(const platform::CGRect& frame = platform::CGRect{});
    // The standard bar's height: the status bar and the 44-point row.
    static platform::CGFloat standardHeight();

    std::function<void()> clickPopBtnBlock;
    const std::shared_ptr<platform::UIView>& backView();
    const std::shared_ptr<platform::UILabel>& middleTitle();
    const std::shared_ptr<platform::UIButton>& popBtn() const { return popBtn_; }
    const std::shared_ptr<platform::UIButton>& cancelBtn();

    // Pops the topmost screen's navigation stack, when it has one.
    virtual void pop();
    virtual void clickPopBtn();
    // Views of (width, height) at the right end: the first 10 from the edge,
    // each further one 10 left of the previous; three or more pull the
    // title's right edge to 25 per view from the bar's right.
    virtual void setRightModule(const std::vector<std::shared_ptr<platform::UIView>>& views,
                                std::pair<int, int> rightSize);
    // Views at the left end, after room for the back button when it stays;
    // two or more push the title's left edge to 25 per view.
    virtual void setLeftModule(const std::vector<std::shared_ptr<platform::UIView>>& views, bool showBack,
                               std::pair<int, int> leftSize);

    // The title's place and font in a layout; `titleHeight` is its height in
    // the large-title and collapsed layouts. Hidden parts stay hidden.
    void applyTitleLayout(EXSNavType type, platform::CGFloat listTitleHeight, platform::CGFloat collapsedHeight,
                          platform::CGFloat noBackHeight);
    // The bar on top of `container`, full width, `height` tall.
    void pinBar(const std::shared_ptr<platform::UIView>& container, platform::CGFloat height);

protected:
    virtual void addConstraint();

private:
    void buildBar();
    void placeTitle();
    std::shared_ptr<platform::UIView> backView_;
    std::shared_ptr<platform::UILabel> middleTitle_;
    std::shared_ptr<platform::UIButton> popBtn_;
    std::shared_ptr<platform::UIButton> cancelBtn_;
    std::optional<platform::CGFloat> titleLeft_;
    std::optional<platform::CGFloat> titleRight_;
};

// Pulling `scroll` past its top opens the large title, scrolling up
// collapses it: `type` reads the layout and `apply` sets it, as long as the
// subscription in `bag` lives.
void followLargeTitle(const std::shared_ptr<platform::UIScrollView>& scroll, rx::DisposeBag& bag,
                      std::function<std::optional<EXSNavType>()> type, std::function<void(EXSNavType)> apply);
// The same for a bar or screen with `navtype()` and `setNavtype()`, held weakly.
template <typename Owner>
void followLargeTitle(const std::shared_ptr<platform::UIScrollView>& scroll, rx::DisposeBag& bag,
                      std::weak_ptr<Owner> owner) {
    followLargeTitle(
        scroll, bag,
        [owner]() -> std::optional<EXSNavType> {
            if (auto self = owner.lock()) return self->navtype();
            return std::nullopt;
        },
        [owner](EXSNavType type) {
            if (auto self = owner.lock()) self->setNavtype(type);
        });
}

// The base of contract screens with their own bar: the bar on top, the
// content area under it. Derived screens configure the bar in
// `setNavCustomV` and put their views into `contentView`.
class EXSNavCustomVC : public EXSBaseVC, public platform::UIGestureShouldBegin {
public:
    bool lastVC = false;

    EXSNavType navtype() const { return navtype_; }
    // Re-applies the layout; hidden title and back button stay hidden.
    void setNavtype(EXSNavType type);
    const std::shared_ptr<platform::UIScrollView>& xscrollView() const { return xscrollView_; }
    // Follows the view: pulling past the top opens the large title, scrolling
    // up collapses it. Starts in the large title.
    void setXscrollView(std::shared_ptr<platform::UIScrollView> scrollView);
    const std::shared_ptr<EXSNavCustomView>& navCustomView();
    const std::shared_ptr<platform::UIView>& contentView();

    void viewDidLoad() override;
    virtual void setNavLeft();
    bool gestureRecognizerShouldBegin() override;
    virtual void tobecomeFirstResponder();
    virtual void forbidMoveFromScreenLeft();
    virtual void rightSliderScreen() {}
    virtual void setEndEditing();
    // Where derived screens set up their bar; runs once the bar and the
    // content area are in place.
    virtual void setNavCustomV() {}
    using platform::UIViewController::setTitle;
    virtual void setTitle(const std::string& title, const platform::UIColorPtr& color, platform::CGFloat font);
    virtual void showNavBar(bool show);
    virtual void setRightModule(const std::vector<std::shared_ptr<platform::UIView>>& views);
    virtual void setLeftModule(const std::vector<std::shared_ptr<platform::UIView>>& views, bool showBack);
    virtual void reloadNavbackgroundColor();
    virtual void contentViewBottom(platform::CGFloat distance);
    virtual void navBack();

    // Puts the content area and the bar on the root view (the base's hook).
    void addConstraint() override;

private:
    EXSNavType navtype_ = EXSNavType::normal;
    std::shared_ptr<platform::UIScrollView> xscrollView_ = platform::UIScrollView::create();
    std::shared_ptr<EXSNavCustomView> navCustomView_;
    std::shared_ptr<platform::UIView> contentView_;
};

}  // namespace Swap
