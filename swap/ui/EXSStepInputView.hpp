#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "swap/ui/EXCOCustomBaseView.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UITextField.hpp"
#include "swap/ui/EXSTextFieldStyle.hpp"

namespace Swap {

// A centred decimal field between a minus button on the left and a plus
// button on the right. Each tap steps the value by `decimal` with exact
// decimal arithmetic and writes it with `precision` decimals; in percent
// mode it steps whole points between 1% and 100%. Create with
// `EXCOCustomBaseView::create<EXSStepInputView>(...)`.
class EXSStepInputView : public EXCOCustomBaseView {
public:
    explicit EXSStepInputView(const platform::CGRect& frame = platform::CGRect{});

    // Every edit of the field, with its text (none when it has no text).
    std::function<void(const std::optional<std::string>&)> textValueChangeBLock;
    // After a step: the new value and whether it was a percent step.
    std::function<void(const std::string&, bool)> stepBtnsBlock;
    EXSTextFieldStylePtr style = EXSTextFieldStyle::style();
    bool percent = false;
    bool showStepBtn = true;
    std::string decimal;
    std::string precision = "0";

    const std::shared_ptr<platform::UITextField>& input();
    const std::shared_ptr<platform::UIButton>& minusBtn();
    const std::shared_ptr<platform::UIButton>& plusBtn();

    virtual void initLayout();
    void inputChange();
    void stepSub();
    void stepAdd();

protected:
    void setSubView() override;

private:
    void step(bool add);
    std::shared_ptr<platform::UITextField> input_;
    std::shared_ptr<platform::UIButton> minusBtn_;
    std::shared_ptr<platform::UIButton> plusBtn_;
};

}  // namespace Swap
