#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/UILabel.hpp"
#include "platform/ui/UIStackView.hpp"
#include "platform/ui/UITextField.hpp"
#include "swap/ui/EXCOCustomBaseView.hpp"
#include "swap/ui/EXSBaseField.hpp"
#include "swap/ui/EXSTextFieldStyle.hpp"

namespace Swap {

// One percentage step: a bar that lights up and its title under it.
class StepItemView : public EXCOCustomBaseView {
public:
    using EXCOCustomBaseView::EXCOCustomBaseView;
    bool selected = false;
    std::string title;
    // Called with the step's tag, its index.
    std::function<void(int)> clickBlock;
    std::shared_ptr<platform::UIView> line = platform::UIView::create();
    std::shared_ptr<platform::UILabel> titleLabel = platform::UILabel::create();

    void setStepSelected(bool on);
    void click();
    // The title's width over the bar, the gap and the title.
    platform::CGSize intrinsicContentSize() const override;
    void layoutSubviews() override;

protected:
    void setSubView() override;
};

// The field's background view.
class EXSPersentBg : public platform::UIView {
public:
    using platform::UIView::UIView;
};

// An amount field over a row of percentage steps: a step fills in its share
// of `maxValue` at the owner's decimals and lights the steps up to it; any
// change of the text clears them. Create with `EXSPersentageField::create()`.
class EXSPersentageField : public EXSBaseField, public EXSTextFieldProtocol, public EXSTextFieldConfigurable {
public:
    static std::shared_ptr<EXSPersentageField> create(const platform::CGRect& frame = platform::CGRect{});
    using EXSBaseField::EXSBaseField;

    // The share of each step, in step order.
    static constexpr std::array<const char*, 4> kRatios{"0.25", "0.5", "0.75", "1.0"};

    std::shared_ptr<platform::UILabel> titlable;
    std::shared_ptr<EXSPersentBg> bgView;
    std::shared_ptr<platform::UITextField> input;
    std::shared_ptr<platform::UILabel> symbolLabel;
    std::shared_ptr<platform::UIStackView> stepStacks;
    std::vector<std::shared_ptr<StepItemView>> steps;
    std::shared_ptr<platform::UIView> topView;
    std::shared_ptr<platform::UIView> bottomView;
    EXSTextFieldStylePtr style = EXSTextFieldStyle::create();
    // Every step tap, with the step's ratio.
    std::function<void(const std::string&)> clickBtnBlock;
    // The owner's mark that the whole maximum is chosen.
    bool total = false;
    std::string maxValue;
    std::vector<std::string> prensetArr{"25", "50", "75", "100"};

    EXSTextFieldPresenter& presenter();
    const platform::UIColorPtr& customBgColor() const { return customBgColor_; }
    void setCustomBgColor(platform::UIColorPtr color);

    virtual void onTapStep(int index);
    // Lights steps 0 to `index` and dims the rest; -1 dims them all.
    void lightSteps(int index);

    void textValueChanged(const std::string& value) override;
    void inputDidBeginEditing() override;
    void inputDidEndEditing() override;
    std::shared_ptr<platform::UITextField> baseField() const override { return input; }
    std::shared_ptr<platform::UIView> baseHighlight() const override { return topView; }

protected:
    void onCreate() override;

private:
    std::unique_ptr<EXSTextFieldPresenter> presenter_;
    platform::UIColorPtr customBgColor_ = platform::UIColor::clearColor();
};

}  // namespace Swap
