#pragma once

#include <memory>

#include "tradehall/base/kit/views/buttons/EXButton.hpp"

namespace Tradehall {

// A flat, square-cornered button of one colour: pressing it lightens that
// colour a little. No colour style applies.
class EXFlatBtn : public EXButton {
public:
    static std::shared_ptr<EXFlatBtn> create(const platform::CGRect& frame = platform::CGRect{}) {
        return EXButton::create<EXFlatBtn>(frame);
    }
    explicit EXFlatBtn(const platform::CGRect& frame = platform::CGRect{});

    const std::shared_ptr<platform::UIColor>& bgColor() const { return bgColor_; }
    void setBgColor(std::shared_ptr<platform::UIColor> color);

private:
    void applyBgColor();

    std::shared_ptr<platform::UIColor> bgColor_;
};

}  // namespace Tradehall
