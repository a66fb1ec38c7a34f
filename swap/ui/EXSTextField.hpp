#pragma once

#include <memory>
#include <string>

#include "libs/rx/DisposeBag.hpp"
#include "platform/ui/NSLayoutConstraint.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UITextField.hpp"
#include "swap/ui/EXSFieldInput.hpp"
#include "swap/ui/EXSNibBaseView.hpp"
#include "swap/ui/EXSTextFieldStyle.hpp"

namespace Swap {

// A labelled field from its interface file: a title over the input, a base
// line that shows the editing highlight, an eye button and an extra label.
// Create with `EXSTextField::create()`.
class EXSTextField : public EXSNibBaseView,
                     public EXSFieldInput,
                     public EXSTextFieldProtocol,
                     public EXSTextFieldConfigurable {
public:
    static std::shared_ptr<EXSTextField> create(const platform::CGRect& frame = platform::CGRect{});
    using EXSNibBaseView::EXSNibBaseView;

    static constexpr platform::CGFloat rightMargin = 25;
    static constexpr platform::CGFloat topMargin = 22;
    static constexpr platform::CGFloat bottomMargin = 24;

    std::shared_ptr<platform::UITextField> input;
    std::shared_ptr<platform::UILabel> titleLabel;
    std::shared_ptr<platform::UIView> baseLine;
    platform::NSLayoutConstraintPtr inputRightMargin;
    platform::NSLayoutConstraintPtr topMarginConsaint;
    std::shared_ptr<platform::UIButton> privacyBtn;
    std::shared_ptr<platform::UILabel> extraLabel;
    EXSTextFieldStylePtr style = EXSTextFieldStyle::style();
    rx::DisposeBag disposebg;
    // The eye button toggles hidden entry only when this is on.
    bool enablePrivacyModel = false;
    bool enableTitleModel = false;
    EXSTextFieldPresenter& presenter();

    void privacyDidTap(platform::UIButton& sender);

    void textValueChanged(const std::string& value) override;
    void inputDidBeginEditing() override;
    void inputDidEndEditing() override;
    std::shared_ptr<platform::UITextField> baseField() const override { return input; }
    std::shared_ptr<platform::UIView> baseHighlight() const override { return baseLine; }

protected:
    void onCreate() override;

private:
    std::unique_ptr<EXSTextFieldPresenter> presenter_;
};

}  // namespace Swap
