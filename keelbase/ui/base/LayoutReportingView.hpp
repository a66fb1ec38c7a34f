#pragma once

#include <functional>
#include <memory>

#include "platform/ui/UIScreen.hpp"
#include "platform/ui/UIView.hpp"
#include "platform/ui/UIViewController.hpp"

namespace Keelbase {

// A screen's root that reports each layout pass after its own, for screens
// that place their parts by hand (the landscape charts).
class LayoutReportingView : public platform::UIView {
public:
    using platform::UIView::UIView;
    std::function<void()> onLayout;
    void layoutSubviews() override {
        platform::UIView::layoutSubviews();
        if (onLayout) onLayout();
    }
};

// Gives `screen` a root over the main screen's bounds that runs `layout` on
// the screen after every pass; the root holds the screen weakly.
template <typename Screen>
void setLayoutReportingRoot(Screen& screen, void (Screen::*layout)()) {
    auto root = std::make_shared<LayoutReportingView>(platform::UIScreen::mainScreen().bounds());
    std::weak_ptr<Screen> weak = std::static_pointer_cast<Screen>(screen.shared_from_this());
    root->onLayout = [weak, layout] {
        if (auto self = weak.lock()) ((*self).*layout)();
    };
    screen.setView(root);
}

}  // namespace Keelbase
