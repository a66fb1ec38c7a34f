#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "keelbase/foundation/LanguageHandler.hpp"
#include "keelbase/ui/KeelbaseStanders.hpp"
#include "platform/core/RunLoop.hpp"
#include "platform/foundation/Bundle.hpp"
#include "platform/graphics/UIGraphics.hpp"
#include "platform/ui/UIScreen.hpp"
#include "platform/ui/UIViewController.hpp"
#include "platform/ui/UIWindow.hpp"
#include "swap/core/EXLanguageTools.hpp"
#include "swap/ui/EXSGeometry.hpp"
#include "tests/keelbase/foundation/ThemeTestSupport.hpp"

namespace swapui {

// A view and its subviews drawn at scale 2, for golden images.
inline std::shared_ptr<platform::UIImage> renderSwapUi(platform::UIView& view) {
    const auto b = view.bounds();
    platform::UIGraphicsImageRenderer renderer(b.size, {2, false});
    return renderer.image([&](platform::CGContext&) { view.drawViewHierarchyInRect(b, true); });
}

// The window a view is shown in (alerts and sheets have their own); null
// when it is not on screen.
inline std::shared_ptr<platform::UIWindow> windowOf(const platform::UIView& view) {
    for (auto v = view.superview(); v; v = v->superview())
        if (auto w = std::dynamic_pointer_cast<platform::UIWindow>(v)) return w;
    return nullptr;
}

// The shipped theme and English texts, a 375 x 812 key window with a root
// screen, and geometry read afresh.
class SwapUIFixture : public themetest::ThemeFixture {
protected:
    void SetUp() override {
        ThemeFixture::SetUp();
        platform::UIApplication::shared().reset();
        Keelbase::LanguageHandler::setPhoneLanguage("en_US");
        Swap::EXLanguageTools::shareInstance().initUserLanguage();
        // A notched phone at the design size, whatever an earlier test left.
        savedInsets_ = platform::UIScreen::mainScreen().safeAreaInsets();
        platform::UIScreen::mainScreen().setSafeAreaInsets({44, 0, 34, 0});
        window = platform::UIWindow::create({0, 0, 375, 812});
        window->setRootViewController(platform::UIViewController::create());
        window->makeKeyAndVisible();
    }
    void TearDown() override {
        window.reset();
        platform::RunLoop::advance(2);
        platform::UIApplication::shared().reset();
        platform::UIScreen::mainScreen().setSafeAreaInsets(savedInsets_);
        ThemeFixture::TearDown();
    }
    // Taps the centre of a view through the window.
    void tapCentre(const platform::UIView& view) {
        window->layoutIfNeeded();
        const auto r = view.convertRectToView(view.bounds(), window.get());
        window->tap({r.midX(), r.midY()});
    }
    void tapAt(const platform::UIView& view, platform::CGPoint point) {
        window->layoutIfNeeded();
        const auto r = view.convertRectToView(view.bounds(), window.get());
        window->tap({r.origin.x + point.x, r.origin.y + point.y});
    }

    std::shared_ptr<platform::UIWindow> window;

private:
    platform::UIEdgeInsets savedInsets_{};
};

}  // namespace swapui
