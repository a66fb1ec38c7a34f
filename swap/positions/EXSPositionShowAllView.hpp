#pragma once

#include <functional>
#include <memory>

#include "keelbase/ui/extensions/RepeatButton.hpp"
#include "platform/ui/UILabel.hpp"

namespace Swap {

// The bar over the open positions: a switch that limits the list to the
// current contract, and a button that closes every position. It only reports
// taps; the owner filters and closes. Create with `EXSPositionShowAllView::create()`.
class EXSPositionShowAllView : public platform::UIView {
public:
    static std::shared_ptr<EXSPositionShowAllView> create(const platform::CGRect& frame = platform::CGRect{});
    explicit EXSPositionShowAllView(const platform::CGRect& frame);

    std::function<void(bool)> onlyShowCurrentContract;
    std::function<void()> closeAllPositionCallback;
    std::shared_ptr<platform::UILabel> label = platform::UILabel::create();
    std::shared_ptr<platform::UIButton> switchButton = platform::UIButton::create();
    std::shared_ptr<Keelbase::RepeatButton> allCloseButton = Keelbase::RepeatButton::create();
    std::shared_ptr<platform::UIView> line = platform::UIView::create();

    void switchOnClick();
    void closeAll();
    void layoutSubviews() override;

private:
    void build();
};

}  // namespace Swap
