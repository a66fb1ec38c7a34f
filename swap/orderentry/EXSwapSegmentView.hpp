#pragma once

#include <functional>
#include <memory>

#include "platform/ui/UIButton.hpp"
#include "platform/ui/UILabel.hpp"

namespace Swap {

// A tab bar of the contract order area: open, close and positions with an
// underline under the chosen tab, and a price with its change at the right.
// It reports the tapped tab's tag; what the tabs switch is the owner's.
class EXSwapSegmentView : public platform::UIView {
public:
    static constexpr int kOpenTag = 1000;
    static constexpr int kCloseTag = 1001;
    static constexpr int kPositionTag = 1002;

    static std::shared_ptr<EXSwapSegmentView> create(const platform::CGRect& frame);
    explicit EXSwapSegmentView(const platform::CGRect& frame);

    std::function<void(int)> clickBtnBlock;
    std::shared_ptr<platform::UIButton> openBtn;
    std::shared_ptr<platform::UIButton> closeBtn;
    std::shared_ptr<platform::UIButton> positionBtn;
    std::shared_ptr<platform::UILabel> priceLabel = platform::UILabel::create();
    std::shared_ptr<platform::UILabel> rateLabel = platform::UILabel::create();
    std::shared_ptr<platform::UIView> lineV = platform::UIView::create();

    void clickBtn(platform::UIButton& sender);
    void reloadBtnStatus(platform::UIButton& sender);

private:
    void build();
};

}  // namespace Swap
