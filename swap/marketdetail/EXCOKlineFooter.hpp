#pragma once

#include <memory>

#include "platform/ui/UIView.hpp"
#include "swap/ui/EXSButton.hpp"

namespace Swap {

// The bar at the bottom of the portrait contract detail: buy on the left,
// sell on the right, equally wide, over a hairline. The screen wires both
// buttons and dresses their titles.
class EXCOKlineFooter : public platform::UIView {
public:
    static constexpr double kButtonHeight = 44;
    static constexpr double kHeight = 74;
    static std::shared_ptr<EXCOKlineFooter> create(int footerType);
    explicit EXCOKlineFooter(int footerType);

    // The kind of the screen that placed it.
    const int footerType;
    std::shared_ptr<platform::UIView> footerBg, lineV;
    std::shared_ptr<EXSButton> buyBtn, sellBtn;

    void configFooterBtn();
};

}  // namespace Swap
