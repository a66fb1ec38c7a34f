#pragma once

#include <memory>
#include <string>

#include "libs/rx/DisposeBag.hpp"
#include "platform/ui/UIButton.hpp"
#include "tradehall/base/kit/fields/EXInputField.hpp"

namespace Tradehall {

enum class EXStepFieldLayout { horizon, vertical };

// A vertical hairline along the left edge in the border colour.
class EXStepBg : public platform::UIView {
public:
    using platform::UIView::UIView;
    void draw(const platform::CGRect& rect) override;
};

// Shows only its background colour.
class EXStepLBg : public platform::UIView {
public:
    using platform::UIView::UIView;
    void draw(const platform::CGRect&) override {}
};

// The price and quantity input of the order forms: a boxed decimal field
// between a minus and a plus button, each tap moving the value by one unit
// of the last allowed decimal place and never below zero.
class EXStepField : public EXInputField {
public:
    static std::shared_ptr<EXStepField> create(const platform::CGRect& frame = platform::CGRect{});
    explicit EXStepField(const platform::CGRect& frame = platform::CGRect{});

    EXStepFieldLayout layoutType = EXStepFieldLayout::horizon;
    rx::DisposeBag disposebg;
    std::shared_ptr<EXStepLBg> leftBg;
    std::shared_ptr<platform::UIButton> minusBtn;
    std::shared_ptr<platform::UIButton> plusBtn;
    std::shared_ptr<platform::UIButton> minusBtnR;
    std::shared_ptr<EXStepLBg> rightBg;
    // The last text the presenter reported: the base of every step.
    std::string inputText;
    platform::UIColorPtr highLightColor;
    std::shared_ptr<platform::UIView> vLineR;
    std::shared_ptr<platform::UIView> vLineL;

    void setupLayout();
    // The minus image: enabled look above zero, disabled look otherwise.
    void updateMinusButton(const std::string& text);
    void stepBack();
    void stepForward();

    void onCreate() override;
    void setPlaceholderText(const std::string& text, platform::CGFloat fontSize) override;
    void layoutSubviews() override;
    void textValueChanged(const std::string& value) override;

protected:
    // [ - | input | + ], the whole field's border showing editing.
    void placeParts() override;

private:
    void step(bool up);

};

using EXStepFieldPtr = std::shared_ptr<EXStepField>;

}  // namespace Tradehall
