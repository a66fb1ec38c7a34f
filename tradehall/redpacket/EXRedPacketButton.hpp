#pragma once

#include <functional>
#include <memory>

#include "keelbase/ui/base/FloatingOverList.hpp"

namespace platform {
class UIButton;
class UIViewController;
}  // namespace platform

namespace Tradehall {

class EXOTCSafetyCheckVm;

// The floating envelope inviting the user to send a red packet. It only
// reports which button was tapped: 0 the close button, 1 the envelope. It
// floats over the page's lists, which get room at their end while it shows.
class EXRedPacketButton : public Keelbase::FloatingOverList {
public:
    static constexpr double kWidth = 64;
    static constexpr double kHeight = 59;
    static constexpr double kBottomMargin = 64;

    static std::shared_ptr<EXRedPacketButton> create(const platform::CGRect& frame = {});
    // The home page's control, kept for the whole run.
    static const std::shared_ptr<EXRedPacketButton>& shared();

    explicit EXRedPacketButton(const platform::CGRect& frame);

    std::function<void(int)> clickBtnBlock;

    const std::shared_ptr<platform::UIButton>& cancelBtn();
    const std::shared_ptr<platform::UIButton>& redPacketBtn();
    // The envelope by the language at creation: Chinese or English.
    void updateImage();
    void clickBtn(platform::UIButton& button);

    // Adds the control to the page's view (right edge, 64 above the bottom)
    // when `red_packet_open` is exactly "1", otherwise removes it. Adding a
    // shown control changes nothing, so a closed one stays hidden.
    static void updateIn(const std::shared_ptr<EXRedPacketButton>& button, const std::shared_ptr<platform::UIView>& view);
    // A page's handling of a tap: the envelope opens the send screen after
    // the login and safety checks, the close button hides the control.
    static void handleTap(int value, const std::shared_ptr<platform::UIViewController>& page,
                          const std::shared_ptr<EXRedPacketButton>& button, EXOTCSafetyCheckVm& checker);

private:
    void build();
    std::shared_ptr<platform::UIButton> cancelBtn_;
    std::shared_ptr<platform::UIButton> redPacketBtn_;
};

}  // namespace Tradehall
