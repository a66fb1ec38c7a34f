#pragma once

#include <memory>
#include <string>

#include "platform/ui/UIControl.hpp"
#include "platform/ui/UIImageView.hpp"
#include "platform/ui/UILabel.hpp"
#include "swap/ui/EXSDirectionButton.hpp"

namespace Swap {

// A column title of the contract lists' sort header: the title and a
// double-arrow showing the direction. Each touch-down steps ascending,
// descending, none; the owner reads `dirState` in its touch-up action.
class EXCODoubleArrorwIconButton : public platform::UIControl {
public:
    static std::shared_ptr<EXCODoubleArrorwIconButton> create(const platform::CGRect& frame = {});
    explicit EXCODoubleArrorwIconButton(const platform::CGRect& frame = {});

    std::shared_ptr<EXSDirectionPassThroughView> container = EXSDirectionPassThroughView::create();
    std::shared_ptr<platform::UILabel> titleLabel = platform::UILabel::create();
    std::shared_ptr<platform::UIImageView> imgIcon = platform::UIImageView::create();
    EXSDirectionActionType dirState = EXSDirectionActionType::none;
    int highlightIdx = 0;

    EXSHorizontalMargin alighment() const { return alighment_; }
    void setAlighment(EXSHorizontalMargin margin);
    // One step of the direction, as a touch-down makes it.
    void click(bool check);
    // Back to the neutral look; the state is rewritten at the next step.
    void reset();
    const std::string& imageName() const { return imageName_; }

    bool beginTracking(const platform::UITouch& touch, const platform::UIEvent* event) override;

private:
    void config();
    void showImage(std::string name);

    EXSHorizontalMargin alighment_ = EXSHorizontalMargin::marginLeft;
    std::string imageName_;
};

}  // namespace Swap
