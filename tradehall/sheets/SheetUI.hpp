#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/graphics/Geometry.hpp"
#include "tradehall/shell/base/EXAppUIDefines.hpp"

namespace platform {
class UIView;
}  // namespace platform

namespace Tradehall {

// What the sheets, pickers and filters ask of the alert presenter, the text
// lookup and the shell's screen constants. The shell installs the hooks at
// start; tests replace them. Empty presentation hooks use the kit's
// presenter; an empty text lookup answers the key itself.
struct SheetUI {
    // The localised text of a key; a text that is no key comes back unchanged.
    std::function<std::string(const std::string& key)> localizedString;
    // Presents a bottom sheet (animated, closed by a background tap, no touch forwarding).
    std::function<void(const std::shared_ptr<platform::UIView>& sheet)> showSheet;
    // Shows a date picker sheet at the bottom of the screen.
    std::function<void(const std::shared_ptr<platform::UIView>& picker)> showDatePicker;
    // Closes the sheet on screen; the presenter posts "EXSheetDissmissed".
    std::function<void()> dismissSheet;
    // A short failure drop message that lets the keyboard go.
    std::function<void(const std::string& msg)> showFail;
    // The permission-denied alert for the camera (false) or the photo library (true).
    std::function<void(bool album)> popAuthAlert;
    // The application's phone-language code with the server's list ignored ("zh-Hant" for "el_GR").
    std::function<std::string()> phoneLanguage;

    static SheetUI& shared();
    // Back to all-empty hooks (tests).
    static void reset();

    std::string localized(const std::string& key) const;
    void present(const std::shared_ptr<platform::UIView>& sheet) const;
    void presentDatePicker(const std::shared_ptr<platform::UIView>& picker) const;
    void dismiss() const;
    void fail(const std::string& msg) const;
    void authAlert(bool album) const;
    std::string language() const;
};

// The notification the presenter posts whenever a sheet it showed closes.
inline constexpr const char* kSheetDismissedNotification = "EXSheetDissmissed";

}  // namespace Tradehall
