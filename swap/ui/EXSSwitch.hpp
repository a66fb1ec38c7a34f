#pragma once

#include <functional>
#include <memory>

#include "platform/graphics/UIColor.hpp"
#include "platform/ui/CAShapeLayer.hpp"
#include "platform/ui/UIControl.hpp"

namespace Swap {

// A compact 36 x 18 on/off switch: a thin rounded track and a round thumb
// that slides and changes colour. Every touch toggles it and reports the new
// state; it sends no control events. Create with `create()`.
class EXSSwitch : public platform::UIControl {
public:
    static std::shared_ptr<EXSSwitch> create(const platform::CGRect& frame = platform::CGRect{});
    explicit EXSSwitch(const platform::CGRect& frame = platform::CGRect{});

    platform::UIColorPtr bgOffColor;
    platform::UIColorPtr bgOnColor;
    platform::UIColorPtr switchOnColor;
    platform::UIColorPtr switchOffColor;
    // Setting it directly moves nothing: only a touch animates the switch.
    bool isOn = false;
    std::shared_ptr<platform::CAShapeLayer> bgLayer = platform::CAShapeLayer::layer();
    std::shared_ptr<platform::CAShapeLayer> trackLayer = platform::CAShapeLayer::layer();
    std::shared_ptr<platform::CAShapeLayer> thumbLayer = platform::CAShapeLayer::layer();
    std::function<void(bool)> onValueChangeCallback;

    void config();
    // Animated: the thumb and then the track fade to the state's colours
    // and keep them; not animated: the layers' own colours show again.
    void colorForState(bool on, bool animated);

    bool beginTracking(const platform::UITouch& touch, const platform::UIEvent* event) override;

private:
    void on(bool isOn, bool animated);
};

}  // namespace Swap
