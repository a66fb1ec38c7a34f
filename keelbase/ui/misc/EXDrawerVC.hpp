#pragma once

#include <functional>
#include <memory>

#include "keelbase/ui/screens/ScreenBase.hpp"
#include "platform/graphics/Geometry.hpp"
#include "platform/ui/UIGestureRecognizer.hpp"
#include "platform/ui/UIView.hpp"

namespace Keelbase {

// The drawer panel's width: two thirds of the screen width, computed once.
platform::CGFloat dr_Width();

// A panel that slides in from the left edge over a dimmed backdrop, showing
// a caller's view or controller, and slides out when the backdrop is tapped
// or the owner closes it. It attaches itself to the key window; what its
// content holds on a market stream is held from opening until it has slid out.
class EXDrawerVC : public ScreenBase {
public:
    static std::shared_ptr<EXDrawerVC> create();
    EXDrawerVC() = default;

    // Called after the drawer closed through `pullAnimation`.
    std::function<void()> pullBlock;
    bool isOpen = false;

    const std::shared_ptr<platform::UIView>& backView();
    const std::shared_ptr<platform::UIView>& drawerV();

    void viewDidLoad() override;

    // Keeps what `take` holds while the drawer is open: taken now if it is.
    ShownHold holdWhileOpen(ShownHolds::Take take) { return holdWhileShown(std::move(take)); }

    // Ignored while open; otherwise fills the panel with the view and opens.
    void addView(const std::shared_ptr<platform::UIView>& view);
    // Always adopts the controller; opens with its view unless already open.
    void addVC(const std::shared_ptr<platform::UIViewController>& controller);

    virtual void rightSliderScreen(platform::UIScreenEdgePanGestureRecognizer& recognizer);
    virtual void pushAnimation();
    virtual void pullAnimation();
    virtual void pullAnimationCallback(std::function<void()> callb);

protected:
    // Finishes set-up once the drawer is owned by a shared pointer.
    void setUp();

private:
    virtual void addWindow();
    void slideOut(std::function<void()> then);

    std::shared_ptr<platform::UIView> backView_;
    std::shared_ptr<platform::UIView> drawerV_;
};

}  // namespace Keelbase
