#pragma once

#include <memory>
#include <string>

#include "platform/core/Seam.hpp"
#include "platform/graphics/Geometry.hpp"
#include "tradehall/base/kit/views/base/EXAppUIDefines.hpp"

namespace platform {
class UIView;
}  // namespace platform

namespace Tradehall {

// What the sheets, pickers and filters ask of the alert presenter, the text
// lookup and the language. The program hands its implementation in at
// start-up and tests hand in a fake.
class SheetUI {
public:
    virtual ~SheetUI() = default;

    // The localised text of a key; a text that is no key comes back unchanged.
    virtual std::string localized(const std::string& key) = 0;
    // Presents a bottom sheet (animated, closed by a background tap, no touch forwarding).
    virtual void present(const std::shared_ptr<platform::UIView>& sheet) = 0;
    // Shows a date picker sheet at the bottom of the screen.
    virtual void presentDatePicker(const std::shared_ptr<platform::UIView>& picker) = 0;
    // Closes the sheet on screen; the presenter posts "EXSheetDissmissed".
    virtual void dismiss() = 0;
    // A short failure drop message that lets the keyboard go.
    virtual void fail(const std::string& msg) = 0;
    // The permission-denied alert for the camera (false) or the photo library (true).
    virtual void authAlert(bool album) = 0;
    // The application's phone-language code with the server's list ignored ("zh-Hant" for "el_GR").
    virtual std::string language() = 0;

    // The implementation handed in; a call before one is stops the program.
    static SheetUI& shared();
    // Hands in the implementation (null: none); returns the one it replaces.
    static std::shared_ptr<SheetUI> install(std::shared_ptr<SheetUI> ui);
};

// The kit's presenter, the key itself as its text and the kit's language.
// The program and the tests derive from it to answer what they know better.
class KitSheetUI : public SheetUI {
public:
    std::string localized(const std::string& key) override;
    void present(const std::shared_ptr<platform::UIView>& sheet) override;
    void presentDatePicker(const std::shared_ptr<platform::UIView>& picker) override;
    void dismiss() override;
    void fail(const std::string& msg) override;
    void authAlert(bool album) override;
    std::string language() override;
};

using ScopedSheetUI = platform::ScopedSeam<SheetUI>;

// The notification the presenter posts whenever a sheet it showed closes.
inline constexpr const char* kSheetDismissedNotification = "EXSheetDissmissed";

}  // namespace Tradehall
