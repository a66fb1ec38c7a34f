#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "platform/ui/UIView.hpp"
#include "swap/models/EXContractAccountRecords.hpp"

namespace platform {
class UIButton;
class UILabel;
class UIStackView;
}  // namespace platform

namespace Swap {

class EXCheckButton;
class EXSButton;

// The bottom sheet in which the user picks cross or isolated margin for the
// contract on show. It sends nothing: the confirmed mode goes to its opener.
// Create with `create()`.
class EXChangeMarginView : public platform::UIView {
public:
    static std::shared_ptr<EXChangeMarginView> create(const platform::CGRect& frame = {});
    explicit EXChangeMarginView(const platform::CGRect& frame);

    std::function<void(SLMarginMode)> clickMarginTypeBlock;
    std::int64_t currentID = 0;
    SLMarginMode currentMarginStatus = SLMarginMode::cross;

    bool marginModeCanChange() const { return marginModeCanChange_; }
    // Off: the notice shows and neither a choice nor the confirmation is possible.
    void setMarginModeCanChange(bool canChange);

    std::shared_ptr<platform::UILabel> titleLabel;
    std::shared_ptr<platform::UIButton> cancel;
    std::shared_ptr<platform::UIStackView> containerView;
    std::shared_ptr<platform::UIView> buttonsView;
    std::shared_ptr<platform::UIView> buttonTopSpace;
    std::shared_ptr<EXCheckButton> fixedButton;
    std::shared_ptr<EXCheckButton> crossButton;
    std::shared_ptr<platform::UIView> unableTipContainerView;
    std::shared_ptr<platform::UILabel> unableTip;
    std::shared_ptr<platform::UIView> showTipTopMagrin;
    std::shared_ptr<platform::UIView> showTipButtonContainer;
    std::shared_ptr<platform::UIButton> showTipButton;
    std::shared_ptr<platform::UIView> tipTopSpace;
    std::shared_ptr<platform::UILabel> tipLabel;
    std::shared_ptr<platform::UIView> tipBottomSpace;
    std::shared_ptr<EXSButton> surebtn;

    void cancelClick();
    void sure();
    void clickPositionTypeButton(EXCheckButton& sender);
    void btnclick();
    void layoutSubviews() override;

private:
    void build();
    void buildTitle(const std::weak_ptr<EXChangeMarginView>& weak);
    void buildModeButtons(const std::weak_ptr<EXChangeMarginView>& weak);
    void buildUnableTip();
    void buildTipToggle(const std::weak_ptr<EXChangeMarginView>& weak);
    void buildStack(const std::weak_ptr<EXChangeMarginView>& weak);
    void layoutSheet();
    bool marginModeCanChange_ = true;
};

}  // namespace Swap
