#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/ui/UIView.hpp"

namespace platform {
class UIButton;
class UILabel;
}  // namespace platform

namespace Tradehall {

// The margin trading agreement, asked once per user before money first
// moves into margin trading: a full-screen overlay on the key window with a
// link to the agreement page, a tick box, cancel and start-trading buttons.
// Acceptance is kept per user id, so a second user on the device is asked too.
class EXLeverageAlertView : public platform::UIView {
public:
    static constexpr const char* kAcceptedKey = "EXLeverageAlertView";

    // The notice, added to the key window; none when the current user has
    // accepted, the agreement address is empty or a notice already shows.
    static std::shared_ptr<EXLeverageAlertView> showIfNeeded();
    // Whether the user now logged in has accepted.
    static bool isAccepted();
    // Not accepted yet, and there is an agreement to accept.
    static bool shouldAsk();

    std::shared_ptr<platform::UIView> backView;
    std::shared_ptr<platform::UILabel> titleLab;
    std::shared_ptr<platform::UIButton> chooseBtn;
    std::shared_ptr<platform::UILabel> contentLab;
    std::shared_ptr<platform::UIButton> cancleBtn;
    std::shared_ptr<platform::UIButton> confirmBtn;
    std::function<void()> confirmBlock;
    std::function<void()> cancleBlock;

    void tap();
    // Opens the agreement page; the notice hides until the page closes.
    void agree();
    void confirmBtnClick();
    void cancleBtnClick();
    // Escape cancels, as the cancel button does.
    bool accessibilityPerformEscape() override;
    void layoutSubviews() override;

private:
    void build();
};

}  // namespace Tradehall
