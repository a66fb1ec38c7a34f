#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "libs/entrykit/EntryAttributes.hpp"
#include "libs/rx/BehaviorSubject.hpp"

namespace platform {
class UIView;
class UIViewController;
}  // namespace platform

namespace Keelbase {

// A view shown with `showAlertFollowKeyboard` focuses its own field here.
class EXAlertFollowKeyboard {
public:
    virtual ~EXAlertFollowKeyboard() = default;
    virtual void activateInput() = 0;
};

enum class DropMessageType { success, fail, warning };

// The one place that puts transient UI over the current screen: centred
// alerts, bottom sheets, views from the top or bottom, keyboard bars, the
// photo browser and the short drop messages. Every member is type-level;
// main thread only.
class KeelbaseAlert {
public:
    // Emits false whenever an entry is dismissed through this presenter or a
    // sheet is about to leave; starts as false.
    static rx::BehaviorSubject<bool>& sheetCloseSubject();

    // A centred card. `offset` insets it from both screen sides (0: full
    // width, no height limit); a touch outside or on its empty area closes it
    // only when `touchCanDissmiss` is true. Alerts level unless told otherwise.
    static void showAlert(const std::shared_ptr<platform::UIView>& alertView, double offset,
                          std::optional<bool> touchCanDissmiss = std::nullopt,
                          std::optional<EntryKit::WindowLevel> windowLevel = std::nullopt);
    // A sheet from the bottom that posts "EXSheetWillApppear",
    // "EXSheetDidAppear" and "EXSheetDissmissed".
    static void showSheet(const std::shared_ptr<platform::UIView>& sheetView, bool animated, bool bgTapCancel,
                          bool allowForwardTouch);
    static void showDatePicker(const std::shared_ptr<platform::UIView>& dateView);
    // A controller covering `ratio` of the screen height from the bottom.
    static void showVc(const std::shared_ptr<platform::UIViewController>& controller, bool animated, double ratio);
    static void showCenterView(const std::shared_ptr<platform::UIView>& view);
    // A view of its current frame size dropping from the top.
    static void showDropView(const std::shared_ptr<platform::UIView>& view, double offset, bool animated);
    // An input bar at the bottom; with `maskTapAction` a background tap runs
    // it instead of closing the bar.
    static void showInputView(const std::shared_ptr<platform::UIView>& inputView,
                              std::function<void()> maskTapAction = {});
    // `alertView` must be a view; anything else is not shown.
    static void showAlertFollowKeyboard(const std::shared_ptr<EXAlertFollowKeyboard>& alertView);
    static void showPhotoBrowser(const std::vector<std::string>& urls);

    // Drop messages over `in` (or the top screen's view), shown 1.15 s after
    // the call for 3 s. All three types look the same.
    static void showSuccess(const std::string& msg, bool holdResponder = false,
                            const std::shared_ptr<platform::UIView>& in = nullptr);
    static void showFail(const std::string& msg, bool holdResponder = false,
                         const std::shared_ptr<platform::UIView>& in = nullptr);
    static void showWarning(const std::string& msg, bool holdResponder = false,
                            const std::shared_ptr<platform::UIView>& in = nullptr);
    static void showDrop(const std::string& message, DropMessageType msgType, bool holdResponder,
                         const std::shared_ptr<platform::UIView>& in);

    // Closes the entry on screen (not waiting ones) after emitting false.
    static void dismiss();
    // The entry on screen sized again to its content, once that changed.
    static void refit();
    // As `dismiss`, then runs `complete` `delay` seconds after the entry has gone.
    static void dismissEnd(std::function<void()> complete, double delay);
    static bool isCurrentlyDisplaying();
    // Ends editing on the key window.
    static void resignFirstResponder();

    static constexpr const char* sheetWillAppearNotification = "EXSheetWillApppear";
    static constexpr const char* sheetDidAppearNotification = "EXSheetDidAppear";
    static constexpr const char* sheetDismissedNotification = "EXSheetDissmissed";
};

}  // namespace Keelbase
