#pragma once

#include <memory>
#include <string>
#include <vector>

#include "libs/rx/DisposeBag.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UIStackView.hpp"
#include "tradehall/base/kit/fields/EXInputField.hpp"

namespace Tradehall {

// A 0.5-point line along the bottom edge in the border colour.
class EXPersentageTopView : public platform::UIView {
public:
    using platform::UIView::UIView;
    bool highlightMode = false;
    void draw(const platform::CGRect& rect) override;
};

// Dividers at a quarter, a half and three quarters of the width; the ones
// next to the selected quarter are left out.
class EXPersentageBottomView : public platform::UIView {
public:
    using platform::UIView::UIView;
    // -1: none selected.
    int selectIdx = -1;
    // Which of the three dividers show for the current selection.
    std::vector<bool> visibleDividers() const;
    void draw(const platform::CGRect& rect) override;
};

// The rounded outline around the input, in the highlight colour while editing.
class EXPersentBg : public platform::UIView {
public:
    using platform::UIView::UIView;
    platform::UIColorPtr highLightColor;
    bool highlightMode = false;
    // The outline's colour for the current mode.
    platform::UIColorPtr outlineColor() const;
    void draw(const platform::CGRect& rect) override;
};

// The amount input of the order forms with four share buttons (25, 50, 75
// and 100 % of `maxValue`), rounded down to the field's precision.
class EXPersentageField : public EXInputField {
public:
    static std::shared_ptr<EXPersentageField> create(const platform::CGRect& frame = platform::CGRect{});
    explicit EXPersentageField(const platform::CGRect& frame = platform::CGRect{});

    std::shared_ptr<EXPersentBg> bgView;
    std::shared_ptr<platform::UILabel> symbolLabel;
    std::shared_ptr<platform::UIStackView> stepStacks;
    std::vector<std::shared_ptr<platform::UIButton>> steps;
    std::shared_ptr<EXPersentageTopView> topView;
    std::shared_ptr<EXPersentageBottomView> bottomView;
    platform::UIColorPtr volumeColor;
    std::string maxValue;
    rx::DisposeBag disposebg;

    const platform::UIColorPtr& highLightColor() const { return highLightColor_; }
    // The order side's colour: the outline and the selected share take it too.
    void setHighLightColor(platform::UIColorPtr color);
    // Fills the share of the tapped button, then marks it.
    void onTapStep(platform::UIButton& sender);
    // Clears the mark.
    void resetSteps();

    void onCreate() override;

protected:
    // The outlined input with its unit over the row of shares; the outline
    // draws its own highlight.
    void placeParts() override;

private:
    platform::UIColorPtr highLightColor_;
};

using EXPersentageFieldPtr = std::shared_ptr<EXPersentageField>;

}  // namespace Tradehall
