#pragma once

#include <memory>

#include "platform/ui/UIButton.hpp"

namespace Tradehall {

// A button with a short underline that shows only while it is selected.
class EXIndicatorBtn : public platform::UIButton {
public:
    static std::shared_ptr<EXIndicatorBtn> create(const platform::CGRect& frame = platform::CGRect{});
    explicit EXIndicatorBtn(const platform::CGRect& frame = platform::CGRect{});

    // Made on first use: 20 x 3 points, centred on the bottom edge.
    const std::shared_ptr<platform::UIView>& indicator();

    void setSelected(bool selected) override;

private:
    void installIndicator();

    std::shared_ptr<platform::UIView> indicator_;
};

}  // namespace Tradehall
