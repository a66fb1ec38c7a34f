#pragma once

#include <memory>

#include "platform/ui/UIView.hpp"

namespace platform {
class UILabel;
}

namespace Tradehall {

class CMLocalizedButton;

// A small notice card: a text and a cancel button. Tapping the button, or
// touching anywhere on the card, takes it away.
class EOSAlert : public platform::UIView {
public:
    // The laid-out card, outlets connected.
    static std::shared_ptr<EOSAlert> create();
    explicit EOSAlert(const platform::CGRect& frame = platform::CGRect{});

    // Outlets: the card's own subviews hold these.
    std::weak_ptr<platform::UILabel> contentL;
    std::weak_ptr<CMLocalizedButton> cancel;

    void clickCancel();
    void touchesBegan(const platform::UITouchSet& touches, const platform::UIEvent* event) override;

private:
    void build();
};

}  // namespace Tradehall
