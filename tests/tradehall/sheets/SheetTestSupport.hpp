/*
 * Lets tests show and tap sheets without the application's presenter. install() has to run before
 * present(), as it points the SheetUI hooks at this object. Those hooks capture its address, so it
 * must not be copied, moved or destroyed while they are in use; the destructor resets them.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/NotificationCenter.hpp"
#include "platform/ui/UIView.hpp"
#include "platform/ui/UIWindow.hpp"
#include "tradehall/sheets/SheetUI.hpp"

namespace sheettest {

// Stands in for the sheet presenter: shows a sheet at the bottom of a key
// window, logs every call in order and posts the closing notification.
struct FakePresenter {
    std::shared_ptr<platform::UIWindow> window = platform::UIWindow::create({0, 0, 375, 812});
    std::shared_ptr<platform::UIView> shown;
    std::vector<std::string> log;

    void install() {
        Tradehall::SheetUI::reset();
        window->makeKeyAndVisible();
        auto& ui = Tradehall::SheetUI::shared();
        ui.showSheet = [this](const std::shared_ptr<platform::UIView>& sheet) { show(sheet); };
        ui.showDatePicker = [this](const std::shared_ptr<platform::UIView>& sheet) {
            log.push_back("showDatePicker");
            show(sheet);
        };
        ui.dismissSheet = [this] {
            log.push_back("dismiss");
            if (shown) shown->removeFromSuperview();
            // Cleared before the notification goes out, so an observer that shows another sheet at
            // once does not have it wiped.
            shown.reset();
            platform::NotificationCenter::defaultCenter().post(Tradehall::kSheetDismissedNotification);
        };
        ui.showFail = [this](const std::string& msg) { log.push_back("fail:" + msg); };
    }
    void present(const std::shared_ptr<platform::UIView>& sheet) { Tradehall::SheetUI::shared().present(sheet); }
    void show(const std::shared_ptr<platform::UIView>& sheet) {
        shown = sheet;
        auto frame = sheet->frame();
        // Keeps the sheet's own height and sets its lower edge on the window's: a sheet 300 high
        // starts at 512.
        frame.origin = {0, 812 - frame.size.height};
        sheet->setFrame(frame);
        window->addSubview(sheet);
        window->layoutIfNeeded();
    }
    // Taps the centre of a view, through the window.
    void tap(const std::shared_ptr<platform::UIView>& view) {
        window->layoutIfNeeded();
        // With nullptr as the target the rectangle is in window coordinates, which window->tap
        // needs.
        auto frame = view->convertRectToView(view->bounds(), nullptr);
        window->tap({frame.origin.x + frame.size.width / 2, frame.origin.y + frame.size.height / 2});
    }
    ~FakePresenter() { Tradehall::SheetUI::reset(); }
};

}  // namespace sheettest
