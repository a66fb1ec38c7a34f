#pragma once

#include <functional>
#include <memory>

#include "swap/ui/EXCOCustomBaseView.hpp"

namespace platform {
class UIButton;
class UILabel;
}  // namespace platform

namespace Swap {

// The available-balance row of the order form: a title, the amount its owner
// writes, and a transfer button. A tap on the row or the button reports
// through `btnBlock`; the owner decides what it opens.
class EXAvailableView : public EXCOCustomBaseView {
public:
    static std::shared_ptr<EXAvailableView> create() { return EXCOCustomBaseView::create<EXAvailableView>(); }
    using EXCOCustomBaseView::EXCOCustomBaseView;

    // Kept for the owner, which switches the row's interaction and the
    // button's enabled state with it.
    bool canTransfer = true;
    std::function<void()> btnBlock;
    std::shared_ptr<platform::UILabel> avivailTitleLabel;
    std::shared_ptr<platform::UILabel> availableAssetLabel;
    std::shared_ptr<platform::UIButton> availableAssetBtn;

    void click();

protected:
    void setSubView() override;
};

}  // namespace Swap
