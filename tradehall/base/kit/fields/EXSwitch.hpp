#pragma once

#include <functional>
#include <memory>

#include "platform/ui/UIButton.hpp"

namespace Tradehall {

// An on/off switch drawn with two images on a button. Owners set the initial
// state through `setSelected` and read `isOn`; assigning `isOn` alone changes
// no image.
class EXSwitch : public platform::UIButton {
public:
    static std::shared_ptr<EXSwitch> create(const platform::CGRect& frame = platform::CGRect{});
    explicit EXSwitch(const platform::CGRect& frame = platform::CGRect{});

    bool isOn = false;
    std::function<void(bool)> onValueChangeCallback;

    virtual void setupViews();
    // Flips the state and tells the owner.
    virtual void openOrClose();
};

using EXSwitchPtr = std::shared_ptr<EXSwitch>;

}  // namespace Tradehall
