#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "keelbase/ui/KeelbaseStanders.hpp"
#include "keelbase/ui/presenter/EXUIDatasource.hpp"
#include "keelbase/ui/presenter/KeelbaseAlert.hpp"
#include "keelbase/ui/presenter/KeyboardToolbar.hpp"
#include "libs/entrykit/EntryDisplay.hpp"
#include "platform/core/NotificationCenter.hpp"
#include "platform/core/RunLoop.hpp"
#include "platform/services/DeviceServices.hpp"
#include "platform/ui/UIScreen.hpp"
#include "platform/ui/UIViewController.hpp"
#include "platform/ui/UIWindow.hpp"
#include "tests/keelbase/foundation/ThemeTestSupport.hpp"

namespace presentertest {

// The application's window with a plain root screen, the shipped theme, a
// device with a home indicator, and no entry, permission or host text left
// over from another test.
class PresenterFixture : public themetest::ThemeFixture {
protected:
    void SetUp() override {
        ThemeFixture::SetUp();
        Keelbase::KeyboardToolbar::enableAutoToolbar() = true;
        platform::DeviceStandIns::reset();
        platform::UIScreen::mainScreen().setSafeAreaInsets({44, 0, 34, 0});
        appWindow = platform::UIWindow::create(platform::UIScreen::mainScreen().bounds());
        root = platform::UIViewController::create();
        appWindow->setRootViewController(root);
        appWindow->makeKeyAndVisible();
    }
    void TearDown() override {
        platform::DeviceStandIns::reset();
        platform::UIScreen::mainScreen().setSafeAreaInsets({44, 0, 34, 0});
        ThemeFixture::TearDown();
    }

    // Lets entrances and exits run to their end.
    static void settle() { platform::RunLoop::advance(1); }

    static std::shared_ptr<platform::UIView> box(double width, double height) {
        return platform::UIView::create({0, 0, width, height});
    }
    static const EntryKit::EntryAttributes& shown() {
        const auto* a = EntryKit::EntryDisplay::displayedAttributes();
        EXPECT_TRUE(a);
        static const EntryKit::EntryAttributes none;
        return a ? *a : none;
    }
    static std::shared_ptr<platform::UIWindow> entryWindow() { return EntryKit::EntryDisplay::window(); }

    std::shared_ptr<platform::UIWindow> appWindow;
    std::shared_ptr<platform::UIViewController> root;
};

// Records the sheet notifications and the presenter's close emissions in one log.
class SheetLog {
public:
    SheetLog() {
        auto& center = platform::NotificationCenter::defaultCenter();
        for (const char* name :
             {Keelbase::KeelbaseAlert::sheetWillAppearNotification, Keelbase::KeelbaseAlert::sheetDidAppearNotification,
              Keelbase::KeelbaseAlert::sheetDismissedNotification}) {
            tokens_.push_back(center.addObserver(
                name, nullptr, [this](const platform::Notification& n) { entries.push_back(n.name); }));
        }
        subscription_ = Keelbase::KeelbaseAlert::sheetCloseSubject().subscribe([this](bool value) {
            if (subscribed_) entries.push_back(value ? "true" : "false");
        });
        subscribed_ = true;  // the current value on subscription is not an emission
    }
    ~SheetLog() { subscription_.dispose(); }

    std::vector<std::string> entries;

private:
    std::vector<platform::ObserverToken> tokens_;
    rx::Disposable subscription_;
    bool subscribed_ = false;
};

}  // namespace presentertest
